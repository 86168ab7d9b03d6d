/*
 * Checks the particle's Verlet step and the one-dimensional interval overlap test against
 * hand-worked tables. Each VerletUpdate case sets previous position, position and acceleration,
 * runs update with a squared-timestep value and a factor, then checks both positions, the cleared
 * acceleration and the moved flag. A separate test shows that update can set that flag but never
 * clears it.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionDetector.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
TEST(Particle, VerletUpdate)
{
    // The depth case shows that m_bMoved ignores z: z goes from 1 to 2, yet the particle counts as
    // unmoved. A fixed particle keeps both positions but still has its acceleration cleared.
    const struct
    {
        const char* name;
        Vector3 previous, position, acceleration;
        bool bFixed;
        double t2, k;
        Vector3 expectedPosition, expectedPrevious;
        bool bExpectedMoved;
    } cases[] = {
        {"velocity plus acceleration", V3(0, 0), V3(1, 0), V3(0, 0.5), false, 1, 1, V3(2, 0.5), V3(1, 0), true},
        {"fixed keeps both positions", V3(0, 0), V3(1, 0), V3(3, 4), true, 1, 1, V3(1, 0), V3(0, 0), false},
        {"depth alone is no movement", V3(0, 0, 0), V3(0, 0, 1), Vector3(), false, 1, 1, V3(0, 0, 2), V3(0, 0, 1),
         false},
        {"at rest stays unmoved", V3(3, 3), V3(3, 3), Vector3(), false, 1, 1, V3(3, 3), V3(3, 3), false},
        // acceleration * t2 = (0, 0.25); step (1, 0.25) * k 0.5 = (0.5, 0.125).
        {"timestep and factor scale", V3(0, 0), V3(1, 0), V3(0, 1), false, 0.25, 0.5, V3(1.5, 0.125), V3(1, 0), true},
        // The products round toward minus infinity: raw -1 * 0.5 gives raw -1.
        {"rounding toward minus infinity", V3(0, 0), Vector3(Raw(-1), Fixed(), Fixed()), Vector3(), false, 1, 0.5,
         Vector3(Raw(-2), Fixed(), Fixed()), Vector3(Raw(-1), Fixed(), Fixed()), true},
    };
    for (const auto& c : cases)
    {
        il::Particle particle = MakeParticle(c.position, c.bFixed);
        particle.m_vPreviousPosition = c.previous;
        particle.m_vAcceleration = c.acceleration;
        particle.update(Fixed(c.t2), Fixed(c.k));
        EXPECT_EQ(particle.m_vPosition, c.expectedPosition) << c.name;
        EXPECT_EQ(particle.m_vPreviousPosition, c.expectedPrevious) << c.name;
        EXPECT_EQ(particle.m_vAcceleration, Vector3()) << c.name;
        EXPECT_EQ(particle.m_bMoved, c.bExpectedMoved) << c.name;
    }
}

TEST(Particle, MovedFlagIsNeverClearedByIntegration)
{
    il::Particle particle = MakeParticle(V3(1, 1));
    particle.m_bMoved = true;
    particle.update(Fixed(1), Fixed(1));
    EXPECT_TRUE(particle.m_bMoved);
}

TEST(CollisionDetector, TestIntervals)
{
    const struct
    {
        double aMin, aMax, bMin, bMax, expected;
    } cases[] = {
        {0, 10, 8, 20, -2},  // a overlaps b from the low side
        {8, 20, 0, 10, 2},   // from the high side
        {0, 10, 10, 20, 0},  // touching counts as apart
        {10, 20, 0, 10, 0},  // touching from the other side
        {0, 10, 2, 4, 4},    // a contains b: d1 = -8, d2 = 4
        {0, 10, 11, 20, 0},  // apart
        {0, 10, 0, 10, -10}, // equal: |d1| = |d2| goes to d1
        {-5, -1, -2, 3, -1}, // negative coordinates
    };
    // testIntervals takes d1 = bMin - aMax and d2 = bMax - aMin. A d1 of zero or more, or a d2 of
    // zero or less, means no overlap and gives 0. Otherwise the one smaller in size wins, with
    // ties going to d1: for [0,10] and [8,20], d1 = -2 and d2 = 20, so the result is -2.
    for (const auto& c : cases)
    {
        const il::Interval a{Fixed(c.aMin), Fixed(c.aMax)};
        const il::Interval b{Fixed(c.bMin), Fixed(c.bMax)};
        EXPECT_EQ(il::CollisionDetector::testIntervals(a, b), Fixed(c.expected))
            << "[" << c.aMin << "," << c.aMax << "] [" << c.bMin << "," << c.bMax << "]";
    }
}
} // namespace
