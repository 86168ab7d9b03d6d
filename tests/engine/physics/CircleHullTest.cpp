#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionDetector.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
// A circle placed against a fixed shape, with the shape test's expected answer.
struct ContactCase
{
    const char* name;
    Vector3 centre;
    bool bHit;
    Vector3 normal;
    double depth;
};

// Whether info is the expected contact; normal and depth to within tolerance.
bool ExpectContact(const il::CollisionInfo& info, const ContactCase& c, float tolerance)
{
    EXPECT_EQ(info.m_bHit, c.bHit) << c.name;
    if (!c.bHit || !info.m_bHit)
        return false;
    EXPECT_NEAR(info.m_vNormal.x.ToFloat(), c.normal.x.ToFloat(), tolerance) << c.name;
    EXPECT_NEAR(info.m_vNormal.y.ToFloat(), c.normal.y.ToFloat(), tolerance) << c.name;
    EXPECT_NEAR(info.m_fDepth.ToFloat(), c.depth, tolerance) << c.name;
    return true;
}

TEST(CircleHull, SizeProjectionsAndRadiusChange)
{
    Circle circle(V3(10, 4, 7), 1);
    EXPECT_EQ(circle.hull.GetWidth(), Fixed(2));
    EXPECT_EQ(circle.hull.GetHeight(), Fixed(2));
    EXPECT_EQ(circle.hull.GetHalfDepth(), Fixed(1));
    EXPECT_TRUE(circle.hull.IsDirty());
    // The projection ignores z: centre 10 * 0.5 + 4 * 0.75 = 8, radius 1.
    const il::Interval onAxis = circle.hull.getProjection(V2(0.5, 0.75));
    EXPECT_EQ(onAxis.min, Fixed(7));
    EXPECT_EQ(onAxis.max, Fixed(9));
    EXPECT_EQ(circle.hull.GetProjectionY().min, Fixed(3));
    EXPECT_EQ(circle.hull.getIntervalX().max, Fixed(11));

    // Nothing changes until a change is started; then one step of 0.5 per update.
    circle.hull.SetDirty(false);
    circle.hull.update();
    EXPECT_FALSE(circle.hull.IsDirty());
    circle.hull.ChangeRadius(Fixed(2));
    const double expected[] = {1.5, 2, 2};
    for (double radius : expected)
    {
        circle.hull.update();
        EXPECT_EQ(circle.hull.GetRadius(), Fixed(radius));
    }
    EXPECT_FALSE(circle.hull.IsRadiusChanging());
    EXPECT_EQ(circle.hull.GetWidth(), Fixed(4));

    // Initialize re-places and re-sizes the hull; the default one has no depth.
    il::CircleHull late;
    EXPECT_EQ(late.GetHalfDepth(), Fixed());
    EXPECT_EQ(late.GetRadius(), Fixed());
    late.Initialize(&circle.particle, Fixed(3), Fixed(1), Fixed(0.5), nullptr, nullptr, Fixed(8));
    EXPECT_EQ(late.GetRadius(), Fixed(3));
    EXPECT_EQ(late.GetHalfDepth(), Fixed(4));
    EXPECT_EQ(late.GetElasticity(), Fixed(1));
    EXPECT_EQ(late.getPosition(), V3(10, 4, 7));
}

TEST(CircleHull, Rays)
{
    const RayCase cases[] = {
        // The reciprocal of the length rounds down: the crossings fall just inside.
        {"both crossings, the nearer wins", V3(-5, 0), V3(5, 0), true, RawX(-131060)},
        {"from the centre only the far one", V3(0, 0), V3(5, 0), true, RawX(131070)},
        {"backwards the near one is the other side", V3(5, 0), V3(-5, 0), true, RawX(131060)},
        {"touching", V3(-5, 2), V3(5, 2), true, V3(0, 2)},
        {"touching line beyond the segment", V3(3, 2), V3(5, 2), true, V3(0, 2)},
        {"start equals end", V3(1, 1), V3(1, 1, 4), false, Vector3()},
        {"misses", V3(-5, 3), V3(5, 3), false, Vector3()},
        {"ends before the circle", V3(-5, 0), V3(-3, 0), false, Vector3()},
        {"inside, pointing nowhere near an edge", V3(-0.5, 0), V3(0.5, 0), false, Vector3()},
        // Both comparisons are strict: a crossing exactly on start or end does not count.
        {"crossings exactly on start and end", V3(-2, 0), V3(2, 0), false, Vector3()},
        {"crossing on start, the far one counts", V3(-2, 0), V3(6, 0), true, V3(2, 0)},
    };
    Circle circle(V3(0, 0), 2);
    ExpectRays(circle.hull, cases);

    // A miss leaves hit as it was.
    Vector3 hit = V3(9, 9, 9);
    EXPECT_FALSE(circle.hull.intersectsRay(V3(-5, 3), V3(5, 3), hit));
    EXPECT_EQ(hit, V3(9, 9, 9));
}

TEST(CollisionDetector, CircleAgainstBox)
{
    Box box(V3(0, 0), 10, 10);
    const ContactCase cases[] = {
        // Face contacts: the axis with the smaller overlap, seen from the box.
        {"right face", V3(6, 1), true, V3(1, 0), -1},
        {"bottom face", V3(-1, 6.5), true, V3(0, 1), -0.5},
        // Less than a radius into both axes: the corner (5, 5) decides.
        {"off the corner, touching it", V3(6, 6), true, V3(-0.70710, -0.70710), 0.58578},
        {"off the corner, clear of it", V3(6.5, 6.5), false, Vector3(), 0},
        {"apart", V3(8, 0), false, Vector3(), 0},
    };
    for (const auto& c : cases)
    {
        Circle circle(c.centre, 2);
        const il::CollisionInfo info = il::CollisionDetector::testOBBvsCircle(box.hull, circle.hull);
        if (!ExpectContact(info, c, 0.0002f))
            continue;
        EXPECT_EQ(info.m_pSelf, &box.hull) << c.name;

        // With the circle as first hull the normal turns round.
        const il::CollisionInfo circleFirst = box.hull.collide(static_cast<il::AbstractHull&>(circle.hull));
        EXPECT_EQ(circleFirst.m_vNormal, -info.m_vNormal) << c.name;
        EXPECT_EQ(circleFirst.m_fDepth, info.m_fDepth) << c.name;
        const il::CollisionInfo boxFirst = circle.hull.collide(static_cast<il::AbstractHull&>(box.hull));
        EXPECT_EQ(boxFirst.m_vNormal, info.m_vNormal) << c.name;
    }

    // The corner is the one on the circle's side along each axis; zero counts as positive.
    EXPECT_EQ(il::CollisionDetector::closestVertexOnOBB(V2(-7, 0), box.hull), V2(-5, 5));
    EXPECT_EQ(il::CollisionDetector::closestVertexOnOBB(V2(0, -1), box.hull), V2(5, -5));
}

TEST(CollisionDetector, CircleAgainstCircle)
{
    Circle a(V3(0, 0), 2);
    Circle b(V3(3, 4), 3.5);
    // 5 apart with radii summing to 5.5: the normal points from b to a.
    const il::CollisionInfo info = il::CollisionDetector::testCirclevsCircle(a.hull, b.hull);
    EXPECT_TRUE(info.m_bHit);
    EXPECT_EQ(info.m_fDepth, Fixed(0.5));
    EXPECT_NEAR(info.m_vNormal.x.ToFloat(), -0.6f, 0.0001f);
    EXPECT_NEAR(info.m_vNormal.y.ToFloat(), -0.8f, 0.0001f);

    // Overlapping bounding boxes are not enough.
    Circle c(V3(3.6, 3.6), 3);
    EXPECT_FALSE(il::CollisionDetector::testCirclevsCircle(a.hull, c.hull).m_bHit);
    Circle d(V3(6, 0), 4);
    EXPECT_FALSE(il::CollisionDetector::testCirclevsCircle(a.hull, d.hull).m_bHit); // touching
}

TEST(CollisionDetector, CircleAgainstPolygon)
{
    // The square's corners lie at (9, -1) to (11, 1).
    Poly square(SQUARE, V3(10, 0));
    const ContactCase cases[] = {
        // Seen from the circle: moving it by depth * normal separates it.
        {"left face", V3(8.5, 0.5), true, V3(-1, 0), 0.5},
        {"top face", V3(10, -1.75), true, V3(0, -1), 0.25},
        // Off the corner (11, 1) by more than the radius along the diagonal although
        // inside both faces' reach: the corner axis separates.
        {"off the corner", V3(11.8, 1.8), false, Vector3(), 0},
        {"touching the face", V3(12, 0), false, Vector3(), 0},
    };
    for (const auto& c : cases)
    {
        Circle circle(c.centre, 1);
        const il::CollisionInfo info = il::CollisionDetector::testCirclevsPoly(circle.hull, square.hull);
        // Exact here: the square's normals are unit vectors.
        if (!ExpectContact(info, c, 0))
            continue;
        // The double dispatch with the polygon first turns the normal round.
        EXPECT_EQ(square.hull.collide(static_cast<il::AbstractHull&>(circle.hull)).m_vNormal, c.normal) << c.name;
        EXPECT_EQ(circle.hull.collide(static_cast<il::AbstractHull&>(square.hull)).m_vNormal, -c.normal) << c.name;
    }

    // A polygon whose edges were cleared meets nothing.
    Poly edgeless(SQUARE, V3(10, 0));
    std::vector<Vector2> none;
    edgeless.hull.ConvertPointsToExtents(none, Vector2());
    Circle inside(V3(10, 0), 1);
    EXPECT_FALSE(il::CollisionDetector::testCirclevsPoly(inside.hull, edgeless.hull).m_bHit);
}

// Circles dropped under gravity come to rest on a box floor and on a polygon
// block, and roll off a polygon ramp, through the engine's pools.
TEST(CircleHull, FallsOntoBoxesAndPolygonsInTheEngine)
{
    il::PhysicsEngine engine(Fixed(1), 32);
    il::CollisionPoolMap map(engine);
    il::CollisionPool* pWalls = map.AddDefinition("Wall", 0x00FF00FF, false);
    il::CollisionPool* pBalls = map.AddDefinition("Ball", 0xFFFFFFFF, false);
    map.SetInteraction(il::HashString("Ball"), il::HashString("Wall"), il::InteractionType::eResolveAndNotify);

    Owner wall, ball;
    Box floor(V3(50, 100), 200, 20, true, &wall);
    Poly block({V2(-5, -5), V2(5, -5), V2(5, 5), V2(-5, 5)}, V3(80, 85));
    Poly ramp({V2(-10, 10), V2(10, -10), V2(10, 10)}, V3(20, 80));
    // Two frictions of 1.0 remove the sliding velocity at every contact.
    floor.hull.SetFriction(Fixed(1));
    pWalls->addHull(&floor.hull);
    pWalls->addHull(&block.hull);
    pWalls->addHull(&ramp.hull);

    Circle onFloor(V3(40, 50), 3, false, &ball);
    Circle onBlock(V3(80, 50), 2, false, &ball);
    Circle onRamp(V3(24, 50), 2, false, &ball);
    onRamp.hull.SetFriction(Fixed(1));
    Recorder recorder;
    onBlock.hull.AddNotifier(&recorder.link);
    for (Circle* pCircle : {&onFloor, &onBlock, &onRamp})
    {
        pBalls->addHull(&pCircle->hull);
        engine.addParticle(&pCircle->particle);
    }
    for (int frame = 0; frame < 200; ++frame)
    {
        engine.SetGlobalAcceleration(V3(0, 0.25));
        engine.step(1);
    }

    // The floor's top is 90: resting, pushed out exactly each step.
    EXPECT_EQ(onFloor.particle.m_vPosition, V3(40, 87));
    // The block's top is 80; its edge normals are unit only to within the
    // reciprocal's rounding, so the push-out lands a hair above 78.
    EXPECT_EQ(onBlock.particle.m_vPosition.x, Fixed(80));
    EXPECT_NEAR(onBlock.particle.m_vPosition.y.ToFloat(), 78.0f, 0.001f);
    ASSERT_FALSE(recorder.contacts.empty());
    EXPECT_EQ(recorder.contacts.back().m_pOther, &block.hull);
    EXPECT_EQ(recorder.contacts.back().m_vNormal.x, Fixed());
    EXPECT_NEAR(recorder.contacts.back().m_vNormal.y.ToFloat(), 1.0f, 0.001f);
    // The ramp falls to the left: the ball creeps down it and settles on the floor
    // in the corner at its foot (x = 12 - 2 * sqrt 2).
    EXPECT_EQ(onRamp.particle.m_vPosition.y, Fixed(88));
    EXPECT_NEAR(onRamp.particle.m_vPosition.x.ToFloat(), 9.17f, 0.05f);

    for (Circle* pCircle : {&onFloor, &onBlock, &onRamp})
        pBalls->removeHull(&pCircle->hull);
    pWalls->removeHull(&floor.hull);
    pWalls->removeHull(&block.hull);
    pWalls->removeHull(&ramp.hull);
}
} // namespace
