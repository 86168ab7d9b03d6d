#pragma once
// The singleton that shares loaded fonts: a font is loaded once per name and size,
// handed out with a reference count and deleted when its last user releases it.
// The title creates it at entry and destroys it at leaving, after the users of its
// fonts are gone.
#include "engine/core/Types.h"

#include <map>
#include <string>

namespace il
{
class Font;

// The manager's record of one shared font.
struct FontData
{
    char name[32];
    u32 size;
    Font* font;
    u32 referenceCount;
    // djb2 hash of the whole stem "%s_%u".
    u32 hash;
};

class FontManager
{
public:
    static FontManager* sm_pInstance;

    static void Create();
    static void Destroy();

    // The shared font, loaded on first use; each call adds one reference.
    Font* GetFont(const char* name, u32 size);
    // Drops one reference; the last one unloads and deletes the font. A pointer the
    // manager did not hand out is logged and ignored.
    void ReleaseFont(Font* font);

    // Fonts loaded now.
    u32 GetFontCount() const { return static_cast<u32>(m_fonts.size()); }
    // The record of a font handed out, or null.
    const FontData* FindRecord(const Font* font) const;

    static u32 HashStem(const char* name, u32 size);

protected:
    FontManager() = default;
    virtual ~FontManager();
    void Initialize() {}

private:
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // Records by stem hash, and the way back from a font to its record's hash: kept
    // apart so that no pointer is ever taken for a hash.
    std::map<u32, FontData> m_fonts;
    std::map<const Font*, u32> m_hashByFont;
};
} // namespace il
