/*
 * Builds the two bitmap font files from a FontSource: a little-endian header and per-glyph entries
 * in .fdata, and the alpha bytes copied as they stand in .ftex. MakeBlockFont supplies a synthetic
 * source whose glyph coordinates match its own atlas.
 */
#include "tools/formats/FontWriter.h"

#include "tools/formats/ByteWriter.h"

namespace formats
{
std::string FontStem(const std::string& name, unsigned size) { return name + "_" + std::to_string(size); }

std::vector<uint8_t> WriteFontData(const FontSource& font)
{
    ByteWriter out;
    // The header is four 16-bit words, and the glyph count is cut to 16 bits; each entry after it
    // takes 24 bytes.
    out.U16(static_cast<uint16_t>(font.glyphs.size()));
    out.U16(font.lineHeight);
    out.U16(font.textureWidth);
    out.U16(font.textureHeight);
    for (const FontGlyph& g : font.glyphs)
    {
        out.U32(static_cast<uint32_t>(g.left));
        out.U32(static_cast<uint32_t>(g.right));
        out.U32(static_cast<uint32_t>(g.top));
        out.U32(static_cast<uint32_t>(g.bottom));
        out.U16(g.code);
        out.U16(static_cast<uint16_t>(g.width));
        out.U16(static_cast<uint16_t>(g.advance));
        out.U16(static_cast<uint16_t>(g.spacing));
    }
    return out.Get();
}

std::vector<uint8_t> WriteFontTexture(const FontSource& font) { return font.alpha; }

bool WriteFontFiles(const std::string& folder, const std::string& name, unsigned size, const FontSource& font)
{
    const std::string stem = folder + "/" + FontStem(name, size);
    // The && stops after a failed .fdata save, so no .ftex is written in that case.
    return SaveFile(stem + ".fdata", WriteFontData(font)) && SaveFile(stem + ".ftex", WriteFontTexture(font));
}

FontSource MakeBlockFont(const std::string& codes, uint16_t cellWidth, uint16_t lineHeight)
{
    FontSource font;
    font.lineHeight = lineHeight;
    // Both sides are powers of two from 8 upward; five 6-wide cells need 30 columns, so the width
    // goes 8, 16, 32.
    uint32_t width = 8;
    while (width < codes.size() * cellWidth)
        width *= 2;
    uint32_t height = 8;
    while (height < lineHeight)
        height *= 2;
    font.textureWidth = static_cast<uint16_t>(width);
    font.textureHeight = static_cast<uint16_t>(height);
    font.alpha.assign(width * height, 0);

    for (size_t i = 0; i < codes.size(); ++i)
    {
        const unsigned char code = static_cast<unsigned char>(codes[i]);
        const uint32_t x0 = static_cast<uint32_t>(i) * cellWidth;
        // A space keeps its cell transparent but still gets an entry with an advance.
        if (code != ' ')
            for (uint32_t y = 0; y < lineHeight; ++y)
                for (uint32_t x = x0; x < x0 + cellWidth; ++x)
                    font.alpha[y * width + x] = 0xFF;
        FontGlyph g;
        // Edges become 16.16 fractions of the texture: x0 of 6 on a 32-wide atlas gives (6 << 16)
        // / 32 = 12288, which is 0.1875.
        g.left = static_cast<int32_t>((static_cast<uint64_t>(x0) << 16) / width);
        g.right = static_cast<int32_t>((static_cast<uint64_t>(x0 + cellWidth) << 16) / width);
        g.top = 0;
        g.bottom = static_cast<int32_t>((static_cast<uint64_t>(lineHeight) << 16) / height);
        g.code = code;
        g.width = static_cast<int16_t>(cellWidth);
        g.advance = static_cast<int16_t>(cellWidth + 1);
        g.spacing = 0;
        font.glyphs.push_back(g);
    }
    return font;
}
} // namespace formats
