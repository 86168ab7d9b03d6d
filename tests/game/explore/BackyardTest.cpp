// The backyard: the winter heroine, the snow within its pool, the greeting once per
// run, the snowflake catch, the hint cycle, and the dog fed through the bone HUD.
#include "game/explore/Backyard.h"
#include "RoomFixture.h"

namespace
{
using exploretest::H;
using game::Backyard;
using roomtest::At;
using roomtest::Story;
using roomtest::u32;

const il::Vector2 SNOWBALL(il::Fixed(64), il::Fixed(216));
const il::Vector2 SNOWMAN(il::Fixed(104), il::Fixed(156));
const il::Vector2 NOTHING_IN_BACKYARD(il::Fixed(200), il::Fixed(60));

class BackyardTest : public roomtest::RoomFixture
{
protected:
    Backyard* Enter(const Story& story)
    {
        Backyard* room = Build<Backyard>(story, true, "BG_Backyard", true, false);
        Frame(0);
        Draw();
        return room;
    }

    static Story Yard(il::s32 walkIn = 0)
    {
        Story story;
        story.location = 5;
        story.walkIn = walkIn;
        story.lastMember = 1;
        return story;
    }

    int Settle(int limit = 1500)
    {
        return RunUntil([this] { return m_room->sequencer.IsEmpty(); }, limit);
    }
};

// Winter clothes, the snow spread over the screen at once (16 flakes, then 4 of the
// first frame) and never more than its
// pool, new flakes from above the top edge.
TEST_F(BackyardTest, WinterAndSnow)
{
    Backyard* room = Enter(Yard());
    EXPECT_EQ(room->frontHold, H("Front_Winter_Clothes"));
    EXPECT_EQ(HerSequence(), H("Front_Winter_Clothes"));
    EXPECT_STREQ(room->movementLibrary, "Quilla_Movement_Winter_Clothes");
    EXPECT_EQ(room->clickables.size(), 9u);
    const game::EffectPools& pools = room->GetSnow().GetPools();
    EXPECT_EQ(room->GetSnow().GetLiveCount(), 20u);
    il::Fixed lowest;
    for (il::TileAnimation* flake : pools.GetAnimations())
        lowest = std::max(lowest, flake->GetPosition().y);
    EXPECT_GT(lowest, il::Fixed(120));
    for (int frame = 0; frame < 400; ++frame)
    {
        Frame();
        ASSERT_LE(room->GetSnow().GetLiveCount(), 20u);
    }
    EXPECT_EQ(room->GetSnow().GetLiveCount(), 20u);
}

// The greeting comes once per program run, on the first frame she stands; the eight
// objects blink four times after her lines.
TEST_F(BackyardTest, GreetingOncePerRun)
{
    Backyard::s_FirstEntryThisPowerOn = false;
    Backyard* room = Enter(Yard(-1));
    Frame();
    EXPECT_FALSE(Backyard::s_FirstEntryThisPowerOn);
    RunUntil([room] { return !room->walking; });
    Frame();
    EXPECT_TRUE(Backyard::s_FirstEntryThisPowerOn);
    Settle();
    EXPECT_EQ(StartedOf({"QUQU0114", "QUQU0115"}), (std::vector<std::string>{"QUQU0114", "QUQU0115"}));
    room = Enter(Yard());
    Frame();
    EXPECT_TRUE(room->sequencer.IsEmpty());
}

// Left alone she catches a snowflake after 25 s of standing; a tap on the snowball
// starts the wait again, a tap on the snowman does not.
TEST_F(BackyardTest, SnowflakeCatch)
{
    Backyard::s_FirstEntryThisPowerOn = true;
    Backyard* room = Enter(Yard());
    Frame(25000);
    EXPECT_NE(HerSequence(), H("Catch_Snowflake"));
    Frame(1);
    EXPECT_EQ(HerSequence(), H("Catch_Snowflake"));
    Frame(20000);
    Draw();
    EXPECT_TRUE(room->StylusDownR(SNOWMAN));
    EXPECT_EQ(room->GetSnowIdleTime(), 20000u);
    Settle();
    Frame(0);
    Draw();
    EXPECT_TRUE(room->StylusDownR(SNOWBALL));
    EXPECT_EQ(room->GetSnowIdleTime(), 0u);
    Settle();
    EXPECT_FALSE(room->StylusDownR(NOTHING_IN_BACKYARD));
    EXPECT_EQ(Playing(10), "h_KROM_DefaultClickSfx_6");
}

// Hints: a random first step, then the pond blinking with "QUNA0112", then the line
// about the bone; nothing while she walks.
TEST_F(BackyardTest, HintCycle)
{
    Backyard::s_FirstEntryThisPowerOn = true;
    Backyard* room = Enter(Yard(1));
    room->PressedHint();
    EXPECT_EQ(room->GetHintStep(), 0u);
    RunUntil([room] { return !room->walking; });
    Settle();
    room->PressedHint();
    EXPECT_TRUE(Playing(1) == "QUNA0104" || Playing(1) == "QUNA0105") << Playing(1);
    Settle();
    room->PressedHint();
    EXPECT_EQ(Playing(1), "QUNA0112");
    Settle();
    Save().SetData_BoneCarried(true);
    room->PressedHint();
    EXPECT_EQ(Playing(1), "QUNA0108");
    EXPECT_EQ(room->GetHintStep(), 0u);
}

// The dog stands in the yard unless it was the last member; offered the bone through
// the HUD, it eats it.
TEST_F(BackyardTest, DogFedThroughTheBoneHud)
{
    Backyard::s_FirstEntryThisPowerOn = true;
    EXPECT_EQ(Enter(Yard())->familyMember, nullptr);
    Story story = Yard();
    story.lastMember = 2;
    story.boneCarried = true;
    Backyard* room = Enter(story);
    ASSERT_NE(room->familyMember, nullptr);
    EXPECT_STREQ(room->familyMember->GetName(), "Dobbo");
    EXPECT_EQ(room->GetBone(), nullptr);
    Settle();
    Draw();
    EXPECT_TRUE(room->StylusDownR(At(placeholder::ROOM_BONE_HUD)));
    const il::Rectangle dog = room->familyMember->GetOwnAnim()->GetRect(H("Hotspot0"), -1, H("CurrentSequence"));
    EXPECT_TRUE(
        room->StylusDownR(il::Vector2((dog.left + dog.right) / il::Fixed(2), (dog.top + dog.bottom) / il::Fixed(2))));
    EXPECT_FALSE(Save().GetData_BoneCarried());
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud0"));
}
} // namespace
