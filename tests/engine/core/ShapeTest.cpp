/*
 * Checks the point-list shape. AddPoint appends a point unless it lies too close to the last kept
 * one or 500 points are already held, and it widens a bounding box. IsPointInShape checks that box
 * before applying its even-odd test. Union adds and drops points without touching the box, Move
 * shifts the points and only widens the box, and Draw outlines the points as a closed loop on a
 * test display.
 */
#include "engine/core/Shape.h"

#include "Kesto/KestoOpenGLConfig.h"
#include "StandInDisplay.h"
#include "tests/support/DrawingSupport.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <memory>

using il::Fixed;
using il::Vector2;

namespace
{
// Builds a point from doubles converted to fixed point.
Vector2 V(double x, double y) { return Vector2(Fixed(x), Fixed(y)); }

std::unique_ptr<il::Shape> MakeShape(std::initializer_list<Vector2> points)
{
    std::unique_ptr<il::Shape> shape(new il::Shape);
    for (const Vector2& p : points)
        shape->AddPoint(p);
    return shape;
}

TEST(Shape, DropsPointsTooCloseToTheLastAndKeepsItsBounds)
{
    // (12,11) is dropped as too close to (10,10), while (13,10) is kept. So index 1 is (13,10),
    // and the box spans x 5..13 and y 10..20.
    auto shape = MakeShape({V(10, 10), V(12, 11), V(13, 10), V(5, 20)});
    ASSERT_EQ(shape->GetCount(), 3);
    EXPECT_EQ(shape->GetPoint(1), V(13, 10));
    EXPECT_EQ(shape->GetMinX(), Fixed(5));
    EXPECT_EQ(shape->GetMaxX(), Fixed(13));
    EXPECT_EQ(shape->GetMinY(), Fixed(10));
    EXPECT_EQ(shape->GetMaxY(), Fixed(20));

    // Full at 500.
    il::Shape full;
    // Points 4 units apart are all far enough to keep, so only the 500-point limit stops them: x
    // 0..1996 is kept and the last 100 points are dropped.
    for (int i = 0; i < 600; ++i)
        full.AddPoint(V(i * 4, 0));
    EXPECT_EQ(full.GetCount(), 500);
    EXPECT_EQ(full.GetMaxX(), Fixed(499 * 4));
}

TEST(Shape, PointInShapeUsesTheEvenOddRuleInsideTheBounds)
{
    // Triangle with its legs on the axes and its hypotenuse on x + y = 10.
    auto triangle = MakeShape({V(0, 0), V(10, 0), V(0, 10)});
    const struct
    {
        double x, y;
        bool inside;
    } cases[] = {
        {2, 2, true}, {10, 10, false}, {6, 6, false}, {-1, 2, false}, {2, 11, false}, {0.5, 9, true},
    };
    // (6,6) is inside the box but past the hypotenuse, so only the even-odd test rejects it;
    // (-1,2) and (2,11) already fall outside the box.
    for (const auto& c : cases)
        EXPECT_EQ(triangle->IsPointInShape(V(c.x, c.y)), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(il::Shape().IsPointInShape(V(0, 0)));
}

TEST(Shape, UnionKeepsTheOutsidePointsOfBoth)
{
    auto a = MakeShape({V(0, 0), V(10, 0), V(10, 10), V(0, 10)});
    auto b = MakeShape({V(5, 5), V(15, 5), V(15, 15), V(5, 15)});
    // a's (10,10) lies inside b, and b's (5,5) lies inside a, so both are dropped. a's remaining
    // points keep their order, and b's follow them.
    a->Union(*b);
    const Vector2 expected[] = {V(0, 0), V(10, 0), V(0, 10), V(15, 5), V(15, 15), V(5, 15)};
    ASSERT_EQ(a->GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a->GetPoint(i), expected[i]) << i;
    EXPECT_EQ(a->GetMaxX(), Fixed(10)); // bounds are not recomputed
}

// The rows at y 0 and y 1000 lie outside each other's box, so every point of b qualifies. After
// a's 300 points only b's first 200 fit, at indices 300 to 499.
TEST(Shape, UnionStopsAddingAtFiveHundredPoints)
{
    il::Shape a, b;
    for (int i = 0; i < 300; ++i)
    {
        a.AddPoint(V(i * 4, 0));
        b.AddPoint(V(i * 4, 1000));
    }
    a.Union(b);
    ASSERT_EQ(a.GetCount(), 500);
    EXPECT_EQ(a.GetPoint(299), V(299 * 4, 0));
    EXPECT_EQ(a.GetPoint(300), V(0, 1000));
    EXPECT_EQ(a.GetPoint(499), V(199 * 4, 1000));
}

TEST(Shape, MoveWidensButNeverNarrowsTheBounds)
{
    auto shape = MakeShape({V(0, 0), V(10, 0), V(0, 10)});
    // Move shifts every point by the difference of its two arguments, here (20,5), so (0,0)
    // becomes (20,5). The box grows to max x 30 and max y 15 but keeps its old min x of 0.
    shape->Move(V(1, 1), V(21, 6));
    EXPECT_EQ(shape->GetPoint(0), V(20, 5));
    EXPECT_EQ(shape->GetMinX(), Fixed(0));
    EXPECT_EQ(shape->GetMaxX(), Fixed(30));
    EXPECT_EQ(shape->GetMaxY(), Fixed(15));
    // (22,7) is (2,2) in the old triangle, so the even-odd test sees the moved points.
    EXPECT_TRUE(shape->IsPointInShape(V(22, 7)));
}

// Draw uses the colour set by glColor4x. It issues one draw call for the square and none for the
// single point, and it outlines the square without filling it.
TEST(Shape, DrawsALineLoopInTheCurrentColour)
{
    Vantrel::Kesto::KestoOpenGLConfig display(2, 14);
    ASSERT_TRUE(display.IsReady());
    testsupport::BeginPixelDrawing();
    glColor4x(0x10000, 0x10000, 0, 0x10000);

    il::Shape single;
    single.AddPoint(V(5, 5));
    single.Draw(); // one point draws nothing
    auto square = MakeShape({V(20.5, 20.5), V(60.5, 20.5), V(60.5, 60.5), V(20.5, 60.5)});
    square->Draw();

    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 1u);
    EXPECT_EQ(standin::ScreenPixel(40, 20), 0xFFFF00FFu); // top edge
    EXPECT_EQ(standin::ScreenPixel(20, 40), 0xFFFF00FFu); // closing edge
    EXPECT_EQ(standin::ScreenPixel(40, 40), 0x000000FFu); // not filled
}
} // namespace
