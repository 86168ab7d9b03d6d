#include "engine/graphics/PRect.h"

#include <gtest/gtest.h>

#include <ostream>

namespace il
{
static std::ostream& operator<<(std::ostream& os, const PRect& r)
{
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
} // namespace il

using il::PRect;

namespace
{
const PRect UNSET{-99, -99, -99, -99};

TEST(PRect, IntersectSplitsBothRectanglesIntoTheSharedPartAndTwoBands)
{
    const struct
    {
        PRect a, b;
        bool overlap;
        PRect intersection, aOut1, aOut2, bOut1, bOut2;
        int count;
    } cases[] = {
        // Apart: each rectangle is its own outside part.
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false, UNSET, {0, 0, 10, 10}, UNSET, {20, 20, 30, 30}, UNSET, 1},
        // The same rectangle: nothing outside, out rectangles untouched.
        {{0, 0, 10, 10}, {0, 0, 10, 10}, true, {0, 0, 10, 10}, UNSET, UNSET, UNSET, UNSET, 0},
        // Shifted down by five rows: one band above, one empty band.
        {{0, 0, 10, 10},
         {0, 5, 10, 15},
         true,
         {0, 5, 10, 10},
         {0, 0, 10, 5},
         {10, 5, 10, 10},
         {0, 10, 10, 15},
         {10, 5, 10, 10},
         2},
        // One tile to the right (a scroll step of a 12 x 9 grid): one column each.
        {{-1, -1, 11, 8},
         {0, -1, 12, 8},
         true,
         {0, -1, 11, 8},
         {-1, 8, 11, 8},
         {-1, -1, 0, 8},
         {0, 8, 12, 8},
         {11, -1, 12, 8},
         2},
        // Diagonal: a full-width band and a side band that does not repeat the corner.
        {{0, 0, 10, 10},
         {2, 3, 12, 13},
         true,
         {2, 3, 10, 10},
         {0, 0, 10, 3},
         {0, 3, 2, 10},
         {2, 10, 12, 13},
         {10, 3, 12, 10},
         2},
        // Touching edges do not overlap.
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, UNSET, {0, 0, 10, 10}, UNSET, {10, 0, 20, 10}, UNSET, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " with " << c.b);
        PRect intersection = UNSET, aOut1 = UNSET, aOut2 = UNSET, bOut1 = UNSET, bOut2 = UNSET;
        int aCount = -1, bCount = -1;
        EXPECT_EQ(c.a.Intersect(c.b, intersection, aOut1, aOut2, bOut1, bOut2, aCount, bCount), c.overlap);
        EXPECT_EQ(intersection, c.intersection);
        EXPECT_EQ(aOut1, c.aOut1);
        EXPECT_EQ(aOut2, c.aOut2);
        EXPECT_EQ(bOut1, c.bOut1);
        EXPECT_EQ(bOut2, c.bOut2);
        EXPECT_EQ(aCount, c.count);
        EXPECT_EQ(bCount, c.count);
    }
    EXPECT_TRUE((PRect{10, 5, 10, 10}).IsEmpty());
    PRect::Test(); // the built-in cases run without effect
}
} // namespace
