#pragma once
// The painting activity's catalogue of its ten paintings: the tile animation that
// shows each (its name + ".tex" is the painting's colour map), the narration clip that
// names it, and the paint group of each of its areas. Built when the module loads,
// never changed; the activity reads a record by the painting's index.
#include "engine/core/Types.h"

#include <string>

namespace game
{
struct A3PaintingData
{
    static const il::u32 MAX_AREAS = 16;

    std::string m_strPaintingName;
    std::string m_strNameClip;
    // Entry k is the group of area k + 1 (areas count from 1); 0 after the last area.
    il::u16 m_uAreaGroups[MAX_AREAS];
};

const il::u32 A3_PAINTING_COUNT = 10;
extern const A3PaintingData A3_PAINTING_DATA[A3_PAINTING_COUNT];
} // namespace game
