#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionPool.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/Ray.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
// A box that counts the rays offered to it.
struct CountingBox : il::RectangleHull
{
    CountingBox(il::Particle* pParticle, double size)
        : il::RectangleHull(pParticle, Fixed(size), Fixed(size), Fixed(), Fixed(), nullptr, nullptr, Fixed(2))
    {
    }

    bool intersectsRay(Vector3 start, Vector3 end, Vector3& hit) override
    {
        ++rays;
        return il::RectangleHull::intersectsRay(start, end, hit);
    }

    int rays = 0;
};

class RayTest : public ::testing::Test
{
protected:
    RayTest()
        : engine(Fixed(1), 16), near(engine, 0, false), far(engine, 0, false), empty(engine, 0, false),
          origin(MakeParticle(V3(-10, 0))), destination(MakeParticle(V3(10, 0))), nearParticle(MakeParticle(V3(-4, 0))),
          farParticle(MakeParticle(V3(4, 0))), nearBox(&nearParticle, 2), farBox(&farParticle, 2)
    {
        near.addHull(&nearBox);
        far.addHull(&farBox);
    }

    ~RayTest() override
    {
        near.removeHull(&nearBox);
        far.removeHull(&farBox);
    }

    il::PhysicsEngine engine;
    il::CollisionPool near;
    il::CollisionPool far;
    il::CollisionPool empty;
    il::Particle origin;
    il::Particle destination;
    il::Particle nearParticle;
    il::Particle farParticle;
    CountingBox nearBox;
    CountingBox farBox;
};

TEST_F(RayTest, TheFirstPoolWithACrossedHullDecides)
{
    // The far pool comes first in the list: its hull decides, though the near one
    // lies closer to the origin.
    il::Ray ray(&origin, &destination, std::vector<il::CollisionPool*>{&empty, &far, &near});
    EXPECT_TRUE(ray.IsInitialised());
    Vector3 hit;
    EXPECT_TRUE(ray.resolveIntersection(nullptr, hit, false));
    EXPECT_EQ(hit, V3(3, 0));
    EXPECT_EQ(nearBox.rays, 0);

    // A disabled hull is skipped; the walk goes on to the next pool.
    farBox.SetEnabled(false);
    EXPECT_TRUE(ray.resolveIntersection(nullptr, hit, false));
    EXPECT_EQ(hit, V3(-5, 0));

    // Nothing crossed: hit is the destination as the last trace left it.
    nearBox.SetEnabled(false);
    EXPECT_FALSE(ray.resolveIntersection(nullptr, hit, false));
    EXPECT_EQ(hit, V3(10, 0));
}

TEST_F(RayTest, FollowsItsParticlesAndItsPoolList)
{
    il::Ray unset;
    EXPECT_FALSE(unset.IsInitialised());
    il::Ray ray;
    ray.Init(&origin, &destination);
    EXPECT_TRUE(ray.IsInitialised());
    // No pools: false, and hit untouched.
    Vector3 hit = V3(7, 7, 7);
    EXPECT_FALSE(ray.resolveIntersection(nullptr, hit, false));
    EXPECT_EQ(hit, V3(7, 7, 7));

    // A pool listed twice is traced twice; removing it drops both entries and keeps
    // the order of the others.
    ray.addToIntersectableVector(&near);
    ray.addToIntersectableVector(&empty);
    ray.addToIntersectableVector(&near);
    destination.m_vPosition = V3(-8, 0); // short of every box
    EXPECT_FALSE(ray.resolveIntersection(nullptr, hit, false));
    EXPECT_EQ(nearBox.rays, 2);
    EXPECT_EQ(hit, V3(-8, 0));
    ray.addToIntersectableVector(&far);
    ray.removeFromIntersectableVector(&near);
    EXPECT_EQ(ray.GetPools(), std::vector<il::CollisionPool*>({&empty, &far}));

    // The segment moves with its particles between casts.
    destination.m_vPosition = V3(10, 0);
    EXPECT_TRUE(ray.resolveIntersection(nullptr, hit, false));
    EXPECT_EQ(hit, V3(3, 0));
    EXPECT_EQ(ray.getOriginPosition(), V3(-10, 0));
    EXPECT_EQ(ray.getDestinationPosition(), V3(10, 0));

    // Init with a pool appends; with a list replaces.
    ray.Init(&origin, &destination, &near);
    EXPECT_EQ(ray.GetPools(), std::vector<il::CollisionPool*>({&empty, &far, &near}));
    std::vector<il::CollisionPool*> only = {&near};
    ray.Init(&origin, &destination, only);
    EXPECT_EQ(ray.GetPools(), only);
    ray.clearIntersectableVector();
    EXPECT_TRUE(ray.GetPools().empty());
}

TEST_F(RayTest, MeetsACircleAtItsNearerCrossing)
{
    il::Particle start = MakeParticle(V3(-5, 0));
    il::Particle end = MakeParticle(V3(5, 0));
    Circle circle(V3(0, 0), 2);
    il::CollisionPool balls(engine, 0, false);
    balls.addHull(&circle.hull);
    il::Ray ray(&start, &end, &balls);
    Vector3 hit;
    EXPECT_TRUE(ray.resolveIntersection(nullptr, hit, false));
    // The reciprocal of the length rounds down: just inside -2.0.
    EXPECT_EQ(hit, Vector3(Raw(-131060), Fixed(), Fixed()));
    balls.removeHull(&circle.hull);
}
} // namespace
