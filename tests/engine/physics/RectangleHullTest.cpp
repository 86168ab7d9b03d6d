/*
 * Tests rectangle hulls, the base hull behaviour they inherit, rotating rectangles and the
 * box-against-box detector, using the `Box` and `Recorder` helpers from the support header. Each
 * test builds particles on the stack before the hulls that point at them, so every particle
 * outlives its hull. Expected values are exact `Fixed` numbers, not tolerances, except where
 * trigonometry or square roots round.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionDetector.h"
#include "engine/physics/RotateRectHull.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
// Both bounds are converted from double and compared exactly, so each must be a value `Fixed`
// holds without rounding; `what` labels the failing axis.
void ExpectInterval(const il::Interval& interval, double min, double max, const char* what)
{
    EXPECT_EQ(interval.min, Fixed(min)) << what;
    EXPECT_EQ(interval.max, Fixed(max)) << what;
}

TEST(RectangleHull, ProjectionsAndEdges)
{
    Box box(V3(100, 50), 10, 4);
    ExpectInterval(box.hull.GetProjectionX(), 95, 105, "x");
    ExpectInterval(box.hull.GetProjectionY(), 48, 52, "y");
    // Centre (100, 50) projects to 100 * 0.5 + 50 * 0.75 = 87.5, and the half-sizes reach 5 * 0.5
    // + 2 * 0.75 = 4 along the axis, giving 83.5 to 91.5; the depth of 2 gives the z range of -1
    // to 1.
    ExpectInterval(box.hull.getProjection(Vector2(Fixed(0.5), Fixed(0.75))), 83.5, 91.5, "axis (0.5, 0.75)");
    ExpectInterval(box.hull.GetProjectionZ(), -1, 1, "z");
    EXPECT_EQ(box.hull.GetLeft(), Fixed(95));
    EXPECT_EQ(box.hull.GetTop(), Fixed(48));
    EXPECT_EQ(box.hull.GetRight(), Fixed(105));
    EXPECT_EQ(box.hull.GetBottom(), Fixed(52));
    EXPECT_EQ(box.hull.GetWidth(), Fixed(10));
    EXPECT_EQ(box.hull.GetHeight(), Fixed(4));

    // Through the base interface the edge getters answer with the centre.
    il::AbstractHull& base = box.hull;
    EXPECT_EQ(base.GetLeft(), Fixed(100));
    EXPECT_EQ(base.GetBottom(), Fixed(50));
}

TEST(RectangleHull, SizesKeepOnlyHalves)
{
    Box box(V3(0, 0), 2, 2);
    // Clearing the flag first lets the checks below show that each size setter sets it again.
    box.hull.SetDirty(false);
    // Raw 3 is stored as the half raw 1, so the width reads back doubled as raw 2: an odd raw size
    // loses its lowest bit.
    box.hull.SetWidth(Raw(3));
    EXPECT_EQ(box.hull.GetWidth(), Raw(2));
    EXPECT_TRUE(box.hull.IsDirty());
    box.hull.SetDirty(false);
    box.hull.SetHeight(Raw(-3)); // halving rounds toward minus infinity
    EXPECT_EQ(box.hull.GetHeight(), Raw(-4));
    EXPECT_TRUE(box.hull.IsDirty());
}

TEST(AbstractHull, ConstructionAndInitialize)
{
    il::Particle particle = MakeParticle(V3(0, 0));
    Owner owner;
    // The depth is halved like the sizes: raw 3 becomes a half depth of raw 1.
    il::RectangleHull constructed(&particle, Fixed(2), Fixed(2), Fixed(0.5), Fixed(0.25), nullptr, &owner, Raw(3));
    EXPECT_EQ(constructed.GetHalfDepth(), Raw(1));
    EXPECT_TRUE(constructed.IsEnabled());
    EXPECT_TRUE(constructed.IsDirty());
    EXPECT_FALSE(constructed.CollidesWithSameOwner());
    EXPECT_EQ(constructed.GetOwner(), &owner);

    // A default-constructed hull has no particle and zero depth until `Initialize` supplies them.
    il::RectangleHull empty;
    EXPECT_EQ(empty.GetHalfDepth(), Fixed());
    EXPECT_EQ(empty.GetParticle(), nullptr);

    // Initialize pushes its notifier onto the chain, marks a disabled hull dirty,
    // and drops the resolve handler.
    Recorder first;
    Recorder second;
    // Only the handler's address is stored and compared, so null members are enough here.
    il::ResolveHandler handler = {nullptr, nullptr};
    empty.AddNotifier(&first.link);
    empty.SetResolveHandler(&handler);
    empty.SetEnabled(false);
    empty.SetDirty(false);
    empty.Initialize(&particle, Fixed(4), Fixed(6), Fixed(1), Fixed(), &second.link, &owner, Fixed(10));
    EXPECT_EQ(empty.GetNotifiers(), &second.link);
    EXPECT_EQ(second.link.m_pNext, &first.link);
    EXPECT_EQ(empty.GetResolveHandler(), nullptr);
    EXPECT_TRUE(empty.IsEnabled());
    EXPECT_TRUE(empty.IsDirty());
    EXPECT_EQ(empty.GetWidth(), Fixed(4));
    EXPECT_EQ(empty.GetHalfDepth(), Fixed(5));

    // Rerun on a hull that is already enabled, with no new notifier, to see whether `Initialize`
    // sets the dirty flag on its own.
    empty.SetDirty(false);
    empty.Initialize(&particle, Fixed(4), Fixed(6), Fixed(1), Fixed(), nullptr, &owner, Fixed(10));
    EXPECT_FALSE(empty.IsDirty()); // it was enabled
}

TEST(AbstractHull, NotifierChain)
{
    // `AddNotifier` pushes onto the head, so after a, b and c the chain runs c, b, a; removing b
    // links c straight to a.
    Box box(V3(0, 0), 2, 2);
    Recorder a, b, c;
    box.hull.AddNotifier(&a.link);
    box.hull.AddNotifier(&b.link);
    box.hull.AddNotifier(&c.link);
    box.hull.RemoveNotifier(&b.link);
    EXPECT_EQ(box.hull.GetNotifiers(), &c.link);
    EXPECT_EQ(c.link.m_pNext, &a.link);
    Recorder stranger;
    // A link that was never added leaves the chain unchanged, and removing the head makes its
    // successor the new head.
    box.hull.RemoveNotifier(&stranger.link);
    EXPECT_EQ(box.hull.GetNotifiers(), &c.link);
    box.hull.RemoveNotifier(&c.link);
    EXPECT_EQ(box.hull.GetNotifiers(), &a.link);
}

TEST(AbstractHull, ResolveCollisionSetsPositionAndVelocity)
{
    const struct
    {
        bool bFixed;
        Vector3 displacement, velocity, expectedPosition, expectedPrevious;
        bool bExpectedMoved;
    } cases[] = {
        {false, V3(0, -1), V3(0, 0), V3(0, -1), V3(0, -1), true},
        {true, V3(0, -1), V3(0, 0), V3(0, 0), V3(0, 0), false},
        {false, V3(0, 0), V3(2, 3), V3(0, 0), V3(-2, -3), false}, // no displacement: not moved
        {false, V3(0, 0, 1), V3(0, 0), V3(0, 0, 1), V3(0, 0, 1), true},
    };
    // Each case starts a fresh box at the origin, so the expected position is the displacement
    // itself (or zero when fixed), and the previous position is that result minus the velocity,
    // e.g. (0, 0) - (2, 3) = (-2, -3). A fixed particle keeps both positions and its moved flag
    // stays false.
    for (const auto& c : cases)
    {
        Box box(V3(0, 0), 2, 2, c.bFixed);
        box.hull.resolveCollision(c.displacement, c.velocity, V3(0, 1), Fixed(-1), Fixed(-1));
        EXPECT_EQ(box.particle.m_vPosition, c.expectedPosition);
        EXPECT_EQ(box.particle.m_vPreviousPosition, c.expectedPrevious);
        EXPECT_EQ(box.particle.m_bMoved, c.bExpectedMoved);
    }
}

TEST(RectangleHull, RaySlabTest)
{
    // Box 10 wide, half height 2, half depth 1, centred at (10, 0, 0).
    const RayCase cases[] = {
        {"face on start's side", V3(0, 0), V3(20, 0), true, V3(5, 0)},
        {"from the right", V3(20, 1), V3(0, 1), true, V3(15, 1)},
        {"down through the top", V3(10, -5), V3(10, 5), true, V3(10, -2)},
        {"along z", V3(12, 1, -5), V3(12, 1, 5), true, V3(12, 1, -1)},
        {"slanted", V3(0, -2.5), V3(10, 2.5), true, V3(5, 0)},
        {"bounding box misses in y", V3(0, 3), V3(20, 3), false, Vector3()},
        {"bounding box misses in z", V3(0, 0, 2), V3(20, 0, 2), false, Vector3()},
        {"ends before the box", V3(0, 0), V3(4, 0), false, Vector3()},
        // The x face is crossed outside the box's height and no other face is tried
        // from start's side that fits: the slanted line passes the corner.
        {"passes a corner", V3(3, -1), V3(6, -4), false, Vector3()},
    };
    // The box spans x 5 to 15, y -2 to 2 and z -1 to 1; the slanted ray from (0, -2.5) to (10,
    // 2.5) is at y 0 when it reaches x 5, and the corner ray from (3, -1) to (6, -4) is already at
    // y -3 there.
    Box box(V3(10, 0), 10, 4);
    ExpectRays(box.hull, cases);
}

TEST(RotateRectHull, SetAxesTurnsTheBox)
{
    il::Particle particle = MakeParticle(V3(0, 0));
    il::RotateRectHull box(&particle, Fixed(2), Fixed(2), Fixed(), Fixed(), nullptr, nullptr, Fixed(2));
    EXPECT_FALSE(box.IsAABB());
    box.SetDirty(false);
    box.setAxes(Raw(102944)); // pi / 2
    EXPECT_TRUE(box.IsDirty());
    // Fixed-point sine and cosine round, so each component gets a tolerance of 4 raw steps: the
    // first axis turns to (0, 1) and the second to (-1, 0).
    EXPECT_NEAR(box.GetAxis0().x.GetRaw(), 0, 4);
    EXPECT_NEAR(box.GetAxis0().y.GetRaw(), 65536, 4);
    EXPECT_NEAR(box.GetAxis1().x.GetRaw(), -65536, 4);
    EXPECT_NEAR(box.GetAxis1().y.GetRaw(), 0, 4);

    // Turned by 45 degrees, a 2 x 2 box reaches sqrt(2) along the world axes.
    box.setAxes(Raw(51472));
    const il::Interval x = box.GetProjectionX();
    EXPECT_NEAR(x.max.ToFloat(), 1.41421f, 0.001f);
    // The particle sits at the origin, so the projection is symmetric about zero.
    EXPECT_EQ(x.min, -x.max);
}

TEST(CollisionDetector, BoxAgainstBox)
{
    const struct
    {
        const char* name;
        bool bTurned; // unturned rotating boxes take the four-axis path
        Vector3 bCentre;
        bool bExpectedHit;
        Vector2 expectedNormal;
        double expectedDepth;
    } cases[] = {
        {"x overlap smaller", false, V3(8, 7), true, Vector2(Fixed(1), Fixed(0)), -2},
        {"tie goes to y", false, V3(8, 8), true, Vector2(Fixed(0), Fixed(1)), -2},
        {"from the upper right", false, V3(9, -7), true, Vector2(Fixed(1), Fixed(0)), -1},
        {"touching", false, V3(10, 0), false, Vector2(), 0},
        {"apart in y", false, V3(5, 11), false, Vector2(), 0},
        {"four axes: x smaller", true, V3(8, 7), true, Vector2(Fixed(1), Fixed(0)), -2},
        // On the four-axis path the second pair replaces the first only when
        // strictly smaller, so the tie stays with x.
        {"four axes: tie goes to x", true, V3(8, 8), true, Vector2(Fixed(1), Fixed(0)), -2},
        {"four axes: y smaller", true, V3(8, 9), true, Vector2(Fixed(0), Fixed(1)), -1},
        {"four axes: apart", true, V3(5, 11), false, Vector2(), 0},
    };
    // Both boxes are 10 wide with halves of 5, so the overlap on an axis is 10 minus the centre
    // distance: (8, 7) overlaps 2 in x and 3 in y, so the normal is x and the depth is -2. A
    // distance of exactly 10 gives no overlap, so touching is not a hit.
    for (const auto& c : cases)
    {
        il::Particle pa = MakeParticle(V3(0, 0));
        il::Particle pb = MakeParticle(c.bCentre);
        il::RectangleHull plainA(&pa, Fixed(10), Fixed(10), Fixed(), Fixed(), nullptr, nullptr, Fixed(2));
        il::RectangleHull plainB(&pb, Fixed(10), Fixed(10), Fixed(), Fixed(), nullptr, nullptr, Fixed(2));
        il::RotateRectHull turnedA(&pa, Fixed(10), Fixed(10), Fixed(), Fixed(), nullptr, nullptr, Fixed(2));
        il::RotateRectHull turnedB(&pb, Fixed(10), Fixed(10), Fixed(), Fixed(), nullptr, nullptr, Fixed(2));
        // Plain and rotating hulls share the same two particles; the case picks which pair reaches
        // the detector.
        il::RectangleHull& a = c.bTurned ? static_cast<il::RectangleHull&>(turnedA) : plainA;
        il::RectangleHull& b = c.bTurned ? static_cast<il::RectangleHull&>(turnedB) : plainB;
        const il::CollisionInfo info = il::CollisionDetector::testOBBvsOBB(a, b);
        EXPECT_EQ(info.m_bHit, c.bExpectedHit) << c.name;
        // Self and type are checked on every case, but the other hull, normal and depth only on
        // hits.
        EXPECT_EQ(info.m_pSelf, &a) << c.name;
        EXPECT_EQ(info.m_eType, il::InteractionType::eShapeTest) << c.name;
        if (!c.bExpectedHit)
            continue;
        EXPECT_EQ(info.m_pOther, &b) << c.name;
        EXPECT_EQ(info.m_vNormal, Vector3(c.expectedNormal)) << c.name;
        EXPECT_EQ(info.m_fDepth, Fixed(c.expectedDepth)) << c.name;
    }
}
} // namespace
