#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionDetector.h"
#include "engine/physics/SpringRectangleHull.h"
#include "engine/physics/TumbleRectangleHull.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
// Two particles and a box across them.
template <typename Hull>
struct Span
{
    template <typename... Sizes>
    Span(const Vector3& from, const Vector3& to, Sizes... sizes)
        : first(MakeParticle(from)), second(MakeParticle(to)),
          hull(&first, &second, Fixed(sizes)..., Fixed(), Fixed(), nullptr, nullptr, Fixed(2))
    {
    }

    il::Particle first;
    il::Particle second;
    Hull hull;
};

typedef Span<il::TumbleRectangleHull> Tumble;
typedef Span<il::SpringRectangleHull> Spring;

TEST(TumbleRectangleHull, FollowsTheLineBetweenItsParticles)
{
    Tumble tumble(V3(0, 0), V3(0, 10), 4.0, 2.0);
    // Unturned until the first update.
    EXPECT_EQ(tumble.hull.GetAxis0(), V2(1, 0));
    EXPECT_FALSE(tumble.hull.IsAABB());
    EXPECT_EQ(tumble.hull.getZRotation(), Raw(102943)); // pi/2, truncated
    tumble.hull.SetDirty(false);
    tumble.hull.update();
    EXPECT_EQ(tumble.hull.GetAxis0(), Vector2(Fixed(), Raw(65535)));
    EXPECT_EQ(tumble.hull.GetAxis1(), Vector2(Raw(-65535), Fixed()));
    EXPECT_TRUE(tumble.hull.IsDirty());
    EXPECT_EQ(tumble.hull.getPosition(), V3(0, 5));
    // Along its line the box is 4 long, across it 2 wide.
    const il::Interval y = tumble.hull.GetProjectionY();
    EXPECT_NEAR(y.min.ToFloat(), 3.0f, 0.001f);
    EXPECT_NEAR(y.max.ToFloat(), 7.0f, 0.001f);

    // setZRotation has no say; the midpoint rounds each half toward minus infinity.
    tumble.hull.setZRotation(Fixed(1));
    tumble.first.m_vPosition = Vector3(Raw(1), Raw(-1), Raw(3));
    tumble.second.m_vPosition = Vector3(Raw(2), Fixed(), Fixed());
    EXPECT_EQ(tumble.hull.getPosition(), Vector3(Raw(1), Raw(-1), Raw(1)));
    Vector2 delta2;
    Vector3 delta3;
    tumble.hull.getDelta(delta2);
    tumble.hull.getDelta(delta3);
    EXPECT_EQ(delta3, Vector3(Raw(1), Raw(1), Raw(-3)));
    EXPECT_EQ(delta2, Vector2(Raw(1), Raw(1)));

    // Coincident particles: atan2(0, 0) is 0.
    tumble.second.m_vPosition = tumble.first.m_vPosition;
    tumble.hull.update();
    EXPECT_EQ(tumble.hull.GetAxis0(), V2(1, 0));
}

TEST(SpringRectangleHull, StretchesBetweenItsParticles)
{
    Spring spring(V3(0, 0), V3(6, 8), 2.0);
    EXPECT_EQ(spring.hull.GetWidth(), Fixed(1)); // as made, until the first update
    spring.hull.update();
    EXPECT_EQ(spring.hull.GetHalfWidth(), Fixed(5));
    EXPECT_EQ(spring.hull.GetHalfHeight(), Fixed(1));
    spring.hull.SetWidth(Fixed(40));
    EXPECT_EQ(spring.hull.GetWidth(), Fixed(10));
    spring.second.m_vPosition = V3(0, 0);
    spring.hull.update();
    EXPECT_EQ(spring.hull.GetHalfWidth(), Fixed());
}

TEST(TumbleRectangleHull, RaysPassAndCorrectionsMoveBothEnds)
{
    Tumble tumble(V3(-5, 0), V3(5, 0), 10.0, 4.0);
    Spring spring(V3(-5, 0), V3(5, 0), 4.0);
    Vector3 hit = V3(1, 2, 3);
    EXPECT_FALSE(tumble.hull.intersectsRay(V3(0, -10), V3(0, 10), hit));
    EXPECT_FALSE(spring.hull.intersectsRay(V3(0, -10), V3(0, 10), hit));
    EXPECT_EQ(hit, V3(1, 2, 3));

    tumble.second.m_bFixed = true;
    tumble.hull.resolveCollision(V3(0, -1), V3(0.5, 0), V3(0, -1), Fixed(-1), Fixed(-1));
    EXPECT_EQ(tumble.first.m_vPosition, V3(-5, -1));
    EXPECT_EQ(tumble.first.m_vPreviousPosition, V3(-5.5, -1));
    EXPECT_EQ(tumble.second.m_vPosition, V3(5, 0));
    // The moved flags are the owner's business here.
    EXPECT_FALSE(tumble.first.m_bMoved);
}

TEST(CollisionDetector, TumblingBoxesTurnBeforeTheirTests)
{
    // A stick standing upright from (0, 0) to (0, 10), 1 thick, made while lying flat.
    Tumble tumble(V3(0, 0), V3(0, 10), 10.0, 1.0);
    // A box right of the stick's middle, overlapping it by 0.25 across.
    Box box(V3(1.25, 5), 2, 2);
    // Through the double dispatch the tumbling box is the first hull: it would have to
    // move 0.25 to the left to leave.
    const il::CollisionInfo viaBox = box.hull.collide(static_cast<il::AbstractHull&>(tumble.hull));
    EXPECT_TRUE(viaBox.m_bHit);
    EXPECT_NEAR((viaBox.m_vNormal.x * viaBox.m_fDepth).ToFloat(), -0.25f, 0.001f);
    EXPECT_EQ(viaBox.m_vNormal.y, Fixed());
    EXPECT_EQ(tumble.hull.GetAxis0(), Vector2(Fixed(), Raw(65535)));

    Circle circle(V3(-1, 5), 1);
    const il::CollisionInfo viaCircle = circle.hull.collide(static_cast<il::AbstractHull&>(tumble.hull));
    EXPECT_TRUE(viaCircle.m_bHit);
    EXPECT_NEAR((viaCircle.m_vNormal.x * viaCircle.m_fDepth).ToFloat(), 0.5f, 0.001f);

    // Laid flat from (0, 0) to (10, 0): a polygon at (8, 1) lies on the new line. As
    // the first hull against a polygon the box is tested as it stood (upright around
    // the new midpoint, 4.5 to 5.5 across); as the polygon's partner it turns first.
    tumble.second.m_vPosition = V3(10, 0);
    Poly onLine(SQUARE, V3(8, 1));
    EXPECT_FALSE(onLine.hull.collide(static_cast<il::AbstractHull&>(tumble.hull)).m_bHit);
    EXPECT_TRUE(tumble.hull.collide(static_cast<il::AbstractHull&>(onLine.hull)).m_bHit);
    EXPECT_TRUE(onLine.hull.collide(static_cast<il::AbstractHull&>(tumble.hull)).m_bHit);
}
} // namespace
