#pragma once
// Writer of the bitmap font files, for test fixtures: ".fdata" (header and character
// entries) and ".ftex" (headerless 8-bit alpha pixels), named by the stem "%s_%u" of
// font name and size.
#include <cstdint>
#include <string>
#include <vector>

namespace formats
{
struct FontGlyph
{
    // Texture coordinates as raw 16.16 words.
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    uint16_t code = 0;
    int16_t width = 0;
    int16_t advance = 0;
    int16_t spacing = 0;
};

struct FontSource
{
    uint16_t lineHeight = 0;
    uint16_t textureWidth = 0;
    uint16_t textureHeight = 0;
    std::vector<FontGlyph> glyphs;
    // textureWidth x textureHeight alpha bytes, rows in upload order.
    std::vector<uint8_t> alpha;
};

std::string FontStem(const std::string& name, unsigned size);
std::vector<uint8_t> WriteFontData(const FontSource& font);
std::vector<uint8_t> WriteFontTexture(const FontSource& font);
// Writes folder/stem.fdata and folder/stem.ftex; false when either cannot be written.
bool WriteFontFiles(const std::string& folder, const std::string& name, unsigned size, const FontSource& font);

// A font for tests: every code of text gets a solid glyph cellWidth wide (advance
// cellWidth + 1, spacing 0) in a one-row atlas, except the space, which has an empty
// cell and only an advance; all glyphs are lineHeight high.
FontSource MakeBlockFont(const std::string& codes, uint16_t cellWidth, uint16_t lineHeight);
} // namespace formats
