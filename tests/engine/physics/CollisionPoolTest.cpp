/*
 * Tests CollisionPool and CollisionPoolMap: list ordering by projected left edge, which pairs a
 * sweep hands to the shape test, disabled hulls, ray traces, stack pools, the engine's node store,
 * and pool definitions. LoggingBox records each pair the detector takes as far as collide, so the
 * log shows which pairs passed the broad phase and in what order. PoolTest keeps its bodies in a
 * deque so references returned by Add stay valid as more bodies arrive, and every body writes to
 * the one shared log. Each collide call is preceded by projectPool, which sorts the list the sweep
 * walks.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Hash.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

using namespace physicstest;

namespace
{
// first is the hull handed to collide, second is the hull whose collide ran.
typedef std::pair<const il::AbstractHull*, const il::AbstractHull*> HullPair;

// A box that records every pair the detector gets as far as the shape test with.
class LoggingBox : public il::RectangleHull
{
public:
    LoggingBox(il::Particle* pParticle, double width, double height, il::RTTIBase* pOwner, std::vector<HullPair>& log)
        : RectangleHull(pParticle, Fixed(width), Fixed(height), Fixed(), Fixed(), nullptr, pOwner, Fixed(2)),
          m_pLog(&log)
    {
    }

    using RectangleHull::collide;
    // The detector asks the second hull of a pair to collide with the first.
    il::CollisionInfo collide(il::AbstractHull& first) override
    {
        // The entry is logged before the shape test, so pairs that only touch and make no contact
        // still appear.
        m_pLog->push_back(HullPair(&first, this));
        return RectangleHull::collide(first);
    }

private:
    std::vector<HullPair>* m_pLog;
};

struct Body
{
    // Members are built in the order they are declared, owner, particle, then hull, so the hull
    // receives pointers to an owner and particle that already exist. Each body has its own owner,
    // so no pair is skipped for sharing one.
    Body(const Vector3& centre, double width, double height, std::vector<HullPair>& log, bool bFixed = false)
        : particle(MakeParticle(centre, bFixed)), hull(&particle, width, height, &owner, log)
    {
    }

    Owner owner;
    il::Particle particle;
    LoggingBox hull;
};

class PoolTest : public ::testing::Test
{
protected:
    PoolTest() : engine(Fixed(1), 32) {}

    Body& Add(il::CollisionPool& pool, const Vector3& centre, double width = 10, double height = 10,
              bool bFixed = false)
    {
        // A deque's emplace_back keeps references to its existing elements valid, unlike a
        // vector's, and the tests hold Body& across later Adds.
        bodies.emplace_back(centre, width, height, log, bFixed);
        pool.addHull(&bodies.back().hull);
        return bodies.back();
    }

    // One collision pass of pool against other, both freshly projected.
    static void Sweep(il::CollisionPool& pool, il::CollisionPool& other)
    {
        pool.projectPool();
        other.projectPool();
        pool.collide();
    }

    static std::vector<const il::AbstractHull*> ListOf(il::CollisionPool& pool)
    {
        // Walks the pool's linked list through m_pNext, giving the order the last projectPool
        // left.
        std::vector<const il::AbstractHull*> list;
        for (il::ProjectedHull* pNode = pool.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            list.push_back(pNode->m_pHull);
        return list;
    }

    il::PhysicsEngine engine;
    std::vector<HullPair> log;
    std::deque<Body> bodies;
};

TEST_F(PoolTest, SortsByLeftEdgeKeepingTiesInOrder)
{
    il::CollisionPool pool(engine, 0, false);
    // With 10-wide boxes, the left edges are 5, 1 and 3, which match the names five, one and
    // three.
    Body& five = Add(pool, V3(10, 0));
    Body& one = Add(pool, V3(6, 0));
    Body& three = Add(pool, V3(8, 0));
    pool.projectPool();
    EXPECT_EQ(ListOf(pool), (std::vector<const il::AbstractHull*>{&one.hull, &three.hull, &five.hull}));

    // New hulls go first; equal left edges keep their order in the list.
    Body& tieA = Add(pool, V3(8, 50));
    // tieA, tieB and three all have a left edge of 3. New hulls go in at the front, tieB ahead of
    // tieA, and the sort keeps that order, so all three tied hulls stay as they were.
    Body& tieB = Add(pool, V3(8, 90));
    pool.projectPool();
    EXPECT_EQ(ListOf(pool),
              (std::vector<const il::AbstractHull*>{&one.hull, &tieB.hull, &tieA.hull, &three.hull, &five.hull}));
    EXPECT_EQ(pool.GetHullCount(), 5u);
}

TEST_F(PoolTest, SelfInteraction)
{
    const struct
    {
        il::InteractionType::eInteractionType type;
        size_t expectedPairs;
    } cases[] = {{il::InteractionType::eNone, 0}, {il::InteractionType::eResolve, 3}};
    for (const auto& c : cases)
    {
        il::CollisionPool pool(engine, 0, false);
        pool.interactsWith(pool, c.type);
        log.clear();
        // The first three boxes span [1, 11], [-2, 8] and [-5, 5], so each overlaps the other two,
        // which gives three pairs. The box at 40 spans [35, 45]. Under eNone, no pair reaches the
        // shape test.
        Body& left = Add(pool, V3(6, 0));
        Body& middle = Add(pool, V3(3, 0));
        Body& right = Add(pool, V3(0, 0));
        Add(pool, V3(40, 0)); // overlaps nobody
        pool.projectPool();
        pool.collide();
        ASSERT_EQ(log.size(), c.expectedPairs) << c.type;
        if (c.expectedPairs == 0)
            continue;
        // Each overlapping pair once, the hull with the smaller left edge first.
        EXPECT_EQ(log[0], HullPair(&right.hull, &middle.hull));
        EXPECT_EQ(log[1], HullPair(&right.hull, &left.hull));
        EXPECT_EQ(log[2], HullPair(&middle.hull, &left.hull));
    }
}

TEST_F(PoolTest, TouchingHullsReachTheDetectorWithoutContact)
{
    il::CollisionPool pool(engine, 0, false);
    pool.interactsWith(pool, il::InteractionType::eResolve);
    Body& a = Add(pool, V3(0, 0));
    // a spans [-5, 5] and b spans [5, 15]. The edges only meet, so the broad phase still passes
    // the pair, but the shape test finds no contact and neither box moves.
    Body& b = Add(pool, V3(10, 0));
    pool.projectPool();
    pool.collide();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(a.particle.m_vPosition, V3(0, 0));
    EXPECT_EQ(b.particle.m_vPosition, V3(10, 0));
}

TEST_F(PoolTest, DisabledHullsStayButAreNeitherTestedNorTraced)
{
    il::CollisionPool pool(engine, 0, false);
    pool.interactsWith(pool, il::InteractionType::eResolve);
    Body& a = Add(pool, V3(0, 0));
    Body& b = Add(pool, V3(5, 0));
    pool.projectPool();
    b.hull.SetEnabled(false);
    // b was disabled before this move, so the next projectPool keeps its old interval, with min 0
    // from centre 5 less half the width of 5.
    b.particle.m_vPosition = V3(100, 0);
    b.particle.m_bMoved = true;
    pool.projectPool();
    EXPECT_EQ(pool.GetHullCount(), 2u);
    EXPECT_EQ(pool.GetFirstNode()->m_pNext->m_xInterval.min, Fixed(0)); // its last projection
    pool.collide();
    EXPECT_TRUE(log.empty());
    Vector3 hit;
    // A ray through b's new place finds nothing and sets hit to the ray's end. The ray through a
    // stops at a's left face, x = -5.
    EXPECT_EQ(pool.Trace(V3(90, 0), V3(110, 0), hit), nullptr);
    EXPECT_EQ(hit, V3(110, 0));
    EXPECT_EQ(pool.Trace(V3(-20, 0), V3(20, 0), hit), &a.hull);
    EXPECT_EQ(hit, V3(-5, 0));
}

TEST_F(PoolTest, TraceReturnsTheFirstHullInListOrder)
{
    il::CollisionPool pool(engine, 0, false);
    Body& far = Add(pool, V3(30, 0));
    Add(pool, V3(0, 0));
    pool.projectPool();
    Vector3 hit;
    // The ray starts beyond the right-hand box, yet the left one comes first.
    EXPECT_EQ(pool.Trace(V3(50, 0), V3(-50, 0), hit), &bodies[1].hull);
    EXPECT_EQ(hit, V3(5, 0));
    bodies[1].hull.SetEnabled(false);
    EXPECT_EQ(pool.Trace(V3(50, 0), V3(-50, 0), hit), &far.hull);
}

TEST_F(PoolTest, StackPoolPushesOnlyTheUpperBody)
{
    // The upper box spans y [-5, 5] and the lower one spans [3, 13]. Whichever of them is added
    // first, only the upper box (smaller y) is pushed by the whole overlap of 2.
    for (bool bUpperFirst : {false, true})
    {
        il::CollisionPool pool(engine, 0, true);
        pool.interactsWith(pool, il::InteractionType::eResolve);
        Body* pUpper;
        Body* pLower;
        if (bUpperFirst)
        {
            pUpper = &Add(pool, V3(0, 0));
            pLower = &Add(pool, V3(0, 8));
        }
        else
        {
            pLower = &Add(pool, V3(0, 8));
            pUpper = &Add(pool, V3(0, 0));
        }
        pool.projectPool();
        pool.collide();
        EXPECT_EQ(pUpper->particle.m_vPosition, V3(0, -2)) << bUpperFirst;
        EXPECT_EQ(pLower->particle.m_vPosition, V3(0, 8)) << bUpperFirst;
        EXPECT_FALSE(pUpper->particle.m_bFixed);
        EXPECT_FALSE(pLower->particle.m_bFixed);
        // The list is whole again after the height-ordered pass.
        EXPECT_EQ(ListOf(pool).size(), 2u);
    }
}

TEST_F(PoolTest, StackPassRestoresTheFixedFlagsSavedWhenAdded)
{
    il::CollisionPool pool(engine, 0, true);
    pool.interactsWith(pool, il::InteractionType::eResolve);
    Body& upper = Add(pool, V3(0, 0));
    Body& lower = Add(pool, V3(0, 8));
    // Changed after joining the pool: the pass puts back what it saved.
    lower.particle.m_bFixed = true;
    pool.projectPool();
    pool.collide();
    // Both particles end unfixed, the flags they had when added, even though lower was fixed in
    // between.
    EXPECT_FALSE(lower.particle.m_bFixed);
    EXPECT_FALSE(upper.particle.m_bFixed);
}

TEST_F(PoolTest, SweepAgainstAStackPool)
{
    il::CollisionPool movers(engine, 0, false);
    il::CollisionPool stack(engine, 0, true);
    movers.interactsWith(stack, il::InteractionType::eResolve);
    Body& faller = Add(movers, V3(0, 0));
    Body& floor = Add(stack, V3(0, 8));
    Body& beyond = Add(stack, V3(40, 8));
    // The faller meets the stack pool's floor box: the faller is pushed up by the full 2 while the
    // floor box stays put. The stack list is then back in left-edge order.
    Sweep(movers, stack);
    EXPECT_EQ(faller.particle.m_vPosition, V3(0, -2));
    EXPECT_EQ(floor.particle.m_vPosition, V3(0, 8));
    EXPECT_EQ(ListOf(stack), (std::vector<const il::AbstractHull*>{&floor.hull, &beyond.hull}));
}

TEST_F(PoolTest, OtherPoolIsRebuiltAfterPruning)
{
    il::CollisionPool a(engine, 0, false);
    il::CollisionPool b(engine, 0, false);
    a.interactsWith(b, il::InteractionType::eNotify);
    Body& a1 = Add(a, V3(0, 0));
    Body& a2 = Add(a, V3(100, 0));
    Body& b1 = Add(b, V3(2, 0));
    Body& b2 = Add(b, V3(102, 0));
    // The pairs are a1 [-5, 5] with b1 [-3, 7], and a2 [95, 105] with b2 [97, 107]. Each pair is
    // logged once, in sweep order.
    Sweep(a, b);
    // b1 was pruned while a2 swept; both pairs were still found.
    EXPECT_EQ(log, (std::vector<HullPair>{HullPair(&a1.hull, &b1.hull), HullPair(&a2.hull, &b2.hull)}));
    EXPECT_EQ(ListOf(b), (std::vector<const il::AbstractHull*>{&b1.hull, &b2.hull}));
    // The back link is checked as well as the forward order, so b's list is restored in both
    // directions.
    EXPECT_EQ(b.GetFirstNode()->m_pNext->m_pPrevious, b.GetFirstNode());
}

TEST_F(PoolTest, NodeStoreRunsOutWithALogLine)
{
    // This engine's node store holds two nodes, so the third Add is refused: the count stays at 2
    // and a log line is written.
    il::PhysicsEngine small(Fixed(1), 2);
    il::CollisionPool pool(small, 0, false);
    Add(pool, V3(0, 0));
    Add(pool, V3(20, 0));
    Body& refused = Add(pool, V3(40, 0));
    EXPECT_EQ(pool.GetHullCount(), 2u);
    EXPECT_TRUE(testsupport::LogContains("hull node store is empty"));
    // Removing a hull the pool never took leaves the count as it was.
    pool.removeHull(&refused.hull);
    EXPECT_EQ(pool.GetHullCount(), 2u);
    pool.removeHull(&bodies[0].hull);
    EXPECT_EQ(small.GetNodeStore().GetFreeCount(), 1u);
    // Removing the first body freed a node, so this Add succeeds.
    Add(pool, V3(40, 0));
    EXPECT_EQ(pool.GetHullCount(), 2u);
}

TEST_F(PoolTest, RemovingAndDestroyingReturnNodes)
{
    const size_t freeAtStart = engine.GetNodeStore().GetFreeCount();
    {
        il::CollisionPool pool(engine, 0, false);
        Body& twice = Add(pool, V3(0, 0));
        // Adding the same hull again takes a second node, so this hull now occupies two entries.
        pool.addHull(&twice.hull);
        Add(pool, V3(20, 0));
        EXPECT_EQ(pool.GetHullCount(), 3u);
        // A hull added twice leaves with two removals.
        pool.removeHull(&twice.hull);
        EXPECT_EQ(pool.GetHullCount(), 2u);
        pool.removeHull(&twice.hull);
        EXPECT_EQ(pool.GetHullCount(), 1u);
        // A third removal finds no entry and changes nothing. Three nodes were taken and two
        // returned, so one is still in use.
        pool.removeHull(&twice.hull);
        EXPECT_EQ(pool.GetHullCount(), 1u);
        EXPECT_EQ(engine.GetNodeStore().GetFreeCount(), freeAtStart - 1);
    }
    // Destroying the pool returns its remaining node to the engine's store.
    EXPECT_EQ(engine.GetNodeStore().GetFreeCount(), freeAtStart);
}

TEST_F(PoolTest, ChangeInteractionAffectsTheFirstEntryOnly)
{
    il::CollisionPool a(engine, 0, false);
    il::CollisionPool b(engine, 0, false);
    a.interactsWith(b, il::InteractionType::eNotify);
    // Declaring the interaction twice makes two entries. changeInteraction alters only the first,
    // so the second entry, still eNotify, produces the one logged pair.
    a.interactsWith(b, il::InteractionType::eNotify);
    Add(a, V3(0, 0));
    Add(b, V3(5, 0));
    a.changeInteraction(b, il::InteractionType::eNone);
    Sweep(a, b);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PoolTest, CollidesWithHull)
{
    il::CollisionPool pool(engine, 0, false);
    Add(pool, V3(0, 0));
    Add(pool, V3(50, 0));
    Box probe(V3(52, 3), 4, 4);
    // The probe spans [50, 54] and overlaps the box at 50. away spans [23, 27], which lies in the
    // gap between [-5, 5] and [45, 55].
    EXPECT_TRUE(pool.collidesWithHull(probe.hull));
    Box away(V3(25, 0), 4, 4);
    EXPECT_FALSE(pool.collidesWithHull(away.hull));
}

TEST(CollisionPoolMap, DefinitionsAndInteractions)
{
    il::PhysicsEngine engine(Fixed(1), 8);
    {
        il::CollisionPoolMap map(engine);
        il::CollisionPool* pWall = map.AddDefinition("Wall", 0x00FF00FF, false);
        il::CollisionPool* pPlayer = map.AddDefinition("PlayerCollision", 0xFFFFFFFF, true);
        // Defining an existing name returns the existing pool and keeps its colour and stack flag.
        EXPECT_EQ(map.AddDefinition("Wall", 0x12345678, true), pWall);
        EXPECT_EQ(pWall->GetColour(), 0x00FF00FFu);
        EXPECT_FALSE(pWall->IsStack());
        EXPECT_EQ(map.GetPool(il::HashString("Wall")), pWall);
        EXPECT_EQ(map.GetPool(2089709429u), pWall);
        EXPECT_EQ(map.GetPool(il::HashString("Nothing")), nullptr);
        EXPECT_EQ(engine.GetPools(), (std::vector<il::CollisionPool*>{pWall, pPlayer}));

        // Each declaration is one-way; declared both ways, a pair notifies twice.
        map.SetInteraction(il::HashString("PlayerCollision"), il::HashString("Wall"), il::InteractionType::eNotify);
        map.SetInteraction(il::HashString("Wall"), il::HashString("PlayerCollision"), il::InteractionType::eNotify);
        map.SetInteraction(il::HashString("Wall"), il::HashString("Nothing"), il::InteractionType::eResolve);
        Box wall(V3(0, 0), 10, 10, true, nullptr);
        Owner playerOwner;
        Box player(V3(8, 0), 10, 10, false, &playerOwner);
        Recorder rec;
        player.hull.AddNotifier(&rec.link);
        pWall->addHull(&wall.hull);
        pPlayer->addHull(&player.hull);
        engine.step(1);
        // Both directions were declared, so the player is notified twice. eNotify alone leaves the
        // player where it was.
        EXPECT_EQ(rec.contacts.size(), 2u);
        EXPECT_EQ(player.particle.m_vPosition, V3(8, 0));
        pWall->removeHull(&wall.hull);
        pPlayer->removeHull(&player.hull);
    }
    // The map's destruction took its pools out of the engine.
    EXPECT_TRUE(engine.GetPools().empty());
    EXPECT_EQ(engine.GetNodeStore().GetFreeCount(), 8u);
}
} // namespace
