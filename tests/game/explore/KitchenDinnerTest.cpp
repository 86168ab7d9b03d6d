// The kitchen's dinner: the diners and their start, taps on them and what a talk ends
// in, the hidden arrows, the table sound, closing mid-conversation, and every table
// conversation with its speakers and gestures.
#include "KitchenFixture.h"
#include "game/explore/Conversation.h"

namespace
{
using exploretest::H;
using game::DinnerCharacter;
using game::Kitchen;
using kitchentest::Story;
using kitchentest::u32;
using roomtest::At;

const std::vector<std::string> OPENING = {"QUMO0020", "QUMO0021", "QUDA0023"};

class KitchenDinner : public kitchentest::KitchenFixture
{
protected:
    // The lines started since the given count of starts (the room's blink sound aside).
    static std::vector<std::string> StartedSince(size_t before)
    {
        const std::vector<std::string> names = Started();
        std::vector<std::string> lines;
        for (size_t i = before; i < names.size(); ++i)
            if (names[i].compare(0, 2, "QU") == 0)
                lines.push_back(names[i]);
        return lines;
    }
};

// Five diners in their regular idles, bubbles hidden, the table sound looping; one of
// the three opening lines, then the bubbles.
TEST_F(KitchenDinner, Start)
{
    Story story;
    story.timeOfDay = 9;
    Kitchen* kitchen = Visit(story);
    const char* const firstIdles[] = {"Dinner_Table_Idle_1", "Dinner_Table_Idle_1", "Dinner_Table_Idle_1",
                                      "Dinner_Table_Idle_1", "Quilla_Table_Idle"};
    const std::vector<DinnerCharacter*> diners = Diners(*kitchen);
    for (size_t i = 0; i < diners.size(); ++i)
        EXPECT_EQ(diners[i]->GetIdleAnim()->GetLastSequenceHash(), H(firstIdles[i])) << i;
    EXPECT_TRUE(BubblesHidden(*kitchen));
    EXPECT_EQ(Playing(10), "SFX_DinnerTable.wav");
    EXPECT_FALSE(kitchen->walking);
    RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 300);
    EXPECT_EQ(StartedOf(OPENING).size(), 1u);
    EXPECT_TRUE(BubblesShown(*kitchen));
    EXPECT_EQ(Playing(10), "SFX_DinnerTable.wav");
}

// A talk with Mum, Dad or Bram (on the diner or the bubble) sets its bit, ends with the
// closing lines and sends her on to the living room; the bit that completes the three
// earns the badge.
TEST_F(KitchenDinner, TalkEndsTheDinner)
{
    const struct
    {
        int diner;
        bool onBubble;
        il::u8 before;
        il::u8 after;
        bool badge;
    } rows[] = {
        {0, false, 0, 1, false},
        {1, true, 5, 7, true},
        {2, false, 3, 7, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.diner);
        for (auto& badge : m_badges)
            badge.awarded = 0;
        Save().SetData_KitchenClicks(row.before);
        Kitchen* kitchen = Dinner();
        const size_t before = Started().size();
        const placeholder::ScreenPoint point =
            row.onBubble ? placeholder::KITCHEN_BUBBLES[row.diner] : placeholder::KITCHEN_DINERS[row.diner];
        EXPECT_TRUE(Tap(At(point)));
        EXPECT_TRUE(BubblesHidden(*kitchen));
        EXPECT_TRUE(kitchen->dinnerTalked);
        EXPECT_EQ(Save().GetData_KitchenClicks(), row.after);
        EXPECT_EQ(Badge(12), row.badge);
        RunUntil([this] { return Ended(); }, 900, 100);
        const std::vector<std::string> said = StartedSince(before);
        ASSERT_GE(said.size(), 3u);
        EXPECT_EQ(said[said.size() - 2], "QUDA0001");
        EXPECT_EQ(said.back(), "QUQU0029");
        EXPECT_EQ(Save().GetData_CurrentRoom(), 3u);
        EXPECT_EQ(Save().GetData_PendingWalkIn(), 0);
        EXPECT_EQ(PendingScene(), 20u);
        kitchen->Leave();
        EXPECT_EQ(Save().GetData_TimeOfDay(), 11u);
    }
}

// The baby says one of his lines, the bubbles come back and the dinner goes on.
TEST_F(KitchenDinner, BabyLineBringsBubblesBack)
{
    Kitchen* kitchen = Dinner();
    const size_t before = Started().size();
    EXPECT_TRUE(Tap(At(placeholder::KITCHEN_DINERS[3])));
    EXPECT_TRUE(BubblesHidden(*kitchen));
    RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 300);
    const std::vector<std::string> said = StartedSince(before);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].compare(0, 4, "QURU"), 0) << said[0];
    EXPECT_TRUE(BubblesShown(*kitchen));
    EXPECT_FALSE(kitchen->dinnerTalked);
    EXPECT_EQ(Save().GetData_KitchenClicks(), 0u);
    EXPECT_FALSE(Ended());
}

// A tap during the opening line cuts it (refused, the click sounds) and the bubbles
// follow; a tap during a conversation does not interrupt it.
TEST_F(KitchenDinner, TapsDuringSpeech)
{
    Story story;
    story.timeOfDay = 10;
    Kitchen* kitchen = Visit(story);
    RunUntil([] { return !Playing(1).empty(); }, 60);
    ASSERT_FALSE(Playing(1).empty());
    EXPECT_FALSE(Tap(At(placeholder::KITCHEN_DINERS[0])));
    EXPECT_EQ(Started().back(), "h_KROM_DefaultClickSfx_6");
    Frame();
    EXPECT_EQ(Playing(1), "");
    RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 30);
    EXPECT_TRUE(BubblesShown(*kitchen));
    EXPECT_FALSE(kitchen->dinnerTalked);

    EXPECT_TRUE(Tap(At(placeholder::KITCHEN_DINERS[0])));
    Frames(5);
    EXPECT_FALSE(Tap(At(placeholder::KITCHEN_DINERS[1])));
    EXPECT_FALSE(Tap(At(placeholder::KITCHEN_DINERS[3])));
    EXPECT_EQ(Save().GetData_KitchenClicks(), 1u);
    RunUntil([this] { return Ended(); }, 900, 100);
    EXPECT_TRUE(Ended());
}

// Without the resident table sound the dinner runs silent after one log line; closing
// mid-conversation touches nothing freed and stops the table sound.
TEST_F(KitchenDinner, SilentDinnerAndClosingMidConversation)
{
    Sounds().UnloadResidentSFX();
    standin::ClearDebugLines();
    Kitchen* kitchen = Dinner();
    EXPECT_EQ(kitchen->dinnerSound, nullptr);
    EXPECT_TRUE(testsupport::LogContains("SFX_DinnerTable"));
    EXPECT_TRUE(Tap(At(placeholder::KITCHEN_DINERS[1])));
    Frames(3);
    Close();
    Sounds().LoadResidentSFX();

    kitchen = Dinner();
    EXPECT_TRUE(Tap(At(placeholder::KITCHEN_DINERS[2])));
    Frames(5);
    ASSERT_EQ(Playing(10), "SFX_DinnerTable.wav");
    Close();
    EXPECT_EQ(Playing(10), "");
    EXPECT_EQ(Playing(1), "");
}

// Each table conversation says its lines in order; every clip said at dinner is in
// its speaker's gesture table, and every gesture is a sequence of its talking library.
TEST_F(KitchenDinner, ConversationsSpeakersAndGestures)
{
    const struct
    {
        int holder; // 0 Mum, 1 Dad, 2 Bram, 3 the baby
        std::vector<std::string> lines;
    } rows[] = {
        {0, {"QUQU0030", "QUMO0005", "QUQU0031"}},
        {0, {"QUMO0006", "QUQU0032", "QUMO0007"}},
        {0, {"QUQU0033", "QUMO0008", "QUQU0034", "QUDA0002", "QUMO0009"}},
        {0, {"QUMO0010", "QUQU0035", "QUBR0001", "QUMO0011"}},
        {0, {"QUQU0036", "QUMO0012", "QUQU0037"}},
        {1, {"QUDA0003", "QUQU0038", "QUDA0004"}},
        {1, {"QUQU0039", "QUDA0005", "QUQU0040", "QUBR0002", "QUDA0006"}},
        {1, {"QUDA0007", "QUQU0041", "QUDA0008", "QUMO0013"}},
        {1, {"QUQU0042", "QUDA0009", "QUQU0043"}},
        {1, {"QUDA0010", "QUQU0044", "QUDA0011"}},
        {2, {"QUBR0003", "QUQU0045", "QUBR0004", "QUDA0012", "QUBR0005"}},
        {2, {"QUQU0046", "QUBR0006", "QUQU0047"}},
        {2, {"QUBR0007", "QUQU0048", "QUBR0008", "QUMO0014", "QUDA0013"}},
        {2, {"QUQU0049", "QUBR0009", "QUQU0050"}},
        {2, {"QUBR0010", "QUQU0051", "QUBR0011"}},
    };
    Kitchen* kitchen = Dinner();
    const std::vector<DinnerCharacter*> diners = Diners(*kitchen);
    const size_t counts[] = {5, 5, 5, 8, 0};
    for (size_t d = 0; d < diners.size(); ++d)
        EXPECT_EQ(diners[d]->GetConversationCount(), counts[d]) << d;
    std::vector<size_t> next(4, 0);
    std::vector<std::string> said = OPENING;
    said.insert(said.end(), {"QUDA0001", "QUQU0029"});
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.lines.front());
        const size_t before = Started().size();
        diners[static_cast<size_t>(row.holder)]->GetConversation(next[static_cast<size_t>(row.holder)]++)->Play();
        RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 900, 100);
        EXPECT_EQ(StartedSince(before), row.lines);
        said.insert(said.end(), row.lines.begin(), row.lines.end());
    }
    for (size_t i = 0; i < 8; ++i)
        said.push_back("QURU000" + std::to_string(i + 1));
    const struct
    {
        const char* prefix;
        DinnerCharacter* speaker;
    } speakers[] = {
        {"QUMO", diners[0]}, {"QUDA", diners[1]}, {"QUBR", diners[2]}, {"QURU", diners[3]}, {"QUQU", diners[4]}};
    for (const std::string& clip : said)
    {
        for (const auto& speaker : speakers)
        {
            if (clip.compare(0, 4, speaker.prefix) != 0)
                continue;
            const game::LipSynchData& table = speaker.speaker->GetLipSynchData();
            const auto entry = table.find(clip);
            ASSERT_NE(entry, table.end()) << clip;
            EXPECT_FALSE(entry->second.empty()) << clip;
            for (u32 gesture : entry->second)
                EXPECT_TRUE(speaker.speaker->GetLipFlapAnim()->HasSequence(gesture)) << clip;
        }
    }
}

// At the table too each diner's gestures last as long as each line it says (all of its
// table but Bram's "QUBR0006_alt", which no conversation says).
TEST_F(KitchenDinner, EachLineIsGesturedAsLongAsItIsSaid)
{
    Story story;
    story.timeOfDay = 9;
    Kitchen* kitchen = Visit(story);
    for (DinnerCharacter* diner : Diners(*kitchen))
    {
        EXPECT_FALSE(diner->GetLipSynchData().empty());
        for (const std::string& fault :
             exploretest::LinesGesturedShort(diner->GetLipFlapAnim(), diner->GetLipSynchData(), {"QUBR0006_alt"}))
            ADD_FAILURE() << fault;
    }
}
} // namespace
