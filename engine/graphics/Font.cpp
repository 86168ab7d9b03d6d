/*
 * Loads a bitmap font by name and size and lays text out with it. Load finds the stem's data and
 * texture files and checks the data block. It decodes the block's 24-byte records in place into
 * CharacterEntry values indexed by code, keeps the block while the font is loaded, and uploads the
 * texture at one byte per texel. MeasureText and FormatText walk the text byte by byte under one
 * rule: bytes without an entry are skipped, spacing is added before every glyph but the first, and
 * every glyph but the space gets two triangles.
 */
#include "engine/graphics/Font.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/Loader.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/GLBuffer.h"

#include <cstdio>
#include <new>
#include <vector>

namespace il
{
namespace
{
// The header is four little-endian u16 values: entry count, line height, texture width and texture
// height.
const u32 FONT_HEADER_BYTES = 8;
const u32 GLYPH_ENTRY_BYTES = 24;
const unsigned char SPACE = 32;

s16 ReadS16(const u8* p) { return static_cast<s16>(ReadU16LE(p)); }
s32 ReadS32(const u8* p) { return static_cast<s32>(ReadU32LE(p)); }

// Record layout: four 16.16 texture edges at bytes 0, 4, 8 and 12, then the code, width, advance
// and spacing as 16-bit values at bytes 16 to 22.
CharacterEntry DecodeEntry(const u8* p)
{
    CharacterEntry e;
    e.left = Fixed::FromRaw(ReadS32(p));
    e.right = Fixed::FromRaw(ReadS32(p + 4));
    e.top = Fixed::FromRaw(ReadS32(p + 8));
    e.bottom = Fixed::FromRaw(ReadS32(p + 12));
    e.code = ReadU16LE(p + 16);
    e.width = ReadS16(p + 18);
    e.advance = ReadS16(p + 20);
    e.spacing = ReadS16(p + 22);
    return e;
}

// For example, "ui" and 16 give "ui_16"; snprintf cuts any stem longer than 63 characters.
std::string MakeStem(const std::string& name, u32 size)
{
    char stem[64];
    snprintf(stem, sizeof(stem), "%s_%u", name.c_str(), static_cast<unsigned>(size));
    return stem;
}

bool FindFontFile(const std::string& name, std::string& path)
{
    const PathRegistry* registry = PathRegistry::sm_pInstance;
    if (registry != nullptr && registry->FindFile(registry->m_vFontsPaths, name, path))
        return true;
    AutomationPrintf("Font: cannot find %s", name.c_str());
    return false;
}

// One glyph: two triangles (top-left, bottom-left, bottom-right) and (top-left,
// bottom-right, top-right), y growing downward from the line's top.
void WriteGlyph(const CharacterEntry& e, s16 x, s16 h, s16* v, Fixed* t)
{
    const s16 r = static_cast<s16>(x + e.width);
    // Six vertices of two values each make 12 shorts (24 bytes) and 12 Fixed values (48 bytes),
    // the per-character room declared in Font.h.
    const s16 xy[12] = {x, 0, x, h, r, h, x, 0, r, h, r, 0};
    const Fixed st[12] = {e.left, e.top, e.left,  e.bottom, e.right, e.bottom,
                          e.left, e.top, e.right, e.bottom, e.right, e.top};
    for (int i = 0; i < 12; ++i)
    {
        v[i] = xy[i];
        t[i] = st[i];
    }
}
} // namespace

Font::Font(const std::string& name, u32 size)
    : m_texture(TextureFormat::eAlpha), m_pFontData(nullptr), m_uLineHeight(0), m_uTextureWidth(0), m_uTextureHeight(0),
      m_bReportedMissingGlyph(false)
{
    Load(name, size);
}

Font::~Font() { UnLoad(); }

void Font::Load(const std::string& name, u32 size)
{
    // A reload first releases the previous block, texture and entries.
    UnLoad();
    const std::string stem = MakeStem(name, size);
    std::string dataPath, texturePath;
    const bool haveData = FindFontFile(stem + ".fdata", dataPath);
    const bool haveTexture = FindFontFile(stem + ".ftex", texturePath);
    // FindFontFile has already logged the missing file; the font stays empty.
    if (!haveData || !haveTexture)
        return;

    u32 length = 0;
    u8* data = static_cast<u8*>(Loader::LoadFile(dataPath, &length));
    if (data == nullptr)
    {
        AutomationPrintf("Font: cannot read %s", dataPath.c_str());
        return;
    }
    if (!ReadFontData(data, length, stem))
    {
        Loader::UnloadFile(data);
        return;
    }
    // The block is kept because the map's entries point into it; UnLoad releases it.
    m_pFontData = data;
    // A texture that fails to load is only logged; the glyph table stays and text still measures.
    LoadTexture(texturePath, stem);
    m_name = name;
}

bool Font::ReadFontData(u8* data, u32 size, const std::string& stem)
{
    if (size < FONT_HEADER_BYTES)
    {
        AutomationPrintf("Font %s: .fdata of %u bytes has no header", stem.c_str(), static_cast<unsigned>(size));
        return false;
    }
    const u32 count = ReadU16LE(data);
    // count is at most 65,535, so the product cannot overflow, and size - 8 cannot underflow after
    // the check above. For example, two entries need 48 bytes, so the block must be at least 56
    // bytes.
    if (count * GLYPH_ENTRY_BYTES > size - FONT_HEADER_BYTES)
    {
        AutomationPrintf("Font %s: .fdata of %u bytes cannot hold %u entries", stem.c_str(),
                         static_cast<unsigned>(size), static_cast<unsigned>(count));
        return false;
    }
    m_uLineHeight = ReadU16LE(data + 2);
    m_uTextureWidth = ReadU16LE(data + 4);
    m_uTextureHeight = ReadU16LE(data + 6);
    for (u32 i = 0; i < count; ++i)
    {
        // The table stays in the file block: each record is decoded over itself, so
        // the map points into the loaded file.
        u8* record = data + FONT_HEADER_BYTES + GLYPH_ENTRY_BYTES * i;
        // Decoded completely before the record's bytes are overwritten.
        const CharacterEntry decoded = DecodeEntry(record);
        const CharacterEntry* entry = new (record) CharacterEntry(decoded);
        m_characters[entry->code] = entry; // a later entry for the same code wins
    }
    return true;
}

void Font::LoadTexture(const std::string& path, const std::string& stem)
{
    u32 length = 0;
    u8* pixels = static_cast<u8*>(Loader::LoadFile(path, &length));
    // One alpha byte per texel: a 256 × 128 texture needs 32,768 bytes.
    const u32 needed = static_cast<u32>(m_uTextureWidth) * m_uTextureHeight;
    if (pixels == nullptr || length < needed)
        AutomationPrintf("Font %s: .ftex of %u bytes is shorter than the %u x %u texture", stem.c_str(),
                         static_cast<unsigned>(length), static_cast<unsigned>(m_uTextureWidth),
                         static_cast<unsigned>(m_uTextureHeight));
    else
        m_texture.Update(m_uTextureWidth, m_uTextureHeight, PixelFormat::eByte, pixels);
    Loader::UnloadFile(pixels);
}

void Font::UnLoad()
{
    // The texture and name are only held while a block is loaded.
    if (m_pFontData != nullptr)
    {
        Loader::UnloadFile(m_pFontData);
        m_texture.Free();
        m_name.clear();
    }
    m_pFontData = nullptr;
    // The entries lived in the released block.
    m_characters.clear();
    m_uLineHeight = m_uTextureWidth = m_uTextureHeight = 0;
}

const CharacterEntry* Font::FindCharacter(u16 code) const
{
    const CharacterMap::const_iterator it = m_characters.find(code);
    return it == m_characters.end() ? nullptr : it->second;
}

const CharacterEntry* Font::Lookup(unsigned char code) const
{
    const CharacterEntry* entry = m_pFontData != nullptr ? FindCharacter(code) : nullptr;
    // The flag is never reset, not even by UnLoad, so each Font object logs at most one missing
    // glyph.
    if (entry == nullptr && !m_bReportedMissingGlyph)
    {
        m_bReportedMissingGlyph = true;
        AutomationPrintf("Font %s: no glyph for character %u; such characters are skipped", m_name.c_str(),
                         static_cast<unsigned>(code));
    }
    return entry;
}

Vector2 Font::MeasureText(const std::string& text, u32* triangleCount) const
{
    s32 width = 0;
    u32 triangles = 0;
    // With A (advance 8) and B (spacing 1, advance 7), "AB" measures 8 + 1 + 7 = 16 pixels; a
    // space adds width but no triangles.
    for (const char c : text)
    {
        const unsigned char code = static_cast<unsigned char>(c);
        const CharacterEntry* e = Lookup(code);
        if (e == nullptr)
            continue;
        // The first glyph, and any glyph while nothing has advanced yet, gets no spacing.
        width = width != 0 ? width + e->spacing + e->advance : e->advance;
        if (code != SPACE)
            triangles += 2;
    }
    if (triangleCount != nullptr)
        *triangleCount = triangles;
    return Vector2(Fixed(width), Fixed(static_cast<s32>(m_uLineHeight)));
}

void Font::FormatText(const std::string& text, s16* vertices, Fixed* texCoords, u32& triangleCount, Vector2* size) const
{
    triangleCount = 0;
    s16 x = 0;
    const s16 h = static_cast<s16>(m_uLineHeight);
    for (const char c : text)
    {
        const unsigned char code = static_cast<unsigned char>(c);
        const CharacterEntry* e = Lookup(code);
        if (e == nullptr)
            continue;
        // This is the same spacing rule as MeasureText, so the widths agree.
        if (x != 0)
            x = static_cast<s16>(x + e->spacing);
        if (code != SPACE)
        {
            // Each triangle is three vertices of two values, six entries in all, so glyph n starts
            // at index 12n of both arrays.
            WriteGlyph(*e, x, h, vertices + triangleCount * 6, texCoords + triangleCount * 6);
            triangleCount += 2;
        }
        x = static_cast<s16>(x + e->advance);
    }
    if (size != nullptr)
        *size = Vector2(Fixed(static_cast<s32>(static_cast<u16>(x))), Fixed(static_cast<s32>(m_uLineHeight)));
}

void Font::FormatText(const std::string& text, GLBuffer& vertexBuffer, GLBuffer& texCoordBuffer, u32& triangleCount,
                      Vector2* size) const
{
    const u32 length = static_cast<u32>(text.size());
    // There is room for every byte of the text, skipped bytes and spaces included: 12 shorts and
    // 12 Fixed values for each.
    std::vector<s16> vertices(length * (VERTEX_BYTES_PER_CHARACTER / sizeof(s16)));
    std::vector<Fixed> texCoords(length * (TEXCOORD_BYTES_PER_CHARACTER / sizeof(Fixed)));
    FormatText(text, vertices.data(), texCoords.data(), triangleCount, size);
    // The whole buffers are uploaded, but only the first triangleCount triangles hold glyphs, so a
    // draw must use that count.
    vertexBuffer.Update(length * VERTEX_BYTES_PER_CHARACTER, vertices.data());
    texCoordBuffer.Update(length * TEXCOORD_BYTES_PER_CHARACTER, texCoords.data());
}
} // namespace il
