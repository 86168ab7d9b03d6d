// The living room's frame in the whole game: she stands at the saved pan with the
// camera there or walks in from the saved side, the arrows walk her to the other pan in
// the same scene or off the level into the next room, and the tear-down mid-walk with
// a highlight and a hint queued is clean.
#include "LivingRoomFixture.h"

#include "tools/title/PlaceholderTitle.h"

#include <set>

namespace
{
using game::GameScrollerNavScene;
using il::Fixed;
using livingtest::H;
using livingtest::LivingRoom;
using livingtest::Visit;

Fixed PanX(int pan) { return Fixed(pan == 0 ? placeholder::LIVING_ROOM_PAN0.x : placeholder::LIVING_ROOM_PAN1.x); }

Fixed CameraX(GameScrollerNavScene& room) { return room.view.GetCamera().GetAbsolutePosition().x; }

// Standing at either pan, then the arrow towards the other: she turns, walks there
// while the camera follows, and the room (the same scene) saves the new location.
TEST_F(LivingRoom, StandsAtTheSavedPanAndWalksToTheOtherInTheSameScene)
{
    const struct
    {
        il::u32 location;
        int pan;
        Fixed panLeft, panRight;
        bool rightArrow;
    } cases[] = {
        {2, 0, Fixed(0), Fixed(320), true},
        {3, 1, Fixed(320), Fixed(640), false},
    };
    for (const auto& c : cases)
    {
        Visit visit;
        visit.location = c.location;
        visit.timeOfDay = 4;
        GameScrollerNavScene* room = Enter(visit);
        ASSERT_NE(room, nullptr) << c.location;
        EXPECT_TRUE(room->IsBuilt());
        EXPECT_EQ(room->panLeft, c.panLeft);
        EXPECT_EQ(room->panRight, c.panRight);
        EXPECT_EQ(room->quillaX, PanX(c.pan));
        EXPECT_EQ(CameraX(*room), PanX(c.pan));
        ASSERT_TRUE(Settle());
        game::Clickable* arrow = c.rightArrow ? room->rightArrow : room->leftArrow;
        ASSERT_NE(arrow, nullptr);
        TapObject(arrow->anim, true);
        EXPECT_TRUE(room->walking);
        EXPECT_EQ(Save().GetData_CurrentRoom(), c.rightArrow ? 3u : 2u);
        EXPECT_EQ(room->panLeft, c.rightArrow ? Fixed(320) : Fixed(0));
        // Taps while she walks are dropped.
        const il::u32 clicks = Save().GetData_ClickableClicks();
        TapObject(room->book->anim);
        EXPECT_EQ(Save().GetData_ClickableClicks(), clicks);
        ASSERT_TRUE(RunUntil([&] { return !room->walking; }));
        EXPECT_EQ(Room(), room) << "the same scene";
        EXPECT_EQ(room->quillaX, PanX(1 - c.pan));
        EXPECT_FALSE(room->busy);
        ASSERT_TRUE(RunUntil([&] { return CameraX(*room) == PanX(1 - c.pan); }, 20));
        EXPECT_EQ(arrow->anim->GetLastSequenceHash(), H("Active"));
        Scenes().DoneScene(ilfw::ExitReason::eBack);
        RunToScene(gametest::MAIN_MENU);
    }
}

// The arrow outward: she walks on past her own place and off the level; the side
// and the next location are saved, and the next room shows its background.
TEST_F(LivingRoom, TheArrowOutwardWalksHerOffTheLevelIntoTheNextRoom)
{
    const struct
    {
        il::u32 location;
        bool right;
        il::s32 side;
        il::u32 next;
        const char* nextBackground;
    } cases[] = {{3, true, 1, 4, "BG_Kitchen"}, {2, false, -1, 1, "BG_Bedroom"}};
    for (const auto& c : cases)
    {
        Visit visit;
        visit.location = c.location;
        visit.timeOfDay = 4;
        GameScrollerNavScene* room = Enter(visit);
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(Settle());
        standin::ClearDebugLines();
        const int exits = LogCount("Exiting because of Quilla is offscreen");
        TapObject((c.right ? room->rightArrow : room->leftArrow)->anim, true);
        ASSERT_TRUE(RunUntil([&] { return LogCount("Exiting because of Quilla is offscreen") == exits + 1; }));
        EXPECT_EQ(Save().GetData_PendingWalkIn(), c.side);
        EXPECT_EQ(Save().GetData_CurrentRoom(), c.next);
        const std::string load = std::string("Load animation: ") + c.nextBackground;
        ASSERT_TRUE(RunUntil([&] { return testsupport::LogContains(load); }));
        Save().SetData_PendingWalkIn(0);
        Scenes().DoneScene(ilfw::ExitReason::eBack);
        RunToScene(gametest::MAIN_MENU);
    }
}

// A walk-in starts outside the pan on the saved side (a frame of 0 ms does not end
// the room there); she walks to her place, then the input opens and the arrows rest.
// A saved side other than 1, -1 or 0 is logged and she stands.
TEST_F(LivingRoom, WalksInFromTheSavedSide)
{
    const struct
    {
        il::u32 location;
        il::s32 walkIn;
        Fixed start;
        int pan;
        bool walks;
    } cases[] = {
        {2, 1, Fixed(-60), 0, true},
        {3, -1, Fixed(700), 1, true},
        {3, 7, Fixed(480), 1, false},
    };
    for (const auto& c : cases)
    {
        Visit visit;
        visit.location = c.location;
        visit.timeOfDay = 4;
        visit.walkIn = c.walkIn;
        Prepare(visit);
        ASSERT_TRUE(ChooseInMainMenu(game::MainMenu::eStoryButton));
        ASSERT_TRUE(RunUntil([] { return Room() != nullptr; }));
        GameScrollerNavScene* room = Room();
        EXPECT_EQ(Save().GetData_PendingWalkIn(), 0);
        EXPECT_EQ(room->walking, c.walks) << c.walkIn;
        if (!c.walks)
        {
            EXPECT_TRUE(testsupport::LogContains("walk-in direction 7"));
            EXPECT_EQ(room->quillaX, c.start);
        }
        else
        {
            // Outside the level still (a first frame may have run during the fade).
            EXPECT_TRUE(c.walkIn == 1 ? room->quillaX < Fixed(0) : room->quillaX > Fixed(640)) << c.walkIn;
            EXPECT_TRUE(room->busy);
            const Fixed at = room->quillaX;
            room->quillaX = c.start;
            room->MoveQuilla(0);
            EXPECT_EQ(room->walkDirection, c.walkIn) << "a 0 ms frame left the level";
            room->quillaX = at;
            ASSERT_TRUE(RunUntil([&] { return !room->walking; }));
            EXPECT_EQ(room->quillaX, PanX(c.pan));
            EXPECT_FALSE(room->busy);
        }
        EXPECT_FALSE(testsupport::LogContains("Exiting because"));
        Scenes().DoneScene(ilfw::ExitReason::eBack);
        RunToScene(gametest::MAIN_MENU);
    }
}

// The room ends mid-walk with an inactivity highlight running and a hint queued: the
// sequencers go before what their items point at, she leaves physics before the
// agents go (the sanitizers watch).
TEST_F(LivingRoom, TearDownMidWalkWithAHighlightAndAHintQueuedIsClean)
{
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Settle());
    // The highlight first: a hint that flashes the arrows would hold it back.
    room->HighlightRandomClickable();
    EXPECT_FALSE(room->highlightSequencer.IsEmpty());
    room->PlayHint();
    room->MoveQuillaTo(Fixed(300));
    Frame();
    EXPECT_TRUE(room->walking);
    Scenes().DoneScene(ilfw::ExitReason::eBack);
    RunToScene(gametest::MAIN_MENU);
    EXPECT_EQ(Room(), nullptr);
}
// Standing, she blinks within a few seconds of posing and goes back to her pose.
// (The lowered pose after 30.5 s is left out: the frames cost too much here.)
TEST_F(LivingRoom, StandingSheBlinksAndPosesAgain)
{
    GameScrollerNavScene* room = Enter(Visit());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Settle());
    std::set<il::u32> seen;
    for (int frame = 0; frame < 60; ++frame)
    {
        seen.insert(room->quilla->GetTileAnimation()->GetLastSequenceHash());
        Frame();
    }
    EXPECT_EQ(seen.count(H("Front_Pose_Hold_Blink")), 1u);
    EXPECT_EQ(seen.count(H("Front_Pose_Hold")), 1u);
    EXPECT_FALSE(room->walking);
}

} // namespace
