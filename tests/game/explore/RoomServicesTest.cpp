/*
 * Checks a one-screen room as the current scene: the room services lookup finds it, a walk turns
 * the heroine at once, a movement set decides her idles, and the room can close with speech still
 * queued. The fixture saves small movement and lip-flap libraries, then builds the room and puts
 * the heroine on the room's own sequencer and context pool. A stub scene manager is installed as
 * the framework's instance, so the lookup sees this room.
 */
#include "game/explore/RoomServices.h"

#include "CharacterFixture.h"
#include "StubScenes.h"
#include "framework/scenes/SceneManager.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/WalkingSet.h"

namespace
{
using exploretest::H;
using game::GameSimpleNavScene;
using game::WalkingSet;

using exploretest::StubScenes;

// Passes every hash of the set in one call, so a test switches her whole movement set at once.
void SetMovement(GameSimpleNavScene& room, const WalkingSet& set)
{
    room.SetMovementHashes(set.library, set.frontHold, set.leftWalk, set.rightWalk, set.rightToFront, set.frontToRight,
                           set.leftToFront, set.frontToLeft);
}

// A one-screen room as the current scene, with the heroine built on its sequencer.
class OneScreenRoom : public exploretest::CharacterFixture
{
protected:
    // Each set gets only its front hold and its two turns out of the front, two frames each, plus
    // "Elsewhere", which no set names, so a test can tell whether the room replayed her idle.
    void SaveLibraries(const testsupport::AnimFolder& folder) override
    {
        std::vector<formats::AnimSequence> movement;
        for (const WalkingSet* set : {&WalkingSet::DRESS, &WalkingSet::MOGGA})
            for (const char* name : {set->frontHold, set->frontToLeft, set->frontToRight})
                movement.push_back(testsupport::TileSequence(H(name), 2));
        movement.push_back(testsupport::TileSequence(H("Elsewhere"), 2));
        folder.Save("Quilla_Movement_Dress", testsupport::TileResource(movement));
        folder.Save("Quilla_LipFlap_Library",
                    testsupport::TileResource({testsupport::TileSequence(H("Side_Idle24"), 2)}));
    }

    // The base setup runs first. The heroine is built after the room because she needs its
    // sequencer and pool.
    void SetUp() override
    {
        CharacterFixture::SetUp();
        m_room.reset(new GameSimpleNavScene(true, "Room_BG", true, true));
        m_room->quilla = new game::ExplorationQuilla(*m_room->GetContextPool(), &m_room->sequencer, false);
        m_scenes.m_pScene = m_room.get();
        ilfw::SceneManager::sm_pInstance = &m_scenes;
    }

    // The global instance is cleared before the room goes, so no later test finds this fixture's
    // stub.
    void TearDown() override
    {
        ilfw::SceneManager::sm_pInstance = nullptr;
        m_room.reset();
        CharacterFixture::TearDown();
    }

    il::TileAnimation* Her() { return m_room->quilla->GetIdleAnim(); }

    StubScenes m_scenes;
    std::unique_ptr<GameSimpleNavScene> m_room;
};

TEST_F(OneScreenRoom, IsFoundByTheTypeTestOfTheCurrentScene)
{
    EXPECT_EQ(game::RoomServices::GetSimpleRoom(), m_room.get());
    m_scenes.m_pScene = nullptr;
    EXPECT_EQ(game::RoomServices::GetSimpleRoom(), nullptr);
}

// A walk turns her towards the target at once; the same target changes nothing.
TEST_F(OneScreenRoom, MoveQuillaToTurnsHerAndStartsTheWalk)
{
    // A fresh room targets x 225. Moving there with walking cleared leaves her stopped and still
    // on "Elsewhere".
    EXPECT_EQ(m_room->targetX, il::Fixed(225));
    m_room->walking = false;
    Her()->Play(H("Elsewhere"), 0);
    m_room->MoveQuillaToZeroPosition();
    EXPECT_TRUE(m_room->IsQuillaStopped());
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Elsewhere"));
    const struct
    {
        int x;
        const char* turn;
    } rows[] = {{300, "Transition_From_Front_to_Walk_Right"}, {100, "Transition_From_Front_to_Walk_Left"}};
    for (const auto& row : rows)
    {
        m_room->walking = false;
        m_room->MoveQuillaTo(il::Fixed(row.x));
        EXPECT_FALSE(m_room->IsQuillaStopped());
        EXPECT_EQ(m_room->targetX, il::Fixed(row.x));
        EXPECT_EQ(Her()->GetLastSequenceHash(), H(row.turn));
    }
    m_room->DisableInput();
    EXPECT_TRUE(m_room->busy);
    m_room->EnableInput();
    EXPECT_FALSE(m_room->busy);
}

// The cat-carrying set: her regular idle becomes "Front_Mogga" without playing it;
// her room idle plays the room's frontHold, a cancel her list's first entry.
TEST_F(OneScreenRoom, MovementSetDecidesHerIdles)
{
    Her()->Play(H("Elsewhere"), 0);
    SetMovement(*m_room, WalkingSet::MOGGA);
    EXPECT_EQ(m_room->frontHold, H("Front_Mogga"));
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Elsewhere"));
    m_room->quilla->SetIdleSequences({H("Elsewhere")});
    m_room->quilla->RegularIdle();
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Front_Mogga"));
    m_room->quilla->CancelVo(true);
    EXPECT_EQ(Her()->GetLastSequenceHash(), H("Elsewhere"));
}

// The room's destructor empties its sequencer before the heroine goes.
TEST_F(OneScreenRoom, ClosingWithQueuedSpeechLeavesNothingDangling)
{
    m_room->quilla->PlayVo("QUTA0001", true);
    m_room->quilla->PlayVo("QUTA0002", false);
    // One 40 ms update leaves speech playing and queued when the room is reset. The test passes if
    // the reset returns.
    m_room->sequencer.Update(40);
    m_room.reset();
    SUCCEED();
}
} // namespace
