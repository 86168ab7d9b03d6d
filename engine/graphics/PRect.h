#pragma once
// Tile-rectangle arithmetic of the scrolling background's scroll step: which tiles
// two regions share and which lie outside the shared part. Coordinates are whole
// tiles; right and bottom are exclusive.
#include "engine/core/Types.h"

namespace il
{
struct Point
{
    s32 x;
    s32 y;
};

struct PRect
{
    s32 left;
    s32 top;
    s32 right;
    s32 bottom;

    bool IsEmpty() const { return left == right || top == bottom; }
    bool operator==(const PRect& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const PRect& r) const { return !(*this == r); }

    // True when the two overlap (strictly): intersection is the shared part; when it
    // is not all of this rectangle, the two outside parts of each go to the out
    // rectangles and both counts are 2, else both counts are 0 and the out
    // rectangles are untouched. No overlap: counts 1, thisOut1 = this, otherOut1 =
    // other.
    bool Intersect(const PRect& other, PRect& intersection, PRect& thisOut1, PRect& thisOut2, PRect& otherOut1,
                   PRect& otherOut2, int& thisCount, int& otherCount) const;

    // The part of rect outside inner as two disjoint bands: out1 across rect's full
    // width above or below inner, out2 left or right of inner between them.
    static void FindOutsideRegions(const PRect& rect, const PRect& inner, PRect& out1, PRect& out2);

    // Fixed self-checks of Intersect; the results are discarded.
    static void DoTest(const PRect& a, const PRect& b);
    static void Test();
};
} // namespace il
