// A tap on a room object: the hit test, the recording of every hit, the gate, the
// click cycles, the doors and the scripted responses, and leaving the room while a
// response runs.
#include "ClickableFixture.h"
#include "engine/graphics/AnimFile.h"
#include "tests/support/TestSupport.h"

namespace
{
using clicktest::H;
using clicktest::Spec;
using game::Clickable;
using il::u32;

class ClickableTap : public clicktest::ClickableFixture
{
protected:
    static u32 Current(const il::TileAnimation* animation) { return animation->GetLastSequenceHash(); }

    // Frames until the category plays a clip whose name holds the text (at most limit).
    bool HearSoon(u32 category, const std::string& clip, int limit = 60)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (Playing(category).find(clip) != std::string::npos)
                return true;
            Frame();
        }
        return false;
    }

    void UseMusic(u32 volume)
    {
        std::unique_ptr<il::StreamingSound> music(new il::StreamingSound("MUS_Test", true));
        music->SetVolume(volume);
        il::SoundManager::sm_pInstance->SetBackgroundMusic(music.get());
        m_music = std::move(music);
    }

    void TearDown() override
    {
        if (il::SoundManager::sm_pInstance != nullptr)
            il::SoundManager::sm_pInstance->SetBackgroundMusic(nullptr);
        ClickableFixture::TearDown();
        m_music.reset();
    }

    std::unique_ptr<il::StreamingSound> m_music;
};

// Edges included, either hotspot; a miss records nothing.
TEST_F(ClickableTap, HitTestOnBothHotspotsWithEdges)
{
    const struct
    {
        int x, y;
        bool hit;
    } rows[] = {{8, 8, true},   {0, 0, true},     {15, 15, true},   {15, 0, true},    {16, 8, false},
                {8, 16, false}, {208, 208, true}, {200, 215, true}, {199, 208, false}};
    Clickable* rug = Add("Rug", true, 0, 18);
    for (const auto& row : rows)
    {
        const u32 taps = Save().GetData_ClickableClicks();
        EXPECT_EQ(rug->ClickedOn(il::Vector2(il::Fixed(row.x), il::Fixed(row.y))), row.hit) << row.x << "," << row.y;
        EXPECT_EQ(Save().GetData_ClickableClicks(), taps + (row.hit ? 1 : 0));
        Settle();
        Frames(8);
    }
}

TEST_F(ClickableTap, EveryHitIsRecordedAlsoARefusedOne)
{
    Add("Rug", true, 0, 18);
    Add("Plain", true, 0, 35);
    game::bRunning = true;
    EXPECT_FALSE(Tap("Rug"));
    EXPECT_EQ(Save().GetData_ClickablesClicked(0), 1u << 18);
    EXPECT_EQ(Save().GetData_ClickableClicks(), 1u);
    EXPECT_TRUE(testsupport::LogContains("Clicked on Rug, with ID 18"));
    game::bRunning = false;
    EXPECT_TRUE(Tap("Plain"));
    EXPECT_EQ(Save().GetData_ClickablesClicked(1), 1u << 3);
    EXPECT_EQ(Save().GetData_ClickableClicks(), 2u);
}

// All forty explorer ids (bones as 6; arrows 0 and doors 41 never count) award
// achievement 1; the 201st tap achievement 2.
TEST_F(ClickableTap, ClickAchievements)
{
    const struct
    {
        int id;
        u32 low, high;
        u32 taps;
        bool all;
        bool many;
    } rows[] = {
        {40, 0xFFFFFFFEu, 0x0FFu, 0, true, false},
        {6, 0xFFFFFFBEu, 0x1FFu, 0, true, false},
        {41, 0xFFFFFFFEu, 0x0FFu, 0, false, false},
        {0, 0xFFFFFFFEu, 0x0FFu, 0, false, false},
        {18, 0, 0, 199, false, false},
        {18, 0, 0, 200, false, true},
    };
    for (const auto& row : rows)
    {
        Save().SetData_AchievementAwarded(1, false);
        Save().SetData_AchievementAwarded(2, false);
        Save().SetData_ClickablesClicked(0, row.low);
        Save().SetData_ClickablesClicked(1, row.high);
        Save().SetData_ClickableClicks(row.taps);
        Clickable* object = Add("Plain", true, 0, row.id);
        game::bRunning = true; // refused taps count the same
        EXPECT_FALSE(object->ClickedOn(Spec("Plain").cell.Centre()));
        EXPECT_EQ(Save().GetData_AchievementAwarded(1), row.all) << row.id;
        EXPECT_EQ(Save().GetData_AchievementAwarded(2), row.many) << row.taps;
    }
}

TEST_F(ClickableTap, ClickCycles)
{
    const struct
    {
        const char* object;
        int taps;
        std::vector<const char*> played;
    } rows[] = {
        {"Rug", 4, {"Rug_Click1", "Rug_Click2", "Rug_Click3", "Rug_Click1"}},
        {"ToyChest", 3, {"ToyChest_Click1", "ToyChest_Click2", "ToyChest_Click1"}},
        {"Icicles", 5, {"Icicles_Click1", "Icicles_Click2", "Icicles_Click3", "Icicles_Click4", "Icicles_Click1"}},
    };
    for (const auto& row : rows)
    {
        Clickable* object = Add(row.object);
        for (const char* sequence : row.played)
        {
            ASSERT_TRUE(Tap(row.object)) << sequence;
            Settle();
            Frames(8);
            // It keeps the look of the last sequence played.
            EXPECT_EQ(Current(object->anim), H(sequence)) << sequence;
            EXPECT_EQ(object->anim->GetCurrentFrame(), object->anim->GetTotalFrames() - 1) << sequence;
        }
    }
}

TEST_F(ClickableTap, ObjectWithoutClickSequencesTakesTheTap)
{
    Clickable* plain = Add("Plain", false);
    EXPECT_TRUE(Tap("Plain"));
    EXPECT_EQ(Current(plain->anim), H("Plain_Idle"));
    Settle();
    EXPECT_FALSE(game::bRunning);
    EXPECT_EQ(Clickable::GetLastTriggered(), nullptr);
}

// The bathroom: a sink's sequence holds the mirror off; a towel's is cut short.
TEST_F(ClickableTap, GateBetweenDefaultResponses)
{
    Clickable* sink = Add("Sink", false);
    Clickable* mirror = Add("Mirror");
    ASSERT_TRUE(Tap("Sink"));
    Frame();
    EXPECT_FALSE(Tap("Mirror"));
    EXPECT_EQ(mirror->GetClickCount(), 0u);
    EXPECT_EQ(Current(mirror->anim), H("Mirror_Idle"));
    Frames(12);
    EXPECT_EQ(sink->anim->GetCurrentFrame(), 3);
    EXPECT_TRUE(Tap("Mirror"));
    EXPECT_EQ(Current(mirror->anim), H("Mirror_Click1"));

    Clickable* towel = Add("Towel");
    ASSERT_TRUE(Tap("Towel"));
    Frame();
    EXPECT_EQ(towel->anim->GetCurrentFrame(), 0);
    EXPECT_TRUE(Tap("Mirror"));
    EXPECT_EQ(Current(mirror->anim), H("Mirror_Click1"));
    Frame();
    EXPECT_EQ(Current(towel->anim), H("Towel_Click1"));
    EXPECT_EQ(towel->anim->GetCurrentFrame(), 3);
    EXPECT_EQ(towel->anim->GetPlaybackSpeed(), il::Fixed());
}

// "Book" and "Slippers" hold the gate until their click sequence ends; other
// interruptible objects leave it open; a door passes a closed gate.
TEST_F(ClickableTap, GateHeldByBookAndSlippers)
{
    for (const char* name : {"Book", "Slippers"})
    {
        Clickable* object = Add(name);
        ASSERT_TRUE(Tap(name));
        EXPECT_TRUE(game::bRunning) << name;
        Frames(2);
        EXPECT_TRUE(m_room->sequencer.IsEmpty());
        EXPECT_TRUE(game::bRunning) << name;
        for (int i = 0; i < 20 && object->anim->GetPlaybackSpeed() != il::Fixed(); ++i)
            Frame();
        EXPECT_FALSE(game::bRunning) << name;
    }
    Add("Rug");
    ASSERT_TRUE(Tap("Rug"));
    EXPECT_FALSE(game::bRunning);
    Clickable* door = Add("Pot", false, 4, 41);
    game::bRunning = true;
    EXPECT_TRUE(door->ClickedOn(Spec("Pot").cell.Centre()));
}

// The kitchen door: records, click, line, then the room ends for activity 15.
TEST_F(ClickableTap, DoorLaunchesItsActivity)
{
    m_scenes->SetSceneData(m_scenes->GetSceneDataFromTable(game::GameSceneManager::STORY));
    Save().SetData_StoryActivity(1);
    Save().SetData_StoryCounters(4, 2);
    Clickable* door = Add("Pot", false, 4, 41);
    ASSERT_TRUE(Tap("Pot"));
    EXPECT_TRUE(m_room->busy);
    EXPECT_EQ(Save().GetData_PreviousStoryActivity(), 1);
    EXPECT_EQ(Save().GetData_StoryActivity(), 3);
    EXPECT_EQ(Save().GetData_StoryCounters(4), 3u);
    EXPECT_TRUE(Save().GetData_CookingFromStory());
    EXPECT_NE(Playing(6).find("h_KROM_MenuSelectSfx_6"), std::string::npos);
    m_room->voices.Update(0);
    EXPECT_NE(Playing(1).find("QUQU0113"), std::string::npos);
    EXPECT_TRUE(m_scenes->GetSequencer().IsEmpty());
    Frames(4);
    EXPECT_FALSE(m_scenes->GetSequencer().IsEmpty());
    EXPECT_EQ(m_scenes->GetNextScene(ilfw::ExitReason::eForwardContent).id, 15u);
    EXPECT_TRUE(m_room->busy);
    EXPECT_EQ(Current(door->anim), H("Pot_Idle"));
}

TEST_F(ClickableTap, DoorLinesByActivity)
{
    const char* const lines[] = {"QUQU0090", "QUQU0098", "QUQU0108", "QUQU0113", "QUQU0119"};
    for (int activity = 1; activity <= 5; ++activity)
    {
        il::SoundManager::sm_pInstance->Stop(1);
        m_room->voices.Empty();
        Clickable* door = Add("Pot", false, activity, 41);
        ASSERT_TRUE(door->ClickedOn(Spec("Pot").cell.Centre()));
        EXPECT_EQ(Save().GetData_StoryActivity(), activity - 1);
        EXPECT_EQ(Save().GetData_CookingFromStory(), activity >= 4);
        m_room->voices.Update(0);
        EXPECT_NE(Playing(1).find(lines[activity - 1]), std::string::npos) << activity;
        m_room->sequencer.Empty();
    }
}

// The piano: play numbers from the day's byte (capped), the tune, the remark, the
// badge on the seventh, and the music at half volume until the tune has ended.
TEST_F(ClickableTap, PianoPlays)
{
    const struct
    {
        u32 saved;
        u32 play;
        const char* remark;
    } rows[] = {{0, 1, nullptr},     {2, 3, "QUQU0105"},  {4, 5, nullptr},
                {6, 7, "QUQU0107b"}, {7, 7, "QUQU0107b"}, {200, 7, "QUQU0107b"}};
    for (const auto& row : rows)
    {
        BuildRoom();
        m_badges[11].awarded = 0;
        UseMusic(71);
        Save().SetData_PianoToday(static_cast<il::u8>(row.saved));
        Clickable* piano = Add("Piano", false, 0, 14);
        ASSERT_TRUE(Tap("Piano"));
        EXPECT_EQ(Save().GetData_PianoToday(), row.play);
        EXPECT_EQ(piano->GetClickCount(), row.play);
        EXPECT_EQ(Badge(11), row.play == 7) << row.saved;
        EXPECT_EQ(m_music->GetVolume(), 35u);
        EXPECT_FALSE(piano->GetResponseAnim()->IsVisible());
        m_room->voices.Update(0);
        if (row.remark != nullptr)
        {
            EXPECT_NE(Playing(1).find(row.remark), std::string::npos) << row.saved;
        }
        else
        {
            EXPECT_EQ(Playing(1), "") << row.saved;
        }
        const std::string tune = "SFX_Piano_Click0" + std::to_string(row.play);
        ASSERT_TRUE(HearSoon(10, tune)) << tune;
        EXPECT_TRUE(piano->GetResponseAnim()->IsVisible());
        // (After a remark her own idle restore shows her body again.)
        if (row.remark == nullptr)
        {
            EXPECT_FALSE(Her()->IsVisible());
        }
        EXPECT_EQ(m_music->GetVolume(), 35u);
        while (Playing(10).find(tune) != std::string::npos)
            Frame();
        Frames(2);
        EXPECT_EQ(m_music->GetVolume(), 71u);
        Settle();
        EXPECT_FALSE(piano->GetResponseAnim()->IsVisible());
        EXPECT_TRUE(Her()->IsVisible());
        EXPECT_FALSE(m_room->busy);
        EXPECT_FALSE(game::bRunning);
    }
}

// Odd taps jump (a response animation at her place), even taps play click sequence 2.
TEST_F(ClickableTap, SofaJumpsOnOddTaps)
{
    Clickable* sofa = Add("Sofa", false, 0, 25);
    const size_t animations = m_engine.GetAnimations().size();
    for (int tap = 1; tap <= 5; ++tap)
    {
        ASSERT_TRUE(Tap("Sofa")) << tap;
        if (tap % 2 == 1)
        {
            ASSERT_NE(sofa->GetResponseAnim(), nullptr);
            EXPECT_EQ(sofa->GetResponseAnim()->GetPosition(),
                      il::Vector3(il::Fixed(225), il::Fixed(120), il::Fixed(23)));
            EXPECT_EQ(Current(sofa->GetResponseAnim()), H("Click1"));
            EXPECT_TRUE(m_room->busy);
            EXPECT_TRUE(m_room->quilla->busy);
            // The previous jump's animation was removed and deleted.
            EXPECT_EQ(m_engine.GetAnimations().size(), animations + 1);
        }
        else
        {
            EXPECT_EQ(Current(sofa->anim), H("Sofa_Click2")) << tap;
        }
        Settle();
        Frames(6);
        EXPECT_TRUE(Her()->IsVisible());
    }
}

// The snowball flies from the background's "Quilla" point; she reappears after it.
TEST_F(ClickableTap, SnowballThrow)
{
    Clickable* snowball = Add("Snowball", false, 0, 23);
    ASSERT_TRUE(Tap("Snowball"));
    EXPECT_TRUE(Badge(13));
    EXPECT_EQ(snowball->GetResponseAnim()->GetPosition(), il::Vector3(il::Fixed(100), il::Fixed(150), il::Fixed(20)));
    EXPECT_FALSE(Her()->IsVisible());
    EXPECT_TRUE(snowball->GetResponseAnim()->IsVisible());
    EXPECT_EQ(Current(snowball->GetWinterLipFlap()), H("Front_Idle24"));
    EXPECT_TRUE(HearSoon(10, "SFX_SnowballHit"));
    Settle();
    EXPECT_TRUE(Her()->IsVisible());
    EXPECT_FALSE(snowball->GetWinterLipFlap()->IsVisible());
    EXPECT_FALSE(snowball->GetResponseAnim()->IsVisible());
    EXPECT_EQ(snowball->GetClickCount(), 1u);
    ASSERT_TRUE(Tap("Snowball"));
    EXPECT_EQ(snowball->GetClickCount(), 1u);
}

// The fourth icicle tap: she talks on her winter lip-flap while the icicle plays.
TEST_F(ClickableTap, FourthIcicleTap)
{
    Clickable* icicles = Add("Icicles", false, 0, 11);
    for (int tap = 1; tap <= 3; ++tap)
    {
        ASSERT_TRUE(Tap("Icicles"));
        Settle();
        Frames(6);
    }
    ASSERT_TRUE(Tap("Icicles"));
    EXPECT_FALSE(Her()->IsVisible());
    EXPECT_TRUE(icicles->GetWinterLipFlap()->IsVisible());
    EXPECT_EQ(Current(icicles->GetWinterLipFlap()), H("Front_Idle16Talk"));
    EXPECT_TRUE(m_room->busy);
    EXPECT_TRUE(HearSoon(1, "QUQU0117", 3));
    Settle();
    EXPECT_TRUE(Her()->IsVisible());
    EXPECT_FALSE(icicles->GetWinterLipFlap()->IsVisible());
    EXPECT_FALSE(m_room->busy);
}

// The doll: she walks up, plays in front of everything, walks back and the room's
// input comes back.
TEST_F(ClickableTap, DollPlay)
{
    Clickable* doll = Add("Doll", true, 0, 7);
    ASSERT_TRUE(Tap("Doll"));
    EXPECT_EQ(doll->GetResponseAnim()->GetPosition(), il::Vector3(il::Fixed(131), il::Fixed(120), il::Fixed()));
    EXPECT_EQ(Her()->GetPosition().z, il::Fixed());
    EXPECT_EQ(m_room->locks, 1);
    Frame();
    EXPECT_EQ(m_room->targetX, il::Fixed(145));
    m_room->voices.Update(0);
    EXPECT_TRUE(HearSoon(1, "QUQU0094", 3));
    Settle();
    EXPECT_EQ(Her()->GetPosition().x, il::Fixed(225));
    EXPECT_EQ(Her()->GetPosition().z, il::Fixed(20));
    EXPECT_EQ(m_room->unlocks, 1);
    EXPECT_TRUE(doll->anim->IsVisible());
    EXPECT_FALSE(doll->GetResponseAnim()->IsVisible());
}

// A first bone of the save adds the narrator's hint after the bone sound; later bones
// do not; a second bone while one is carried changes only the records.
TEST_F(ClickableTap, Bones)
{
    Clickable* bone = Add("Bone1", true, 0, 6);
    Add("Bone2", true, 0, 6);
    ASSERT_TRUE(Tap("Bone1"));
    EXPECT_TRUE(Save().GetData_BoneCarried());
    EXPECT_TRUE(Save().GetData_FirstBoneFound());
    EXPECT_TRUE(m_scenes->firstBoneHint);
    EXPECT_FALSE(bone->anim->IsVisible());
    EXPECT_EQ(Current(m_room->boneHud), H("BoneHud1"));
    EXPECT_TRUE(HearSoon(10, "SFX_DogBone", 3));
    EXPECT_TRUE(HearSoon(1, "QUNA0099"));
    Settle();
    EXPECT_EQ(Save().GetData_StoryCounters(0), 1u);

    const u32 taps = Save().GetData_ClickableClicks();
    ASSERT_TRUE(Tap("Bone2"));
    EXPECT_EQ(Save().GetData_ClickableClicks(), taps + 1);
    Settle();
    EXPECT_EQ(Save().GetData_StoryCounters(0), 1u);

    Save().SetData_BoneCarried(false);
    ASSERT_TRUE(Tap("Bone2"));
    EXPECT_TRUE(HearSoon(10, "SFX_DogBone", 3));
    for (int i = 0; i < 40; ++i, Frame())
        EXPECT_EQ(Playing(1).find("QUNA0099"), std::string::npos);
    Settle();
    EXPECT_EQ(Save().GetData_StoryCounters(0), 2u);
}

TEST_F(ClickableTap, TenthBoneAwardsTheBadge)
{
    const struct
    {
        u32 before;
        bool badge;
    } rows[] = {{8, false}, {9, true}, {10, false}};
    for (const auto& row : rows)
    {
        m_badges[2].awarded = 0;
        Save().SetData_StoryCounters(0, row.before);
        Add("Bone1")->CheckForTenBones();
        EXPECT_EQ(Save().GetData_StoryCounters(0), row.before + 1);
        EXPECT_EQ(Badge(2), row.badge) << row.before;
    }
}

// Leaving (the room deleted) while the piano tune or the toy chest's response runs
// touches nothing freed; the sanitizers watch the frames after.
TEST_F(ClickableTap, LeavingDuringAResponse)
{
    for (const char* name : {"Piano", "ToyChest"})
    {
        UseMusic(60);
        Add(name, false);
        ASSERT_TRUE(Tap(name));
        if (name == std::string("Piano"))
            ASSERT_TRUE(HearSoon(10, "SFX_Piano"));
        else
            ASSERT_TRUE(HearSoon(1, "QUQU0096", 3));
        SetCurrentScene(nullptr);
        m_room.reset();
        for (int i = 0; i < 30; ++i)
        {
            SoundFixture::Frame(40);
            il::SoundManager::sm_pInstance->Update(40);
            m_engine.Update(40);
        }
        EXPECT_EQ(Playing(10).find("SFX_Piano"), std::string::npos);
        BuildRoom();
    }
}

// Between scenes, or without the heroine, steps are skipped with a line and the gate
// opens again.
TEST_F(ClickableTap, NoRoomOrNoHeroine)
{
    Add("ToyChest", false);
    delete m_room->quilla;
    m_room->quilla = nullptr;
    ASSERT_TRUE(Tap("ToyChest"));
    EXPECT_TRUE(testsupport::LogContains("no heroine here, QUQU0096 skipped"));
    Settle();
    SetCurrentScene(nullptr);
    for (const char* name : {"ToyChest", "Piano", "Sofa", "Doll", "Snowball", "Icicles", "Bone1", "Rug"})
    {
        Clickable* object = Add(name, false);
        for (int tap = 0; tap < 4; ++tap)
        {
            EXPECT_TRUE(object->ClickedOn(Spec(name).cell.Centre())) << name;
            EXPECT_FALSE(game::bRunning) << name;
            object->CheckAnim();
        }
    }
    EXPECT_TRUE(testsupport::LogContains("no room sequencer"));
    SetCurrentScene(m_room.get());
}
} // namespace
