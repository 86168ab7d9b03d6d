/*
 * Tests TileResourceFile by writing a tile index (.til) and a tiles file (-tiled.tex) into the
 * test asset folders, initialising from the level name and loading tiles into a 2,048-byte buffer.
 * Picture builds the source that formats::WriteTiles turns into both files, and the damage cases
 * alter copies of those bytes before each write. The fixture's Write must run before Initialize.
 * Load pre-fills its buffer with 0xAA, so a zero result shows that LoadTile overwrote every byte.
 * Read counts and log lines show whether a load touched the tiles file and why a tile came back
 * blank.
 */
#include "engine/graphics/TileResourceFile.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/StreamedFileWriter.h"
#include "tools/formats/TileWriter.h"

#include "StandIn.h"
#include "StandInFileCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
// Colours in the tiles' 16-bit RGBA 5551.
const uint16_t RED_5551 = 0xF801;
const uint16_t GREEN_5551 = 0x07C1;

// 3 x 2 tiles: red, blank, red / green, green, blank. The red cells share one stored tile.
formats::TileSource Picture()
{
    formats::TileSource source;
    source.columns = 3;
    source.rows = 2;
    source.pixelFormat = 2;
    source.pictures = {formats::SolidTile(32, RED_5551), formats::SolidTile(32, GREEN_5551)};
    // Cells run row by row and index pictures, with -1 for a blank cell. So (0, 0) and (2, 0) both
    // use picture 0, and (0, 1) and (1, 1) both use picture 1.
    source.cells = {0, -1, 0, 1, 1, -1};
    return source;
}

bool AllZero(const std::vector<uint8_t>& pixels)
{
    return std::all_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b == 0; });
}

class TileResourceFileTest : public ::testing::Test
{
protected:
    void Write(const formats::TileFiles& files)
    {
        // An empty index writes no .til file, which is how the "no index" case makes Initialize
        // report it missing.
        if (!files.index.empty())
            m_assets.Write("Levels/Yard.til", files.index);
        m_assets.Write("Levels/Yard-tiled.tex", files.tiles);
    }

    std::vector<uint8_t> Load(uint16_t column, uint16_t row, int* result = nullptr)
    {
        // Filled with 0xAA, not zero, so AllZero on the result proves that LoadTile cleared every
        // byte.
        std::vector<uint8_t> pixels(2048, 0xAA);
        const int r = m_file.LoadTile(column, row, pixels.data(), static_cast<uint32_t>(pixels.size()));
        if (result != nullptr)
            *result = r;
        return pixels;
    }

    graphicstest::AssetFolders m_assets;
    il::TileResourceFile m_file;
};

TEST_F(TileResourceFileTest, ReadsTheIndexAndInflatesTilesOnlyWhenStored)
{
    Write(formats::WriteTiles(Picture()));
    m_file.Initialize("Yard");
    EXPECT_TRUE(m_file.IsInitialised());
    EXPECT_EQ(m_file.GetColumns(), 3);
    EXPECT_EQ(m_file.GetRows(), 2);
    EXPECT_EQ(m_file.GetPixelFormat(), 2);
    EXPECT_EQ(m_file.GetTileKey(0, 0), m_file.GetTileKey(2, 0)); // the same picture
    EXPECT_EQ(m_file.GetTileKey(0, 1), m_file.GetTileKey(1, 1));
    EXPECT_NE(m_file.GetTileKey(0, 0), m_file.GetTileKey(0, 1));
    // Column 3 is past the last of 3 columns, so no entry is found.
    EXPECT_EQ(m_file.FindTileIndexData(3, 0), nullptr);

    // Counts restart here, so the checks below see only the reads done by these loads.
    standin::ResetFileReadCounts();
    int result = -1;
    const std::vector<uint8_t> green = Load(1, 1, &result);
    EXPECT_EQ(result, 0);
    // Pixels come out little-endian: byte 0 holds the colour's low byte and byte 2047 the last
    // pixel's high byte.
    EXPECT_EQ(green[0], GREEN_5551 & 0xFF);
    EXPECT_EQ(green[2047], GREEN_5551 >> 8);
    // Loading one stored tile costs exactly one read of the tiles file.
    EXPECT_EQ(standin::GetFileReadCounts().reads, 1u);

    // A blank cell is all zero (transparent) and reads nothing.
    EXPECT_TRUE(AllZero(Load(1, 0)));
    EXPECT_EQ(standin::GetFileReadCounts().reads, 1u);
    EXPECT_TRUE(testsupport::LogLines().empty());
}

TEST_F(TileResourceFileTest, ReadsAHandWrittenIndex)
{
    // 2 x 1 tiles of pixel format 3: both blank, at offsets 0 and 7.
    const std::vector<uint8_t> index = {2, 0, 1, 0, 0xEE, 0xEE, 0xEE, 0xEE, 3, 0, 0xEE, 0xEE, 0, 0,
                                        0, 0, 0, 0, 0,    0,    7,    0,    0, 0, 0,    0,    0, 0};
    // An empty tiles file is enough, since both entries have a stored size of zero.
    Write(formats::TileFiles{index, {}});
    m_file.Initialize("Yard");
    EXPECT_EQ(m_file.GetColumns(), 2);
    EXPECT_EQ(m_file.GetRows(), 1);
    EXPECT_EQ(m_file.GetPixelFormat(), 3);
    EXPECT_EQ(m_file.GetHeader().unused, 0xEEEEEEEEu);
    EXPECT_EQ(m_file.GetTileKey(1, 0), 7u);
    EXPECT_TRUE(AllZero(Load(1, 0)));
}

// Damaged or missing files give a log line and blank tiles, never a read outside a buffer.
TEST_F(TileResourceFileTest, DamagedFilesGiveBlankTiles)
{
    const formats::TileFiles good = formats::WriteTiles(Picture());
    // The first entry belongs to cell (0, 0), the red tile; only the low 16 bits of its offset are
    // assembled.
    const uint32_t redOffset = uint32_t(good.index[12]) | uint32_t(good.index[13]) << 8;
    // Setting byte 2 makes rows 3, which needs 3 x 3 = 9 entries where only 6 exist. A size of
    // tiles.size() - redOffset + 1 ends one byte past the tiles. An offset of 0xFFFFFFF0 leaves
    // under 16 bytes before 32-bit arithmetic wraps. Flipping the tile's first byte breaks its
    // zlib stream.
    const struct
    {
        const char* name;
        std::function<void(formats::TileFiles&)> damage;
        uint16_t column, row;
        const char* log;
        // 0 means Initialize rejected the index; 3 means the index was accepted and only the tile
        // load failed.
        uint16_t columns; // of the picture as read
    } cases[] = {
        {"no index", [](formats::TileFiles& f) { f.index.clear(); }, 0, 0, "cannot find", 0},
        {"index shorter than its header", [](formats::TileFiles& f) { f.index.resize(11); }, 0, 0, "has no header", 0},
        {"more tiles than entries", [](formats::TileFiles& f) { f.index[2] = 3; }, 0, 0, "cannot hold 3 x 3", 0},
        {"stored size over 2,048", [](formats::TileFiles& f) { formats::PutU32LE(f.index, 16, 2049); }, 0, 0,
         "does not fit", 3},
        {"offset beyond the tiles", [](formats::TileFiles& f) { formats::PutU32LE(f.index, 12, 1u << 30); }, 0, 0,
         "does not fit", 3},
        {"size beyond the tiles",
         [&](formats::TileFiles& f) { formats::PutU32LE(f.index, 16, uint32_t(f.tiles.size()) - redOffset + 1); }, 0, 0,
         "does not fit", 3},
        {"offset and size wrapping", [](formats::TileFiles& f) { formats::PutU32LE(f.index, 12, 0xFFFFFFF0u); }, 0, 0,
         "does not fit", 3},
        {"8-bit pixel format", [](formats::TileFiles& f) { f.index[8] = 4; }, 0, 0, "pixel format 4, not one", 0},
        {"not a zlib stream", [&](formats::TileFiles& f) { f.tiles[redOffset] ^= 0xFF; }, 0, 0, "does not inflate", 3},
        {"tile outside the index", [](formats::TileFiles&) {}, 3, 0, "outside the index", 3},
        {"row outside the index", [](formats::TileFiles&) {}, 0, 2, "outside the index", 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        standin::ClearDebugLines();
        formats::TileFiles files = good;
        c.damage(files);
        Write(files);
        // A fresh object for each case, so no state from an earlier Initialize carries over.
        il::TileResourceFile file;
        file.Initialize("Yard");
        EXPECT_EQ(file.GetColumns(), c.columns);
        std::vector<uint8_t> pixels(2048, 0xAA);
        file.LoadTile(c.column, c.row, pixels.data(), static_cast<uint32_t>(pixels.size()));
        EXPECT_TRUE(AllZero(pixels));
        EXPECT_TRUE(testsupport::LogContains(c.log));
        // Next case starts from the good files.
        Write(good);
    }
}

// Only the index is written, so Initialize still reads 3 columns and the failure shows only when a
// tile is loaded.
TEST_F(TileResourceFileTest, MissingTileFileGivesBlankTiles)
{
    formats::TileFiles files = formats::WriteTiles(Picture());
    m_assets.Write("Levels/Yard.til", files.index);
    m_file.Initialize("Yard");
    EXPECT_EQ(m_file.GetColumns(), 3);
    EXPECT_TRUE(AllZero(Load(0, 0)));
    EXPECT_TRUE(testsupport::LogContains("cannot find Yard-tiled.tex"));
}
} // namespace
