/*
 * Turns a stylus point into a painting area by reading the painting's colour map. The constructor
 * finds the painting's name plus ".tex" in the texture folders and checks the header first,
 * refusing a map with either side over MAX_SIDE. It then loads the pixels and keeps them only if
 * complete, and m_bUsable records that success. GetAreaPressed flips the point's row, reads the
 * texel key with ReadKey and hands the key to the area set's colour lookup, remembering it in
 * m_uLastKey.
 */
#include "game/activities/a3/A3AreaInputMap.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/PathRegistry.h"
#include "game/activities/a3/A3AreaSet.h"
#include "game/shell/A3PaintingData.h"

#include <string>

namespace game
{
A3AreaInputMap::A3AreaInputMap(il::u16 painting) : m_bFound(false), m_bUsable(false), m_uLastKey(0)
{
    // A painting index out of range falls back to painting 0's name.
    const std::string name = A3_PAINTING_DATA[painting < A3_PAINTING_COUNT ? painting : 0].m_strPaintingName + ".tex";
    std::string path;
    il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    // Without a path registry the map counts as not found.
    m_bFound = registry != nullptr && registry->FindFile(registry->m_vTexturesPaths, name, path);
    if (!m_bFound)
        return;
    // The size limit is checked on the header, before the pixels are read.
    il::TextureFile::Header header{};
    if (!il::TextureFile::ReadHeader(path, header))
        return; // the texture file logged why
    if (header.width > MAX_SIDE || header.height > MAX_SIDE)
    {
        il::AutomationPrintf("A3AreaInputMap: colour map %s is too large (%ux%u); no areas found\n", path.c_str(),
                             header.width, header.height);
        return;
    }
    m_texture.Load(path);
    if (m_texture.GetPixels() == nullptr)
        return; // the texture file logged why
    if (!m_texture.IsComplete())
    {
        il::AutomationPrintf("A3AreaInputMap: colour map %s is short; no areas found\n", path.c_str());
        m_texture.Clear();
        return;
    }
    m_bUsable = true;
}

il::u32 A3AreaInputMap::ReadKey(il::u32 column, il::u32 row) const
{
    // Texels are stored row by row: in a 256-wide map, column 10 of row 3 is texel 778, which
    // starts at byte 1556 in a 16-bit map.
    const il::u32 index = row * m_texture.GetWidth() + column;
    const il::u8* pixels = m_texture.GetPixels();
    switch (m_texture.GetPixelType())
    {
    case 0:
        return il::ReadU32LE(pixels + 4 * index);
    case 1:
    case 2:
    case 3:
        return il::ReadU16LE(pixels + 2 * index);
    case 4:
        return pixels[index];
    default:
        return 0;
    }
}

A3Area* A3AreaInputMap::GetAreaPressed(A3AreaSet* areas, il::Vector2 point)
{
    if (!m_bUsable || areas == nullptr)
        return nullptr;
    // The map's first stored row is the bottom screen line of the map.
    const il::s32 x = point.x.ToInt();
    const il::s32 y = point.y.ToInt();
    const il::s32 width = static_cast<il::s32>(m_texture.GetWidth());
    const il::s32 height = static_cast<il::s32>(m_texture.GetHeight());
    // Bounds are checked on the signed values, so a negative point is refused before the casts to
    // unsigned.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return nullptr;
    // In a 192-high map, screen y 0 reads stored row 191. The key is kept even when no area
    // carries it.
    m_uLastKey = ReadKey(static_cast<il::u32>(x), static_cast<il::u32>(height - 1 - y));
    return areas->GetAreaByColor(m_uLastKey);
}
} // namespace game
