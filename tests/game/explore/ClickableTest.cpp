// The room object itself: what it shows when built, how it stands after a response,
// the doors' sparkle, its highlights, its sound markers and what it takes along when
// it goes.
#include "ClickableFixture.h"
#include "StandInAudio.h"
#include "engine/graphics/AnimFile.h"
#include "tests/support/TestSupport.h"

namespace
{
using clicktest::H;
using clicktest::Spec;
using game::Clickable;
using il::u32;

class ClickableObject : public clicktest::ClickableFixture
{
protected:
    static u32 Current(const Clickable* object) { return object->anim->GetLastSequenceHash(); }
};

TEST_F(ClickableObject, ClickSequencesCountUpToTheFirstGap)
{
    const struct
    {
        const char* name;
        u32 count;
    } rows[] = {{"Rug", 3}, {"Gappy", 2}, {"Plain", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(Add(row.name)->GetClickSequenceCount(), row.count) << row.name;
}

// The first sequence by kind, and where an ordinary object stands after its first frame.
TEST_F(ClickableObject, FirstSequenceAndRestingFrame)
{
    const struct
    {
        const char* name;
        const char* library;
        const char* sequence;
        il::u16 frameAfterCheck;
    } rows[] = {
        {"Rug", "Test_Clickables", "Rug_Idle", 2},
        {"Plain", "Test_Clickables", "Plain_Idle", 0},
        {"Bone2", "Test_Clickables", "Bone2", 0},
        {"Active", "ArrowRight", "Active", 0},
    };
    for (const auto& row : rows)
    {
        Clickable object(row.name, row.library, m_data, m_engine, true, 0, 0);
        EXPECT_EQ(Current(&object), H(row.sequence)) << row.name;
        EXPECT_EQ(object.anim->GetCurrentFrame(), 0) << row.name;
        EXPECT_EQ(object.IsBone(), std::string(row.name) == "Bone2");
        object.CheckAnim();
        EXPECT_EQ(Current(&object), H(row.sequence)) << row.name;
        EXPECT_EQ(object.anim->GetCurrentFrame(), row.frameAfterCheck) << row.name;
        EXPECT_EQ(object.anim->GetPlaybackSpeed(), il::Fixed()) << row.name;
    }
}

TEST_F(ClickableObject, DepthsAndPlaces)
{
    const struct
    {
        const char* name;
        int depth;
    } rows[] = {{"Plant1", 24}, {"Window", 24}, {"Plant2", 23}, {"Rug", 23}};
    for (const auto& row : rows)
    {
        Clickable object(row.name, "Test_Clickables", m_data, m_engine, true, 0, 0);
        EXPECT_EQ(object.anim->GetPosition(), il::Vector3(il::Fixed(160), il::Fixed(120), il::Fixed(row.depth)))
            << row.name;
        EXPECT_EQ(object.GetWinterLipFlap()->GetPosition(), il::Vector3(il::Fixed(225), il::Fixed(120), il::Fixed(23)));
        EXPECT_FALSE(object.GetWinterLipFlap()->IsVisible());
    }
}

// A door sparkles while never taken and after the first morning, for 10 seconds of
// frame time; then (and from the start otherwise) it holds its idle.
TEST_F(ClickableObject, DoorSparkleAndItsEnd)
{
    const struct
    {
        u32 taken;
        bool firstMorningDone;
        bool sparkles;
    } rows[] = {{0, true, true}, {0, false, false}, {1, true, false}};
    for (const auto& row : rows)
    {
        Save().SetData_StoryCounters(4, row.taken);
        Save().SetData_FirstMorningDone(row.firstMorningDone);
        Clickable* door = Add("Pot", false, 4, 41);
        EXPECT_EQ(Current(door), H(row.sparkles ? "Pot_Sparkle" : "Pot_Idle"));
        EXPECT_EQ(door->anim->IsLooping(), row.sparkles);
        Frames(19, 500);
        EXPECT_EQ(Current(door), H(row.sparkles ? "Pot_Sparkle" : "Pot_Idle"));
        Frame(500);
        EXPECT_EQ(Current(door), H("Pot_Idle"));
        EXPECT_EQ(door->anim->GetCurrentFrame(), 0);
        EXPECT_FALSE(door->anim->IsLooping());
        Frames(4, 500);
        EXPECT_EQ(Current(door), H("Pot_Idle"));
        EXPECT_EQ(door->anim->GetCurrentFrame(), 0);
    }
}

TEST_F(ClickableObject, BuildingAnObjectOpensTheGate)
{
    Add("Sink", false);
    ASSERT_TRUE(Tap("Sink"));
    EXPECT_TRUE(game::bRunning);
    EXPECT_NE(Clickable::GetLastTriggered(), nullptr);
    Add("Mirror");
    EXPECT_FALSE(game::bRunning);
    EXPECT_EQ(Clickable::GetLastTriggered(), nullptr);
}

TEST_F(ClickableObject, HighlightFollowsTheTaps)
{
    const struct
    {
        const char* name;
        int taps;
        bool on;
        const char* sequence;
        il::u16 frame;
    } rows[] = {
        {"ToyChest", 0, true, "ToyChest_Highlight1", 0},
        {"ToyChest", 1, true, "ToyChest_Highlight2", 0},
        {"ToyChest", 2, true, "ToyChest_Highlight1", 0},
        {"Blocks", 1, true, "Blocks_Highlight2", 0},
        // No third highlight: the first stands in.
        {"Blocks", 2, true, "Blocks_Highlight1", 0},
        // The third tap restarted the click cycle.
        {"Blocks", 3, true, "Blocks_Highlight2", 0},
        // The piano's count (its play number) exceeds its click sequences.
        {"Piano", 1, true, "Piano_Highlight1", 0},
        {"Lamp", 1, true, "Lamp_Highlight", 0},
        {"Rug", 0, false, "Rug_Idle", 0},
        {"Bed", 1, false, "Bed", 0},
        {"Poster", 2, false, "Poster_Click2", 2},
        // No highlight at all: the object stays as it stands.
        {"Plain", 0, true, "Plain_Idle", 0},
    };
    for (const auto& row : rows)
    {
        BuildRoom();
        Clickable* object = Add(row.name);
        for (int i = 0; i < row.taps; ++i)
        {
            ASSERT_TRUE(Tap(row.name)) << row.name;
            Settle();
            Frames(5);
        }
        object->Highlight(row.on);
        EXPECT_EQ(Current(object), H(row.sequence)) << row.name << " after " << row.taps;
        EXPECT_EQ(object->anim->GetCurrentFrame(), row.frame) << row.name << " after " << row.taps;
    }
}

TEST_F(ClickableObject, ArrowsShowSelectWhenHighlighted)
{
    Clickable arrow("Active", "ArrowRight", m_data, m_engine, false, 0, 0);
    arrow.Highlight(true);
    EXPECT_EQ(Current(&arrow), H("Select"));
    arrow.Highlight(false);
    EXPECT_EQ(Current(&arrow), H("Active"));
}

// Markers become sound effects in category 10, "QUQU0118" a sound in category 1, and
// other heroine clips her lines, dropped while she walks.
TEST_F(ClickableObject, MarkerRouting)
{
    const struct
    {
        const char* name;
        bool walking;
        u32 category;
        const char* playing;
    } rows[] = {
        {"SFX_DadWaves", false, 10, "SFX_DadWaves"}, {"SFX_DadWaves", true, 10, "SFX_DadWaves"},
        {"QUQU0118", true, 1, "QUQU0118"},           {"QUQU0097", true, 1, ""},
        {"QUQU0097", false, 1, "QUQU0097"},
    };
    for (const auto& row : rows)
    {
        il::SoundManager::sm_pInstance->Stop(1);
        il::SoundManager::sm_pInstance->Stop(10);
        m_room->walking = row.walking;
        Add("Plain")->OnSoundFXCallback(H(row.name));
        EXPECT_NE(Playing(row.category).find(row.playing), std::string::npos) << row.name;
        if (*row.playing == '\0')
        {
            EXPECT_EQ(Playing(row.category), "") << row.name;
        }
        EXPECT_EQ(Playing(row.category == 1 ? 10 : 1), "") << row.name;
    }
}

// Both "QUQU0101" and "QUQU0104" wait behind her current line; any other line cuts it.
TEST_F(ClickableObject, HeroineMarkersQueueOrCutHerLine)
{
    Clickable* object = Add("Plain");
    object->OnSoundFXCallback(H("QUQU0097"));
    object->OnSoundFXCallback(H("QUQU0101"));
    EXPECT_NE(Playing(1).find("QUQU0097"), std::string::npos);
    for (int i = 0; i < 200 && Playing(1).find("QUQU0101") == std::string::npos; ++i)
        Frame();
    EXPECT_NE(Playing(1).find("QUQU0101"), std::string::npos);
    // Her idle restore still queued ahead of it runs first.
    object->OnSoundFXCallback(H("QUQU0096"));
    EXPECT_EQ(Playing(1).find("QUQU0101"), std::string::npos);
    Frame();
    EXPECT_NE(Playing(1).find("QUQU0096"), std::string::npos);
}

TEST_F(ClickableObject, UnknownMarkerIsLoggedAndPlaysNothing)
{
    const size_t starts = standin::AudioStarts().size();
    Add("Plain")->OnSoundFXCallback(0x1234567u);
    EXPECT_TRUE(testsupport::LogContains("Fatal error: Could not find VO with hash 19088743"));
    EXPECT_EQ(standin::AudioStarts().size(), starts);
}

// A marker on a played frame is read once by CheckAnim.
TEST_F(ClickableObject, MarkersOfPlayedSequencesSound)
{
    Add("Markers");
    ASSERT_TRUE(Tap("Markers"));
    int heard = 0;
    for (int i = 0; i < 12; ++i)
    {
        Frame();
        if (Playing(1).find("QUQU0096") != std::string::npos)
            ++heard;
    }
    EXPECT_GT(heard, 0);
    Settle();
    ASSERT_TRUE(Tap("Markers"));
    Frames(6);
    EXPECT_TRUE(testsupport::LogContains("Fatal error: Could not find VO with hash 19088743"));
}

// The response animations leave the engine with their object.
TEST_F(ClickableObject, DeletingTakesTheResponseAnimationAlong)
{
    const size_t before = m_engine.GetAnimations().size();
    for (const char* name : {"Sofa", "Piano", "Snowball", "Doll"})
    {
        Clickable* object = Add(name, false);
        ASSERT_TRUE(Tap(name)) << name;
        ASSERT_NE(object->GetResponseAnim(), nullptr) << name;
        Settle();
        m_room->objects.pop_back();
        delete object;
        EXPECT_EQ(m_engine.GetAnimations().size(), before) << name;
    }
}

// Damaged libraries: no hotspots and sequences without frames are never hit (not even
// at the origin, where an absent rectangle would lie); missing sequences and a missing
// library run without harm.
TEST_F(ClickableObject, DamagedAnimationsNeitherCrashNorHit)
{
    for (const char* name : {"Ghost", "Hollow"})
    {
        Clickable object(name, "Test_Clickables", m_data, m_engine, true, 0, 7);
        object.CheckAnim();
        object.Highlight(true);
        object.Highlight(false);
        object.CheckAnim();
        EXPECT_FALSE(object.ClickedOn(Spec(name).cell.Centre())) << name;
        EXPECT_FALSE(object.ClickedOn(il::Vector2())) << name;
    }
    Clickable nothing("Nothing", "Test_Clickables", m_data, m_engine, true, 0, 7);
    Clickable missing("Rug", "No_Such_Library", m_data, m_engine, true, 3, 41);
    for (Clickable* object : {&nothing, &missing})
    {
        object->CheckAnim();
        object->Highlight(true);
        object->ClickedOn(il::Vector2(il::Fixed(8), il::Fixed(8)));
        Settle();
        object->CheckAnim();
    }
}
} // namespace
