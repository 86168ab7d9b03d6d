#pragma once
// Finds the painting area under the stylus. Each painting has a colour map (its
// animation name + ".tex" in the texture folders) in which every pixel of area k
// carries area k's colour key; the map reads the texel under the stylus and asks the
// area set for the area with that key. The scene builds one per painting, next to the
// area set. A map that is missing, damaged, short or too large finds no area, and
// play goes on.
#include "engine/core/Vector2.h"
#include "engine/graphics/TextureFile.h"

namespace game
{
class A3Area;
class A3AreaSet;

class A3AreaInputMap
{
public:
    // Larger than any painting; a bigger map is refused.
    static const il::u32 MAX_SIDE = 1024;

    explicit A3AreaInputMap(il::u16 painting);
    virtual ~A3AreaInputMap() = default;
    A3AreaInputMap(const A3AreaInputMap&) = delete;
    A3AreaInputMap& operator=(const A3AreaInputMap&) = delete;

    // The area under the point (screen pixels); null outside the map or every area.
    A3Area* GetAreaPressed(A3AreaSet* areas, il::Vector2 point);

    bool IsFound() const { return m_bFound; }
    bool IsUsable() const { return m_bUsable; }
    il::u32 GetLastKey() const { return m_uLastKey; }
    // Holds pixels only while usable: a refused map is freed at once.
    const il::TextureFile& GetTexture() const { return m_texture; }

private:
    // Texels of format 0 are 32-bit, 1 to 3 16-bit, 4 8-bit; other formats read 0.
    il::u32 ReadKey(il::u32 column, il::u32 row) const;

    il::TextureFile m_texture;
    bool m_bFound;
    // Loaded whole and within the size limit.
    bool m_bUsable;
    il::u32 m_uLastKey;
};
} // namespace game
