#pragma once
// The painting activity's shared vocabulary: how a number is shown on a paint pot or
// an area, and the sixteen possible areas of a painting with the colour key their
// pixels carry in the painting's colour map.
#include "engine/core/Types.h"

namespace game
{
class A3Painting
{
public:
    // Stored as 32 bits by pots and areas.
    enum VisualTypes : il::u32
    {
        eDots = 0,
        eNumeral = 1,
        eAddition = 2,
        eSubtraction = 3,
        // h + h with h half the number; even numbers only.
        eDoubles = 4,
        // a + b - c.
        eThreeTerm = 5,
    };
};

struct A3AreaData
{
    const char* m_szName;
    // A 5-6-5 colour; distinct for every area.
    il::u32 m_uColourKey;
};

const il::u32 A3_AREA_COUNT = 16;
extern const A3AreaData A3_AREA_DATA[A3_AREA_COUNT];
} // namespace game
