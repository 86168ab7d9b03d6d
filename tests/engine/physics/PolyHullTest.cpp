#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionDetector.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
TEST(PolyHull, EdgeNormalsAndExtents)
{
    Poly square(SQUARE);
    const Vector2 expectedNormals[] = {V2(-1, 0), V2(0, -1), V2(1, 0), V2(0, 1)};
    ASSERT_EQ(square.hull.GetNormals().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(square.hull.GetNormals()[i], expectedNormals[i]) << i;
        EXPECT_EQ(square.hull.GetExtents()[i], Fixed(1)) << i;
    }
    EXPECT_TRUE(square.hull.IsDirty());
    // A polygon reports no size.
    EXPECT_EQ(square.hull.GetWidth(), Fixed(1));
    EXPECT_EQ(square.hull.GetHeight(), Fixed(1));

    // The hypotenuse of the triangle faces up and right, as normalised by reciprocal.
    Poly triangle(TRIANGLE);
    EXPECT_EQ(triangle.hull.GetNormals()[1], Vector2(Raw(46340), Raw(-46340)));
    EXPECT_EQ(triangle.hull.GetExtents()[1], Fixed());
}

TEST(PolyHull, ProjectionsContainTheParticle)
{
    // The particle at (10, 0) lies outside its triangle, which sits 5 to 7 to its right.
    const std::vector<Vector2> offside = {V2(5, -1), V2(7, 1), V2(5, 1)};
    Poly triangle(offside, V3(10, 0));
    const il::Interval x = triangle.hull.getProjection(V2(1, 0));
    EXPECT_EQ(x.min, Fixed(10));
    EXPECT_EQ(x.max, Fixed(17));
    const il::Interval y = triangle.hull.GetProjectionY();
    EXPECT_EQ(y.min, Fixed(-1));
    EXPECT_EQ(y.max, Fixed(1));
}

TEST(PolyHull, XProjectionIsCachedUntilMovedOrDirty)
{
    Poly square(SQUARE, V3(10, 0));
    EXPECT_EQ(square.hull.GetProjectionX().min, Fixed(9));
    square.hull.SetDirty(false);
    square.particle.m_vPosition = V3(20, 0); // moved without its flag
    EXPECT_EQ(square.hull.GetProjectionX().min, Fixed(9));
    square.particle.m_bMoved = true;
    EXPECT_EQ(square.hull.GetProjectionX().min, Fixed(19));
    // Asking does not clear either flag.
    EXPECT_TRUE(square.particle.m_bMoved);
}

TEST(PolyHull, Rays)
{
    const RayCase cases[] = {
        // The first edge in corner order wins, not the nearer crossing at x = -1.
        {"first edge in corner order", V3(-5, 0), V3(5, 0), true, V3(1, 0)},
        {"ends exactly on an edge", V3(-5, 0), V3(1, 0), true, V3(1, 0)},
        {"from below", V3(0.5, 5), V3(0.5, -5), true, V3(0.5, -1)},
        {"z outside the depth", V3(-5, 0, 3), V3(5, 0, 3), false, Vector3()},
        {"passes beside", V3(-5, 2), V3(5, 2), false, Vector3()},
        {"ends before the square", V3(-5, 0), V3(-2, 0), false, Vector3()},
    };
    Poly square(SQUARE);
    ExpectRays(square.hull, cases);

    // Past 256.0 single precision keeps every other raw step. The corners and the
    // start are converted word by word: the start 290 + raw 3 becomes 290 + raw 4,
    // consistent with the corners, so the crossing lands exactly on the edge x = 301.
    Poly far(SQUARE, V3(300, 0));
    Vector3 hit;
    EXPECT_TRUE(far.hull.intersectsRay(Vector3(Fixed(290) + Raw(3), Fixed(0.5), Fixed()), V3(310, 0.5), hit));
    EXPECT_EQ(hit, V3(301, 0.5));
}

TEST(PolyHull, RayBoxIsKeptFromTheFirstRay)
{
    Poly square(SQUARE);
    Vector3 hit;
    EXPECT_TRUE(square.hull.intersectsRay(V3(-5, 0), V3(5, 0), hit));
    square.particle.m_vPosition = V3(50, 0);
    // The edges follow the hull, but the ray box stays at the origin and rejects.
    EXPECT_FALSE(square.hull.intersectsRay(V3(45, 0), V3(55, 0), hit));
    EXPECT_TRUE(square.hull.intersectsRay(V3(-1, 0), V3(55, 0), hit));
    EXPECT_EQ(hit, V3(51, 0));
}

TEST(PolyHull, LineIntersect)
{
    const struct
    {
        const char* name;
        Vector2 p3, p4;
        bool bExpected;
        Vector2 expectedOut;
    } cases[] = {
        {"crossing", V2(1, -1), V2(1, 1), true, V2(1, 0)},
        {"parallel", V2(0, 1), V2(2, 1), false, V2(0, 0)},
        {"collinear: midpoint of the first", V2(1, 0), V2(3, 0), true, V2(1, 0)},
        {"beyond the end", V2(3, -1), V2(3, 1), false, V2(0, 0)},
        {"touching at the end", V2(2, -1), V2(2, 1), true, V2(2, 0)},
    };
    for (auto c : cases)
    {
        Vector2 p1 = V2(0, 0);
        Vector2 p2 = V2(2, 0);
        Vector2 out = V2(7, 7);
        EXPECT_EQ(il::PolyHull::LineIntersect(p1, p2, c.p3, c.p4, out), c.bExpected) << c.name;
        EXPECT_EQ(out, c.expectedOut) << c.name;
    }
}

TEST(CollisionDetector, PolygonAgainstBox)
{
    Poly square(SQUARE);
    Box box(V3(1.5, 0), 2, 2);
    // x overlaps by 0.5, y by 2: x replaces y; the edge normals tie and stay behind.
    const il::CollisionInfo boxFirst = il::CollisionDetector::testOBBvsPoly(box.hull, square.hull);
    EXPECT_TRUE(boxFirst.m_bHit);
    EXPECT_EQ(boxFirst.m_vNormal, V3(1, 0));
    EXPECT_EQ(boxFirst.m_fDepth, Fixed(0.5));

    // Through the double dispatch with the polygon first, the normal turns round.
    const il::CollisionInfo polyFirst = box.hull.collide(static_cast<il::AbstractHull&>(square.hull));
    EXPECT_TRUE(polyFirst.m_bHit);
    EXPECT_EQ(polyFirst.m_vNormal, V3(-1, 0));
    EXPECT_EQ(polyFirst.m_fDepth, Fixed(0.5));
    EXPECT_EQ(polyFirst.m_pSelf, &box.hull);
    EXPECT_EQ(polyFirst.m_pOther, &square.hull);
    EXPECT_EQ(polyFirst.m_eType, il::InteractionType::eShapeTest);

    // With the box first the shape test's result comes back unchanged.
    const il::CollisionInfo viaBox = square.hull.collide(static_cast<il::AbstractHull&>(box.hull));
    EXPECT_EQ(viaBox.m_vNormal, V3(1, 0));

    // A box off the triangle's hypotenuse meets it along the edge normal.
    Poly triangle(TRIANGLE);
    Box corner(V3(0.25, -0.25), 1, 1);
    const il::CollisionInfo edge = il::CollisionDetector::testOBBvsPoly(corner.hull, triangle.hull);
    EXPECT_TRUE(edge.m_bHit);
    EXPECT_EQ(edge.m_vNormal, Vector3(triangle.hull.GetNormals()[1]));
    EXPECT_NEAR(edge.m_fDepth.ToFloat(), 0.35355f, 0.0005f);

    Box apart(V3(3, 0), 2, 2);
    EXPECT_FALSE(il::CollisionDetector::testOBBvsPoly(apart.hull, square.hull).m_bHit);
    Box offEdge(V3(1.5, -1.5), 2, 2); // overlaps the triangle's x and y ranges, not its hypotenuse
    EXPECT_FALSE(il::CollisionDetector::testOBBvsPoly(offEdge.hull, triangle.hull).m_bHit);
}

TEST(CollisionDetector, PolygonAgainstPolygon)
{
    Poly a(SQUARE);
    Poly b(SQUARE, V3(1.5, 0.5));
    const il::CollisionInfo info = il::CollisionDetector::testPolyvsPoly(a.hull, b.hull);
    EXPECT_TRUE(info.m_bHit);
    EXPECT_EQ(info.m_vNormal, V3(-1, 0)); // a's first normal; the later (1, 0) only ties
    EXPECT_EQ(info.m_fDepth, Fixed(0.5));

    Poly c(SQUARE, V3(2, 0)); // touching
    EXPECT_FALSE(il::CollisionDetector::testPolyvsPoly(a.hull, c.hull).m_bHit);
}
} // namespace
