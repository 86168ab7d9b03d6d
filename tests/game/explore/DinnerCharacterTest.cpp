#include "game/explore/DinnerCharacter.h"

#include "CharacterFixture.h"
#include "game/explore/CompositeSeqItem.h"
#include "game/explore/Conversation.h"
#include "game/shell/GameSceneManager.h"

namespace
{
using exploretest::H;
using game::DinnerCharacter;
using il::u32;

// Diners of the library "Diner_Idle": "Stand" with "Hotspot0" 0,0-40,20 and
// "Word_Bubble" with "Hotspot1" 100,0-140,20 (far from the diner).
class Diners : public exploretest::CharacterFixture
{
protected:
    void SaveLibraries(const testsupport::AnimFolder& folder) override
    {
        CharacterFixture::SaveLibraries(folder);
        formats::AnimSequence bubble = testsupport::TileSequence(H("Word_Bubble"), 1);
        bubble.rects = {{il::HashLiteral("Hotspot1"), {{100, 0, 140, 20}}}};
        folder.Save("Diner_Idle", testsupport::TileResource(
                                      {exploretest::WithHotspot(testsupport::TileSequence(H("Stand"), 2)), bubble}));
    }

    void DestroyCharacters() override { m_diners.clear(); }

    DinnerCharacter* Make()
    {
        m_diners.emplace_back(new DinnerCharacter(m_pool, &m_sequencer));
        DinnerCharacter* diner = m_diners.back().get();
        diner->Init("Diner_Idle", "Talker_LipFlap");
        diner->SetPosition(il::Vector2(0, 0));
        diner->AddConversation(true)->AddLine(diner, "QUTA0001");
        return diner;
    }

    std::vector<std::unique_ptr<DinnerCharacter>> m_diners;
};

// The bubble starts hidden on "Word_Bubble" and follows the diner's place and depth.
TEST_F(Diners, BubbleFollowsTheDiner)
{
    DinnerCharacter* diner = Make();
    il::TileAnimation* bubble = diner->GetWordBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_EQ(bubble->GetLastSequenceHash(), H("Word_Bubble"));
    EXPECT_TRUE(m_engine.HasAnimation(bubble));
    diner->SetPosition(il::Vector2(il::Fixed(50), il::Fixed(60)));
    diner->SetDepth(il::Fixed(7));
    EXPECT_EQ(bubble->GetPosition(), il::Vector3(il::Fixed(50), il::Fixed(60), il::Fixed(7)));
    EXPECT_EQ(diner->GetIdleAnim()->GetPosition(), bubble->GetPosition());
}

// Showing or hiding all acts on every diner, whichever is asked.
TEST_F(Diners, AllBubblesShowAndHideTogether)
{
    DinnerCharacter* a = Make();
    DinnerCharacter* b = Make();
    a->ShowAllWordBubbles();
    EXPECT_TRUE(a->GetWordBubble()->IsVisible() && b->GetWordBubble()->IsVisible());
    b->HideAllWordBubbles();
    EXPECT_FALSE(a->GetWordBubble()->IsVisible() || b->GetWordBubble()->IsVisible());
    a->ShowWordBubble();
    EXPECT_TRUE(a->GetWordBubble()->IsVisible());
    EXPECT_FALSE(b->GetWordBubble()->IsVisible());
}

// A tap on the visible bubble or the diner counts; speech queued before it goes; a
// conversation starts (hiding every bubble) only when nothing else was queued.
TEST_F(Diners, TapsCountAndStartAConversationWhenTheQueueIsFree)
{
    enum Queued
    {
        eNothing,
        eSpeech,
        eOther
    };
    const struct
    {
        const char* what;
        bool bubbleVisible;
        int x, y;
        Queued queued;
        bool taken, counted;
    } rows[] = {
        {"visible bubble", true, 120, 10, eNothing, true, true},
        {"hidden bubble", false, 120, 10, eNothing, false, false},
        {"diner's edge", false, 40, 20, eNothing, true, true},
        {"beside both", true, 41, 0, eNothing, false, false},
        {"over speech", true, 10, 10, eSpeech, true, true},
        {"over another step", true, 10, 10, eOther, false, true},
    };
    DinnerCharacter* diner = Make();
    DinnerCharacter* other = Make();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_sequencer.Empty();
        diner->ShowAllWordBubbles();
        diner->GetWordBubble()->SetVisible(row.bubbleVisible);
        if (row.queued != eNothing)
            m_sequencer.AppendItem(new game::CompositeSeqItem(row.queued == eSpeech ? 1 : 0));
        const u32 clicks = game::GameSaveGame::s_pSaveGame->GetData_FamilyClicks();
        EXPECT_EQ(diner->HandleClick(il::Vector2(il::Fixed(row.x), il::Fixed(row.y))), row.taken);
        EXPECT_EQ(game::GameSaveGame::s_pSaveGame->GetData_FamilyClicks(), clicks + (row.counted ? 1 : 0));
        EXPECT_EQ(m_sequencer.HasSeqID(game::ExplorationCharacter::END_ID), row.taken ? 1u : 0u);
        // Counted: the queued speech is gone, whether a conversation started or not.
        if (row.counted && !row.taken)
        {
            EXPECT_EQ(m_sequencer.HasSeqID(1), 0u);
        }
        EXPECT_EQ(other->GetWordBubble()->IsVisible(), !row.taken);
    }
}

// Diners and talking family members share one counter: its 30th tap earns the
// achievement, the 29th not.
TEST_F(Diners, ThirtiethFamilyTapEarnsTheAchievement)
{
    game::GameSceneManager::Create();
    DinnerCharacter* diner = Make();
    game::GameSaveGame& save = *game::GameSaveGame::s_pSaveGame;
    save.SetData_FamilyClicks(28);
    for (const bool awarded : {false, true})
    {
        m_sequencer.Empty();
        EXPECT_TRUE(diner->HandleClick(il::Vector2(10, 10)));
        EXPECT_EQ(save.GetData_AchievementAwarded(11), awarded);
    }
    EXPECT_EQ(save.GetData_FamilyClicks(), 30u);
    m_sequencer.Empty();
    game::GameSceneManager::Destroy();
}

// A diner deleted while the kitchen's sequencer lives on takes its bubble, its queued
// lines and the bubble call queued against it; the other diner's call still runs.
TEST_F(Diners, DeletedDinerLeavesNothingBehind)
{
    DinnerCharacter* a = Make();
    DinnerCharacter* b = Make();
    il::TileAnimation* bubble = a->GetWordBubble();
    EXPECT_TRUE(a->HandleClick(il::Vector2(10, 10)));
    m_sequencer.AppendItem(a->NewShowAllWordBubblesItem());
    Frame();
    m_diners.erase(m_diners.begin());
    EXPECT_EQ(DinnerCharacter::ms_WordBubbles.count(a), 0u);
    EXPECT_FALSE(m_engine.HasAnimation(bubble));
    EXPECT_TRUE(m_sequencer.IsEmpty());
    m_sequencer.AppendItem(b->NewShowAllWordBubblesItem());
    RunOut();
    EXPECT_TRUE(b->GetWordBubble()->IsVisible());
    EXPECT_EQ(DinnerCharacter::ms_WordBubbles.size(), 1u);
}
} // namespace
