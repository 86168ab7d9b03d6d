// The one-screen room base: entries and greetings, walking and arrival, exits, the
// standing idles and the rooms-visited badge.
#include "RoomFixture.h"

namespace
{
using exploretest::H;
using game::GameSimpleNavScene;
using roomtest::At;
using roomtest::Story;
using roomtest::u32;

class RoomBase : public roomtest::RoomFixture
{
};

// Where she starts by the saved walk-in direction; a damaged one makes her stand.
TEST_F(RoomBase, EntryByWalkInDirection)
{
    const struct
    {
        il::s32 walkIn;
        int x;
        const char* sequence;
        bool walking;
        bool logged;
    } rows[] = {
        {0, 225, "Front_Pose_Hold", false, false},
        {1, -60, "Right", true, false},
        {-1, 380, "Left", true, false},
        {7, 225, "Front_Pose_Hold", false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.walkIn);
        standin::ClearDebugLines();
        Story story;
        story.walkIn = row.walkIn;
        GameSimpleNavScene* room = Room(story);
        EXPECT_EQ(HerX(), il::Fixed(row.x));
        EXPECT_EQ(Her()->GetPosition().y, il::Fixed(120));
        EXPECT_EQ(HerSequence(), H(row.sequence));
        EXPECT_EQ(room->walking, row.walking);
        EXPECT_EQ(room->busy, row.walking);
        EXPECT_EQ(Save().GetData_PendingWalkIn(), 0);
        EXPECT_EQ(testsupport::LogContains("walk-in direction 7"), row.logged);
    }
}

// Walking in: 2.5625 pixels per 33 ms, exactly at her rest place on arrival, input
// back then; a 0 ms frame on the exit line does not end the scene.
TEST_F(RoomBase, WalkInArrivesAtRestPlace)
{
    Story story;
    story.walkIn = 1;
    GameSimpleNavScene* room = Room(story);
    Frame(0);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(HerX(), il::Fixed(-60));
    Frame(33);
    EXPECT_EQ(HerX(), il::Fixed(-60) + il::Fixed(2.5625));
    Frame(66);
    EXPECT_EQ(HerX(), il::Fixed(-60) + il::Fixed(2.5625) * il::Fixed(3));
    RunUntil([room] { return !room->walking; });
    EXPECT_EQ(HerX(), il::Fixed(225));
    EXPECT_EQ(HerSequence(), H("Transition_From_Walk_Right_to_Front"));
    EXPECT_FALSE(room->busy);
    EXPECT_FALSE(Ended());
}

// A walk to a point turns her, moves her and ends exactly there; the same target
// changes nothing.
TEST_F(RoomBase, WalkToPoint)
{
    GameSimpleNavScene* room = Room(Story());
    room->MoveQuillaTo(il::Fixed(225));
    EXPECT_FALSE(room->walking);
    room->MoveQuillaTo(il::Fixed(100));
    EXPECT_TRUE(room->walking);
    EXPECT_EQ(HerSequence(), H("Transition_From_Front_to_Walk_Left"));
    EXPECT_EQ(HerX(), il::Fixed(225));
    RunUntil([room] { return room->IsQuillaStopped(); });
    EXPECT_EQ(HerX(), il::Fixed(100));
    EXPECT_EQ(HerSequence(), H("Transition_From_Walk_Left_to_Front"));
    EXPECT_EQ(room->walkDirection, 0);
}

// An arrow (tapped, or by the d-pad at its middle) sets the new location, walks her
// off and ends the scene with reason 2 once she is 60 pixels past the edge.
TEST_F(RoomBase, ArrowExits)
{
    const struct
    {
        bool dpad;
        bool left;
        u32 location;
        il::s32 direction;
    } rows[] = {{false, true, 3, -1}, {false, false, 1, 1}, {true, false, 1, 1}, {true, true, 2, -1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << row.dpad << row.left);
        Story story;
        story.location = row.location;
        GameSimpleNavScene* room = Room(story);
        if (row.dpad)
            room->PressedDpad(row.left, !row.left, false, false);
        else
            EXPECT_TRUE(room->StylusDownR(At(row.left ? placeholder::ROOM_LEFT_ARROW : placeholder::ROOM_RIGHT_ARROW)));
        EXPECT_EQ(Save().GetData_CurrentRoom(), row.location + row.direction);
        EXPECT_TRUE(room->walking && room->busy);
        EXPECT_EQ(HerSequence(),
                  H(row.left ? "Transition_From_Front_to_Walk_Left" : "Transition_From_Front_to_Walk_Right"));
        game::Clickable* arrow = row.left ? room->leftArrow : room->rightArrow;
        EXPECT_EQ(arrow->anim->GetLastSequenceHash(), H("Trigger"));
        EXPECT_EQ(Playing(10), "h_KROM_MenuSelectSfx_6");
        il::Fixed last;
        RunUntil(
            [&]
            {
                last = HerX();
                return Ended();
            });
        EXPECT_TRUE(row.left ? last <= il::Fixed(-60) : last >= il::Fixed(380));
        EXPECT_EQ(Save().GetData_PendingWalkIn(), row.direction);
        EXPECT_EQ(PendingScene(), roomtest::STORY);
    }
}
} // namespace

namespace
{
// While she carries the cat the bedroom's left arrow first puts it down at the family
// member's place; only then the location changes and she walks off.
TEST_F(RoomBase, CatStaysInTheBedroom)
{
    Story story;
    story.catCarried = true;
    GameSimpleNavScene* room = Room(story);
    EXPECT_EQ(room->frontHold, H("Front_Mogga"));
    EXPECT_EQ(room->familyMember, nullptr);
    // The location stays: the tap goes on to the room's own things.
    room->StylusDownR(At(placeholder::ROOM_LEFT_ARROW));
    EXPECT_EQ(Save().GetData_CurrentRoom(), 1u);
    EXPECT_EQ(room->targetX, il::Fixed(placeholder::ROOM_FAMILY_MEMBER.x + 46));
    RunUntil([] { return Save().GetData_CurrentRoom() == 0; }, 800);
    EXPECT_EQ(Save().GetData_CurrentRoom(), 0u);
    EXPECT_FALSE(Save().GetData_MoggaCarried());
    ASSERT_NE(room->familyMember, nullptr);
    EXPECT_STREQ(room->familyMember->GetName(), "Mogga");
    EXPECT_EQ(room->frontHold, H("Front_Pose_Hold"));
    EXPECT_TRUE(Badge(3));
    EXPECT_TRUE(WasStarted("QUQU0053c"));
    RunUntil([this] { return Ended(); }, 800);
    EXPECT_EQ(Save().GetData_PendingWalkIn(), -1);
}

// At dinner time she walks on the spot until the exit is allowed; the next step ends
// the scene wherever she is.
TEST_F(RoomBase, DinnerExitWaitsForSetExitScene)
{
    Story story;
    story.location = 1;
    story.timeOfDay = 10;
    GameSimpleNavScene* room = Room(story);
    room->walkDirection = 1;
    Frame();
    Frame();
    EXPECT_EQ(HerX(), il::Fixed(225));
    EXPECT_FALSE(Ended());
    room->SetExitScene();
    Frame();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Save().GetData_PendingWalkIn(), 1);
}

// Standing: a blink once 4000 ms have gathered; the long idles alternate between
// stretching and swinging the arms across rooms; the backyard's standing stays.
TEST_F(RoomBase, StandingIdles)
{
    const u32 stretches = H("Stretches_Idle");
    const u32 swings = H("Swings_Arms_Idle");
    bool blinked = false;
    auto longIdle = [&]
    {
        blinked = blinked || HerSequence() == H("Front_Pose_Hold_Blink");
        return HerSequence() == stretches || HerSequence() == swings;
    };
    Room(Story());
    RunUntil(longIdle, 1000);
    const u32 first = HerSequence();
    ASSERT_TRUE(first == stretches || first == swings);
    EXPECT_TRUE(blinked);
    // The next room goes on from the other one, after more than 30499 ms of the pose.
    Room(Story());
    const int frames = RunUntil(longIdle, 1000);
    EXPECT_EQ(HerSequence(), first == stretches ? swings : stretches);
    EXPECT_GT(frames * 33, 30499);

    Story yard;
    yard.location = 5;
    Room(yard);
    Frames(10);
    EXPECT_EQ(HerSequence(), H("Front_Pose_Hold"));
    EXPECT_TRUE(Her()->IsAnimEnded());
}

// Every location entered once: badge 0 on the entry that completes the mask.
TEST_F(RoomBase, RoomsVisitedBadge)
{
    Save().SetData_RoomsVisited(63 & ~(1u << 4));
    Story story;
    story.location = 3;
    Room(story);
    EXPECT_FALSE(Badge(0));
    story.location = 4;
    Room(story);
    EXPECT_EQ(Save().GetData_RoomsVisited(), 63);
    EXPECT_TRUE(Badge(0));
}

// A greeting by time of day: 750 ms, the member's clip, her answer; the first one of
// the save holds input until it is said, later ones do not.
TEST_F(RoomBase, GreetingOncePerSave)
{
    Story story;
    story.timeOfDay = 5;
    GameSimpleNavScene* room = Room(story);
    EXPECT_TRUE(room->busy);
    RunUntil([room] { return !room->busy; }, 300);
    EXPECT_EQ(StartedOf({"QUMO0001", "QUQU0022"}), (std::vector<std::string>{"QUMO0001", "QUQU0022"}));
    EXPECT_TRUE(Save().GetData_FirstArrival(0));
    room = Room(story);
    EXPECT_FALSE(room->busy);
    EXPECT_FALSE(room->sequencer.IsEmpty());
    story.location = 4;
    room = Room(story);
    EXPECT_TRUE(room->sequencer.IsEmpty());
}

// A location or time of day out of range is logged and taken as 0: nothing placed,
// no crash, and the saved values are left for the record's own checks.
TEST_F(RoomBase, DamagedLocationAndTimeOfDay)
{
    Story story;
    story.location = 99;
    story.timeOfDay = 200;
    standin::ClearDebugLines();
    GameSimpleNavScene* room = Room(story, true, true, false);
    EXPECT_TRUE(testsupport::LogContains("saved time of day 200 out of range"));
    EXPECT_EQ(room->familyMember, nullptr);
    room->Enter();
    Frames(5);
    EXPECT_TRUE(testsupport::LogContains("saved location 99 out of range"));
    EXPECT_EQ(room->quilla, nullptr);
    EXPECT_EQ(Save().GetData_CurrentRoom(), 99u);
}

// Closing a room while a greeting, a highlight and the member's items are queued
// touches nothing freed.
TEST_F(RoomBase, ClosingWithQueuedItems)
{
    Story story;
    story.timeOfDay = 5;
    GameSimpleNavScene* room = Room(story);
    room->HighlightRandomClickable();
    Frames(30);
    Close();
    SUCCEED();
}
} // namespace
