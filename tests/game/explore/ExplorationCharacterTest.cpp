#include "game/explore/ExplorationCharacter.h"

#include "CharacterFixture.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/explore/Conversation.h"
#include "game/shell/GameSceneManager.h"

#include <cstdlib>

namespace
{
using exploretest::H;
using game::ExplorationCharacter;
using il::u32;

class Talker : public exploretest::CharacterFixture
{
protected:
    void SetUp() override
    {
        CharacterFixture::SetUp();
        m_talker = Make();
    }

    void DestroyCharacters() override
    {
        delete m_talker;
        delete m_other;
    }

    ExplorationCharacter* Make()
    {
        ExplorationCharacter* character = new ExplorationCharacter(m_pool, &m_sequencer);
        character->Init("Talker_Idle", "Talker_LipFlap");
        character->SetIdleSequences({H("Stand"), H("Fidget")});
        character->AddSequenceList("QUTA0001", {H("Talk1"), H("Talk2")});
        character->RegularIdle();
        return character;
    }

    il::TileAnimation* Idle() { return m_talker->GetIdleAnim(); }
    il::TileAnimation* LipFlap() { return m_talker->GetLipFlapAnim(); }
    bool Talking() { return LipFlap()->IsVisible() && !Idle()->IsVisible(); }

    ExplorationCharacter* m_talker = nullptr;
    ExplorationCharacter* m_other = nullptr;
};

// The clip plays in the dialogue category with the lip-flap shown, the gestures
// follow the clock (166 ms each), and once the 500 ms clip is over the queued restore
// shows the idle again on its first entry.
TEST_F(Talker, PlayVoSpeaksWithGesturesThenRestoresTheIdle)
{
    Idle()->Play(H("Fidget"), 0);
    m_talker->PlayVo("QUTA0001", true);
    EXPECT_EQ(m_sequencer.HasSeqID(1), 1u);
    EXPECT_EQ(m_sequencer.HasSeqID(2), 1u);
    EXPECT_FALSE(Talking()); // nothing before the sequencer reaches it
    Frame();
    EXPECT_TRUE(Talking());
    EXPECT_TRUE(DialoguePlays());
    EXPECT_EQ(LipFlap()->GetLastSequenceHash(), H("Talk1"));
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(LipFlap()->GetLastSequenceHash(), H("Talk2")); // 240 ms
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_TRUE(Talking()); // 560 ms: the gestures ended, the clip's end not yet seen
    RunOut();
    EXPECT_FALSE(DialoguePlays());
    EXPECT_TRUE(Idle()->IsVisible());
    EXPECT_FALSE(LipFlap()->IsVisible());
    EXPECT_EQ(Idle()->GetLastSequenceHash(), H("Stand"));
}

// A clip without gestures: a new empty entry, no gesture play (the lip-flap stays on
// what it shows), and the speech still lasts as long as the clip.
TEST_F(Talker, ClipMissingFromTheTableSpeaksWithoutGestures)
{
    LipFlap()->Play(H("Still"), 0);
    m_talker->PlayVo("QUTA0002", false);
    ASSERT_EQ(m_talker->GetLipSynchData().count("QUTA0002"), 1u);
    EXPECT_TRUE(m_talker->GetLipSynchData().at("QUTA0002").empty());
    EXPECT_EQ(m_sequencer.HasSeqID(2), 2u);
    Frame();
    EXPECT_TRUE(Talking());
    EXPECT_TRUE(DialoguePlays());
    EXPECT_EQ(LipFlap()->GetLastSequenceHash(), H("Still"));
    const int frames = RunOut();
    EXPECT_GE(frames * 40, 300 - 40);
    EXPECT_LE(frames * 40, 300 + 3 * 40);
    EXPECT_TRUE(Idle()->IsVisible());
}

// Speech (id 1) always goes; queued restores (id 2) only with true; the idle is the
// first regular entry at once, except for hints on a busy character.
TEST_F(Talker, CancelsRemoveByIdAndRestoreTheIdle)
{
    const struct
    {
        const char* call;
        bool busy;
        u32 restoresLeft;
        bool idleRestored;
    } rows[] = {
        {"CancelVo(false)", false, 2, true},         {"CancelVo(true)", false, 0, true},
        {"CancelVoForHints(false)", false, 2, true}, {"CancelVoForHints(false)", true, 2, false},
        {"CancelVoForHints(true)", true, 0, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.call) + (row.busy ? " busy" : ""));
        m_talker->busy = row.busy;
        m_talker->UseConvoIdle();
        m_talker->PlayVo("QUTA0001", true);
        m_talker->PlayVo("QUTA0002", true);
        Frame();
        Idle()->Play(H("Wave"), 0);
        const std::string call = row.call;
        const bool all = call.find("true") != std::string::npos;
        if (call.rfind("CancelVoForHints", 0) == 0)
            m_talker->CancelVoForHints(all);
        else
            m_talker->CancelVo(all);
        EXPECT_EQ(m_sequencer.HasSeqID(1), 0u);
        EXPECT_EQ(m_sequencer.HasSeqID(2), row.restoresLeft);
        EXPECT_FALSE(m_talker->IsInConversation());
        EXPECT_FALSE(DialoguePlays());
        EXPECT_EQ(Idle()->GetLastSequenceHash(), row.idleRestored ? H("Stand") : H("Wave"));
        m_sequencer.Empty();
    }
}

// The regular list cycles as each sequence ends; busy stops it; in a conversation the
// overriding list wins over the default one, and with both empty nothing moves.
TEST_F(Talker, IdleCyclesThroughTheActiveList)
{
    auto played = [this](int frames)
    {
        std::vector<u32> seen;
        for (int i = 0; i < frames; ++i)
        {
            Frame(100);
            m_talker->Update(100);
            if (seen.empty() || seen.back() != Idle()->GetLastSequenceHash())
                seen.push_back(Idle()->GetLastSequenceHash());
        }
        return seen;
    };
    EXPECT_EQ(played(8), (std::vector<u32>{H("Stand"), H("Fidget"), H("Stand"), H("Fidget"), H("Stand")}));
    m_talker->UseConvoIdle();
    m_talker->SetDefaultConvoIdleSequences({H("Wave")});
    m_talker->SetOverridingConvoIdleSequences({H("Fidget"), H("Stand")});
    m_talker->Idle();
    EXPECT_EQ(played(8), (std::vector<u32>{H("Fidget"), H("Stand"), H("Fidget"), H("Stand"), H("Fidget")}));
    m_talker->ClearOverridingConvoIdleSequences();
    m_talker->Idle();
    EXPECT_EQ(played(3), (std::vector<u32>{H("Wave")}));
    m_talker->SetDefaultConvoIdleSequences({});
    m_talker->busy = true;
    m_talker->RegularIdle();
    m_talker->UseConvoIdle();
    EXPECT_EQ(played(8), (std::vector<u32>{H("Stand")}));
}

// Taps count on the edges of "Hotspot0", cut off id-1 speech and start a drawn
// conversation; a character without conversations plays nothing.
TEST_F(Talker, TapOnTheHotspotCountsAndPlaysADrawnConversation)
{
    m_talker->SetPosition(il::Vector2(0, 0));
    EXPECT_FALSE(m_talker->HandleClick(il::Vector2(41, 20)));
    m_talker->PlayVo("QUTA0002", true);
    EXPECT_TRUE(m_talker->HandleClick(il::Vector2(40, 20)));
    EXPECT_TRUE(m_sequencer.IsEmpty() || m_sequencer.HasSeqID(1) == 0u);
    EXPECT_EQ(game::GameSaveGame::s_pSaveGame->GetData_FamilyClicks(), 1u);

    m_talker->AddConversation(true)->AddLine(m_talker, "QUTA0001");
    m_talker->AddConversation(false)->AddLine(m_talker, "QUTA0002");
    srand(5);
    const u32 drawn = static_cast<u32>(rand()) % 2;
    srand(5);
    EXPECT_TRUE(m_talker->HandleClick(il::Vector2(0, 0)));
    EXPECT_EQ(game::GameSaveGame::s_pSaveGame->GetData_FamilyClicks(), 2u);
    EXPECT_EQ(m_sequencer.HasSeqID(3), 1u);
    EXPECT_EQ(m_sequencer.HasSeqID(1) != 0, drawn == 0);
}

// The 30th counted tap (of all talking characters, kept in the save record) earns
// achievement 11; the 29th does not.
TEST_F(Talker, ThirtiethTapEarnsTheAchievement)
{
    game::GameSceneManager::Create();
    game::GameSaveGame& save = *game::GameSaveGame::s_pSaveGame;
    save.SetData_FamilyClicks(28);
    const struct
    {
        u32 count;
        bool awarded;
    } rows[] = {{29, false}, {30, true}, {31, true}};
    for (const auto& row : rows)
    {
        EXPECT_TRUE(m_talker->HandleClick(il::Vector2(10, 10)));
        EXPECT_EQ(save.GetData_FamilyClicks(), row.count);
        EXPECT_EQ(save.GetData_AchievementAwarded(11), row.awarded) << row.count;
    }
    game::GameSceneManager::Destroy();
}

// Deleting a character whose speech and restores wait on a sequencer that lives on
// removes them; the sequencer then runs on without touching it.
TEST_F(Talker, DestroyedCharacterLeavesNothingQueued)
{
    m_other = Make();
    m_other->PlayVo("QUTA0002", true);
    m_talker->PlayVo("QUTA0001", true);
    m_talker->PlaySeqFromIdle("Wave", false);
    m_other->PlayVo("QUTA0002", false);
    Frame();
    delete m_other;
    m_other = nullptr;
    EXPECT_EQ(m_sequencer.HasSeqID(1), 1u);
    EXPECT_EQ(m_sequencer.HasSeqID(2), 3u);
    RunOut();
    EXPECT_TRUE(m_sequencer.IsEmpty());
}

// The rooms' loop switch on a character's animation goes through the flow core's
// call items with a stored bool.
TEST_F(Talker, LoopSwitchIsQueuedAsACallWithAStoredValue)
{
    Idle()->SetLoop(true);
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::TileAnimation, bool, &il::TileAnimation::SetLoop>, Idle(), false));
    Frame();
    EXPECT_FALSE(Idle()->IsLooping());
}

class Talk : public Talker
{
protected:
    void SetUp() override
    {
        Talker::SetUp();
        m_other = Make();
        m_talker->SetEnterConversationSequence({H("Wave")});
        m_talker->SetExitConversationSequence({H("Wave")});
        m_talker->SetDefaultConvoIdleSequences({H("Fidget")});
        m_other->SetDefaultConvoIdleSequences({H("Wave")});
    }

    game::Conversation* Build(bool speech)
    {
        return m_talker->AddConversation(speech)
            ->AddLine(m_talker, "QUTA0001")
            ->AddLine(m_other, "QUTA0002")
            ->AddLine(m_talker, "QUTA0002");
    }
};

// Start, enter, three lines with their restores, exit with the flag's id; the final
// restore with id 3; a second play queues a second full exchange.
TEST_F(Talk, PlayQueuesTheWholeExchangeWithItsIds)
{
    const struct
    {
        bool speech;
        u32 id1, id2;
    } rows[] = {{true, 2 + 3 + 1, 3}, {false, 0, 2 + 3 + 1 + 3}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.speech);
        game::Conversation* conversation = Build(row.speech);
        conversation->Play();
        EXPECT_EQ(m_sequencer.HasSeqID(1), row.id1);
        EXPECT_EQ(m_sequencer.HasSeqID(2), row.id2);
        EXPECT_EQ(m_sequencer.HasSeqID(3), 1u);
        conversation->Play();
        EXPECT_EQ(m_sequencer.HasSeqID(3), 2u);
        m_sequencer.Empty();
    }
}

// While the exchange runs both are in conversation; at the end both are back in
// their regular idle, the excepted one left as it was.
TEST_F(Talk, ParticipantsEnterAndLeaveTheirConversationIdles)
{
    Build(true)->EndConversationExcept(m_other)->Play();
    EXPECT_EQ(m_sequencer.HasSeqID(2), 3u);
    Frame();
    // The start queued an idle restore for the other participant, none for the owner.
    EXPECT_EQ(m_sequencer.HasSeqID(2), 4u);
    EXPECT_TRUE(m_talker->IsInConversation());
    EXPECT_TRUE(m_other->IsInConversation());
    RunOut();
    EXPECT_FALSE(m_talker->IsInConversation());
    EXPECT_TRUE(m_other->IsInConversation());
    EXPECT_EQ(m_talker->GetIdleAnim()->GetLastSequenceHash(), H("Stand"));
    EXPECT_EQ(m_other->GetIdleAnim()->GetLastSequenceHash(), H("Wave"));
}

TEST_F(Talk, StartExceptionStaysInTheRegularIdle)
{
    Build(true)->StartConversationExcept(m_other)->Play();
    Frame();
    EXPECT_TRUE(m_talker->IsInConversation());
    EXPECT_FALSE(m_other->IsInConversation());
    RunOut();
    EXPECT_FALSE(m_other->IsInConversation());
}

// Cutting the speech off leaves the id-3 restore: both end in their regular idles.
TEST_F(Talk, CancelledExchangeStillRestoresTheParticipants)
{
    Build(true)->Play();
    Frame();
    Frame();
    m_sequencer.TerminateItemID(1, true);
    EXPECT_EQ(m_sequencer.HasSeqID(3), 1u);
    RunOut();
    EXPECT_FALSE(m_talker->IsInConversation());
    EXPECT_FALSE(m_other->IsInConversation());
    EXPECT_EQ(m_talker->GetIdleAnim()->GetLastSequenceHash(), H("Stand"));
    EXPECT_EQ(m_other->GetIdleAnim()->GetLastSequenceHash(), H("Stand"));
}

// An idle change keeps its own list: it still applies after the conversation that
// queued it is gone with its owner.
TEST_F(Talk, IdleChangeHoldsItsOwnList)
{
    game::Conversation* conversation =
        m_talker->AddConversation(false)->AddLine(m_talker, "QUTA0002")->ChangeIdle(m_other, {H("Fidget")});
    conversation->Play();
    delete m_talker;
    m_talker = nullptr;
    EXPECT_EQ(m_sequencer.HasSeqID(2), 1u); // only the idle change is left
    RunOut();
    m_other->UseConvoIdle();
    m_other->Idle();
    EXPECT_EQ(m_other->GetIdleAnim()->GetLastSequenceHash(), H("Fidget"));
}
} // namespace
