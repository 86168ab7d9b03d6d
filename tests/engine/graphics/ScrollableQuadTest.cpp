#include "engine/graphics/ScrollableQuad.h"
#include "engine/graphics/GLTexture.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/TileWriter.h"

#include "StandInDisplay.h"
#include "StandInFileCounts.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using il::Fixed;

namespace
{
const il::u16 TILE = 32;
const int COLUMNS = 20;
const int ROWS = 12;
// Opaque 5-5-5-1 colours with full or empty channels, and how they read back.
const uint16_t PALETTE[] = {0x07C1, 0x003F, 0xFFC1, 0x07FF, 0xF83F, 0xFFFF};
const uint32_t PALETTE_RGBA[] = {0x00FF00FF, 0x0000FFFF, 0xFFFF00FF, 0x00FFFFFF, 0xFF00FFFF, 0xFFFFFFFF};
const uint32_t BLANK_RED = 0xFF0000FF;

int CellIndex(int c, int r) { return c + r * COLUMNS; }
bool IsBlank(int c, int r) { return c == 3 && r == 5; }
// Cell (6, 2) repeats the picture of cell (4, 2).
int PictureOf(int c, int r) { return (c == 6 && r == 2) ? CellIndex(4, 2) : CellIndex(c, r); }
int ColourOf(int c, int r) { return (PictureOf(c, r) % COLUMNS + 2 * r) % 6; }

// A 20 x 12 picture of 32-pixel tiles: solid palette colours, each picture made
// distinct by its top-left pixel, one blank tile and one repeated tile.
formats::TileFiles Background()
{
    formats::TileSource source;
    source.columns = COLUMNS;
    source.rows = ROWS;
    source.pixelFormat = 2;
    for (int r = 0; r < ROWS; ++r)
    {
        for (int c = 0; c < COLUMNS; ++c)
        {
            std::vector<uint16_t> tile = formats::SolidTile(TILE, PALETTE[ColourOf(c, r)]);
            tile[0] = static_cast<uint16_t>((CellIndex(c, r) << 1) | 1);
            source.pictures.push_back(tile);
            source.cells.push_back(IsBlank(c, r) ? -1 : PictureOf(c, r));
        }
    }
    return formats::WriteTiles(source);
}

// Stored tiles of the picture inside the tile rectangle: what loading it reads.
uint32_t StoredTilesIn(int left, int top, int right, int bottom)
{
    std::set<int> pictures;
    for (int r = std::max(top, 0); r < std::min(bottom, ROWS); ++r)
        for (int c = std::max(left, 0); c < std::min(right, COLUMNS); ++c)
            if (!IsBlank(c, r))
                pictures.insert(PictureOf(c, r));
    return static_cast<uint32_t>(pictures.size());
}

// In a picture of another pixel format than 5-5-5-1 the blank square is filled with
// 4-4-4-4 red uploaded as 5-5-5-1: a red with a little blue.
void ExpectBlankOf4444Picture(uint32_t pixel)
{
    EXPECT_GE(pixel >> 24, 0xF0u);
    EXPECT_EQ((pixel >> 16) & 0xFF, 0u);
    EXPECT_LE((pixel >> 8) & 0xFF, 0x40u);
    EXPECT_EQ(pixel & 0xFF, 0xFFu);
}

class ScrollableQuadTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        const formats::TileFiles files = Background();
        m_assets.Write("Levels/Yard.til", files.index);
        m_assets.Write("Levels/Yard-tiled.tex", files.tiles);
        m_pQuad.reset(new il::ScrollableQuad(TILE, 0));
    }
    void TearDown() override
    {
        m_pQuad.reset();
        il::GLTexture::UnBind();
        graphicstest::GraphicsTest::TearDown();
    }

    // Moves to the world pixel and counts the tile reads it takes.
    uint32_t MoveTo(double x, double y)
    {
        standin::ResetFileReadCounts();
        m_pQuad->SetPosition(il::Vector2(Fixed(x), Fixed(y)));
        m_pQuad->Update();
        return standin::GetFileReadCounts().reads;
    }

    // Every grid cell against the tile it should show.
    void ExpectGridShowsRegion()
    {
        const il::PRect& region = m_pQuad->GetRegion();
        for (int r = 0; r < m_pQuad->GetGridRows(); ++r)
        {
            for (int c = 0; c < m_pQuad->GetGridColumns(); ++c)
            {
                const int wc = region.left + c, wr = region.top + r;
                const bool outside = wc < 0 || wr < 0 || wc >= COLUMNS || wr >= ROWS;
                const il::TileCacheEntry* cell = m_pQuad->GetCell(c, r);
                if (outside)
                    EXPECT_EQ(cell, m_pQuad->GetBlankEntry()) << wc << "," << wr;
                else
                    EXPECT_NE(cell, m_pQuad->GetBlankEntry()) << wc << "," << wr;
            }
        }
    }

    graphicstest::AssetFolders m_assets;
    std::unique_ptr<il::ScrollableQuad> m_pQuad;
};

TEST_F(ScrollableQuadTest, SizesTheGridAndMasterTextureFromTheScreen)
{
    EXPECT_EQ(m_pQuad->GetGridColumns(), 12);
    EXPECT_EQ(m_pQuad->GetGridRows(), 9);
    EXPECT_EQ(m_pQuad->GetCellCount(), 108);
    EXPECT_EQ(m_pQuad->GetMasterWidth(), 512);
    EXPECT_EQ(m_pQuad->GetMasterHeight(), 256);
    EXPECT_EQ(m_pQuad->GetSlotCount(), 128);
    EXPECT_EQ(m_pQuad->GetRegion(), (il::PRect{-12, -9, 0, 0}));

    m_pQuad->Initialize("Yard");
    EXPECT_EQ(m_pQuad->GetFreeSlotCount(), 127u);
    EXPECT_EQ(m_pQuad->GetBlankEntry(), m_pQuad->GetSlot(0));
    EXPECT_EQ(m_pQuad->GetBlankEntry()->referenceCount, 109u);
    EXPECT_EQ(m_pQuad->GetCell(11, 8), m_pQuad->GetBlankEntry());
    const il::TileCacheEntry* slot = m_pQuad->GetSlot(1);
    EXPECT_EQ(slot->x, 32);
    EXPECT_EQ(slot->y, 0);
    EXPECT_EQ(slot->s, Fixed(32.25) / Fixed(512));
    EXPECT_EQ(slot->t, Fixed(0.25) / Fixed(256));
}

TEST_F(ScrollableQuadTest, LoadsTheRegionAroundThePositionAndItsTextureCoordinates)
{
    m_pQuad->Initialize("Yard");
    EXPECT_EQ(MoveTo(0, 0), StoredTilesIn(-1, -1, 11, 8));
    EXPECT_EQ(m_pQuad->GetRegion(), (il::PRect{-1, -1, 11, 8}));
    ExpectGridShowsRegion();
    // Outside cells: the top row and the left column; plus the entry's own reference.
    EXPECT_EQ(m_pQuad->GetBlankEntry()->referenceCount, 12u + 8u + 1u);

    // World tile (0, 0) was loaded first, into slot (32, 0); grid cell (1, 1) shows it.
    const il::TileCacheEntry* cell = m_pQuad->GetCell(1, 1);
    EXPECT_EQ(cell, m_pQuad->GetSlot(1));
    const Fixed* st = m_pQuad->GetTexcoords() + 8 * (1 + 1 * 12);
    const Fixed s = Fixed(32.25) / Fixed(512), t = Fixed(0.25) / Fixed(256);
    const Fixed cs = Fixed(31.75) / Fixed(512), ct = Fixed(31.75) / Fixed(256);
    const Fixed expected[8] = {s, t, s + cs, t, s, t + ct, s + cs, t + ct};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(st[i], expected[i]) << i;
}

TEST_F(ScrollableQuadTest, ScrollingReadsOnlyTheTilesComingIntoView)
{
    m_pQuad->Initialize("Yard");
    MoveTo(0, 0);
    std::vector<const il::TileCacheEntry*> before;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 12; ++c)
            before.push_back(m_pQuad->GetCell(c, r));

    // Within the same tile nothing changes but the fractional offset.
    EXPECT_EQ(MoveTo(31, 5), 0u);
    EXPECT_EQ(m_pQuad->GetOffsetX(), Fixed(-31));
    EXPECT_EQ(m_pQuad->GetOffsetY(), Fixed(-5));

    // One tile right: column 11 comes in (8 tiles read), every kept cell moves left.
    EXPECT_EQ(MoveTo(32, 0), StoredTilesIn(11, -1, 12, 8));
    EXPECT_EQ(m_pQuad->GetRegion(), (il::PRect{0, -1, 12, 8}));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(m_pQuad->GetCell(c, r), before[(c + 1) + r * 12]) << c << "," << r;
    ExpectGridShowsRegion();

    // Back again: column 11 goes, column -1 is outside the picture: nothing is read.
    EXPECT_EQ(MoveTo(0, 0), 0u);
    for (int r = 0; r < 9; ++r)
        for (int c = 1; c < 12; ++c)
            EXPECT_EQ(m_pQuad->GetCell(c, r), before[c + r * 12]) << c << "," << r;

    // Diagonally by one tile: a row and a column come in.
    EXPECT_EQ(MoveTo(32, 32), StoredTilesIn(0, 8, 12, 9) + StoredTilesIn(11, 0, 12, 8));
    ExpectGridShowsRegion();
}

TEST_F(ScrollableQuadTest, RepeatedTilesShareOneSlot)
{
    m_pQuad->Initialize("Yard");
    MoveTo(0, 0);
    // World tiles (4, 2) and (6, 2) sit in grid cells (5, 3) and (7, 3).
    const il::TileCacheEntry* shared = m_pQuad->GetCell(5, 3);
    EXPECT_EQ(m_pQuad->GetCell(7, 3), shared);
    EXPECT_EQ(shared->referenceCount, 2u);

    // Region from column 5: (4, 2) leaves, (6, 2) stays in the same slot.
    MoveTo(6 * 32, 0);
    EXPECT_EQ(m_pQuad->GetRegion().left, 5);
    EXPECT_EQ(m_pQuad->GetCell(1, 3), shared);
    EXPECT_EQ(shared->referenceCount, 1u);
    ExpectGridShowsRegion();
}

TEST_F(ScrollableQuadTest, NegativePositionsLieOneTileFurther)
{
    m_pQuad->Initialize("Yard");
    const struct
    {
        double x;
        int regionLeft;
        int offset;
    } cases[] = {{-1, -2, -31}, {-32, -3, -32}, {-33, -3, -31}, {-0.5, -2, -31}, {31.9, -1, -31}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        MoveTo(c.x, 0);
        EXPECT_EQ(m_pQuad->GetRegion().left, c.regionLeft);
        EXPECT_EQ(m_pQuad->GetOffsetX(), Fixed(c.offset));
    }
}

TEST_F(ScrollableQuadTest, AJumpReloadsEverythingAndTheOutsideNeedsNoFile)
{
    m_pQuad->Initialize("Yard");
    MoveTo(0, 0);
    EXPECT_EQ(MoveTo(5000, 5000), 0u); // wholly outside: every cell blank, nothing read
    ExpectGridShowsRegion();
    EXPECT_EQ(m_pQuad->GetFreeSlotCount(), 127u);
    EXPECT_EQ(m_pQuad->GetBlankEntry()->referenceCount, 109u);

    EXPECT_EQ(MoveTo(8 * 32, 4 * 32), StoredTilesIn(7, 3, 19, 12));
    ExpectGridShowsRegion();
}

TEST_F(ScrollableQuadTest, ShowsThePictureUnderTheScreen)
{
    m_pQuad->Initialize("Yard");
    const struct
    {
        double x, y;
    } positions[] = {{40, 50}, {-40, -20}, {500, 300}};
    for (const auto& p : positions)
    {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        MoveTo(p.x, p.y);
        testsupport::BeginPixelDrawing();
        m_pQuad->Draw();
        for (int sy = 3; sy < 240; sy += 29)
        {
            for (int sx = 3; sx < 320; sx += 23)
            {
                const int wx = sx + static_cast<int>(p.x), wy = sy + static_cast<int>(p.y);
                const int c = wx >= 0 ? wx / TILE : -1, r = wy >= 0 ? wy / TILE : -1;
                if (wx % TILE == 0 && wy % TILE == 0)
                    continue; // the marker pixel
                const uint32_t pixel = standin::ScreenPixel(sx, sy);
                if (c < 0 || r < 0 || c >= COLUMNS || r >= ROWS)
                    EXPECT_EQ(pixel, BLANK_RED) << sx << "," << sy;
                else if (IsBlank(c, r))
                    EXPECT_EQ(pixel & 0xFFFFFF00u, 0u) << sx << "," << sy;
                else
                    EXPECT_EQ(pixel, PALETTE_RGBA[ColourOf(c, r)]) << sx << "," << sy;
            }
        }
    }
    // One indexed draw for the whole grid.
    standin::ResetGLCallCounts();
    m_pQuad->Draw();
    EXPECT_EQ(standin::GetGLCallCounts().drawElements, 1u);
}

TEST_F(ScrollableQuadTest, MissingTileFilesShowTheBlankEntryEverywhere)
{
    il::ScrollableQuad quad(TILE, 0);
    quad.Initialize("Nowhere");
    EXPECT_TRUE(testsupport::LogContains("cannot find Nowhere.til"));
    quad.SetPosition(il::Vector2(Fixed(64), Fixed(64)));
    quad.Update();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(quad.GetCell(c, r), quad.GetBlankEntry());
    testsupport::BeginPixelDrawing();
    quad.Draw();
    ExpectBlankOf4444Picture(standin::ScreenPixel(100, 100)); // no pixel format: 0
}

TEST_F(ScrollableQuadTest, PixelFormatsBeyondTheTableUploadAs4444)
{
    formats::TileSource source;
    source.columns = 1;
    source.rows = 1;
    source.pixelFormat = 9;
    source.pictures = {formats::SolidTile(TILE, 0x0F0F)}; // opaque green in 4-4-4-4
    source.cells = {0};
    const formats::TileFiles files = formats::WriteTiles(source);
    m_assets.Write("Levels/Odd.til", files.index);
    m_assets.Write("Levels/Odd-tiled.tex", files.tiles);

    il::ScrollableQuad quad(TILE, 0);
    quad.Initialize("Odd");
    quad.SetPosition(il::Vector2(Fixed(), Fixed()));
    quad.Update();
    testsupport::BeginPixelDrawing();
    quad.Draw();
    EXPECT_EQ(standin::ScreenPixel(10, 10), 0x00FF00FFu);
    ExpectBlankOf4444Picture(standin::ScreenPixel(100, 100));
}
} // namespace
