/*
 * Tests the sound rules on their own and through the sound manager. The fixture builds a manager
 * whose categories pair ids with slot counts, and Listed puts sounds straight into a category's
 * play list so a rule sees them with no other rule deciding. Some tests call Apply with a newcomer
 * and two categories, then read how many sounds the result counts as stopped or rejected. Others
 * add the rule to the manager and check what Play allows; rules taken by address are removed again
 * before they go out of scope.
 */
#include "tests/engine/sound/SoundFixture.h"

#include "engine/sound/SoundRules.h"

namespace
{
using namespace soundtest;
using il::Sound;
using il::SoundCategoryData;
using il::SoundManager;
using il::SoundRuleResult;
using il::StreamingSound;
using il::u32;

class Rules : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        const u32 ids[] = {0, 1, 2, 4};
        const u32 slots[] = {2, 1, 2, 4};
        // Ids and slot counts pair up by index, so category 1 has one slot and category 4 has
        // four.
        SoundManager::Create(4, ids, slots);
        m_pManager = SoundManager::sm_pInstance;
    }

    StreamingSound* Action(const std::string& stem, u32 volume)
    {
        StreamingSound* sound = Streaming(volume, 100, stem);
        sound->SetType(ilfw::FrameworkSoundType::Action);
        return sound;
    }

    // Plays into the category without rules in the way.
    StreamingSound* Listed(u32 category, StreamingSound* sound)
    {
        il::SoundData entry = {sound, false};
        m_pManager->GetCategory(category)->Add(entry);
        EXPECT_TRUE(sound->Play());
        return sound;
    }

    SoundCategoryData* Category(u32 id) { return m_pManager->GetCategory(id); }

    SoundManager* m_pManager;
};

TEST_F(Rules, OverrideSameStopsTheOldestQuieterRepeat)
{
    ilfw::OverrideSameWithLowestVolumeSoundRule rule;
    StreamingSound* older = Listed(4, Action("hit", 60));
    StreamingSound* newer = Listed(4, Action("hit", 60));
    StreamingSound* other = Listed(4, Action("bump", 10));
    SoundRuleResult result = {0, 0, 1};
    // Equal volume is not quieter, so a third 60 stops nothing and returns 0.
    EXPECT_EQ(rule.Apply(Action("hit", 60), Category(4), Category(4), result), 0);
    EXPECT_EQ(result.m_uStopped, 0u);
    EXPECT_EQ(result.m_uReject, 0u);
    // At 80 both playing 60s qualify; the older one is stopped, and the quiet bump is spared
    // because its name differs.
    EXPECT_EQ(rule.Apply(Action("hit", 80), Category(4), Category(4), result), 1);
    EXPECT_EQ(result.m_uStopped, 1u);
    EXPECT_FALSE(older->IsPlaying());
    EXPECT_TRUE(newer->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(Rules, OverrideAnyStopsTheQuietestStrictlyQuieterSound)
{
    ilfw::OverrideAnyWithLowestVolumeSoundRule rule;
    Listed(4, Streaming(50));
    StreamingSound* firstQuiet = Listed(4, Streaming(30));
    StreamingSound* secondQuiet = Listed(4, Streaming(30));
    SoundRuleResult result = {0, 0, 0};
    // Only strictly quieter sounds count, so a newcomer at 30 leaves both 30s playing.
    EXPECT_EQ(rule.Apply(Streaming(30), Category(4), Category(4), result), 0);
    EXPECT_EQ(result.m_uStopped, 0u);
    // At 40 the two 30s tie as quietest and the earlier one is stopped; the 50 is louder and left
    // alone.
    EXPECT_EQ(rule.Apply(Streaming(40), Category(4), Category(4), result), 1);
    EXPECT_FALSE(firstQuiet->IsPlaying());
    EXPECT_TRUE(secondQuiet->IsPlaying());
}

TEST_F(Rules, AFullCategoryThatPriorityCannotFreeLeavesItToTheReplacementRule)
{
    ilfw::OverrideAnyWithLowestVolumeSoundRule rule;
    m_pManager->AddRule(&rule);
    struct Case
    {
        u32 newcomerVolume;
        bool plays;
        int stopped; // index of the listed sound stopped, -1 none
    };
    // Category 4 full of sounds above the newcomer's priority, at volumes 50, 30, 30, 50
    // (memory sounds: the global limit of streaming sounds would step in first).
    const auto memory = [this](u32 volume, u32 priority)
    {
        il::MemorySound* sound = Make<il::MemorySound>(WavClip("blip", 1000), true);
        sound->SetVolume(volume);
        sound->SetPriority(priority);
        return sound;
    };
    // A 40 newcomer frees the first 30 (index 1) and takes its place; at 30 or 20 no listed sound
    // is strictly quieter, so Play refuses.
    const Case CASES[] = {{40, true, 1}, {30, false, -1}, {20, false, -1}};
    for (const Case& test : CASES)
    {
        const u32 volumes[] = {50, 30, 30, 50};
        Sound* listed[4];
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(m_pManager->Play(listed[i] = memory(volumes[i], 120), 4, false));
        // The newcomer's priority 70 is below the listed 120, so priority frees no slot and the
        // replacement rule decides.
        EXPECT_EQ(m_pManager->Play(memory(test.newcomerVolume, 70), 4, false), test.plays) << test.newcomerVolume;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(listed[i]->IsPlaying(), i != test.stopped) << test.newcomerVolume << " " << i;
        // Either way the category stays at its four slots.
        EXPECT_EQ(Category(4)->GetPlayList().size(), 4u);
        // Stopping the category clears it for the next case.
        m_pManager->Stop(4);
    }
    m_pManager->RemoveRule(&rule);
}

TEST_F(Rules, VaryEnemyRefusesARepeatOfAPlayingActionSound)
{
    ilfw::VaryEnemySoundsSoundRule rule;
    m_pManager->AddRule(&rule);
    ASSERT_TRUE(m_pManager->Play(Action("roar", 100), 4, false));
    // A second roar while the first plays is refused; a different name is not.
    EXPECT_FALSE(m_pManager->Play(Action("roar", 100), 4, false));
    EXPECT_TRUE(m_pManager->Play(Action("growl", 100), 4, false));
    m_pManager->RemoveRule(&rule);
}

TEST_F(Rules, PlayerDeathStopsEveryVoice)
{
    ilfw::PlayerDeathSoundRule rule;
    SoundRuleResult result = {0, 0, 1};
    // Called directly with nothing playing, the rule returns 1 yet counts nothing stopped or
    // rejected.
    EXPECT_EQ(rule.Apply(Streaming(), Category(2), Category(1), result), 1);
    EXPECT_EQ(result.m_uStopped, 0u);
    EXPECT_EQ(result.m_uReject, 0u);
    ASSERT_TRUE(m_pManager->Play(Streaming(), 1, true));
    m_pManager->AddRule(new ilfw::PlayerDeathSoundRule()); // the manager deletes it
    StreamingSound* death = Streaming();
    death->SetType(ilfw::FrameworkSoundType::Death);
    // A Death-typed sound into category 2 empties category 1, which held the earlier voice.
    EXPECT_TRUE(m_pManager->Play(death, 2, false));
    EXPECT_TRUE(Category(1)->GetPlayList().empty());
}

TEST_F(Rules, DuckingWithoutPlayingMusicDucksOnlyTheTarget)
{
    ilfw::DuckMusicForNarratorSoundRule duck;
    ilfw::RestoreMusicAfterNarratorSoundRule restore;
    StreamingSound music;
    StreamingSound* effect = Listed(0, Streaming());
    SoundRuleResult result = {0, 0, 0};
    // No background music is set, so only the effect in category 0 is ducked.
    EXPECT_EQ(duck.Apply(Streaming(), Category(1), Category(0), result), 0);
    EXPECT_TRUE(effect->GetIsDucked());
    m_pManager->SetBackgroundMusic(&music);
    duck.Apply(Streaming(), Category(1), Category(0), result);
    EXPECT_FALSE(music.GetIsDucked()); // set but silent
    // Restoring clears the duck from category 0's effect again.
    restore.Apply(Streaming(), Category(1), Category(0), result);
    EXPECT_FALSE(effect->GetIsDucked());
    m_pManager->SetBackgroundMusic(nullptr);
}

TEST_F(Rules, NarrationDucksTheMusicAndItComesBackAfterwards)
{
    ilfw::DuckMusicForNarratorSoundRule duck;
    ilfw::RestoreMusicAfterNarratorSoundRule restore;
    m_pManager->AddRule(&duck);
    m_pManager->AddRule(&restore);
    StreamingSound music;
    m_pManager->SetBackgroundMusic(&music);
    m_pManager->PlayBackgroundMusic(OggClip("tone", 1000), false);
    ASSERT_TRUE(music.IsPlaying());
    const auto musicVolume = [&] { return il::SoundPlayer::m_pSoundPlayer->Volume(music.GetId()); };

    StreamingSound* line = Make<StreamingSound>(OggClip("half", 500), true);
    ASSERT_TRUE(m_pManager->Play(line, 1, true));
    EXPECT_TRUE(music.GetIsDucked());
    std::vector<u32> volumes;
    for (int frame = 0; frame < 6; ++frame)
    {
        Frame(16);
        m_pManager->Update(16);
        volumes.push_back(musicVolume());
    }
    // Each 16 ms update takes 8 off the music from 70 until it reaches 38, where it holds.
    EXPECT_EQ(volumes, (std::vector<u32>{62, 54, 46, 38, 38, 38}));
    // The line finishes; its leaving restores the music step by step.
    Frame(500 - 6 * 16);
    EXPECT_FALSE(music.GetIsDucked());
    volumes.clear();
    for (int frame = 0; frame < 5; ++frame)
    {
        m_pManager->Update(16);
        volumes.push_back(musicVolume());
    }
    // Restoring climbs back by 8 per update from 38 and holds at 70.
    EXPECT_EQ(volumes, (std::vector<u32>{46, 54, 62, 70, 70}));
    // A voice replaced by another in the one-slot category: restored, then ducked again.
    ASSERT_TRUE(m_pManager->Play(line, 1, true));
    ASSERT_TRUE(m_pManager->Play(line, 1, true));
    EXPECT_TRUE(music.GetIsDucked());
    // Only the replacing line is listed.
    EXPECT_EQ(Category(1)->GetPlayList().size(), 1u);
    m_pManager->RemoveRule(&duck);
    m_pManager->RemoveRule(&restore);
    m_pManager->SetBackgroundMusic(nullptr);
}
} // namespace
