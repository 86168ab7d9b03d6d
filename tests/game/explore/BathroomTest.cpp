// The bathroom: a day visit (sink responses, objects, hints) and the first morning's
// routine (instructions, sink taps, reminder, the end of the morning).
#include "game/explore/Bathroom.h"
#include "RoomFixture.h"

namespace
{
using exploretest::H;
using game::Bathroom;
using roomtest::At;
using roomtest::Story;
using roomtest::u32;

const il::Vector2 SINK = At(placeholder::ROOM_SINK);
const il::Vector2 MIRROR(il::Fixed(64), il::Fixed(36));
const il::Vector2 NOTHING_IN_BATHROOM(il::Fixed(200), il::Fixed(60));

class BathroomTest : public roomtest::RoomFixture
{
protected:
    Bathroom* Enter(const Story& story)
    {
        Bathroom* room = Build<Bathroom>(story, true, "BG_Bathroom", false, true);
        Frame(0);
        Draw();
        return room;
    }

    static Story Day()
    {
        Story story;
        story.location = 0;
        return story;
    }

    static Story Morning()
    {
        Story story;
        story.location = 0;
        story.timeOfDay = 1;
        story.walkIn = -1;
        return story;
    }

    // Frames until the room's sequencer has run out.
    int Settle(int limit = 1500)
    {
        return RunUntil([this] { return m_room->sequencer.IsEmpty(); }, limit);
    }
};

// Sink taps outside the routine alternate brushing and combing and record the sink's
// click; objects and misses answer as the room says.
TEST_F(BathroomTest, DayVisit)
{
    Bathroom* room = Enter(Day());
    EXPECT_EQ(room->leftArrow, nullptr);
    ASSERT_NE(room->rightArrow, nullptr);
    EXPECT_EQ(room->clickables.size(), 10u);
    EXPECT_EQ(Her()->GetPosition().z, il::Fixed(19));
    standin::ClearDebugLines();
    for (const char* action : {"Brushes_Teeth", "Comb_Ears", "Brushes_Teeth"})
    {
        SCOPED_TRACE(action);
        EXPECT_TRUE(room->StylusDownR(SINK));
        EXPECT_TRUE(room->busy);
        bool seen = false;
        bool brushesShown = false;
        RunUntil(
            [&]
            {
                const bool now = HerSequence() == H(action);
                brushesShown = brushesShown || (now && room->GetBrushes()->IsVisible());
                seen = seen || now;
                return room->sequencer.IsEmpty();
            });
        EXPECT_TRUE(seen);
        EXPECT_FALSE(brushesShown);
        EXPECT_FALSE(room->busy);
        EXPECT_TRUE(room->GetBrushes()->IsVisible());
        EXPECT_EQ(HerSequence(), room->frontHold);
    }
    EXPECT_EQ(Save().GetData_ClickablesClicked(0), 1u << 21);
    EXPECT_TRUE(testsupport::LogContains("Clicked on Sink, with ID 21"));
    EXPECT_TRUE(WasStarted("SFX_QuillaBrushTeeth"));
    Draw();
    EXPECT_TRUE(room->StylusDownR(MIRROR));
    Settle();
    EXPECT_FALSE(room->StylusDownR(NOTHING_IN_BATHROOM));
    EXPECT_EQ(Playing(10), "h_KROM_DefaultClickSfx_6");
}

// A bone lies in the bathroom only while she carries none.
TEST_F(BathroomTest, BoneOnlyWithoutOne)
{
    EXPECT_NE(Enter(Day())->GetBone(), nullptr);
    Story story = Day();
    story.boneCarried = true;
    EXPECT_EQ(Enter(story)->GetBone(), nullptr);
}

// The routine: silence until she stands, her line, the instruction and the blinking
// sink; only sink taps count; brushing, the second instruction, combing, the closing
// narration; then time of day 3, the first morning done and badge 1.
TEST_F(BathroomTest, MorningRoutine)
{
    Bathroom* room = Enter(Morning());
    EXPECT_TRUE(room->busy);
    RunUntil([room] { return !room->walking; });
    EXPECT_TRUE(StartedOf({"QUQU0086", "QUNA0102"}).empty());
    RunUntil([] { return WasStarted("QUNA0102"); });
    EXPECT_EQ(StartedOf({"QUQU0086", "QUNA0102"}), (std::vector<std::string>{"QUQU0086", "QUNA0102"}));
    RunUntil([] { return Playing(1).empty(); });
    Frames(2);
    EXPECT_FALSE(room->busy);
    bool blinked = false;
    RunUntil([&] { return blinked = room->GetSinkAnim()->GetLastSequenceHash() == H("Sink_Highlight"); }, 40);
    EXPECT_TRUE(blinked);
    const size_t clipsBefore = Started().size();
    EXPECT_TRUE(room->StylusDownR(MIRROR));
    EXPECT_TRUE(room->StylusDownR(At(placeholder::ROOM_RIGHT_ARROW)));
    EXPECT_EQ(Save().GetData_CurrentRoom(), 0u);
    EXPECT_EQ(Started().size(), clipsBefore);
    EXPECT_TRUE(room->StylusDownR(SINK));
    bool brushed = false;
    RunUntil(
        [&]
        {
            brushed = brushed || HerSequence() == H("Brushes_Teeth");
            return WasStarted("QUNA0102b");
        });
    EXPECT_TRUE(brushed);
    EXPECT_STREQ(game::sLastInstructionalVO, "QUNA0102");
    RunUntil([room] { return !room->busy; });
    EXPECT_STREQ(game::sLastInstructionalVO, "QUNA0102b");
    EXPECT_TRUE(room->StylusDownR(SINK));
    Settle();
    EXPECT_TRUE(WasStarted("QUNA0103"));
    EXPECT_EQ(Save().GetData_TimeOfDay(), 3);
    EXPECT_TRUE(Save().GetData_FirstMorningDone());
    EXPECT_TRUE(Badge(1));
    EXPECT_EQ(Save().GetData_ClickablesClicked(0), 0u);
}

// While a tap is awaited the instruction comes again after 12 s of silence, never
// while a voice plays; the hint repeats the current instruction at once.
TEST_F(BathroomTest, MorningReminderAndHint)
{
    game::sLastInstructionalVO = "QUNA0102";
    Story story = Morning();
    story.walkIn = 0;
    Bathroom* room = Enter(story);
    RunUntil([room] { return !room->busy; });
    const int said = CountStarted("QUNA0102");
    for (int i = 0; i < 3; ++i)
        Frame(3600);
    EXPECT_EQ(CountStarted("QUNA0102"), said);
    Frame(1200);
    EXPECT_EQ(CountStarted("QUNA0102"), said + 1);
    Frames(60);
    for (int i = 0; i < 4; ++i)
    {
        Frame(5500);
        room->StylusDownR(MIRROR);
        Frame(5500);
    }
    EXPECT_EQ(CountStarted("QUNA0102"), said + 1);
    Frames(30);
    room->PressedHint();
    EXPECT_EQ(Playing(1), "QUNA0102");
}

// The day's hint cycle: a random first step, the bathtub blinking, then the bone
// line; a press during the blinking stops it and restores the bathtub's sequence.
TEST_F(BathroomTest, HintCycle)
{
    Bathroom* room = Enter(Day());
    Settle();
    srand(1);
    room->PressedHint();
    EXPECT_EQ(room->GetHintStep(), 1u);
    Frame();
    const std::string first = Playing(1);
    EXPECT_TRUE(first == "QUNA0104" || first == "QUNA0105") << first;
    Settle();
    const u32 bathtub = room->GetBathtub()->anim->GetLastSequenceHash();
    room->PressedHint();
    Frame();
    EXPECT_EQ(Playing(1), "QUNA0106");
    Frames(12);
    room->PressedHint();
    RunUntil([] { return !Playing(1).empty(); }, 10);
    EXPECT_EQ(Playing(1), "QUNA0107");
    Settle();
    EXPECT_EQ(room->GetBathtub()->anim->GetLastSequenceHash(), bathtub);
    EXPECT_EQ(room->GetHintStep(), 0u);
}

// A marker the room does not know is logged and plays nothing.
TEST_F(BathroomTest, UnknownMarker)
{
    Bathroom* room = Enter(Day());
    standin::ClearDebugLines();
    room->OnSoundFXCallback(12345);
    EXPECT_TRUE(testsupport::LogContains("Fatal error: Could not find VO with hash 12345"));
    EXPECT_EQ(Playing(10), "");
}
} // namespace
