/*
 * Tests SoundManager's category slots, global per-class limits, copies, pausing, background music
 * and rules, running on the fixture's sound player. Manager installs a TestManager as the
 * singleton with five categories, ids 0 to 4, holding 1, 1, 2, 0 and 2 slots. TestManager lets
 * tests set the global limits directly. CountingRule records the own and target category ids of
 * each Apply call and can reject the sound. Stopping a sound, letting it finish or deleting a
 * bound sound removes it from its category's play list.
 */
#include "tests/engine/sound/SoundFixture.h"

#include "engine/sound/SoundGroup.h"
#include "tests/support/TestSupport.h"

namespace
{
using namespace soundtest;
using il::MemorySound;
using il::Sound;
using il::SoundCategoryData;
using il::SoundManager;
using il::StreamingSound;
using il::u32;

class TestManager : public SoundManager
{
public:
    void SetLimits(u32 memory, u32 streaming)
    {
        // Index 0 takes the memory limit and index 1 the streaming limit, following the parameter
        // names.
        m_uGlobalLimits[0] = memory;
        m_uGlobalLimits[1] = streaming;
    }
};

// Counts the calls of a rule and what it was given.
class CountingRule : public il::SoundRule
{
public:
    CountingRule(u32 type, u32 category, u32 target, u32 kind, bool reject = false)
        : SoundRule(type, category, target, kind), m_bReject(reject)
    {
    }
    int Apply(Sound*, SoundCategoryData* own, SoundCategoryData* target, il::SoundRuleResult& result) override
    {
        // A rule refuses the sound by setting m_uReject, not through its return value.
        result.m_uReject = m_bReject ? 1 : 0;
        m_calls.push_back(std::make_pair(own->GetId(), target->GetId()));
        return 0;
    }
    bool m_bReject;
    std::vector<std::pair<u32, u32>> m_calls;
};

class Manager : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        m_pManager = new TestManager();
        SoundManager::sm_pInstance = m_pManager;
        const u32 ids[] = {0, 1, 2, 3, 4};
        const u32 slots[] = {1, 1, 2, 0, 2};
        // Category 3 has no slots, so any Play there fails.
        m_pManager->Initialise(5, ids, slots);
    }

    size_t Listed(u32 category) { return m_pManager->GetCategory(category)->GetPlayList().size(); }
    bool Listed(u32 category, Sound* sound) { return m_pManager->GetCategory(category)->FindSound(sound) != nullptr; }

    TestManager* m_pManager;
};

TEST_F(Manager, RefusesSilentSoundsUnknownCategoriesAndCategoriesWithoutSlots)
{
    StreamingSound* sound = Streaming();
    sound->SetVolume(0);
    // A sound at volume 0 is refused, as are unknown category 42 and slotless category 3; only
    // then does category 2 accept the sound.
    EXPECT_FALSE(m_pManager->Play(sound, 2, false));
    sound->SetVolume(100);
    EXPECT_FALSE(m_pManager->Play(sound, 42, false));
    EXPECT_FALSE(m_pManager->Play(sound, 3, false));
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(m_pManager->Play(sound, 2, false));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(m_pManager->GetSound(2), sound);
    // Class 1 counts the streaming sound now playing.
    EXPECT_EQ(m_pManager->GetClassCount(1), 1u);
}

TEST_F(Manager, AFullCategoryStopsTheOldestSoundNotAboveTheNewcomer)
{
    struct Case
    {
        u32 older;
        u32 newer;
        u32 newcomer;
        int stopped; // 0 older, 1 newer, -1 refused
    };
    // Category 2 holds two sounds, and the newcomer stops the first one, oldest first, whose
    // priority is not above its own. Against 100, the 120 is skipped and the 80 goes. Against 70,
    // neither qualifies, so the play is refused. With 100 and 50 against 100, the older 100 goes
    // because it comes first.
    const Case CASES[] = {
        {120, 80, 100, 1}, {120, 80, 70, -1}, {100, 50, 100, 0}, // the first that qualifies, not the lowest
    };
    for (const Case& test : CASES)
    {
        Sound* sounds[2] = {Streaming(100, test.older), Streaming(100, test.newer)};
        ASSERT_TRUE(m_pManager->Play(sounds[0], 2, false));
        ASSERT_TRUE(m_pManager->Play(sounds[1], 2, false));
        StreamingSound* newcomer = Streaming(100, test.newcomer);
        EXPECT_EQ(m_pManager->Play(newcomer, 2, false), test.stopped >= 0);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(sounds[i]->IsPlaying(), i != test.stopped) << test.newcomer;
        EXPECT_EQ(Listed(2), 2u);
        // Stopping the category between cases lets each case start with an empty list.
        m_pManager->Stop(2);
        EXPECT_EQ(Listed(2), 0u);
    }
}

TEST_F(Manager, TheGlobalLimitStopsTheQuietestSoundOfTheLowestCategory)
{
    // Only two streaming sounds may play at once. The loud sound's volume of 100 is above the
    // newcomer's 80, so only the quiet sound qualifies (volume 40, category priority 100, not
    // above category 2's). The quiet sound is stopped.
    m_pManager->SetLimits(8, 2);
    m_pManager->SetCategoryPriority(0, 50);
    m_pManager->SetCategoryPriority(1, 100);
    m_pManager->SetCategoryPriority(2, 100);
    StreamingSound* loud = Streaming(100, 100, "loud");
    StreamingSound* quiet = Streaming(40, 100, "quiet");
    ASSERT_TRUE(m_pManager->Play(loud, 0, false));
    ASSERT_TRUE(m_pManager->Play(quiet, 1, false));
    StreamingSound* newcomer = Streaming(80);
    EXPECT_TRUE(m_pManager->Play(newcomer, 2, false));
    EXPECT_TRUE(testsupport::LogContains("SoundManager::Play: Global limit reached, stopping lower priority sound [" +
                                         OggClip("quiet", 1000) + "]"));
    EXPECT_TRUE(loud->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
    // Nothing as quiet as a newcomer at 30 in a category not above its own: skipped.
    StreamingSound* faint = Streaming(30, 100, "faint");
    EXPECT_FALSE(m_pManager->Play(faint, 2, false));
    EXPECT_TRUE(testsupport::LogContains("SoundManager::Play: Global limit reached, sound skipped [" +
                                         OggClip("faint", 1000) + "]"));
    EXPECT_FALSE(faint->IsPlaying());
}

// All three sounds have volume 50, and equal volumes qualify. Both earlier sounds are candidates,
// and the newer one is stopped.
TEST_F(Manager, AmongEquallyQuietCandidatesTheNewestGoes)
{
    m_pManager->SetLimits(8, 2);
    StreamingSound* older = Streaming(50);
    StreamingSound* newer = Streaming(50);
    ASSERT_TRUE(m_pManager->Play(older, 4, false));
    ASSERT_TRUE(m_pManager->Play(newer, 4, false));
    ASSERT_TRUE(m_pManager->Play(Streaming(50), 2, false));
    EXPECT_TRUE(older->IsPlaying());
    EXPECT_FALSE(newer->IsPlaying());
}

TEST_F(Manager, ACopyPlaysWhileTheCallersSoundStaysIdleAndGoesWhenItEnds)
{
    StreamingSound* original = Make<StreamingSound>(OggClip("half", 500), true);
    // With the copy flag set, the manager plays a copy each time and leaves the caller's sound
    // idle, so two copies are listed.
    ASSERT_TRUE(m_pManager->Play(original, 2, true));
    ASSERT_TRUE(m_pManager->Play(original, 2, true));
    EXPECT_FALSE(original->IsPlaying());
    EXPECT_EQ(Listed(2), 2u);
    Sound* copy = m_pManager->GetSound(2);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->IsPlaying());
    // After Update, class 1 counts both playing copies.
    m_pManager->Update(16);
    EXPECT_EQ(m_pManager->GetClassCount(1), 2u);
    Frame(500); // both copies finish and are deleted (ASan checks)
    EXPECT_EQ(Listed(2), 0u);
    m_pManager->Update(16);
    EXPECT_EQ(m_pManager->GetClassCount(1), 0u);
}

TEST_F(Manager, ASoundThatFailsToStartIsNeitherListedNorCounted)
{
    const std::string empty = Folder() + "/nosamples";
    // The WAV file has a format chunk but no data chunk, which SoundBuffer refuses, so the sound
    // has no samples.
    ASSERT_TRUE(tools::WriteFile(empty + ".wav", tools::WavBuilder().Format(tools::WavFormat()).Build()));
    struct Case
    {
        Sound* sound;
        bool copy;
    };
    const Case CASES[] = {
        {Make<MemorySound>(Folder() + "/nofile", true), false}, // no buffer: fires nothing
        {Make<MemorySound>(Folder() + "/nofile", true), true},
        {Make<MemorySound>(empty, true), false}, // no samples: the platform refuses
        {Make<MemorySound>(empty, true), true},
        {Make<StreamingSound>(Folder() + "/noclip", true), false}, // no clip anywhere
        {Make<StreamingSound>(Folder() + "/noclip", true), true},
    };
    for (const Case& test : CASES)
    {
        // A failed start, copy or not, must leave no list entry, no listener and no class count.
        EXPECT_FALSE(m_pManager->Play(test.sound, 2, test.copy)) << test.sound->GetName();
        EXPECT_EQ(Listed(2), 0u) << test.sound->GetName();
        EXPECT_TRUE(test.sound->GetListeners().empty());
        EXPECT_EQ(m_pManager->GetClassCount(test.sound->GetClass()), 0u);
    }
    m_pManager->Stop(2); // returns
}

TEST_F(Manager, ADestroyedBoundSoundLeavesItsCategory)
{
    // Kind 3 is the rule kind seen to run when a sound leaves category 2. Here, deleting each
    // bound sound triggers it once.
    CountingRule* leaving = new CountingRule(il::SoundRule::ANY, 2, 2, 3);
    m_pManager->AddRule(leaving);
    StreamingSound* streaming = new StreamingSound(OggClip("tone", 1000), true);
    MemorySound* memory = new MemorySound(WavClip("blip", 1000), true);
    ASSERT_TRUE(m_pManager->Play(streaming, 2, false));
    ASSERT_TRUE(m_pManager->Play(memory, 2, false));
    // Deleting bound sounds while they play must take them out of their category; the later Update
    // must not touch them.
    delete streaming;
    delete memory;
    EXPECT_EQ(Listed(2), 0u);
    EXPECT_EQ(leaving->m_calls.size(), 2u);
    m_pManager->Update(16); // no entry is left pointing at them (ASan checks)
    EXPECT_EQ(m_pManager->GetClassCount(0) + m_pManager->GetClassCount(1), 0u);
}

TEST_F(Manager, StopEndsAnEntryWhoseStopFiresNothing)
{
    // An entry that is listed but not playing, as a failed start used to leave.
    MemorySound* silent = Make<MemorySound>(Folder() + "/nofile", true);
    il::SoundData entry = {silent, false};
    // The entry is added directly, bypassing Play, so the category lists a sound that is not
    // playing and takes one of its two slots.
    m_pManager->GetCategory(4)->Add(entry);
    ASSERT_TRUE(m_pManager->Play(Streaming(), 4, true));
    // Stop must clear both entries, including the idle one whose stop fires nothing.
    m_pManager->Stop(4);
    EXPECT_EQ(Listed(4), 0u);
    EXPECT_TRUE(silent->GetListeners().empty());
}

TEST_F(Manager, CountsStayAtZeroWhenStopsOutnumberThem)
{
    m_pManager->SetLimits(8, 1);
    StreamingSound music;
    m_pManager->SetBackgroundMusic(&music);
    m_pManager->Update(16);
    // After Update, the music counts in class 1 even though it is not playing.
    EXPECT_EQ(m_pManager->GetClassCount(1), 1u); // silent music counts too
    m_pManager->StopBackgroundMusic();
    // The second stop leaves the count at zero. With the count at zero, a streaming copy then fits
    // under the limit of 1.
    m_pManager->StopBackgroundMusic();
    EXPECT_EQ(m_pManager->GetClassCount(1), 0u);
    EXPECT_TRUE(m_pManager->Play(Streaming(), 2, true));
    // The music pointer is cleared before the stack sound is destroyed.
    m_pManager->SetBackgroundMusic(nullptr);
}

TEST_F(Manager, PausesAndResumesNestPerCategory)
{
    StreamingSound* a = Streaming();
    StreamingSound* b = Streaming();
    ASSERT_TRUE(m_pManager->Play(a, 4, false));
    ASSERT_TRUE(m_pManager->Play(b, 4, false));
    // Pauses nest, so two pauses need two resumes before the sounds play again.
    m_pManager->Pause(4);
    m_pManager->Pause(4);
    m_pManager->Resume(4);
    EXPECT_TRUE(a->IsPaused());
    EXPECT_TRUE(m_pManager->IsPlaying(4));
    m_pManager->Resume(4);
    EXPECT_FALSE(a->IsPaused());
    EXPECT_FALSE(b->IsPaused());
    EXPECT_FALSE(m_pManager->IsPlaying(2));
    m_pManager->StopAll();
    EXPECT_FALSE(m_pManager->IsPlaying(4));
    EXPECT_EQ(m_pManager->GetSound(4), nullptr);
}

TEST_F(Manager, PlaysByNameFromAGroupElseAStreamingClip)
{
    const std::string resident = WavClip("SFX_Click", 100);
    il::SoundGroup group(0, "Audio/Memory/");
    MemorySound* groupSound = group.Load(resident);
    ASSERT_NE(groupSound, nullptr);
    // A name held by a group is played as a copy of the group's sound; the last argument is the
    // volume.
    EXPECT_TRUE(m_pManager->Play(resident, 2, 60));
    EXPECT_EQ(groupSound->GetVolume(), 60u); // the group's sound keeps the volume
    EXPECT_FALSE(groupSound->IsPlaying());   // a copy plays
    EXPECT_EQ(m_pManager->GetSound(2)->GetClass(), 0u);
    // No group holds the tone, so the name plays as a streaming clip; the platform's last start
    // shows volume 50.
    EXPECT_TRUE(m_pManager->Play(OggClip("tone", 1000), 2, 50));
    EXPECT_EQ(m_pManager->GetSound(2)->GetClass(), 0u);
    EXPECT_EQ(standin::AudioStarts().back().volume, 50);
    // PlayFromGroup searches groups only, so the tone fails and the group's click plays.
    EXPECT_FALSE(m_pManager->PlayFromGroup(OggClip("tone", 1000), 2, 50));
    EXPECT_TRUE(m_pManager->PlayFromGroup(resident.c_str(), 0, 50));
    m_pManager->StopAll();
}

TEST_F(Manager, BackgroundMusicStaysRestartsOrFallsSilent)
{
    StreamingSound music;
    m_pManager->SetBackgroundMusic(&music);
    const std::string clip = OggClip("tone", 1000);
    // The music plays at the level of 70 registered by the fixture's "Background Music Level"
    // setting.
    m_pManager->PlayBackgroundMusic(clip, false);
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.GetVolume(), 70u);
    const u32 channel = music.GetId();
    music.SetIsDucked(true);
    // Asking again for the same clip keeps the channel and clears ducking. If the music is paused,
    // it resumes. With the restart flag, it starts again on a new channel.
    m_pManager->PlayBackgroundMusic(clip, false);
    EXPECT_EQ(music.GetId(), channel);
    EXPECT_FALSE(music.GetIsDucked());
    music.Pause();
    m_pManager->PlayBackgroundMusic(clip, false);
    EXPECT_FALSE(music.IsPaused());
    m_pManager->PlayBackgroundMusic(clip, true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NE(music.GetId(), channel);
    // An empty name stops the music, clears its name and logs a failed lookup for it.
    m_pManager->PlayBackgroundMusic("", false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.GetName(), "");
    EXPECT_TRUE(testsupport::LogContains("Failed to find audio: \n"));
    m_pManager->SetBackgroundMusic(nullptr);
}

TEST_F(Manager, RulesRunAtTheirHooksOnTheirTargets)
{
    // The arguments are type, category, target and kind. The first rule runs once with target 1
    // for any type and category. For type 7 in category 2, the second runs against each category 0
    // to 4. The third refuses type 8 in category 4. The fourth runs when a sound leaves category
    // 2, with target 0.
    CountingRule* everywhere = new CountingRule(il::SoundRule::ANY, il::SoundRule::ANY, 1, 0);
    CountingRule* eachTarget = new CountingRule(7, 2, il::SoundRule::ANY, 2);
    CountingRule* rejecting = new CountingRule(8, 4, 4, 0, true);
    CountingRule* leaving = new CountingRule(il::SoundRule::ANY, 2, 0, 3);
    m_pManager->AddRule(everywhere);
    m_pManager->AddRule(eachTarget);
    m_pManager->AddRule(rejecting);
    m_pManager->AddRule(leaving);
    StreamingSound* typed = Streaming();
    typed->SetType(7);
    ASSERT_TRUE(m_pManager->Play(typed, 2, false));
    EXPECT_EQ(everywhere->m_calls, (std::vector<std::pair<u32, u32>>{{2, 1}}));
    EXPECT_EQ(eachTarget->m_calls, (std::vector<std::pair<u32, u32>>{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    typed->Stop();
    EXPECT_EQ(leaving->m_calls, (std::vector<std::pair<u32, u32>>{{2, 0}}));
    StreamingSound* refused = Streaming();
    refused->SetType(8);
    EXPECT_FALSE(m_pManager->Play(refused, 4, false));
    refused->SetType(9);
    EXPECT_TRUE(m_pManager->Play(refused, 4, false));
    // A removed rule goes back to the test to delete; the three rules still installed belong to
    // the manager.
    m_pManager->RemoveRule(everywhere);
    delete everywhere;
    // The manager deletes the rules still installed, each once (ASan checks).
}
} // namespace
