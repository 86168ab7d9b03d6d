#pragma once
// Axis-aligned rectangle of four 16.16 edges, in the order left, top, right, bottom
// (not a size): screen areas, on-screen tests, text placement and animation
// rectangles. An all-zero rectangle stands for "none" in the animation queries.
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

    bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Edges count as inside.
    bool Contains(Fixed x, Fixed y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    // Touching edges count as overlap.
    bool Overlaps(const Rectangle& r) const
    {
        return left <= r.right && r.left <= right && top <= r.bottom && r.top <= bottom;
    }

    // Grows to cover r as well (a point is a rectangle with no extent).
    void Include(const Rectangle& r)
    {
        left = r.left < left ? r.left : left;
        top = r.top < top ? r.top : top;
        right = r.right > right ? r.right : right;
        bottom = r.bottom > bottom ? r.bottom : bottom;
    }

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
