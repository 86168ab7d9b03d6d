/*
 * Exercises the story-mode walker on a small movement library. The fixture saves that library,
 * builds a level scene holding the three player pools, and creates the walker before Init, so its
 * hull still has its initial size. Most tests call Init first, then drive the walker through
 * Update, PrePhysics, a physics step and PostPhysics, the order a room uses. The hull is resized
 * from the current sequence's "Collision" rectangle, and the hulls are added to or removed from
 * the pools as physics is joined or left. The last test hands the walker to a scroller room, which
 * it reaches through a stub scene manager.
 */
#include "game/explore/StoryWalker.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/SceneManager.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/RoomServices.h"
#include "game/explore/WalkingSet.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/game/explore/HashName.h"
#include "tests/game/explore/StubScenes.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using game::StoryWalker;
using game::WalkingSet;
using il::Fixed;
using il::u32;

using exploretest::H;
using exploretest::StubScenes;

// Both frames get the same rectangle, so the hull size does not depend on which frame is showing
// when it is read.
formats::AnimSequence WithCollision(const char* name, formats::AnimRect rect)
{
    formats::AnimSequence sequence = testsupport::TileSequence(H(name), 2);
    sequence.rects = {{il::HashLiteral("Collision"), {rect, rect}}};
    return sequence;
}

// Her movement library: "Front_Pose_Hold" (the own animation's first sequence, with
// a "SoundFX" marker on both frames) has a 20 x 40 "Collision" rectangle, "Left"
// 30 x 44; a scene with the three player pools.
class Walker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        formats::AnimSequence hold = WithCollision("Front_Pose_Hold", {0, 0, 20, 40});
        // Both frames carry a sound marker of 9, so the standing test can see that Update clears
        // it to 0.
        hold.callbacks = {{ilfw::PlatformerCharacter::SOUND_MARKER_SERIES, {9, 9}}};
        // The rectangles read as left, top, right, bottom: "Left" gives 25 - (-5) = 30 wide and 40
        // - (-4) = 44 high, while "Front_Pose_Hold" gives 20 x 40.
        std::vector<formats::AnimSequence> movement = {hold, WithCollision("Left", {-5, -4, 25, 40})};
        // These three sequences have no "Collision" rectangle, so playing one gives the zero hull.
        for (const char* name :
             {"Front_Mogga", "Transition_From_Front_to_Walk_Left", "Transition_From_Front_to_Walk_Right"})
            movement.push_back(testsupport::TileSequence(H(name), 2));
        m_folder.Save("Quilla_Movement_Dress", testsupport::TileResource(movement));
        m_folder.Save("Quilla_LipFlap_Library",
                      testsupport::TileResource({testsupport::TileSequence(H("Side_Idle24"), 2)}));
        // The walker's hulls go into these pools, and Hulls counts them after each join or leave.
        for (const char* pool : {"PlayerCollision", "PlayerInteraction", "PlayerBody"})
            m_scene.pools.AddDefinition(pool, 0, false);
        // The walker is built without Init, so its hull still has the initial 28 x 52 checked by
        // the first test.
        m_walker.reset(
            new StoryWalker(m_scene.pool, m_sequencer, m_scene.animData.GetAnimData("Quilla_Movement_Dress")));
    }

    u32 Hulls(const char* pool) { return m_scene.pools.GetPool(H(pool))->GetHullCount(); }
    il::TileAnimation* Her() { return m_walker->GetTileAnimation(); }

    testsupport::AnimFolder m_folder;
    leveltest::LevelScene m_scene;
    ilfw::Sequencer m_sequencer;
    std::unique_ptr<StoryWalker> m_walker;
};

// 28 x 52 until Init; from then on her current "Collision" rectangle, before and
// after every physics step.
TEST_F(Walker, InteractionHullFollowsHerCollisionRectangle)
{
    // This is a reference to the walker's own hull, so every later resize shows through it without
    // fetching it again.
    il::RectangleHull& hull = m_walker->GetInteractionHull();
    EXPECT_EQ(hull.GetWidth(), Fixed(28));
    EXPECT_EQ(hull.GetHeight(), Fixed(52));
    m_walker->Init();
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Front_Pose_Hold"));
    EXPECT_EQ(hull.GetWidth(), Fixed(20));
    EXPECT_EQ(hull.GetHeight(), Fixed(40));
    Her()->Play(H("Left"), 0);
    // Playing "Left" alone does not change the hull; PrePhysics reads the new rectangle and
    // resizes it to 30 x 44.
    m_walker->PrePhysics();
    EXPECT_EQ(hull.GetWidth(), Fixed(30));
    EXPECT_EQ(hull.GetHeight(), Fixed(44));
    Her()->Play(H("Front_Mogga"), 0); // no rectangle: the all-zero one
    m_walker->PostPhysics();
    EXPECT_EQ(hull.GetWidth(), Fixed(0));
}

TEST_F(Walker, JoiningAndLeavingPhysicsAreIdempotent)
{
    // Each join and leave is called twice in a row, and the counts stay at one hull per pool or
    // none.
    m_walker->Init();
    m_walker->Enable(true);
    m_walker->AddToPhysicsEngine();
    EXPECT_TRUE(m_walker->IsInPhysics());
    EXPECT_EQ(Hulls("PlayerCollision"), 1u);
    EXPECT_EQ(Hulls("PlayerInteraction"), 1u);
    m_walker->RemoveFromPhysicsEngine();
    m_walker->RemoveFromPhysicsEngine();
    EXPECT_FALSE(m_walker->IsInPhysics());
    EXPECT_EQ(Hulls("PlayerCollision"), 0u);
    EXPECT_EQ(Hulls("PlayerInteraction"), 0u);
    m_walker->AddToPhysicsEngine();
    m_walker->Enable(false); // disabling leaves physics too
    EXPECT_FALSE(m_walker->IsInPhysics());
    EXPECT_EQ(Hulls("PlayerInteraction"), 0u);
    // Enabling again brings the interaction hull back, so Enable(false) only takes the walker out
    // while it is disabled.
    m_walker->Enable(true);
    EXPECT_EQ(Hulls("PlayerInteraction"), 1u);
    // Destroyed while in physics: the pools keep nothing of it.
    m_walker.reset();
    EXPECT_EQ(Hulls("PlayerCollision"), 0u);
    EXPECT_EQ(Hulls("PlayerInteraction"), 0u);
}

// Standing: no gravity, no flip with facing, the marker taken and dropped, and the
// type records of a platformer character.
TEST_F(Walker, StandsStillAndConsumesItsMarkers)
{
    m_walker->Init();
    m_walker->Enable(true);
    const il::Vector3 before = m_walker->GetParticle().m_vPosition;
    // Five full rounds of Update, PrePhysics, step and PostPhysics leave the particle exactly
    // where it was, so no gravity reaches a standing walker.
    for (int i = 0; i < 5; ++i)
    {
        m_walker->Update(33);
        m_walker->PrePhysics();
        m_scene.physics.step(1);
        m_walker->PostPhysics();
    }
    EXPECT_EQ(m_walker->GetParticle().m_vPosition, before);
    m_walker->SetDirection(ilfw::Facing::eLeft);
    EXPECT_FALSE(Her()->GetHFlip());
    // The base class's animation reads 0 for the marker series, so the 9 from the library was
    // taken during Update.
    EXPECT_EQ(m_walker->ilfw::PlatformerCharacter::GetTileAnimation()->GetCallback(
                  ilfw::PlatformerCharacter::SOUND_MARKER_SERIES),
              0u);
    EXPECT_EQ(m_walker->GetStateName(), H("Idle"));
    // The cast goes through StoryPlayer to reach the RTTI base; it must pass the kind checks for
    // the walker and for both base classes.
    il::RTTIBase* agent = static_cast<game::StoryPlayer*>(m_walker.get());
    EXPECT_TRUE(il::IsKindOf<StoryWalker>(agent));
    EXPECT_TRUE(il::IsKindOf<ilfw::PlatformerCharacter>(agent));
    EXPECT_TRUE(il::IsKindOf<il::Character>(agent));
}

// The cat-carrying set becomes her regular idle at once; Reset plays it.
TEST_F(Walker, MovementSetTakesEffectAtReset)
{
    m_walker->Init();
    const WalkingSet& set = WalkingSet::MOGGA;
    // Setting the Mogga set does not replay anything; only CancelVo(true) and later Reset play its
    // frontHold.
    m_walker->SetMovementHashes(set.library, set.frontHold, set.leftWalk, set.rightWalk, set.rightToFront,
                                set.frontToRight, set.leftToFront, set.frontToLeft);
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Front_Pose_Hold"));
    m_walker->CancelVo(true);
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Front_Mogga"));
    Her()->Play(H("Left"), 0);
    m_walker->Reset(il::Vector3());
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Front_Mogga"));
}

// In the living room her room idle is the walker's frontHold; walks turn her.
TEST_F(Walker, LivingRoomServices)
{
    m_walker->Init();
    // A world scene needs the screen for its backgrounds.
    il::ScreenManager::Create();
    std::unique_ptr<game::GameScrollerNavScene> living(new game::GameScrollerNavScene(0));
    game::GameScrollerNavScene& room = *living;
    room.quilla = m_walker.get();
    room.pan1Point = il::Vector3(Fixed(480), Fixed(120), Fixed(0));
    StubScenes scenes;
    scenes.m_pScene = &room;
    // RoomServices finds the room through this stub. It is cleared before the room is freed, so no
    // later test sees a freed scene.
    ilfw::SceneManager::sm_pInstance = &scenes;
    EXPECT_EQ(game::RoomServices::GetScrollerRoom(), &room);
    EXPECT_EQ(game::RoomServices::GetSimpleRoom(), nullptr);
    m_walker->frontHold = H("Front_Mogga");
    m_walker->RegularIdle();
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Front_Mogga"));
    room.walking = false;
    // The zero position is pan1Point's x, 480; she turns toward it with the right transition, and
    // walking is cleared first so the call is not skipped.
    room.MoveQuillaToZeroPosition();
    EXPECT_FALSE(room.IsQuillaStopped());
    EXPECT_EQ(room.targetX, Fixed(480));
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Transition_From_Front_to_Walk_Right"));
    room.walking = false;
    room.MoveQuillaTo(Fixed(480));
    EXPECT_TRUE(room.IsQuillaStopped());
    ilfw::SceneManager::sm_pInstance = nullptr;
    living.reset();
    il::ScreenManager::Destroy();
}
} // namespace
