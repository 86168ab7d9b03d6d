/*
 * Splits two tile rectangles into their shared part and the leftover bands of each, for the scroll
 * step's tile bookkeeping. Intersect tests for overlap, computes the shared rectangle and hands
 * each rectangle to FindOutsideRegions, which cuts what lies outside that shared rectangle into
 * two bands. Test runs fixed pairs through Intersect.
 */
#include "engine/graphics/PRect.h"

#include <algorithm>

namespace il
{
bool PRect::Intersect(const PRect& other, PRect& intersection, PRect& thisOut1, PRect& thisOut2, PRect& otherOut1,
                      PRect& otherOut2, int& thisCount, int& otherCount) const
{
    // The comparisons are strict and right and bottom are exclusive, so rectangles that only touch
    // do not overlap, such as {0,0,10,10} and {10,0,20,10}.
    const bool overlap = left < other.right && top < other.bottom && other.left < right && other.top < bottom;
    if (!overlap)
    {
        thisCount = otherCount = 1;
        thisOut1 = *this;
        otherOut1 = other;
        return false;
    }
    intersection = PRect{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                         std::min(bottom, other.bottom)};
    // When this rectangle lies wholly inside the other, neither rectangle is split, even if the
    // other is larger.
    if (intersection == *this)
    {
        thisCount = otherCount = 0;
        return true;
    }
    // For example, {0,0,10,10} with {5,5,15,15} shares {5,5,10,10}. This rectangle then splits
    // into {0,0,10,5} above and {0,5,5,10} to the left.
    FindOutsideRegions(*this, intersection, thisOut1, thisOut2);
    FindOutsideRegions(other, intersection, otherOut1, otherOut2);
    thisCount = otherCount = 2;
    return true;
}

void PRect::FindOutsideRegions(const PRect& rect, const PRect& inner, PRect& out1, PRect& out2)
{
    if (rect.top < inner.top)
        out1 = PRect{rect.left, rect.top, rect.right, inner.top};
    else
        out1 = PRect{rect.left, inner.bottom, rect.right, rect.bottom};

    if (rect.left < inner.left)
        out2 = PRect{rect.left, rect.top, inner.left, rect.bottom};
    else
        out2 = PRect{inner.right, rect.top, rect.right, rect.bottom};

    // The corner shared by both bands belongs to out1 only.
    if (out1.top == out2.top)
        out2.top = out1.bottom;
    // A band below inner always ends at rect.bottom, so out2 then stops at inner's bottom edge.
    // For {5,5,15,15} around {5,5,10,10}, out1 is {5,10,15,15} and out2 is {10,5,15,10}.
    if (out1.bottom == rect.bottom)
        out2.bottom = out1.top;
}

void PRect::DoTest(const PRect& a, const PRect& b)
{
    PRect intersection{}, aOut1{}, aOut2{}, bOut1{}, bOut2{};
    int aCount = 0, bCount = 0;
    a.Intersect(b, intersection, aOut1, aOut2, bOut1, bOut2, aCount, bCount);
}

void PRect::Test()
{
    static const PRect CASES[][2] = {
        {{0, 0, 10, 10}, {0, 0, 10, 10}},     {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{5, 5, 15, 15}, {0, 0, 10, 10}},
        {{0, 5, 10, 15}, {0, 0, 10, 10}},     {{0, 0, 10, 10}, {0, 5, 10, 15}}, {{0, 0, 10, 10}, {20, 20, 30, 30}},
        {{0, 0, 100, 100}, {25, 25, 75, 75}},
    };
    for (const auto& c : CASES)
        DoTest(c[0], c[1]);
}
} // namespace il
