/*
 * Shares fonts by name and size. GetFont hashes the stem, loads a Font on the first request and
 * counts every request. ReleaseFont goes back from the pointer to that hash through a second map
 * and deletes the font when its count reaches zero. The two maps are always added to and erased
 * together.
 */
#include "engine/graphics/FontManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/Font.h"

#include <cstdio>

namespace il
{
FontManager* FontManager::sm_pInstance = nullptr;

void FontManager::Create()
{
    // A second Create keeps the existing instance.
    if (sm_pInstance != nullptr)
        return;
    sm_pInstance = new FontManager();
    sm_pInstance->Initialize();
}

void FontManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

FontManager::~FontManager()
{
    // Fonts still held are released until none is left.
    while (!m_fonts.empty())
        ReleaseFont(m_fonts.begin()->second.font);
}

u32 FontManager::HashStem(const char* name, u32 size)
{
    // This is the same stem Font loads: "ui" and 16 give "ui_16".
    return HashString(std::string(name) + "_" + std::to_string(size));
}

Font* FontManager::GetFont(const char* name, u32 size)
{
    const u32 key = HashStem(name, size);
    std::map<u32, FontData>::iterator it = m_fonts.find(key);
    if (it == m_fonts.end())
    {
        FontData record;
        // The name is cut to 31 characters for the record.
        snprintf(record.name, sizeof(record.name), "%s", name);
        record.size = size;
        record.referenceCount = 0;
        record.hash = key;
        record.font = new Font(name, size);
        it = m_fonts.insert(std::make_pair(key, record)).first;
        m_hashByFont[record.font] = key;
    }
    ++it->second.referenceCount;
    return it->second.font;
}

void FontManager::ReleaseFont(Font* font)
{
    const std::map<const Font*, u32>::iterator back = m_hashByFont.find(font);
    if (back == m_hashByFont.end())
    {
        AutomationPrintf("FontManager: release of a font it did not hand out");
        return;
    }
    const std::map<u32, FontData>::iterator it = m_fonts.find(back->second);
    if (--it->second.referenceCount > 0)
        return;
    // Font's destructor unloads again and then finds nothing to release.
    font->UnLoad();
    delete font;
    m_hashByFont.erase(back);
    m_fonts.erase(it);
}

const FontData* FontManager::FindRecord(const Font* font) const
{
    const std::map<const Font*, u32>::const_iterator back = m_hashByFont.find(font);
    // The record exists whenever the back entry does, because both maps change together.
    return back == m_hashByFont.end() ? nullptr : &m_fonts.find(back->second)->second;
}
} // namespace il
