// The living room's objects and input in the whole game: the tap order, the bones and
// their display, the picture slots, the gift boxes with their badges, the cat put down
// on its mat, the greetings, the hint cycle with its input lock and the inactivity
// highlight.
#include "LivingRoomFixture.h"

#include "game/explore/FamilyMember.h"
#include "game/explore/GiftTables.h"
#include "tools/title/PlaceholderTitle.h"

#include <cstring>

namespace
{
using game::GameScrollerNavScene;
using il::Fixed;
using livingtest::H;
using livingtest::LivingRoom;
using livingtest::Visit;

bool GateOpen() { return !game::bRunning; }

// A tap reaches the objects in the room's order: an object takes it, a tap on
// nothing (or on the bone display without a bone) clicks, and the picture frame is
// the door to the painting activity.
TEST_F(LivingRoom, ObjectsAnswerInTheirTapOrder)
{
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Settle());
    const il::u32 bookClicks = room->book->GetClickCount();
    TapObject(room->book->anim);
    EXPECT_EQ(room->book->GetClickCount(), bookClicks + 1);
    EXPECT_FALSE(testsupport::LogContains("h_KROM_DefaultClickSfx_6"));
    ASSERT_TRUE(RunUntil(GateOpen) && Settle());

    const struct
    {
        const char* what;
        int x, y;
    } misses[] = {{"nothing", 200, 70}, {"the bone display without a bone", 300, 20}};
    for (const auto& miss : misses)
    {
        const int before = LogCount("h_KROM_DefaultClickSfx_6");
        Tap(miss.x, miss.y);
        EXPECT_EQ(LogCount("h_KROM_DefaultClickSfx_6"), before + 1) << miss.what;
        EXPECT_FALSE(room->walking) << miss.what;
    }

    TapObject(room->pictureFrame->anim);
    ASSERT_TRUE(
        RunUntil([] { return testsupport::LogContains("Exiting because of ExitForward() [LaunchActivity()]"); }));
    ASSERT_TRUE(RunUntil([] { return Scenes().GetSceneId() != 20; }));
}

// Two bones lie about; collecting one removes the other. With a bone carried there
// are none, and the display offers it: a tap on it lights it, the next tap elsewhere
// takes the offer back.
TEST_F(LivingRoom, OneBoneRemovesTheOtherAndTheDisplayOffersACarriedBone)
{
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_NE(room->boneA, nullptr);
    ASSERT_NE(room->boneB, nullptr);
    TapObject(room->boneA->anim);
    EXPECT_EQ(room->boneB, nullptr);
    EXPECT_TRUE(Save().GetData_BoneCarried());
    Scenes().DoneScene(ilfw::ExitReason::eBack);
    RunToScene(gametest::MAIN_MENU);

    room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->boneA, nullptr);
    EXPECT_EQ(room->boneB, nullptr);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud1"));
    ASSERT_TRUE(Settle());
    Tap(300, 20);
    EXPECT_TRUE(room->boneOffered);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud1_Highlight"));
    Tap(100, 70);
    EXPECT_FALSE(room->boneOffered);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud1"));
}

// The picture frame shows the three saved paintings at its slots: painting 10 by its
// own name, the others after "_0", none for an empty slot (100).
TEST_F(LivingRoom, PictureSlotsShowTheSavedPaintings)
{
    const struct
    {
        il::u16 value;
        const char* sequence;
    } rows[][3] = {
        {{10, "MiniPaintings_10"}, {3, "MiniPaintings_03"}, {100, nullptr}},
        {{0, "MiniPaintings_00"}, {100, nullptr}, {9, "MiniPaintings_09"}},
    };
    for (const auto& visit : rows)
    {
        for (int i = 0; i < 3; ++i)
            Save().SetData_PictureFrame(i, visit[i].value);
        GameScrollerNavScene* room = Enter(Visit());
        ASSERT_NE(room, nullptr);
        ASSERT_EQ(room->pictureSlots.size(), 3u);
        for (int i = 0; i < 3; ++i)
        {
            il::TileAnimation* slot = room->pictureSlots[i];
            EXPECT_EQ(slot->IsVisible(), visit[i].sequence != nullptr) << visit[i].value;
            if (visit[i].sequence != nullptr)
            {
                EXPECT_EQ(slot->GetLastSequenceHash(), H(visit[i].sequence)) << visit[i].value;
            }
            EXPECT_EQ(slot->GetPosition().x, Fixed(placeholder::LIVING_ROOM_SLOTS[i].x));
            EXPECT_EQ(slot->GetDepth(), room->pictureFrame->anim->GetDepth() + Fixed(1));
        }
        Scenes().DoneScene(ilfw::ExitReason::eBack);
        RunToScene(gametest::MAIN_MENU);
    }
}

// A gift box shows only in the pan where the room starts; opening it records the
// item, counts the box, awards the first, the fifth or the completing badge, empties
// its slot, shows the item and lets it vanish. A saved item that is no gift makes
// no box.
TEST_F(LivingRoom, GiftBoxesShowInTheStartPanAndAwardTheirBadges)
{
    const il::u32 all = game::ALL_GIFT_ITEMS_MASK;
    const struct
    {
        const char* what;
        il::u32 location;
        il::u32 boxRoom[2];
        il::u32 item[2];
        il::u32 found;
        il::u32 opened;
        bool left, right;
        il::s32 badge;
        const char* line;
    } cases[] = {
        {"other pan", 2, {9, 3}, {0, 12}, 0, 0, false, false, -1, nullptr},
        {"first ever", 2, {2, 9}, {12, 0}, 0, 0, true, false, 8, "QUNA0100"},
        {"fifth", 3, {9, 3}, {0, 20}, 1u << 9, 4, false, true, 9, nullptr},
        {"last item", 2, {9, 2}, {0, 30}, all & ~(1u << 30), 1, true, false, 10, "QUQU0079"},
        {"no gift item", 2, {2, 9}, {42, 0}, 0, 0, false, false, -1, nullptr},
    };
    for (const auto& c : cases)
    {
        for (int s = 0; s < 2; ++s)
        {
            Save().SetData_GiftBoxRoom(s, c.boxRoom[s]);
            Save().SetData_GiftBoxItem(s, c.item[s]);
        }
        Save().SetData_ItemsFound(c.found);
        Save().SetData_StoryCounters(7, c.opened);
        for (il::u32 badge : {8u, 9u, 10u})
            Save().SetData_Badge(static_cast<int>(badge), false);
        Visit visit;
        visit.location = c.location;
        visit.timeOfDay = 4;
        GameScrollerNavScene* room = Enter(visit);
        ASSERT_NE(room, nullptr) << c.what;
        EXPECT_EQ(room->giftBoxL != nullptr, c.left) << c.what;
        EXPECT_EQ(room->giftBoxR != nullptr, c.right) << c.what;
        if (c.badge >= 0)
        {
            ASSERT_TRUE(Settle());
            const il::u32 item = c.item[0] + c.item[1];
            TapObject(c.left ? room->giftBoxL : room->giftBoxR);
            EXPECT_TRUE(room->busy);
            EXPECT_TRUE((Save().GetData_ItemsFound() >> item) & 1u) << c.what;
            EXPECT_EQ(Save().GetData_StoryCounters(7), c.opened + 1) << c.what;
            EXPECT_TRUE(Save().GetData_Badge(c.badge)) << c.what;
            EXPECT_EQ(Save().GetData_GiftBoxItem(c.left ? 0 : 1), 0u) << c.what;
            EXPECT_TRUE((c.left ? room->giftFrameL : room->giftFrameR)->IsVisible());
            EXPECT_EQ((c.left ? room->giftBoxL : room->giftBoxR)->GetLastSequenceHash(),
                      H(game::DressUpItemName(item)));
            ASSERT_TRUE(Settle());
            EXPECT_EQ(room->giftBoxL, nullptr);
            EXPECT_EQ(room->giftBoxR, nullptr);
            if (c.line != nullptr)
            {
                EXPECT_TRUE(testsupport::LogContains(c.line)) << c.what;
            }
        }
        if (std::strcmp(c.what, "no gift item") == 0)
        {
            EXPECT_TRUE(testsupport::LogContains("which is no gift item"));
        }
        Scenes().DoneScene(ilfw::ExitReason::eBack);
        RunToScene(gametest::MAIN_MENU);
    }
}

// Carrying the cat she has no family member beside her, asks about the cat once in
// the visit, and a tap on the mat has her walk over, put it down (it stays as the
// room's member) and earn the cat lover's badge.
TEST_F(LivingRoom, TheCatIsPutDownOnItsMat)
{
    Save().SetData_MoggaCarried(true);
    Save().SetData_Badge(3, false);
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->familyMember, nullptr);
    ASSERT_NE(room->catMat, nullptr);
    EXPECT_EQ(room->quilla->frontHold, H("Front_Mogga"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(room->moggaQueried);
    int questions = 0;
    for (const char* line : {"QUQU0084b", "QUQU0084c", "QUQU0084d", "QUQU0084e"})
        questions += LogCount(line);
    EXPECT_EQ(questions, 1);
    TapObject(room->catMat);
    EXPECT_TRUE(room->busy);
    ASSERT_TRUE(Settle(400));
    ASSERT_NE(room->familyMember, nullptr);
    EXPECT_STREQ(room->familyMember->GetName(), "Mogga");
    EXPECT_FALSE(Save().GetData_MoggaCarried());
    EXPECT_TRUE(Save().GetData_Badge(3));
    EXPECT_EQ(room->quilla->frontHold, H("Front_Pose_Hold"));
    EXPECT_EQ(room->quillaX, Fixed(placeholder::LIVING_ROOM_PAN1.x)) << "back to her place";
}

// The first-entry greeting plays once per run; the morning greeting at every standing
// entry at time of day 5, holding the input only the first time of a save.
TEST_F(LivingRoom, GreetingsPlayOncePerRunAndOncePerSaveHoldTheInput)
{
    GameScrollerNavScene::s_FirstEntryThisPowerOn = false;
    Save().SetData_FirstArrival(0, false);
    Visit morning;
    morning.arrivalTime = 5;
    int firstEntryLines = 0;
    int morningLines = 0;
    for (int entry = 0; entry < 2; ++entry)
    {
        GameScrollerNavScene* room = Enter(morning);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->familyMember, nullptr) << "nobody at time of day 5";
        EXPECT_EQ(room->busy, entry == 0);
        ASSERT_TRUE(Settle(400));
        EXPECT_TRUE(Save().GetData_FirstArrival(0));
        if (entry == 0)
        {
            firstEntryLines = LogCount("QUQU0099");
            morningLines = LogCount("QUMO0001");
            EXPECT_GT(firstEntryLines, 0);
            EXPECT_GT(morningLines, 0);
        }
        else
        {
            EXPECT_EQ(LogCount("QUQU0099"), firstEntryLines);
            EXPECT_EQ(LogCount("QUMO0001"), 2 * morningLines);
        }
        Scenes().DoneScene(ilfw::ExitReason::eBack);
        RunToScene(gametest::MAIN_MENU);
    }
}

// The hint button cycles: the arrows or the objects flash, then the picture frame,
// then the bone line; the input is locked while a hint shows and the button is not
// taken while the room is busy.
TEST_F(LivingRoom, HintsCycleWithTheirInputLock)
{
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Settle());
    const struct
    {
        const char* lines[2];
        il::u32 next;
    } steps[] = {{{"QUNA0104", "QUNA0105"}, 1}, {{"QUNA0110", nullptr}, 2}, {{"QUNA0107", nullptr}, 0}};
    for (const auto& step : steps)
    {
        Press(Vantrel::Kesto::kButtonHint);
        EXPECT_EQ(room->hintStep, step.next);
        bool said = false;
        for (const char* line : step.lines)
            said = said || (line != nullptr && testsupport::LogContains(line));
        EXPECT_TRUE(said) << step.lines[0];
        if (step.next != 0)
        {
            EXPECT_TRUE(room->IsInputLocked()) << step.lines[0];
        }
        if (testsupport::LogContains("QUNA0105") && step.next == 1)
        {
            EXPECT_TRUE(room->flashLeft && room->flashRight);
        }
        ASSERT_TRUE(Settle()) << step.lines[0];
        EXPECT_FALSE(room->flashLeft || room->flashRight);
    }
    room->busy = true;
    const int hints = LogCount("h_KROM_HintButtonSfx_6");
    Press(Vantrel::Kesto::kButtonHint);
    EXPECT_EQ(LogCount("h_KROM_HintButtonSfx_6"), hints);
    EXPECT_EQ(room->hintStep, 0u);
    room->busy = false;
}

// After ten seconds without input an object is highlighted; a tap ends it. While an
// arrow flashes the clock stands still.
TEST_F(LivingRoom, InactivityHighlightsAnObjectUntilTheNextTap)
{
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(RunUntil([&] { return room->highlightedIndex != -1; }, 110));
    EXPECT_FALSE(room->highlightSequencer.IsEmpty());
    Tap(100, 70);
    EXPECT_EQ(room->highlightedIndex, -1);
    EXPECT_TRUE(room->highlightSequencer.IsEmpty());
    room->FlashLeftArrow(true);
    const il::u32 still = room->inactiveTime;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(room->inactiveTime, still);
    room->FlashLeftArrow(false);
}
} // namespace
