#include "tools/formats/FontWriter.h"

#include <gtest/gtest.h>

namespace
{
// The ".fdata" layout pinned byte for byte: header of count, line height, texture
// width and height, then 24-byte entries of s/t edges, code, width, advance, spacing.
TEST(FontWriter, WritesTheFontDataLayout)
{
    formats::FontSource font;
    font.lineHeight = 7;
    font.textureWidth = 64;
    font.textureHeight = 8;
    formats::FontGlyph g;
    g.left = 0x1000;
    g.right = 0x2000;
    g.top = 0;
    g.bottom = 0x8000;
    g.code = 'A';
    g.width = 5;
    g.advance = 6;
    g.spacing = -1;
    font.glyphs.push_back(g);

    const std::vector<uint8_t> expected = {
        0x01, 0x00, 0x07, 0x00, 0x40, 0x00, 0x08, 0x00,                         // header
        0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // s left, s right, t top
        0x00, 0x80, 0x00, 0x00, 0x41, 0x00, 0x05, 0x00, 0x06, 0x00, 0xFF, 0xFF, // t bottom, code, w, adv, sp
    };
    EXPECT_EQ(formats::WriteFontData(font), expected);
    EXPECT_EQ(formats::FontStem("Debug", 7), "Debug_7");
}

TEST(FontWriter, BlockFontHasOneCellPerCodeAndAnEmptySpace)
{
    const formats::FontSource font = formats::MakeBlockFont("a b", 4, 7);
    ASSERT_EQ(font.glyphs.size(), 3u);
    EXPECT_EQ(font.textureWidth, 16);
    EXPECT_EQ(font.textureHeight, 8);
    EXPECT_EQ(font.alpha.size(), 16u * 8u);
    EXPECT_EQ(font.alpha[0], 0xFF);      // 'a' cell
    EXPECT_EQ(font.alpha[4], 0x00);      // space cell
    EXPECT_EQ(font.alpha[8], 0xFF);      // 'b' cell
    EXPECT_EQ(font.alpha[7 * 16], 0x00); // below the line height
    EXPECT_EQ(font.glyphs[2].left, 0x8000);
    EXPECT_EQ(font.glyphs[2].right, 0xC000);
    EXPECT_EQ(font.glyphs[2].bottom, 7 * 0x10000 / 8);
}
} // namespace
