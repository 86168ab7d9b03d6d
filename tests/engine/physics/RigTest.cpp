/*
 * Tests a rig that groups particles, a stick constraint and hulls, each hull with its own
 * collision pool. The fixture fills the rig while it is not enlisted, so the engine and pools stay
 * empty until enlist is called. The tests check four things: enlist and delist add and remove
 * every member once; setPool moves a hull between pools only while enlisted; the group setters
 * reach each particle and hull; a stepped engine moves both boxes together.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionPool.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/Rig.h"
#include "engine/physics/StickConstraint.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
class RigTest : public ::testing::Test
{
protected:
    RigTest() : engine(Fixed(1), 16), bodies(engine, 0, false), props(engine, 0, false), rig(engine)
    {
        // Two boxes joined by a stick, the rig's own.
        for (double x : {0.0, 10.0})
        {
            il::Particle* pParticle = new il::Particle(MakeParticle(V3(x, 0)));
            rig.AddParticle(pParticle);
            il::RectangleHull* pHull =
                new il::RectangleHull(pParticle, Fixed(2), Fixed(2), Fixed(), Fixed(), nullptr, nullptr, Fixed(2));
            // Before enlisting, setPool only records the pool for this hull, so no pool counts it
            // yet.
            rig.setPool(pHull, &bodies);
            hulls.push_back(pHull);
        }
        // The stick holds the rig's two particles, so it is added after both AddParticle calls.
        rig.AddConstraint(new il::StickConstraint(*rig.GetParticles()[0], *rig.GetParticles()[1]));
    }

    il::PhysicsEngine engine;
    il::CollisionPool bodies;
    il::CollisionPool props;
    il::Rig rig;
    std::vector<il::RectangleHull*> hulls;
};

TEST_F(RigTest, EnlistAndDelistAreIdempotent)
{
    // Filling the rig enlists nothing.
    EXPECT_TRUE(engine.GetParticles().empty());
    EXPECT_EQ(bodies.GetHullCount(), 0u);

    rig.enlist();
    // A second enlist must not add anything again: the counts stay at two particles, one
    // constraint and two hulls.
    rig.enlist();
    EXPECT_TRUE(rig.IsEnlisted());
    EXPECT_EQ(engine.GetParticles().size(), 2u);
    EXPECT_EQ(engine.GetConstraints().size(), 1u);
    EXPECT_EQ(bodies.GetHullCount(), 2u);

    rig.delist();
    // A second delist on an empty engine must leave all counts at zero.
    rig.delist();
    EXPECT_FALSE(rig.IsEnlisted());
    EXPECT_TRUE(engine.GetParticles().empty());
    EXPECT_TRUE(engine.GetConstraints().empty());
    EXPECT_EQ(bodies.GetHullCount(), 0u);
}

TEST_F(RigTest, SetPoolMovesAHullOnlyWhileEnlisted)
{
    // Not enlisted, so the move changes only the rig's record; props stays empty until enlist
    // places the hull there.
    rig.setPool(hulls[1], &props);
    EXPECT_EQ(rig.GetPool(hulls[1]), &props);
    EXPECT_EQ(props.GetHullCount(), 0u);
    rig.enlist();
    EXPECT_EQ(bodies.GetHullCount(), 1u);
    EXPECT_EQ(props.GetHullCount(), 1u);

    // While enlisted, the move takes the hull out of props and puts it in bodies at once.
    rig.setPool(hulls[1], &bodies);
    EXPECT_EQ(bodies.GetHullCount(), 2u);
    EXPECT_EQ(props.GetHullCount(), 0u);

    // Deleting delists first: no pool keeps a node of a deleted hull.
    rig.deleteTracked();
    EXPECT_FALSE(rig.IsEnlisted());
    EXPECT_EQ(bodies.GetHullCount(), 0u);
    EXPECT_TRUE(engine.GetParticles().empty());
    EXPECT_TRUE(rig.GetParticles().empty());
    // After deleteTracked the rig keeps no pool for any hull it held.
    EXPECT_EQ(rig.GetPool(hulls[0]), nullptr);
}

TEST_F(RigTest, GroupSettersReachEveryMember)
{
    rig.setVelocity(V3(1, 0));
    rig.addForce(V3(0, 0.5));
    rig.addForce(V3(0, 0.25));
    rig.setFixed(true);
    rig.setFriction(Fixed(0.75));
    rig.setElasticity(Fixed(0.5));
    for (il::Particle* pParticle : rig.GetParticles())
    {
        // setVelocity shows as position minus previous position, and the two addForce calls add
        // up: 0.5 + 0.25 = 0.75.
        EXPECT_EQ(pParticle->m_vPosition - pParticle->m_vPreviousPosition, V3(1, 0));
        EXPECT_EQ(pParticle->m_vAcceleration, V3(0, 0.75));
        EXPECT_TRUE(pParticle->m_bFixed);
    }
    for (il::RectangleHull* pHull : hulls)
    {
        EXPECT_EQ(pHull->GetFriction(), Fixed(0.75));
        EXPECT_EQ(pHull->GetElasticity(), Fixed(0.5));
    }
}

TEST_F(RigTest, MovesAsOneBodyInTheEngine)
{
    rig.enlist();
    // A push on one end only: the stick drags the other along.
    rig.GetParticles()[0]->m_vPreviousPosition = V3(-1, 0);
    engine.step(1);
    // The stick's k = -1/9 rounds toward minus infinity: each end moves a hair over
    // half a unit.
    EXPECT_EQ(rig.GetParticles()[0]->m_vPosition, Vector3(Raw(32767), Fixed(), Fixed()));
    EXPECT_EQ(rig.GetParticles()[1]->m_vPosition, Vector3(Raw(10 * 65536 + 32769), Fixed(), Fixed()));

    // Added while enlisted, a particle joins the engine at once.
    rig.AddParticle(new il::Particle(MakeParticle(V3(5, 5))));
    EXPECT_EQ(engine.GetParticles().size(), 3u);
}
} // namespace
