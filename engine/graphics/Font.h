#pragma once
// A bitmap font: one 8-bit alpha texture holding every glyph (".ftex") and a table of
// character entries (".fdata"). Loads both by name and size, lays a line of text out
// as textured triangles and measures it. Fonts are shared through the font manager;
// text surfaces, the debug overlay and the error screen draw with them.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/GLTexture.h"

#include <map>
#include <string>

namespace il
{
class GLBuffer;

// One glyph of the ".fdata" table, decoded in place inside the loaded file (24 bytes,
// the file's own record size).
struct CharacterEntry
{
    Fixed left;   // texture s of the glyph's left edge
    Fixed right;  // texture s of its right edge
    Fixed top;    // texture t of its top edge
    Fixed bottom; // texture t of its bottom edge
    u16 code;
    s16 width;   // quad width in pixels
    s16 advance; // pixels to the next glyph
    s16 spacing; // pixels added before the glyph unless it starts the text (kerning)
};
static_assert(sizeof(CharacterEntry) == 24, "a character entry is one record of the file");

class Font
{
public:
    // Vertex and texture-coordinate room a character of the text needs in FormatText.
    static const u32 VERTEX_BYTES_PER_CHARACTER = 24;
    static const u32 TEXCOORD_BYTES_PER_CHARACTER = 48;

    Font(const std::string& name, u32 size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Finds stem.fdata and stem.ftex ("%s_%u" of name and size) in the fonts search
    // list. A missing or damaged file is logged and leaves the font empty: it
    // measures every text as empty and draws nothing.
    void Load(const std::string& name, u32 size);
    void UnLoad();

    u16 GetHeight() const { return m_uLineHeight; }
    const std::string& GetName() const { return m_name; }
    const GLTexture& GetTexture() const { return m_texture; }
    // The entry of a character code, or null.
    const CharacterEntry* FindCharacter(u16 code) const;

    // (width, line height) in pixels; the triangle count FormatText would write.
    Vector2 MeasureText(const std::string& text, u32* triangleCount = nullptr) const;
    // Lays one line out from x = 0, y = 0 downward: six (x, y) shorts and six (s, t)
    // 16.16 pairs per visible glyph. The caller provides room for six of each per
    // character of the text.
    void FormatText(const std::string& text, s16* vertices, Fixed* texCoords, u32& triangleCount,
                    Vector2* size = nullptr) const;
    void FormatText(const std::string& text, GLBuffer& vertexBuffer, GLBuffer& texCoordBuffer, u32& triangleCount,
                    Vector2* size = nullptr) const;

private:
    typedef std::map<u16, const CharacterEntry*> CharacterMap;

    // Checks the ".fdata" block against its length and decodes its entries in place;
    // false (logged) when the block is damaged.
    bool ReadFontData(u8* data, u32 size, const std::string& stem);
    void LoadTexture(const std::string& path, const std::string& stem);
    // The entry of a text byte; a byte without one is skipped (logged once a font).
    const CharacterEntry* Lookup(unsigned char code) const;

    GLTexture m_texture;
    CharacterMap m_characters;
    std::string m_name;
    u8* m_pFontData;
    u16 m_uLineHeight;
    u16 m_uTextureWidth;
    u16 m_uTextureHeight;
    mutable bool m_bReportedMissingGlyph;
};
} // namespace il
