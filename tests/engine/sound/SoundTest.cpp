/*
 * Tests the sound objects built on the player: streaming and memory sounds start, finish, fail,
 * pause and duck. Each change is checked against the event log a listener keeps, the channel the
 * player holds, or the recorded start request. Volumes runs the sound's own Update in 16 ms steps
 * and reads the channel volume, which is where ducking shows. Further tests cover copies sharing a
 * reference-counted buffer, reloading, and what destroying a bound or unbound sound leaves
 * playing.
 */
#include "tests/engine/sound/SoundFixture.h"

#include "engine/sound/SoundBuffer.h"
#include "tests/support/TestSupport.h"

namespace
{
using namespace soundtest;
using il::MemorySound;
using il::Sound;
using il::SoundEvent;
using il::StreamingSound;
using il::u32;

class Sounds : public SoundFixture
{
protected:
    // The channel's volume each frame for the given number of frames.
    std::vector<u32> Volumes(Sound& sound, int frames)
    {
        std::vector<u32> volumes;
        for (int i = 0; i < frames; ++i)
        {
            // Ducking moves in the sound's Update, so the channel volume is read after each step.
            sound.Update(16);
            volumes.push_back(il::SoundPlayer::m_pSoundPlayer->Volume(sound.GetId()));
        }
        return volumes;
    }

    // Records, in order, the event types a sound sends its listeners.
    EventLog m_log;
};

TEST_F(Sounds, AStreamingSoundStartsFinishesAndPlaysAgain)
{
    StreamingSound* sound = Make<StreamingSound>(OggClip("half", 500), true);
    sound->AddListener(&m_log);
    ASSERT_TRUE(sound->Play());
    EXPECT_TRUE(testsupport::LogContains("Playing audio file: " + OggClip("half", 500)));
    EXPECT_NE(sound->GetId(), 0u);
    // At 300 ms of a 500 ms clip the sound reports 300 elapsed; 200 more reach the end, which
    // resets the channel id to 0.
    Frame(300);
    EXPECT_EQ(sound->GetElapsedTime(), 300u);
    Frame(200);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->GetId(), 0u);
    EXPECT_EQ(m_log.m_events, (std::vector<u32>{SoundEvent::eStarted, SoundEvent::eFinished}));
    ASSERT_TRUE(sound->Play());
    ASSERT_TRUE(sound->Play()); // playing again stops first
    sound->Stop();
    sound->Stop();
    // After the first round's 0 and 4, replaying added a stop then a start (2, 0), the first Stop
    // added 2, and the second Stop added nothing.
    EXPECT_EQ(m_log.m_events, (std::vector<u32>{0, 4, 0, 2, 0, 2}));
    sound->RemoveListener(&m_log);
}

TEST_F(Sounds, AMissingClipIsReportedAndFails)
{
    // The name is kept even though no file was found, and the failure is logged at construction.
    StreamingSound* sound = Make<StreamingSound>(Folder() + "/missing", true);
    EXPECT_TRUE(testsupport::LogContains("Failed to find audio: " + Folder() + "/missing"));
    EXPECT_EQ(sound->GetName(), Folder() + "/missing");
    sound->AddListener(&m_log);
    EXPECT_FALSE(sound->Play());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(m_log.m_events, (std::vector<u32>{SoundEvent::eFailed}));
    sound->RemoveListener(&m_log);
}

TEST_F(Sounds, SettingsKeepTheirWidthsAndReachTheChannel)
{
    StreamingSound* sound = Streaming();
    // Volume keeps one byte: 300 & 0xFF is 44, which is also what the start request carried.
    sound->SetVolume(300);
    EXPECT_EQ(sound->GetVolume(), 44u);
    ASSERT_TRUE(sound->Play());
    // Once the channel exists, each setter reaches it directly.
    sound->SetVolume(60);
    sound->SetPan(-40);
    sound->SetPriority(130);
    const standin::AudioStart start = standin::AudioStarts().back();
    EXPECT_EQ(start.volume, 44);
    EXPECT_EQ(il::SoundPlayer::m_pSoundPlayer->Volume(sound->GetId()), 60u);
    EXPECT_EQ(il::SoundPlayer::m_pSoundPlayer->Pan(sound->GetId()), -40);
    EXPECT_EQ(il::SoundPlayer::m_pSoundPlayer->Priority(sound->GetId()), 130u);
    EXPECT_EQ(sound->GetPan(), -40);
    EXPECT_EQ(sound->GetPriority(), 130u);
}

TEST_F(Sounds, PausesNest)
{
    StreamingSound* sound = Streaming();
    sound->Pause(); // idle: nothing
    EXPECT_FALSE(sound->IsPaused());
    EXPECT_FALSE(sound->Resume());
    ASSERT_TRUE(sound->Play());
    sound->Pause();
    // Two pauses need two resumes: only the resume that ends the last pause returns true.
    sound->Pause();
    Frame(200);
    // The frozen 200 ms do not count toward elapsed time.
    EXPECT_EQ(sound->GetElapsedTime(), 0u);
    EXPECT_FALSE(sound->Resume());
    EXPECT_TRUE(sound->IsPaused());
    EXPECT_TRUE(sound->Resume());
    EXPECT_FALSE(sound->IsPaused());
    EXPECT_FALSE(sound->Resume());
    Frame(200);
    EXPECT_EQ(sound->GetElapsedTime(), 200u);
}

TEST_F(Sounds, DuckingStepsDownToTheFloorAndBackUpToTheMusicLevel)
{
    struct Case
    {
        u32 amount;
        u32 volume;
        std::vector<u32> down;
        std::vector<u32> up;
    };
    // Step 8, music level 70.
    const Case CASES[] = {
        {30, 70, {62, 54, 46, 38, 38, 38}, {46, 54, 62, 70, 70}},
        {100, 60, {52, 44, 36, 28, 20, 12, 4, 0, 0}, {8, 16, 24, 32, 40, 48, 56, 64, 64}},
        {30, 90, {82, 74, 66, 58, 58}, {66, 70, 70}}, // restoring stops at the music level
    };
    // Going down, each step takes 8 until the channel is at or below volume minus amount, never
    // below 0: 70 stops at 38, and 60 with amount 100 ends at 0. Going up, it stops once at or
    // past the sound's volume (64 for 60) and never above 70 (90 holds at 70).
    for (const Case& test : CASES)
    {
        il::Settings::s_pSettings->SetU32Value("Sound Duck Amount", test.amount);
        StreamingSound* sound = Streaming(test.volume);
        ASSERT_TRUE(sound->Play());
        sound->SetIsDucked(true);
        EXPECT_EQ(Volumes(*sound, static_cast<int>(test.down.size())), test.down) << test.volume;
        sound->SetIsDucked(false);
        EXPECT_EQ(Volumes(*sound, static_cast<int>(test.up.size())), test.up) << test.volume;
        // Ducking changes only the channel volume; the sound's own volume stays as set.
        EXPECT_EQ(sound->GetVolume(), test.volume);
        sound->Stop();
    }
}

TEST_F(Sounds, ACopyIsIdleWithoutListenersAndSharesTheBuffer)
{
    MemorySound* original = Make<MemorySound>(WavClip("click", 100), true);
    original->SetVolume(70);
    original->SetPan(5);
    original->SetPriority(20);
    original->SetLoop(true);
    original->SetType(4);
    original->SetIsDucked(true);
    original->AddListener(&m_log);
    ASSERT_TRUE(original->Play());
    // The copy takes over volume, pan, priority, loop, type and duck state, but starts idle and
    // with no listeners.
    std::unique_ptr<Sound> copy(original->Copy());
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_EQ(copy->GetId(), 0u);
    EXPECT_TRUE(copy->GetListeners().empty());
    EXPECT_EQ(copy->GetName(), original->GetName());
    EXPECT_EQ(copy->GetVolume(), 70u);
    EXPECT_EQ(copy->GetPan(), 5);
    EXPECT_EQ(copy->GetPriority(), 20u);
    EXPECT_TRUE(copy->GetLoop());
    EXPECT_EQ(copy->GetType(), 4u);
    EXPECT_TRUE(copy->GetIsDucked());
    EXPECT_EQ(copy->GetClass(), 0u);
    // Both point to one buffer, now held twice.
    EXPECT_EQ(static_cast<MemorySound*>(copy.get())->GetBuffer(), original->GetBuffer());
    EXPECT_EQ(original->GetBuffer()->GetRefCount(), 2u);
    original->Stop();
    original->RemoveListener(&m_log);
}

TEST_F(Sounds, DestroyingABoundSoundStopsItAndAnUnboundOneOnlyLetsGo)
{
    std::unique_ptr<StreamingSound> bound(new StreamingSound(OggClip("tone", 1000), true));
    std::unique_ptr<StreamingSound> unbound(new StreamingSound(OggClip("tone", 1000), false));
    ASSERT_TRUE(bound->Play());
    ASSERT_TRUE(unbound->Play());
    // The channel id is kept to check that the channel outlives its sound.
    const u32 unboundChannel = unbound->GetId();
    EventLog boundLog;
    EventLog unboundLog;
    bound->AddListener(&boundLog);
    unbound->AddListener(&unboundLog);
    bound.reset();
    unbound.reset();
    EXPECT_EQ(boundLog.m_events, (std::vector<u32>{SoundEvent::eStopped}));
    EXPECT_TRUE(unboundLog.m_events.empty());
    EXPECT_TRUE(il::SoundPlayer::m_pSoundPlayer->IsPlaying(unboundChannel)); // plays on, heard by nobody
    // Only the unbound sound's channel is left.
    EXPECT_EQ(standin::AudioChannelCount(), 1u);
}

TEST_F(Sounds, AnUnboundSoundNeverHearsItsEnd)
{
    // Unbound, the sound is not told of its channel's end, so 600 ms into a 500 ms clip it still
    // counts as playing.
    StreamingSound* sound = Make<StreamingSound>(OggClip("half", 500), false);
    ASSERT_TRUE(sound->Play());
    Frame(600);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(Sounds, AMemorySoundPlaysItsSamplesAndOneWithoutAFileDoesNothing)
{
    MemorySound* sound = Make<MemorySound>(WavClip("beep", 200), true);
    sound->AddListener(&m_log);
    ASSERT_NE(sound->GetBuffer(), nullptr);
    // 6400 bytes for a 200 ms clip is 32 bytes per ms, the same rate the 80 ms clip's 2560 bytes
    // show in the reload test.
    EXPECT_EQ(sound->GetBuffer()->GetSize(), 6400u);
    ASSERT_TRUE(sound->Play());
    // Memory sounds do not write the file message that streaming sounds log.
    EXPECT_FALSE(testsupport::LogContains("Playing audio file"));
    Frame(200);
    EXPECT_FALSE(sound->IsPlaying());
    MemorySound* missing = Make<MemorySound>(Folder() + "/nothing", true);
    missing->AddListener(&m_log);
    EXPECT_EQ(missing->GetBuffer(), nullptr);
    // With no buffer Play fails without any event or failure log, so the log holds only the first
    // sound's start and end.
    EXPECT_FALSE(missing->Play());
    EXPECT_EQ(m_log.m_events, (std::vector<u32>{SoundEvent::eStarted, SoundEvent::eFinished}));
    EXPECT_FALSE(testsupport::LogContains("Failed to find audio"));
    sound->RemoveListener(&m_log);
    missing->RemoveListener(&m_log);
}

TEST_F(Sounds, AMemorySoundWithoutSamplesFailsLikeARefusedStart)
{
    const std::string name = Folder() + "/empty";
    // A WAV with a format but no data gives a buffer of size 0.
    ASSERT_TRUE(tools::WriteFile(name + ".wav", tools::WavBuilder().Format(tools::WavFormat()).Build()));
    MemorySound* sound = Make<MemorySound>(name, true);
    sound->AddListener(&m_log);
    ASSERT_NE(sound->GetBuffer(), nullptr);
    EXPECT_EQ(sound->GetBuffer()->GetSize(), 0u);
    // An empty buffer makes Play fail with eFailed, unlike the missing file above, which sent
    // nothing.
    EXPECT_FALSE(sound->Play());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(m_log.m_events, (std::vector<u32>{SoundEvent::eFailed}));
    sound->RemoveListener(&m_log);
}

TEST_F(Sounds, ReloadingLetsTheOldBufferGo)
{
    MemorySound* a = Make<MemorySound>(WavClip("one", 50), true);
    std::unique_ptr<Sound> copy(a->Copy());
    il::SoundBuffer* shared = a->GetBuffer();
    // Load gives the sound a new buffer and releases the old one, which the copy keeps alive at
    // count 1.
    a->Load(WavClip("two", 80));
    EXPECT_NE(a->GetBuffer(), shared);
    EXPECT_EQ(shared->GetRefCount(), 1u);
    EXPECT_EQ(a->GetBuffer()->GetSize(), 2560u);
    copy.reset(); // the last holder deletes the buffer (ASan checks)
}
} // namespace
