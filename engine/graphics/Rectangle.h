#pragma once
// An axis-aligned rectangle of four 16.16 edges in the order left, top, right, bottom
// (not a size): screen areas, visible world areas and animation rectangles.
#include "engine/core/FixedPoint.h"

namespace il
{
struct Rectangle
{
    Rectangle() = default;
    Rectangle(Fixed left_, Fixed top_, Fixed right_, Fixed bottom_)
        : left(left_), top(top_), right(right_), bottom(bottom_)
    {
    }

    bool operator==(const Rectangle& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const Rectangle& r) const { return !(*this == r); }

    // |right - left| and |bottom - top| rounded down to whole pixels.
    Fixed WholeWidth() const { return WholeAbs(right - left); }
    Fixed WholeHeight() const { return WholeAbs(bottom - top); }

    Fixed left;
    Fixed top;
    Fixed right;
    Fixed bottom;

private:
    static Fixed WholeAbs(Fixed value) { return Fixed((value < 0 ? -value : value).ToInt()); }
};
} // namespace il
