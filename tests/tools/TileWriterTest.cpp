#include "tools/formats/TileWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace
{
// The ".til" layout pinned byte for byte: columns, rows, an unread word, the pixel
// format, an unread half-word, then offset and stored size per cell; blank cells
// store size 0, and cells with the same picture share the stored tile.
TEST(TileWriter, WritesTheTileIndexLayoutAndSharesRepeatedTiles)
{
    formats::TileSource source;
    source.columns = 3;
    source.rows = 1;
    source.pixelFormat = 2;
    source.pictures = {formats::SolidTile(32, 0xF801), formats::SolidTile(32, 0x07C1)};
    source.cells = {1, -1, 1};
    const formats::TileFiles files = formats::WriteTiles(source);

    ASSERT_EQ(files.index.size(), 12u + 3u * 8u);
    const std::vector<uint8_t> header = {0x03, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0x02, 0x00, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(files.index.begin(), files.index.begin() + 12), header);

    auto word = [&](size_t at)
    {
        return uint32_t(files.index[at]) | uint32_t(files.index[at + 1]) << 8 | uint32_t(files.index[at + 2]) << 16 |
               uint32_t(files.index[at + 3]) << 24;
    };
    const uint32_t offset = word(12), size = word(16);
    EXPECT_GT(offset, 0u); // the first picture comes first in the file
    EXPECT_EQ(offset + size, files.tiles.size());
    EXPECT_EQ(word(20), files.tiles.size()); // blank: no stored data
    EXPECT_EQ(word(24), 0u);
    EXPECT_EQ(word(28), offset);
    EXPECT_EQ(word(32), size);

    std::vector<uint8_t> pixels(2048);
    uLongf length = pixels.size();
    ASSERT_EQ(uncompress(pixels.data(), &length, files.tiles.data() + offset, size), Z_OK);
    EXPECT_EQ(length, 2048u);
    EXPECT_EQ(pixels[0], 0xC1); // little-endian 16-bit pixels
    EXPECT_EQ(pixels[1], 0x07);
}
} // namespace
