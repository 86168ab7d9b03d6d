#include "PhysicsTestSupport.h"

#include "engine/physics/BiasedVectorConstraint.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/RopeConstraint.h"
#include "engine/physics/SpringConstraint.h"
#include "engine/physics/StickConstraint.h"
#include "engine/physics/VectorConstraint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace physicstest;

namespace
{
struct ParticlePair
{
    ParticlePair(const Vector3& pa, const Vector3& pb, bool bFixedA = false, bool bFixedB = false)
        : a(MakeParticle(pa, bFixedA)), b(MakeParticle(pb, bFixedB))
    {
    }
    il::Particle a;
    il::Particle b;
};

typedef std::function<il::AbstractConstraint*(il::Particle&, il::Particle&)> Maker;

TEST(Constraint, OneResolveMovesThePairAsWorkedOut)
{
    const Maker stick = [](il::Particle& a, il::Particle& b) { return new il::StickConstraint(a, b, Fixed(10)); };
    const Maker rope = [](il::Particle& a, il::Particle& b) { return new il::RopeConstraint(a, b, Fixed(10)); };
    const Maker shortRope = [](il::Particle& a, il::Particle& b) { return new il::RopeConstraint(a, b, Fixed(0.5)); };
    const Maker spring = [](il::Particle& a, il::Particle& b)
    { return new il::SpringConstraint(a, b, Fixed(0.5), Fixed(10)); };
    const Maker vector = [](il::Particle& a, il::Particle& b)
    { return new il::VectorConstraint(a, b, V3(5, 0), Fixed(1)); };
    const Maker biased = [](il::Particle& a, il::Particle& b)
    { return new il::BiasedVectorConstraint(a, b, V3(5, 0), Fixed(0.5)); };
    const struct
    {
        const char* name;
        Maker make;
        Vector3 a, b;
        bool bFixedA, bFixedB, bAnchoredB;
        Vector3 expectedA, expectedB;
    } cases[] = {
        // k = 2/12 rounds down to raw 10922, so c = raw -131064 and each end moves
        // raw 65532 (just under 1.0) toward the other.
        {"stick", stick, V3(0, 0), V3(12, 0), false, false, false, RawX(65532), RawX(12 * 65536 - 65532)},
        {"stick, a fixed", stick, V3(0, 0), V3(12, 0), true, false, false, V3(0, 0), RawX(655368)},
        {"stick, b fixed", stick, V3(0, 0), V3(12, 0), false, true, false, RawX(131064), V3(12, 0)},
        {"stick, both fixed", stick, V3(0, 0), V3(12, 0), true, true, false, V3(0, 0), V3(12, 0)},
        // Coincident ends are pushed apart along y: length 1.0, difference (0, 1).
        {"stick, coincident", stick, V3(3, 3), V3(3, 3), false, false, false, V3(3, 7.5), V3(3, -1.5)},
        {"rope, slack", rope, V3(0, 0), V3(8, 0), false, false, false, V3(0, 0), V3(8, 0)},
        {"rope, taut", rope, V3(0, 0), V3(12, 0), false, false, false, RawX(65532), RawX(12 * 65536 - 65532)},
        // The pushed-apart length 1.0 is slack for a rope longer than that.
        {"rope, coincident and slack", rope, V3(3, 3), V3(3, 3), false, false, false, V3(3, 3), V3(3, 3)},
        {"rope, coincident", shortRope, V3(3, 3), V3(3, 3), false, false, false, V3(3, 2.75), V3(3, 3.25)},
        // The stiffness halves the stick's correction: raw 32766 per end.
        {"spring", spring, V3(0, 0), V3(12, 0), false, false, false, RawX(32766), RawX(12 * 65536 - 32766)},
        {"spring, both fixed", spring, V3(0, 0), V3(12, 0), true, true, false, V3(0, 0), V3(12, 0)},
        // e = (-2, -3): shared half and half.
        {"vector", vector, V3(0, 0), V3(7, 3), false, false, false, V3(1, 1.5), V3(6, 1.5)},
        // b anchored in x: a takes all of x.
        {"vector, b x-anchored", vector, V3(0, 0), V3(7, 3), false, false, true, V3(2, 1.5), V3(7, 1.5)},
        {"vector, a fixed", vector, V3(0, 0), V3(7, 3), true, false, false, V3(0, 0), V3(5, 0)},
        {"vector, b fixed", vector, V3(0, 0), V3(7, 3), false, true, false, V3(2, 3), V3(7, 3)},
        {"vector, both fixed", vector, V3(0, 0), V3(7, 3), true, true, false, V3(0, 0), V3(7, 3)},
        // An error longer than the offset puts b straight on a + offset.
        {"biased, far", biased, V3(1, 1), V3(20, -9), false, false, false, V3(1, 1), V3(6, 1)},
        // A short error closes half the gap; the fixed flags are ignored.
        {"biased, near", biased, V3(1, 1), V3(8, 1), true, true, false, V3(1, 1), V3(7, 1)},
    };
    for (const auto& c : cases)
    {
        ParticlePair pair(c.a, c.b, c.bFixedA, c.bFixedB);
        pair.b.m_bXAnchored = c.bAnchoredB;
        std::unique_ptr<il::AbstractConstraint> constraint(c.make(pair.a, pair.b));
        constraint->resolve();
        EXPECT_EQ(pair.a.m_vPosition, c.expectedA) << c.name;
        EXPECT_EQ(pair.b.m_vPosition, c.expectedB) << c.name;
        // Constraints move positions only: the correction acts as a velocity change.
        EXPECT_EQ(pair.a.m_vPreviousPosition, c.a) << c.name;
        EXPECT_EQ(pair.b.m_vPreviousPosition, c.b) << c.name;
    }
}

TEST(Constraint, AnchoringInXFollowsTheTable)
{
    // e = (-2, -3, 4) with masses 1 and 3: a takes three quarters of the correction,
    // b one quarter. With one end anchored only y is shared and z is left alone.
    const struct
    {
        bool bA, bB;
        Vector3 expectedA, expectedB;
    } cases[] = {
        {false, false, V3(1.5, 2.25, -3), V3(6.5, 2.25, 1)},
        {true, true, V3(1.5, 2.25, -3), V3(6.5, 2.25, 1)},
        {true, false, V3(0, 2.25, 0), V3(5, 2.25, 0)},
        {false, true, V3(2, 2.25, 0), V3(7, 2.25, 0)},
    };
    for (const auto& c : cases)
    {
        il::Particle a = MakeParticle(V3(0, 0, 0));
        il::Particle b = MakeParticle(V3(7, 3, 0), false, Fixed(3));
        a.m_bXAnchored = c.bA;
        b.m_bXAnchored = c.bB;
        il::VectorConstraint constraint(a, b, V3(5, 0, 4), Fixed(1));
        constraint.resolve();
        EXPECT_EQ(a.m_vPosition, c.expectedA) << c.bA << c.bB;
        EXPECT_EQ(b.m_vPosition, c.expectedB) << c.bA << c.bB;
    }
}

TEST(Constraint, LengthsTakenAtConstructionAndMeasuredOnResolve)
{
    ParticlePair pair(V3(0, 0), V3(3, 4));
    il::StickConstraint stick(pair.a, pair.b);
    il::RopeConstraint rope(pair.a, pair.b);
    il::SpringConstraint spring(pair.a, pair.b, Fixed(1));
    il::VectorConstraint vector(pair.a, pair.b, Fixed(1));
    EXPECT_EQ(stick.GetRestLength(), Fixed(5));
    EXPECT_EQ(rope.GetMaxLength(), Fixed(5));
    EXPECT_EQ(spring.GetRestLength(), Fixed(5));
    EXPECT_EQ(vector.GetOffset(), V3(3, 4));
    EXPECT_EQ(vector.getCenter(), V3(1.5, 2));
    EXPECT_EQ(spring.getZRotation(), Fixed());
    EXPECT_EQ(vector.getZRotation(), Fixed());

    // At rest nothing moves; the last measure is kept.
    stick.resolve();
    EXPECT_EQ(pair.a.m_vPosition, V3(0, 0));
    EXPECT_EQ(pair.b.m_vPosition, V3(3, 4));
    EXPECT_EQ(stick.GetDifference(), V3(-3, -4));
    EXPECT_EQ(stick.GetLength(), Fixed(5));

    // The plane decides whether the particles coincide; z does not count.
    EXPECT_TRUE(stick.checkForIllegalParticlesLocation());
    pair.b.m_vPosition = V3(0, 0, 9);
    EXPECT_FALSE(stick.checkForIllegalParticlesLocation());
    EXPECT_FALSE(rope.checkForIllegalParticlesLocation());
    EXPECT_FALSE(spring.checkForIllegalParticlesLocation());

    // Coincident ends are measured as 1.0 apart along y, even where the rope is slack.
    ParticlePair same(V3(2, 2), V3(2, 2));
    il::RopeConstraint slack(same.a, same.b, Fixed(10));
    slack.resolve();
    EXPECT_EQ(slack.GetLength(), Fixed(1));
    EXPECT_EQ(slack.GetDifference(), V3(0, 1));
}

TEST(Constraint, SpringRestChangeStepsHalfAUnitPerResolve)
{
    ParticlePair pair(V3(0, 0), V3(10, 0));
    il::SpringConstraint spring(pair.a, pair.b, Fixed(0), Fixed(10));
    spring.ChangeRestLength(Fixed(11));
    const double expected[] = {10.5, 11, 11};
    for (double rest : expected)
    {
        spring.resolve();
        EXPECT_EQ(spring.GetRestLength(), Fixed(rest));
    }
    EXPECT_FALSE(spring.IsRestChanging());

    // Downward by a fraction of a step lands on the target at once.
    spring.ChangeRestLength(Fixed(10.75));
    spring.resolve();
    EXPECT_EQ(spring.GetRestLength(), Fixed(10.75));
    EXPECT_FALSE(spring.IsRestChanging());
}

TEST(Constraint, EngineResolvesConstraintsInEveryIteration)
{
    // A stick in an engine step: integration first, then one resolve per iteration.
    il::PhysicsEngine engine(Fixed(1), 8);
    ParticlePair pair(V3(0, 0), V3(12, 0), true);
    il::StickConstraint stick(pair.a, pair.b, Fixed(10));
    engine.addParticle(&pair.b);
    engine.addConstraint(&stick);
    engine.step(1);
    EXPECT_EQ(pair.b.m_vPosition, RawX(655368));
    engine.step(0);
    // With no iteration nothing resolves: b coasts on the velocity the correction gave.
    EXPECT_EQ(pair.b.m_vPosition, RawX(655368 - 131064));
    engine.removeConstraint(&stick);
}
} // namespace
