// The bedroom: the day start (counter, achievement, daily resets, backyard draw), the
// first morning of a save, a free morning's objects, the cat mat, the hint rotation,
// the first entry of a power-on, the cat comment and the ambience timing.
#include "game/explore/Bedroom.h"
#include "DayCycleFixture.h"
#include "game/activities/a2/A2Quilla.h"

#include <set>

namespace
{
using daycycletest::DayCycleFixture;
using game::Bedroom;
using roomtest::Story;
using roomtest::u32;

class BedroomTest : public DayCycleFixture
{
protected:
    void SetUp() override
    {
        DayCycleFixture::SetUp();
        Bedroom::s_FirstEntryThisPowerOn = true;
    }

    static Story At(u32 timeOfDay)
    {
        Story story;
        story.location = 1;
        story.timeOfDay = timeOfDay;
        return story;
    }

    // The bedroom as the scene manager builds it for the step: the wake-up room on a
    // save's first morning, else the bedroom; entered, one frame run and drawn.
    Bedroom* Enter(const Story& story, bool morningDone = true)
    {
        Save().SetData_FirstMorningDone(morningDone);
        MarkAudio();
        Bedroom* room = Build<Bedroom>(story, true, morningDone ? "BG_Bedroom" : "BG_MorningNIS", true, morningDone);
        Frame(0);
        Draw();
        return room;
    }

    il::Vector2 Empty() const { return il::Vector2(il::Fixed(200), il::Fixed(40)); }
};

// The day start on a new save's first morning: the counters and daily bytes, the
// day's gift items and backyard word; then only the flashing left arrow and her
// reminder, and step 1.
TEST_F(BedroomTest, FirstMorningOfASaveShowsOnlyTheArrowAndTheReminder)
{
    Save().SetData_KitchenEntryToday(true);
    Save().SetData_PianoToday(1);
    Bedroom* room = Enter(At(2), false);
    EXPECT_EQ(Save().GetData_TimeOfDay(), 1);
    EXPECT_EQ(Save().GetData_Days(), 1u);
    EXPECT_FALSE(Save().GetData_KitchenEntryToday());
    EXPECT_EQ(Save().GetData_PianoToday(), 0);
    EXPECT_GE(Save().GetData_GiftBoxItem(0), 9u);
    EXPECT_EQ(std::set<u32>({3, 5, 6, 7}).count(Save().GetData_BackyardItems()), 1u);
    EXPECT_TRUE(room->flashLeft);
    for (void* object : {static_cast<void*>(room->mirror), static_cast<void*>(room->bed),
                         static_cast<void*>(room->bone), static_cast<void*>(room->ambience),
                         static_cast<void*>(room->catMat), static_cast<void*>(room->dressedQuilla)})
        EXPECT_EQ(object, nullptr);
    RunUntil([this] { return Heard("QUNA0100b"); });
    EXPECT_EQ(HeardOf({"QUQU0085b", "QUNA0100b"}), std::vector<std::string>({"QUQU0085b", "QUNA0100b"}));
    RunUntil([room] { return room->sequencer.IsEmpty(); });

    // A tap on nothing replays the reminder once; taps meanwhile are ignored.
    MarkAudio();
    EXPECT_FALSE(room->StylusDownR(Empty()));
    EXPECT_FALSE(room->StylusDownR(Empty()));
    RunUntil([room] { return !room->m_bHintActive; });
    EXPECT_EQ(HeardOf({"QUQU0085b", "QUNA0100c"}), std::vector<std::string>({"QUQU0085b", "QUNA0100c"}));
    // The hint button gives the same reminder and flashes the arrow; the rotation stays.
    room->FlashLeftArrow(false);
    MarkAudio();
    room->PressedHint();
    EXPECT_TRUE(room->flashLeft);
    RunUntil([room] { return !room->m_bHintActive; });
    EXPECT_EQ(HeardOf({"QUQU0085b", "QUNA0100c"}), std::vector<std::string>({"QUQU0085b", "QUNA0100c"}));
    EXPECT_EQ(room->hintCounter, 0u);
}

// A free morning builds the objects (five of them listed for the highlight, after the
// arrows), the ambience, a bone unless she carries one and the dressed heroine once
// a photo was taken; the day counter's achievement comes on day 20 only.
TEST_F(BedroomTest, FreeMorningBuildsTheRoom)
{
    const struct
    {
        u32 daysBefore;
        bool boneCarried;
        bool noPhotoYet;
        bool achievement;
    } rows[] = {{0, false, true, false}, {19, true, false, true}, {20, false, false, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.daysBefore);
        Save().SetData_Days(row.daysBefore);
        Save().SetData_AchievementAwarded(10, false);
        Save().SetData_NoPhotoYet(row.noPhotoYet);
        Story story = At(2);
        story.boneCarried = row.boneCarried;
        Bedroom* room = Enter(story);
        EXPECT_EQ(Save().GetData_TimeOfDay(), 3);
        EXPECT_EQ(Save().GetData_Days(), row.daysBefore + 1);
        EXPECT_EQ(Save().GetData_AchievementAwarded(10), row.achievement);
        EXPECT_EQ(room->clickables, std::vector<game::Clickable*>({room->leftArrow, room->rightArrow, room->toyChest,
                                                                   room->window, room->poster, room->rug, room->doll}));
        EXPECT_TRUE(room->mirror != nullptr && room->bed != nullptr && room->ambience != nullptr);
        EXPECT_EQ(room->bone != nullptr, !row.boneCarried);
        if (room->bone != nullptr)
        {
            EXPECT_EQ(std::set<std::string>({"Bone1", "Bone2", "Bone3"}).count(room->bone->GetName()), 1u);
        }
        EXPECT_EQ(room->dressedQuilla != nullptr, !row.noPhotoYet);
    }
}

// The backyard word is always one the draw can give, and every one of them comes.
TEST_F(BedroomTest, BackyardWordIsOneTheDrawGives)
{
    std::set<u32> seen;
    for (int day = 0; day < 200; ++day)
    {
        Bedroom::SetupBackyard();
        seen.insert(Save().GetData_BackyardItems());
    }
    EXPECT_EQ(seen, std::set<u32>({3, 5, 6, 7}));
}

// The cat mat lies there while the cat is carried or is the room's member; a touch on
// it while carrying the cat puts the cat down. She comments once on a carried cat.
TEST_F(BedroomTest, CatMatAndTheCarriedCat)
{
    const struct
    {
        bool carried;
        il::u8 lastMember;
        bool mat;
    } rows[] = {{true, 255, true},
                {false, game::GameSimpleNavScene::eMogga, false},
                {false, game::GameSimpleNavScene::eDobbo, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.carried);
        Story story = At(3);
        story.catCarried = row.carried;
        story.lastMember = row.lastMember;
        Bedroom* room = Enter(story);
        EXPECT_EQ(room->catMat != nullptr, row.mat);
        Frames(3);
        const std::vector<std::string> comments = {"QUQU0084b", "QUQU0084c", "QUQU0084d", "QUQU0084e"};
        EXPECT_EQ(HeardOf(comments).size(), row.carried ? 1u : 0u);
        if (!row.carried)
            continue;
        RunUntil([room] { return room->sequencer.IsEmpty(); });
        EXPECT_EQ(HeardOf(comments).size(), 1u);
        const placeholder::ScreenPoint mat = placeholder::ROOM_CAT_MAT;
        EXPECT_TRUE(room->StylusDownR(roomtest::At(mat)));
        EXPECT_TRUE(room->busy);
        RunUntil([room] { return !room->busy; }, 900);
        EXPECT_FALSE(Save().GetData_MoggaCarried());
    }
}

// Hints rotate 0, 1, 2, 0 in the voice category after the hint button's sound; a
// press while one runs or while she walks does nothing and keeps the rotation.
TEST_F(BedroomTest, HintRotation)
{
    Bedroom* room = Enter(At(3));
    const struct
    {
        std::vector<std::string> clips;
        u32 counterAfter;
    } presses[] = {{{"QUNA0104", "QUNA0105"}, 1}, {{"QUNA0109"}, 2}, {{"QUNA0107"}, 0}, {{"QUNA0104", "QUNA0105"}, 1}};
    for (const auto& press : presses)
    {
        SCOPED_TRACE(press.counterAfter);
        MarkAudio();
        room->PressedHint();
        EXPECT_TRUE(Heard("h_KROM_HintButtonSfx_6"));
        EXPECT_EQ(HeardOf(press.clips).size(), 1u);
        EXPECT_EQ(std::count(press.clips.begin(), press.clips.end(), Playing(1)), 1);
        EXPECT_EQ(room->hintCounter, press.counterAfter);
        MarkAudio();
        room->PressedHint();
        EXPECT_TRUE(Heard().empty());
        EXPECT_EQ(room->hintCounter, press.counterAfter);
        RunUntil([room] { return !room->m_bHintActive; });
        EXPECT_FALSE(room->flashLeft || room->flashRight);
    }
    // With a bone carried the third hint names it.
    Story story = At(3);
    story.boneCarried = true;
    room = Enter(story);
    room->hintCounter = 2;
    room->PressedHint();
    EXPECT_EQ(Playing(1), "QUNA0108");

    // During her walk-in nothing happens.
    story.walkIn = 1;
    room = Enter(story);
    room->PressedHint();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(room->hintCounter, 0u);
}

// The first free-morning visit of a power-on has her two lines and the objects'
// blink; a later visit has neither.
TEST_F(BedroomTest, FirstEntryOncePerPowerOn)
{
    Bedroom::s_FirstEntryThisPowerOn = false;
    Bedroom* room = Enter(At(3));
    RunUntil([room] { return room->sequencer.IsEmpty(); });
    EXPECT_EQ(HeardOf({"QUQU0091", "QUQU0092"}), std::vector<std::string>({"QUQU0091", "QUQU0092"}));
    room = Enter(At(3));
    RunUntil([room] { return room->sequencer.IsEmpty(); });
    EXPECT_TRUE(HeardOf({"QUQU0091", "QUQU0092"}).empty());
}

// The ambience rests on its first frame for a little over 5 s, then plays.
TEST_F(BedroomTest, AmbienceTiming)
{
    Bedroom* room = Enter(At(3));
    Frames(5000 / 100, 100);
    EXPECT_EQ(room->ambience->GetCurrentFrame(), 0);
    Frames(3, 100);
    EXPECT_GT(room->ambience->GetCurrentFrame(), 0);
}

// Leaving by the home button while a hint's blink and her lines run touches nothing freed.
TEST_F(BedroomTest, LeavingMidHintIsSafe)
{
    Bedroom::s_FirstEntryThisPowerOn = false;
    Bedroom* room = Enter(At(3));
    room->hintCounter = 1;
    Frames(2);
    room->PressedHint();
    Frames(3);
    Close();
    SUCCEED();
}
} // namespace
