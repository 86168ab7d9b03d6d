#include "PhysicsTestSupport.h"

#include "engine/core/Hash.h"
#include "engine/physics/AbstractConstraint.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace physicstest;

namespace
{
typedef std::vector<il::Particle*> Particles;

struct CountingConstraint : il::AbstractConstraint
{
    void resolve() override { ++count; }
    int count = 0;
};

// A notifier link that runs a scripted action on every contact.
struct Script
{
    void OnContact(const il::CollisionInfo& info)
    {
        ++calls;
        if (action)
            action(info);
    }

    std::function<void(const il::CollisionInfo&)> action;
    int calls = 0;
    il::CollisionNotifier link = {this, &il::HullCallback<Script, &Script::OnContact>, nullptr};
};

TEST(PhysicsEngine, GlobalForceAndAcceleration)
{
    il::PhysicsEngine engine(Fixed(1), 4);
    il::Particle light = MakeParticle(V3(0, 0), false, Fixed(2)); // inverse mass 0.5
    il::Particle wall = MakeParticle(V3(0, 0), true);
    engine.addParticle(&light);
    engine.addParticle(&wall);

    // z alone counts as no force: neither applied nor cleared.
    engine.SetGlobalForce(V3(0, 0, 5));
    engine.step(1);
    EXPECT_EQ(light.m_vPosition, V3(0, 0));
    EXPECT_EQ(engine.GetGlobalForce(), V3(0, 0, 5));

    engine.SetGlobalForce(V3(1, 0));
    engine.step(1);
    EXPECT_EQ(light.m_vPosition, V3(0.5, 0));
    EXPECT_EQ(engine.GetGlobalForce(), Vector3());

    // The acceleration ignores the mass; fixed particles receive it and drop it.
    light.m_vPreviousPosition = light.m_vPosition;
    engine.SetGlobalAcceleration(V3(0, 1, 1));
    engine.step(1);
    EXPECT_EQ(light.m_vPosition, V3(0.5, 1, 1));
    EXPECT_EQ(wall.m_vPosition, V3(0, 0));
    EXPECT_EQ(wall.m_vAcceleration, Vector3());
    EXPECT_EQ(engine.GetGlobalAcceleration(), Vector3());
}

TEST(PhysicsEngine, IterationsRunConstraintsAndCollisions)
{
    for (int iterations : {0, 2})
    {
        il::PhysicsEngine engine(Fixed(1), 4);
        il::CollisionPool pool(engine, 0, false);
        pool.interactsWith(pool, il::InteractionType::eResolve);
        engine.addPool(&pool);
        CountingConstraint constraint;
        engine.addConstraint(&constraint);
        Owner ownerA, ownerB;
        Box a(V3(0, 0), 10, 10, false, &ownerA);
        Box b(V3(8, 0), 10, 10, true, &ownerB);
        a.SetVelocity(V3(1, 0));
        engine.addParticle(&a.particle);
        pool.addHull(&a.hull);
        pool.addHull(&b.hull);
        engine.step(static_cast<il::u8>(iterations));
        EXPECT_EQ(constraint.count, iterations);
        // Integrated to x 1, then pushed out to the wall's left face at -2.
        EXPECT_EQ(a.particle.m_vPosition, iterations == 0 ? V3(1, 0) : V3(-2, 0));
        // Hulls not hit in the last iteration copy their position to the reference.
        EXPECT_EQ(a.particle.m_vReferencePosition, V3(iterations == 0 ? 0 : -2, 0));
        pool.removeHull(&a.hull);
        pool.removeHull(&b.hull);
        engine.removePool(&pool);
    }
}

TEST(PhysicsEngine, AddersOutsideAStep)
{
    il::PhysicsEngine engine(Fixed(1), 4);
    il::Particle a = MakeParticle(V3(0, 0));
    il::Particle never = MakeParticle(V3(0, 0));
    engine.addParticle(&a);
    EXPECT_EQ(engine.GetParticles(), Particles{&a});
    // An adder does not look at the live list: a second add integrates it twice.
    engine.addParticle(&a);
    EXPECT_EQ(engine.GetParticles(), (Particles{&a, &a}));
    a.m_vPreviousPosition = V3(-1, 0);
    engine.step(1);
    EXPECT_EQ(a.m_vPosition, V3(2, 0));
    engine.removeParticle(&never);
    EXPECT_EQ(engine.GetParticles(), (Particles{&a, &a}));
    engine.removeParticle(&a);
    EXPECT_EQ(engine.GetParticles(), Particles{&a});
}

// A player box that meets a coin box every iteration, with notification only, so
// that nothing moves and the player's script runs once per iteration.
class DeferralTest : public ::testing::Test
{
protected:
    DeferralTest() : engine(Fixed(1), 16), map(engine)
    {
        pPlayers = map.AddDefinition("Player", 0xFFFFFFFF, false);
        pCoins = map.AddDefinition("Coin", 0xFFFF00FF, false);
        map.SetInteraction(il::HashString("Player"), il::HashString("Coin"), il::InteractionType::eNotify);
        player.hull.AddNotifier(&script.link);
        engine.addParticle(&player.particle);
        pPlayers->addHull(&player.hull);
        pCoins->addHull(&coin.hull);
    }

    ~DeferralTest() override
    {
        pPlayers->removeHull(&player.hull);
        pCoins->removeHull(&coin.hull);
    }

    il::PhysicsEngine engine;
    il::CollisionPoolMap map;
    il::CollisionPool* pPlayers;
    il::CollisionPool* pCoins;
    Owner playerOwner, coinOwner;
    Box player{V3(0, 0), 10, 10, false, &playerOwner};
    Box coin{V3(5, 0), 10, 10, true, &coinOwner};
    Script script;
};

TEST_F(DeferralTest, ParticlesQueuedDuringAStepLandInReverseOrder)
{
    il::Particle a = MakeParticle(V3(0, 0));
    il::Particle b = MakeParticle(V3(0, 0));
    il::Particle c = MakeParticle(V3(0, 0));
    a.m_vPreviousPosition = V3(-1, 0);
    size_t liveDuringStep = 0;
    script.action = [&](const il::CollisionInfo&)
    {
        engine.addParticle(&a);
        engine.addParticle(&b);
        engine.addParticle(&a); // already queued: once
        engine.addParticle(&c);
        engine.ProcessAllocation(); // does nothing inside a step
        liveDuringStep = engine.GetParticles().size();
        script.action = nullptr;
    };
    engine.step(1);
    EXPECT_EQ(liveDuringStep, 1u);
    EXPECT_EQ(engine.GetParticles(), (Particles{&player.particle, &c, &b, &a}));
    // Added after this step's integration: integrated from the next step on.
    EXPECT_EQ(a.m_vPosition, V3(0, 0));
    engine.step(1);
    EXPECT_EQ(a.m_vPosition, V3(1, 0));
}

TEST_F(DeferralTest, RemovalsRunBeforeAdditions)
{
    il::Particle other = MakeParticle(V3(0, 0));
    engine.addParticle(&other);
    script.action = [&](const il::CollisionInfo&)
    {
        engine.addParticle(&player.particle);
        engine.removeParticle(&player.particle);
        engine.removeParticle(&other);
        script.action = nullptr;
    };
    engine.step(1);
    // Removed and re-added in one step: live, at the end of the list.
    EXPECT_EQ(engine.GetParticles(), Particles{&player.particle});
}

TEST_F(DeferralTest, ConstraintsAndPoolsAreDeferredToo)
{
    CountingConstraint constraint;
    il::CollisionPool* pLate = nullptr;
    script.action = [&](const il::CollisionInfo&)
    {
        engine.addConstraint(&constraint);
        pLate = map.AddDefinition("Late", 0, false);
        EXPECT_EQ(engine.GetPools().size(), 2u);
        EXPECT_TRUE(engine.GetConstraints().empty());
        script.action = nullptr;
    };
    engine.step(2);
    EXPECT_EQ(constraint.count, 0);
    EXPECT_EQ(engine.GetPools(), (std::vector<il::CollisionPool*>{pPlayers, pCoins, pLate}));
    engine.step(2);
    EXPECT_EQ(constraint.count, 2);
    engine.removeConstraint(&constraint);
    EXPECT_TRUE(engine.GetConstraints().empty());
}

TEST_F(DeferralTest, HullRemovedInANotifierIsTestedToTheStepsEndThenGone)
{
    Owner spareOwner;
    std::unique_ptr<Box> spare(new Box(V3(-4, 0), 10, 10, true, &spareOwner));
    pCoins->addHull(&spare->hull);
    il::AbstractHull* pSpare = &spare->hull;
    int removals = 0;
    script.action = [&](const il::CollisionInfo& info)
    {
        if (info.m_pOther == pSpare)
        {
            pCoins->removeHull(pSpare);
            ++removals;
        }
    };
    engine.step(3);
    // Met in each of the three iterations: removed from the first notifier on, but
    // still tested until the step ended.
    EXPECT_EQ(removals, 3);
    EXPECT_EQ(pCoins->GetHullCount(), 1u);
    EXPECT_EQ(pCoins->GetFirstNode()->m_pHull, &coin.hull);
    EXPECT_EQ(pCoins->GetFirstNode()->m_pNext, nullptr);
    // The owner frees the hull once the step has returned; later steps never read
    // it (the sanitizer run checks this).
    spare.reset();
    script.calls = 0;
    engine.step(3);
    EXPECT_EQ(script.calls, 3);
}

TEST_F(DeferralTest, HullAddedInANotifierJoinsAfterTheStep)
{
    Owner extraOwner;
    Box extra(V3(-3, 0), 10, 10, true, &extraOwner);
    script.action = [&](const il::CollisionInfo&)
    {
        pCoins->addHull(&extra.hull);
        script.action = nullptr;
    };
    engine.step(2);
    // Added while the player's pool swept the coins: not in this step's tests.
    EXPECT_EQ(script.calls, 2);
    EXPECT_EQ(pCoins->GetHullCount(), 2u);
    script.calls = 0;
    engine.step(1);
    EXPECT_EQ(script.calls, 2);
    // Added and removed within one step: it never joins.
    script.action = [&](const il::CollisionInfo&)
    {
        pCoins->addHull(&player.hull);
        pCoins->removeHull(&player.hull);
        script.action = nullptr;
    };
    engine.step(1);
    EXPECT_EQ(pCoins->GetHullCount(), 2u);
    pCoins->removeHull(&extra.hull);
    EXPECT_EQ(engine.GetNodeStore().GetFreeCount(), 14u);
}

// Removals reach hulls that a sweep has taken out of the live links for a moment:
// a node of the other pool pruned because it lies left of the current hull, or cut
// off behind the last node of a height-ordered pass.
TEST(PhysicsEngine, HullRemovedWhileItsNodeIsUnlinkedForASweep)
{
    for (bool bStack : {false, true})
    {
        il::PhysicsEngine engine(Fixed(1), 16);
        il::CollisionPool players(engine, 0, false);
        il::CollisionPool coins(engine, 0, bStack);
        engine.addPool(&players);
        engine.addPool(&coins);
        players.interactsWith(coins, il::InteractionType::eNotify);
        Owner owners[4];
        Box first(V3(0, 0), 10, 10, false, &owners[0]);
        Box second(V3(100, 0), 10, 10, false, &owners[1]);
        std::unique_ptr<Box> left(new Box(V3(2, 0), 10, 10, true, &owners[2]));
        std::unique_ptr<Box> right(new Box(V3(102, 0), 10, 10, true, &owners[3]));
        players.addHull(&first.hull);
        players.addHull(&second.hull);
        coins.addHull(&left->hull);
        coins.addHull(&right->hull);
        // Plain pool: `left` is pruned while `second` sweeps. Stack pool: `right`
        // lies behind `left`, the last node of `first`'s height-ordered pass.
        Script script;
        Box& notified = bStack ? first : second;
        il::AbstractHull* pVictim = bStack ? &right->hull : &left->hull;
        script.action = [&](const il::CollisionInfo&) { coins.removeHull(pVictim); };
        notified.hull.AddNotifier(&script.link);
        engine.step(1);
        EXPECT_EQ(coins.GetHullCount(), 1u) << bStack;
        EXPECT_NE(coins.GetFirstNode()->m_pHull, pVictim) << bStack;
        (bStack ? right : left).reset();
        engine.step(2);
        EXPECT_EQ(script.calls, 3) << bStack; // once in the first step, twice in the second
        players.removeHull(&first.hull);
        players.removeHull(&second.hull);
        coins.removeHull(bStack ? &left->hull : &right->hull);
        engine.removePool(&players);
        engine.removePool(&coins);
    }
}

TEST(PhysicsEngine, BoxSettlesOnAFloorAndStays)
{
    il::PhysicsEngine engine(Fixed(1), 825);
    il::CollisionPoolMap map(engine);
    il::CollisionPool* pWalls = map.AddDefinition("Wall", 0x00FF00FF, false);
    il::CollisionPool* pBoxes = map.AddDefinition("Box", 0xFFFFFFFF, false);
    map.SetInteraction(il::HashString("Box"), il::HashString("Wall"), il::InteractionType::eResolve);
    Owner floorOwner, boxOwner;
    // Level geometry: fixed, mass 127, elasticity 0, friction 1. The box: mass 1,
    // no bounce, and friction 1 so that the floor stops its slide.
    Box floor(V3(0, 60), 200, 20, true, &floorOwner, Fixed(127));
    floor.hull.SetFriction(Fixed(1));
    Box box(V3(0, 0), 10, 10, false, &boxOwner);
    box.hull.SetFriction(Fixed(1));
    box.SetVelocity(V3(0.25, 0));
    pWalls->addHull(&floor.hull);
    pBoxes->addHull(&box.hull);
    engine.addParticle(&box.particle);

    const Fixed gravity(0.5);
    auto frame = [&]()
    {
        box.particle.m_vAcceleration.y += gravity;
        engine.step(1);
    };
    for (int i = 0; i < 40; ++i)
        frame();
    // Resting on the floor's top edge (y 50) with no velocity left.
    const Vector3 rest = box.particle.m_vPosition;
    EXPECT_EQ(box.hull.GetBottom(), Fixed(50));
    EXPECT_EQ(rest - box.particle.m_vPreviousPosition, Vector3());
    for (int i = 0; i < 200; ++i)
    {
        frame();
        ASSERT_EQ(box.particle.m_vPosition, rest) << "frame " << i;
    }
    pBoxes->removeHull(&box.hull);
    pWalls->removeHull(&floor.hull);
}
} // namespace
