/*
 * Exercises il::CollisionRig, which finds the rectangle series Body0, Body1 and so on in an
 * animation's sequences. It keeps one rectangle hull with its own particle per series, in a
 * collision pool. The fixture saves three resources into an AnimFolder, builds an engine, a pool
 * map over it and a PlayerBody pool, and hands out animations whose data it keeps alive. The tests
 * initialize a rig, then call UpdateRig, which fits each box to the current frame's rectangle at a
 * given z and depth. Contacts reach the Walker owner through CollisionRigCallback along with the
 * box's index.
 */
#include "PhysicsTestSupport.h"

#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/CollisionRig.h"
#include "engine/physics/PhysicsEngine.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace physicstest;

namespace
{
// All four sides at -32768 mark a frame where a series has no rectangle; the rig switches that box
// off for the frame.
const formats::AnimRect NIL = {-32768, -32768, -32768, -32768};
// Series hashes, which the rig reports back through GetSeriesHash in index order.
const il::u32 BODY0 = il::HashLiteral("Body0");
const il::u32 BODY1 = il::HashLiteral("Body1");

// Takes plain numbers in the AnimRect order left, top, right, bottom, so rig extents can be
// compared with the fixture's rectangles.
il::Rectangle Rect(double left, double top, double right, double bottom)
{
    return il::Rectangle(Fixed(left), Fixed(top), Fixed(right), Fixed(bottom));
}

// The owner of a rig: hears each contact with the index of the box that made it.
struct Walker : il::RTTIBase
{
    // Both vectors grow together, so indices[i] belongs with contacts[i].
    void OnBodyHit(int index, const il::CollisionInfo& info)
    {
        indices.push_back(index);
        contacts.push_back(info);
    }

    std::vector<int> indices;
    std::vector<il::CollisionInfo> contacts;
};

// Fixture resources:
//   "Walker": "Walk" of three frames with Body0 (10, 20, 30, 60), (0, 0, 10, 10),
//             (0, 0, 10, 10) and Body1 (40, 0, 50, 10), none, (5, -5, 20, 8), plus a
//             Body3 that counts for nothing (Body2 is missing); "Jump" with Body0 only.
//   "Split": Body0 only in its first sequence, Body1 only in its second.
//   "Nobody": no Body series at all.
class CollisionRigTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so engine exists before pools is built over it.
    CollisionRigTest() : engine(Fixed(1), 64), pools(engine)
    {
        formats::AnimSequence walk = testsupport::TileSequence(il::HashLiteral("Walk"), 3);
        walk.rects = {{BODY0, {{10, 20, 30, 60}, {0, 0, 10, 10}, {0, 0, 10, 10}}},
                      {BODY1, {{40, 0, 50, 10}, NIL, {5, -5, 20, 8}}},
                      {il::HashLiteral("Body3"), {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}}};
        formats::AnimSequence jump = testsupport::TileSequence(il::HashLiteral("Jump"), 1);
        jump.rects = {{BODY0, {{0, 0, 4, 4}}}};
        folder.Save("Walker", testsupport::TileResource({walk, jump}));

        formats::AnimSequence first = testsupport::TileSequence(il::HashLiteral("A"), 1);
        first.rects = {{BODY0, {{0, 0, 4, 4}}}};
        formats::AnimSequence second = testsupport::TileSequence(il::HashLiteral("B"), 1);
        second.rects = {{BODY1, {{0, 0, 4, 4}}}};
        // Split keeps its two series in different sequences, so finding both shows the rig gathers
        // series across every sequence.
        folder.Save("Split", testsupport::TileResource({first, second}));
        folder.Save("Nobody", testsupport::TileResource({testsupport::TileSequence(il::HashLiteral("A"), 1)}));

        // The pool every rig in these tests adds its hulls to, except the empty rig given nullptr.
        pBodies = pools.AddDefinition("PlayerBody", 0xFFFFFFFF, false);
    }

    // An animation over the named resource, kept with its data for the test.
    il::TileAnimation* Animation(const char* name)
    {
        // The data is stored before the animation is made from it, and both live until fixture
        // teardown, after any rig local to a test.
        data.emplace_back(new il::TileAnimData(name, false, false));
        animations.emplace_back(data.back()->CreateCellAnimation());
        return animations.back().get();
    }

    void Initialize(il::CollisionRig& rig, il::TileAnimation* animation, il::CollisionPool* pool)
    {
        // Walker goes in as both trailing arguments; the hulls report it as their owner, and the
        // callback calls OnBodyHit on it.
        rig.Initialize(animation->GetAnimInfo(), "Body", pool, &il::CollisionRigCallback<Walker, &Walker::OnBodyHit>,
                       &walker, &walker);
    }

    testsupport::AnimFolder folder;
    il::PhysicsEngine engine;
    il::CollisionPoolMap pools;
    il::CollisionPool* pBodies;
    std::vector<std::unique_ptr<il::TileAnimData>> data;
    std::vector<std::unique_ptr<il::TileAnimation>> animations;
    Walker walker;
};

TEST_F(CollisionRigTest, OneDisabledBoxPerSeriesUpToTheFirstMissingDigit)
{
    const struct
    {
        const char* name;
        int hulls;
    } cases[] = {{"Walker", 2}, {"Split", 2}, {"Nobody", 0}};
    for (const auto& c : cases)
    {
        // Each rig lives for one pass, so its hulls have left the pool before the next case
        // counts.
        il::CollisionRig rig;
        Initialize(rig, Animation(c.name), pBodies);
        EXPECT_TRUE(rig.IsInitialised()) << c.name;
        EXPECT_TRUE(rig.IsEnabled()) << c.name;
        // ASSERT ends the case before the loop could index past a rig with too few boxes.
        ASSERT_EQ(rig.GetHullCount(), c.hulls) << c.name;
        EXPECT_EQ(pBodies->GetHullCount(), static_cast<il::u32>(c.hulls)) << c.name;
        for (int i = 0; i < c.hulls; ++i)
        {
            EXPECT_EQ(rig.GetSeriesHash(i), i == 0 ? BODY0 : BODY1) << c.name;
            // No UpdateRig has run yet, so every box is still off.
            EXPECT_FALSE(rig.GetHullAtIndex(i)->IsEnabled()) << c.name;
            EXPECT_EQ(rig.GetHullAtIndex(i)->GetOwner(), &walker) << c.name;
        }
    }
    // Each rig took its boxes out of the pool when it went.
    EXPECT_EQ(pBodies->GetHullCount(), 0u);

    // Without boxes the queries give zeros and updates do nothing.
    il::CollisionRig empty;
    Initialize(empty, Animation("Nobody"), nullptr);
    empty.UpdateRig(Fixed(), Fixed(1));
    EXPECT_EQ(empty.GetMaxWidthHeight(), Vector2());
    EXPECT_EQ(empty.GetMaxExtents(), il::Rectangle());
}

TEST_F(CollisionRigTest, BoxesFollowTheAnimationFrameByFrame)
{
    il::TileAnimation* animation = Animation("Walker");
    il::CollisionRig rig;
    Initialize(rig, animation, pBodies);
    il::Particle& body = rig.GetParticle(0);
    body.m_vPreviousPosition = V3(-1, 0); // a velocity of (1, 0) that the fitting keeps
    const il::RectangleHull& box0 = static_cast<il::RectangleHull&>(*rig.GetHullAtIndex(0));
    const il::RectangleHull& box1 = static_cast<il::RectangleHull&>(*rig.GetHullAtIndex(1));

    // Frame 0: (10, 20, 30, 60) puts the particle at (20, 40, 0), 20 by 40, depth 1.0.
    rig.UpdateRig(Fixed(), Fixed(1));
    EXPECT_EQ(body.m_vPosition, V3(20, 40));
    // The fit keeps the velocity: the previous position follows the particle to (20, 40) minus (1,
    // 0).
    EXPECT_EQ(body.m_vPreviousPosition, V3(19, 40));
    EXPECT_TRUE(body.m_bMoved);
    EXPECT_EQ(box0.GetHalfWidth(), Fixed(10));
    EXPECT_EQ(box0.GetHalfHeight(), Fixed(20));
    // The second UpdateRig argument is the box depth, so 1.0 gives half depth 0.5; the first sets
    // z, as frame 1 shows with z 3 and depth 4.
    EXPECT_EQ(box0.GetHalfDepth(), Fixed(0.5));
    EXPECT_TRUE(box0.IsEnabled());
    EXPECT_TRUE(box1.IsEnabled());
    EXPECT_EQ(rig.GetRigWidthHeight(0), V2(20, 40));
    EXPECT_EQ(rig.GetRigExtents(1), Rect(40, 0, 50, 10));

    // Frame 1: Body1 has no rectangle: its box goes off, its last rectangle stays.
    animation->Update(100);
    // The checks below only mean something if Update(100) lands exactly on the next frame.
    ASSERT_EQ(animation->GetCurrentFrame(), 1);
    rig.UpdateRig(Fixed(3), Fixed(4));
    EXPECT_EQ(body.m_vPosition, V3(5, 5, 3));
    EXPECT_EQ(box0.GetHalfDepth(), Fixed(2));
    EXPECT_FALSE(box1.IsEnabled());
    EXPECT_EQ(rig.GetRigExtents(1), Rect(40, 0, 50, 10));
    EXPECT_EQ(rig.GetRigWidthHeight(1), V2(10, 10));
    // Union of Body0's (0, 0, 10, 10) and Body1's kept (40, 0, 50, 10), so a switched-off box
    // still counts in the extents.
    EXPECT_EQ(rig.GetMaxExtents(), Rect(0, 0, 50, 10));

    // Frame 2: the box comes back, dirty, on (5, -5, 20, 8).
    animation->Update(100);
    // Clearing the flag first shows that switching the box back on is what marks it dirty.
    const_cast<il::RectangleHull&>(box1).SetDirty(false);
    rig.UpdateRig(Fixed(), Fixed(1));
    EXPECT_TRUE(box1.IsEnabled());
    EXPECT_TRUE(box1.IsDirty());
    // The centre of (5, -5, 20, 8) is (12.5, 1.5).
    EXPECT_EQ(rig.GetParticle(1).m_vPosition, V3(12.5, 1.5));
    EXPECT_EQ(rig.GetMaxExtents(), Rect(0, -5, 20, 10));
    // The largest width and height over the boxes: Body1's 15 by 13 beats Body0's 10 by 10 on
    // both.
    EXPECT_EQ(rig.GetMaxWidthHeight(), V2(15, 13));
    // The boxes stay axis-aligned and follow the animation's place in the world.
    animation->SetPosition(V3(100, 0));
    rig.UpdateRig(Fixed(), Fixed(1));
    // The animation's (100, 0) is added to Body0's centre (5, 5).
    EXPECT_EQ(body.m_vPosition, V3(105, 5));
    EXPECT_TRUE(static_cast<il::RectangleHull&>(*rig.GetHullAtIndex(0)).IsAABB());
}

TEST_F(CollisionRigTest, EnableDisableAndGroupSwitches)
{
    il::TileAnimation* animation = Animation("Walker");
    il::CollisionRig rig;
    Initialize(rig, animation, pBodies);
    rig.UpdateRig(Fixed(), Fixed(1));
    // Moving the animation without an update lets the checks tell whether an update ran: (20, 40)
    // if not, (27, 40) if so.
    animation->SetPosition(V3(7, 0));

    rig.Enable(Fixed(), Fixed(1)); // already enabled: no update
    EXPECT_EQ(rig.GetParticle(0).m_vPosition, V3(20, 40));
    rig.Disable();
    EXPECT_FALSE(rig.IsEnabled());
    EXPECT_FALSE(rig.GetHullAtIndex(0)->IsEnabled());
    rig.UpdateRig(Fixed(), Fixed(1)); // disabled: nothing
    EXPECT_EQ(rig.GetParticle(0).m_vPosition, V3(20, 40));
    rig.Enable(Fixed(), Fixed(1)); // updates at once
    EXPECT_EQ(rig.GetParticle(0).m_vPosition, V3(27, 40));
    EXPECT_TRUE(rig.GetHullAtIndex(0)->IsEnabled());

    // Switching the hulls off leaves the rig itself enabled, unlike Disable.
    rig.SetHullsCollidable(false);
    EXPECT_TRUE(rig.IsEnabled());
    EXPECT_FALSE(rig.GetHullAtIndex(1)->IsEnabled());
    // Cleared so the next check shows that re-enabling marks the hull dirty.
    rig.GetHullAtIndex(1)->SetDirty(false);
    rig.SetHullsCollidable(true);
    EXPECT_TRUE(rig.GetHullAtIndex(1)->IsEnabled());
    EXPECT_TRUE(rig.GetHullAtIndex(1)->IsDirty());
    rig.SetHullsCollidableWithSameRTTI(true);
    rig.SetParticlesFixed(true);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(rig.GetHullAtIndex(i)->CollidesWithSameOwner());
        EXPECT_TRUE(rig.GetParticle(i).m_bFixed);
    }
}

TEST_F(CollisionRigTest, ContactsReachTheOwnerWithTheBoxIndex)
{
    il::CollisionPool* pWalls = pools.AddDefinition("Wall", 0x00FF00FF, false);
    pools.SetInteraction(il::HashString("PlayerBody"), il::HashString("Wall"), il::InteractionType::eNotify);
    Owner wallOwner;
    // Over Body1's rectangle (40, 0, 50, 10) of the first frame only.
    Box wall(V3(48, 5), 6, 6, true, &wallOwner);
    // The wall sits in its own pool, which is set to notify against the rig's pool.
    pWalls->addHull(&wall.hull);

    il::CollisionRig rig;
    Initialize(rig, Animation("Walker"), pBodies);
    rig.UpdateRig(Fixed(), Fixed(1));
    // Body0's frame-0 rectangle (10, 20, 30, 60) lies clear of the wall, so one step reports only
    // index 1.
    engine.step(1);
    ASSERT_EQ(walker.indices, std::vector<int>({1}));
    EXPECT_EQ(walker.contacts[0].m_pSelf, rig.GetHullAtIndex(1));
    EXPECT_EQ(walker.contacts[0].m_pOther, &wall.hull);
    EXPECT_EQ(walker.contacts[0].m_vNormal, V3(1, 0));
    // Taken out so the fixture's pool keeps no pointer to the local wall once the test ends.
    pWalls->removeHull(&wall.hull);
}
} // namespace
