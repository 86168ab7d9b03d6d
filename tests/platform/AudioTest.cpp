/*
 * Tests CAudioMPI channels under the clock from standin::UseManualClock, which the fixture
 * switches on at zero. After that, each AdvanceClock moves clip time by exactly that many
 * milliseconds. Clips are either 16 kHz mono samples in memory or Ogg files written into one
 * temporary folder. Every channel reports to a RecordingListener, whose messages arrive on the
 * audio thread and are counted by type and id. Capture records the mix as a WAV file and reads it
 * back as interleaved stereo samples, so levels and silences can be checked one sample at a time.
 */
#include "Kesto/AudioMPI.h"
#include "StandIn.h"
#include "StandInAudio.h"
#include "tools/formats/OggWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace Vantrel::Kesto;

// Records every audio message with the thread it came on.
class RecordingListener : public IEventListener
{
public:
    // kAllAudioEvents with a count of 1 asks for the whole audio group, as the AudioEvents test
    // checks.
    RecordingListener() : IEventListener(&kAllAudioEvents, 1) {}
    // Disconnecting here keeps a destroyed listener from being called, which
    // ADestroyedListenerIsNotCalled relies on.
    ~RecordingListener() override { DisconnectEvents(); }

    tEventStatus Notify(const IEventMessage& message) override
    {
        // Notify runs on the audio thread while the test thread reads the messages, so both sides
        // take the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        const CAudioEventMessage& audio = static_cast<const CAudioEventMessage&>(message);
        m_messages.push_back(Message{message.GetEventType(), audio.GetAudioMsgData(), std::this_thread::get_id()});
        return kEventStatusOK;
    }

    struct Message
    {
        tEventType type;
        tAudioMsgData data;
        std::thread::id thread;
    };

    // Returns a copy taken under the lock, so callers iterate without holding it while more
    // messages arrive.
    std::vector<Message> Messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

    size_t Count(tEventType type, tAudioID id)
    {
        size_t count = 0;
        for (const Message& message : Messages())
            count += message.type == type && message.data.audioID == id;
        return count;
    }

private:
    std::mutex m_mutex;
    std::vector<Message> m_messages;
};

std::string TempPath(const std::string& name)
{
    // The folder is made once per process and shared by every test; mkdtemp replaces the six X
    // with a unique suffix.
    static std::string s_folder;
    if (s_folder.empty())
    {
        char pattern[] = "/tmp/quilla-audio-XXXXXX";
        s_folder = mkdtemp(pattern);
    }
    return s_folder + "/" + name;
}

// 16 kHz mono samples in memory, all of one value.
struct MemoryClip
{
    explicit MemoryClip(uint32_t frames, int16_t value = 8000) : samples(frames, value)
    {
        // dataSize counts bytes, two per 16-bit mono frame. So 8000 frames give 16000 bytes, which
        // is 500 ms at 16000 Hz.
        header = tAudioHeader{0, 0, 16000, frames * 2u};
    }
    std::vector<int16_t> samples;
    tAudioHeader header;
};

class Audio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseManualClock(true);
        standin::SetClock(0);
    }

    tAudioID StartMemory(const MemoryClip& clip, tAudioOptionsFlags flags = kAudioOptionsDoneMsgAfterComplete,
                         tAudioVolume volume = 100, tAudioPan pan = 0, tAudioPriority priority = 50)
    {
        // Payload 7 comes back in every message from these channels, as the first test checks.
        return m_audio.StartAudio(clip.header, clip.samples.data(), nullptr, volume, priority, pan, &m_listener, 7,
                                  flags);
    }

    // The frames captured while run() mixes, as interleaved stereo samples.
    template <typename F>
    std::vector<int16_t> Capture(F run)
    {
        const std::string path = TempPath("capture.wav");
        EXPECT_TRUE(standin::StartAudioCapture(path));
        run();
        standin::StopAudioCapture();
        std::vector<int16_t> samples;
        FILE* file = fopen(path.c_str(), "rb");
        if (file == nullptr)
            return samples;
        unsigned char bytes[4];
        // The capture is read after the WAV's 44-byte header as little-endian 16-bit samples. A
        // missing file gives no samples, which the size checks then catch.
        fseek(file, 44, SEEK_SET);
        while (fread(bytes, 1, 2, file) == 2)
            samples.push_back(static_cast<int16_t>(bytes[0] | (bytes[1] << 8)));
        fclose(file);
        return samples;
    }

    RecordingListener m_listener;
    CAudioMPI m_audio;
};

TEST_F(Audio, MemoryClipEndsExactlyAtItsLengthWithOneMessageFromTheAudioThread)
{
    MemoryClip clip(8000); // 500 ms at 16 kHz
    const tAudioID id = StartMemory(clip);
    ASSERT_NE(id, kNoAudioID);
    EXPECT_TRUE(m_audio.IsAudioPlaying(id));
    // At 499 ms, one millisecond is still left, so there is no message yet; the step to 500 ms
    // ends the clip and sends exactly one.
    standin::AdvanceClock(499);
    EXPECT_EQ(m_audio.GetAudioTime(id), 499u);
    EXPECT_TRUE(m_listener.Messages().empty());
    standin::AdvanceClock(1);
    ASSERT_EQ(m_listener.Messages().size(), 1u);
    const RecordingListener::Message message = m_listener.Messages()[0];
    EXPECT_EQ(message.type, kAudioCompletedEvent);
    EXPECT_EQ(message.data.audioID, id);
    EXPECT_EQ(message.data.payload, 7u);
    EXPECT_NE(message.thread, std::this_thread::get_id());
    EXPECT_FALSE(m_audio.IsAudioPlaying(id));
    // A long further step shows that the end message is not repeated.
    standin::AdvanceClock(1000);
    EXPECT_EQ(m_listener.Messages().size(), 1u);
}

// A long jump of the clock with nothing playing: captured, it is that long a silence;
// a clip started after it still ends at its own length.
TEST_F(Audio, TimeWithNothingPlayingIsSilenceAndLaterClipsKeepTheirLength)
{
    const std::vector<int16_t> silence = Capture([] { standin::AdvanceClock(250); });
    // The mix runs at 32 frames a millisecond with two samples each, so 250 ms give 16000 samples,
    // all zero.
    ASSERT_EQ(silence.size(), 250u * 32u * 2u);
    EXPECT_EQ(std::count(silence.begin(), silence.end(), 0), static_cast<long>(silence.size()));

    // An hour with nothing playing must not count toward the next clip's time.
    standin::AdvanceClock(3600u * 1000u);
    MemoryClip clip(8000); // 500 ms at 16 kHz
    const tAudioID id = StartMemory(clip);
    ASSERT_NE(id, kNoAudioID);
    standin::AdvanceClock(499);
    EXPECT_TRUE(m_audio.IsAudioPlaying(id));
    EXPECT_EQ(m_audio.GetAudioTime(id), 499u);
    standin::AdvanceClock(1);
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 1u);
}

TEST_F(Audio, OggClipStreamsToItsEnd)
{
    tools::OggClip clip;
    clip.sampleRate = 22050;
    clip.frames = 11025; // 500 ms
    const std::string path = TempPath("tone.ogg");
    ASSERT_TRUE(tools::WriteOggClip(path, clip));
    // Setting the resource path makes the bare name resolve inside the temporary folder, as the
    // recorded start path shows.
    m_audio.SetAudioResourcePath(TempPath(""));
    tAudioID id = kNoAudioID;
    const std::vector<int16_t> mixed = Capture(
        [&]
        {
            id = m_audio.StartAudio("tone.ogg", 100, 50, 0, &m_listener, 0, kAudioOptionsDoneMsgAfterComplete);
            ASSERT_NE(id, kNoAudioID);
            standin::AdvanceClock(499);
            EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 0u);
            standin::AdvanceClock(1);
            EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 1u);
            standin::AdvanceClock(100);
        });
    EXPECT_EQ(standin::AudioStarts().back().path, path);
    // 600 ms of stereo frames; the tone in the first 500 ms, silence after.
    ASSERT_EQ(mixed.size(), 600u * 32u * 2u);
    int peak = 0;
    // 500 ms at 64 samples a millisecond is the tone's share of the capture; everything after it
    // must be silence.
    for (size_t i = 0; i < 500u * 64u; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(mixed[i])));
    EXPECT_GT(peak, 8000);
    for (size_t i = 500u * 64u; i < mixed.size(); ++i)
        ASSERT_EQ(mixed[i], 0);
}

// A voice clip (a streamed file named "QU...") started over another is reported once,
// with how far into the earlier one it came, whether that one still sounds or was cut
// short for it; other sounds, and voices that ended, stopped earlier or are paused, are
// not.
TEST_F(Audio, AVoiceStartedOverAnotherStillSoundingIsLoggedOnce)
{
    tools::OggClip clip;
    clip.sampleRate = 16000;
    clip.frames = 24000; // 1.5 s
    for (const char* name : {"QUQU0120A.ogg", "QUQU0121.ogg", "SFX_Chime.ogg"})
        ASSERT_TRUE(tools::WriteOggClip(TempPath(name), clip));
    m_audio.SetAudioResourcePath(TempPath(""));
    const auto start = [&](const char* name)
    { return m_audio.StartAudio(name, 100, 50, 0, &m_listener, 0, kAudioOptionsDoneMsgAfterComplete); };
    const auto overlaps = []
    {
        std::vector<std::string> lines;
        for (const standin::DebugLine& line : standin::DebugLines())
            if (line.text.find("audio: voice ") == 0)
                lines.push_back(line.text);
        return lines;
    };
    standin::ClearDebugLines();

    const tAudioID first = start("QUQU0120A.ogg");
    start("SFX_Chime.ogg"); // an effect beside a voice is no overlap
    standin::AdvanceClock(1400);
    // The second voice starts at 1400 ms of the first's 1500, so the log says 1.4 s in and that
    // the first still sounds.
    const tAudioID second = start("QUQU0121.ogg");
    ASSERT_NE(second, kNoAudioID);
    ASSERT_EQ(overlaps(), std::vector<std::string>{
                              "audio: voice QUQU0121 started 1.4 s into QUQU0120A (1.5 s), which still sounds\n"});

    standin::AdvanceClock(100); // the first ends
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, first), 1u);
    standin::ClearDebugLines();
    // Stopped to make room for the next at the same moment: cut short, heard alike.
    m_audio.StopAudio(second, false);
    const tAudioID third = start("QUQU0120A.ogg");
    EXPECT_EQ(overlaps(), std::vector<std::string>{
                              "audio: voice QUQU0120A started 0.1 s into QUQU0121 (1.5 s), which it cut short\n"});

    standin::ClearDebugLines();
    m_audio.StopAudio(third, false);
    standin::AdvanceClock(100); // stopped a while before the next starts
    const tAudioID fourth = start("QUQU0121.ogg");
    m_audio.PauseAudio(fourth); // paused: it does not sound
    start("QUQU0120A.ogg");
    start("SFX_Chime.ogg");
    // A voice stopped 100 ms earlier and a paused voice are both left out, and the chime is an
    // effect, so nothing is logged.
    EXPECT_TRUE(overlaps().empty());
    m_audio.StopAllAudio();
}

// On the manual clock a stream's position, its end, IsAudioPlaying and its end message
// follow that clock alone: it ends within the frame that passes its length, however
// much real time the frames take.
TEST_F(Audio, AStreamEndsAfterTheFramesItsLengthNeedsOnTheManualClock)
{
    const struct
    {
        uint32_t ms, frameMs, frames;
    } ROWS[] = {{450, 100, 5}, {500, 100, 5}, {1234, 100, 13}, {1000, 33, 31}};
    m_audio.SetAudioResourcePath(TempPath(""));
    for (const auto& row : ROWS)
    {
        tools::OggClip clip;
        clip.frames = row.ms * 16u; // at 16 kHz
        const std::string name = "stream" + std::to_string(row.ms) + ".ogg";
        ASSERT_TRUE(tools::WriteOggClip(TempPath(name), clip));
        const tAudioID id = m_audio.StartAudio(name, 100, 50, 0, &m_listener, 0, kAudioOptionsDoneMsgAfterComplete);
        uint32_t frames = 0;
        // The cap of 100 frames stops a stream that never ends. The sleep gives the audio thread
        // real time, which must not change the result.
        for (; m_audio.IsAudioPlaying(id) && frames < 100; ++frames)
        {
            EXPECT_EQ(m_audio.GetAudioTime(id), frames * row.frameMs);
            EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 0u);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            standin::AdvanceClock(row.frameMs);
        }
        EXPECT_EQ(frames, row.frames) << row.ms << " ms at " << row.frameMs << " ms a frame";
        EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 1u);
    }
}

TEST_F(Audio, VolumePanAndMasterVolumeScaleTheMix)
{
    struct Case
    {
        tAudioVolume volume;
        tAudioPan pan;
        U8 master;
        int16_t left;
        int16_t right;
    };
    // Each row gives volume, pan, master volume and the left and right samples expected for a clip
    // of 8000. Half volume halves both sides, pan 100 silences the left, pan -50 halves the right
    // and master 25 quarters both. Volume 200 at pan 127 doubles the right to 16000.
    const Case CASES[] = {
        {100, 0, 100, 8000, 8000},   {50, 0, 100, 4000, 4000}, {100, 100, 100, 0, 8000},
        {100, -50, 100, 8000, 4000}, {100, 0, 25, 2000, 2000}, {200, 127, 100, 0, 16000},
    };
    for (const Case& test : CASES)
    {
        MemoryClip clip(1600);
        m_audio.SetMasterVolume(test.master);
        const std::vector<int16_t> mixed = Capture(
            [&]
            {
                StartMemory(clip, kAudioOptionsDoneMsgAfterComplete, test.volume, test.pan);
                standin::AdvanceClock(10);
            });
        // 10 ms at 64 samples a millisecond give 640 samples. Indexes 100 and 101 are the left and
        // right of frame 50, well inside the clip.
        ASSERT_EQ(mixed.size(), 640u);
        EXPECT_EQ(mixed[100], test.left) << int(test.volume) << " " << int(test.pan);
        EXPECT_EQ(mixed[101], test.right) << int(test.volume) << " " << int(test.pan);
        m_audio.StopAllAudio();
    }
}

TEST_F(Audio, StopsSendOneMessagePerChannelAndIdsAreNotReused)
{
    // One second at 16 kHz, so no channel ends by itself during the test.
    MemoryClip clip(16000);
    const tAudioID a = StartMemory(clip);
    const tAudioID b = StartMemory(clip);
    const tAudioID c = StartMemory(clip);
    m_audio.StopAudio(a, false);
    m_audio.StopAudio(b, true);  // no message asked for
    m_audio.StopAudio(a, false); // no longer playing: nothing
    // Messages come from the audio thread, so the counts are read only after SyncAudio.
    standin::SyncAudio();
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, a), 1u);
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, b), 0u);
    // d must not reuse the id of a stopped channel.
    const tAudioID d = StartMemory(clip);
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    m_audio.StopAllAudio();
    standin::SyncAudio();
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, c), 1u);
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, d), 1u);
    // Three messages in all, for a, c and d; b asked for none.
    EXPECT_EQ(m_listener.Messages().size(), 3u);
    EXPECT_EQ(standin::AudioChannelCount(), 0u);
}

TEST_F(Audio, PausedChannelsAndAPausedSystemKeepTheirTime)
{
    MemoryClip clip(16000);
    const tAudioID id = StartMemory(clip);
    standin::AdvanceClock(100);
    m_audio.PauseAudio(id);
    EXPECT_FALSE(m_audio.IsAudioPlaying(id));
    EXPECT_FALSE(m_audio.IsAudioPlaying());
    standin::AdvanceClock(2000);
    // Time moves only while both the channel and the system play. That is 100 ms, then 100 ms more
    // after the resume, giving 200; the final 800 ms reach the clip's 1000 ms and end it.
    EXPECT_EQ(m_audio.GetAudioTime(id), 100u);
    m_audio.ResumeAudio(id);
    EXPECT_TRUE(m_audio.IsAudioPlaying());
    standin::AdvanceClock(100);
    m_audio.PauseAudioSystem();
    EXPECT_FALSE(m_audio.IsAudioPlaying(id));
    standin::AdvanceClock(2000);
    EXPECT_EQ(m_audio.GetAudioTime(id), 200u);
    m_audio.ResumeAudioSystem();
    standin::AdvanceClock(800);
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 1u);
}

TEST_F(Audio, LoopingChannelStartsOverUntilStopped)
{
    MemoryClip clip(1600); // 100 ms
    const tAudioID id = StartMemory(clip, kAudioOptionsDoneMsgAfterComplete | kAudioOptionsLooped);
    // 350 ms over a 100 ms clip wrap three times. GetAudioTime keeps counting past each wrap
    // instead of starting again from zero.
    standin::AdvanceClock(350);
    EXPECT_EQ(m_listener.Count(kAudioLoopEndEvent, id), 3u);
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 0u);
    EXPECT_EQ(m_audio.GetAudioTime(id), 350u);
    m_audio.StopAudio(id, false);
    standin::SyncAudio();
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, id), 1u);
}

TEST_F(Audio, AFullMixerGivesTheOldestLowestPriorityChannelAway)
{
    MemoryClip clip(16000);
    std::vector<tAudioID> ids;
    // Two channels at priority 30 and the rest at 60 fill the mixer.
    for (U32 i = 0; i < kAudioMaxChannels; ++i)
        ids.push_back(StartMemory(clip, kAudioOptionsDoneMsgAfterComplete, 100, 0, i < 2 ? 30 : 60));
    // Priority 20 is below every channel, so it gets none. Priority 30 ties the lowest and takes
    // the oldest of those, ids[0], which ends with a completed message while ids[1] plays on.
    EXPECT_EQ(StartMemory(clip, kAudioOptionsDoneMsgAfterComplete, 100, 0, 20), kNoAudioID);
    const tAudioID newcomer = StartMemory(clip, kAudioOptionsDoneMsgAfterComplete, 100, 0, 30);
    EXPECT_NE(newcomer, kNoAudioID);
    standin::SyncAudio();
    EXPECT_EQ(m_listener.Count(kAudioCompletedEvent, ids[0]), 1u);
    EXPECT_TRUE(m_audio.IsAudioPlaying(ids[1]));
    EXPECT_EQ(standin::AudioChannelCount(), kAudioMaxChannels);
}

TEST_F(Audio, StartsThatCannotPlayAnswerNoId)
{
    MemoryClip clip(100);
    // Null samples, zero data size, zero rate, a missing file and 100 bytes that are not Ogg are
    // each refused. Each attempt is still recorded among the starts.
    EXPECT_EQ(m_audio.StartAudio(clip.header, nullptr, nullptr, 100, 50, 0, &m_listener, 0, 1), kNoAudioID);
    tAudioHeader noData = clip.header;
    noData.dataSize = 0;
    EXPECT_EQ(m_audio.StartAudio(noData, clip.samples.data(), nullptr, 100, 50, 0, &m_listener, 0, 1), kNoAudioID);
    tAudioHeader noRate = clip.header;
    noRate.sampleRate = 0;
    EXPECT_EQ(m_audio.StartAudio(noRate, clip.samples.data(), nullptr, 100, 50, 0, &m_listener, 0, 1), kNoAudioID);
    EXPECT_EQ(m_audio.StartAudio(TempPath("missing.ogg"), 100, 50, 0, &m_listener, 0, 1), kNoAudioID);
    std::vector<unsigned char> notOgg(100, 0x55);
    FILE* file = fopen(TempPath("bad.ogg").c_str(), "wb");
    fwrite(notOgg.data(), 1, notOgg.size(), file);
    fclose(file);
    EXPECT_EQ(m_audio.StartAudio(TempPath("bad.ogg"), 100, 50, 0, &m_listener, 0, 1), kNoAudioID);
    EXPECT_EQ(standin::AudioStarts().size(), 5u);
    EXPECT_EQ(standin::AudioChannelCount(), 0u);
    EXPECT_TRUE(m_listener.Messages().empty());
}

// A long run in the window keeps only the latest starts, oldest dropped first.
TEST_F(Audio, KeepsTheLatestStartsInOrder)
{
    MemoryClip clip(100);
    tAudioHeader noRate = clip.header;
    noRate.sampleRate = 0;
    // Refused starts are recorded too, so zero-rate starts fill the record without any channel.
    // With three more than are kept, payloads 0 to 2 drop out and the first kept is 3.
    const size_t started = standin::AUDIO_STARTS_KEPT + 3;
    for (size_t i = 0; i < started; ++i)
        m_audio.StartAudio(noRate, clip.samples.data(), nullptr, 100, 50, 0, &m_listener, static_cast<tAudioPayload>(i),
                           1);
    const std::vector<standin::AudioStart> starts = standin::AudioStarts();
    ASSERT_EQ(starts.size(), standin::AUDIO_STARTS_KEPT);
    EXPECT_EQ(starts.front().payload, 3u);
    EXPECT_EQ(starts.back().payload, started - 1);
}

TEST_F(Audio, DefaultListenerHearsChannelsStartedWithoutOne)
{
    RecordingListener fallback;
    // The listener given at construction takes the messages of channels started with a null
    // listener.
    CAudioMPI audio(&fallback);
    MemoryClip clip(160);
    const tAudioID id = audio.StartAudio(clip.header, clip.samples.data(), nullptr, 100, 50, 0, nullptr, 0, 1);
    standin::AdvanceClock(10);
    EXPECT_EQ(fallback.Count(kAudioCompletedEvent, id), 1u);
    EXPECT_TRUE(m_listener.Messages().empty());
}

TEST_F(Audio, ADestroyedListenerIsNotCalled)
{
    MemoryClip clip(160);
    tAudioID id;
    {
        RecordingListener gone;
        // The 10 ms channel outlives its listener; the clock then runs past the channel's end.
        id = m_audio.StartAudio(clip.header, clip.samples.data(), nullptr, 100, 50, 0, &gone, 0, 1);
    }
    standin::AdvanceClock(20); // ASan reports a call into the destroyed listener
    EXPECT_EQ(standin::AudioChannelCount(), 0u);
    EXPECT_NE(id, kNoAudioID);
}

TEST(AudioEvents, ListenersTakeTheirTypesOrWholeGroups)
{
    const tEventType ONLY_COMPLETED[] = {kAudioCompletedEvent};
    struct Listener : IEventListener
    {
        Listener(const tEventType* types, U32 count) : IEventListener(types, count) {}
        tEventStatus Notify(const IEventMessage&) override { return kEventStatusOK; }
    };
    Listener all(&kAllAudioEvents, 1);
    Listener one(ONLY_COMPLETED, 1);
    EXPECT_TRUE(all.HandlesEvent(kAudioLoopEndEvent));
    EXPECT_TRUE(all.HandlesEvent(kAudioCompletedEvent));
    // A type outside the audio group is not covered by the group entry.
    EXPECT_FALSE(all.HandlesEvent(0x20000001));
    EXPECT_TRUE(one.HandlesEvent(kAudioCompletedEvent));
    EXPECT_FALSE(one.HandlesEvent(kAudioLoopEndEvent));
}

TEST(AudioOutput, RealTimeMixingEndsAClipWithoutTheManualClock)
{
    RecordingListener listener;
    // There is no fixture here, so nothing switches the manual clock on. The test polls for up to
    // about two seconds for the 20 ms clip to end in real time.
    CAudioMPI audio;
    MemoryClip clip(320); // 20 ms
    const tAudioID id = audio.StartAudio(clip.header, clip.samples.data(), nullptr, 100, 50, 0, &listener, 0, 1);
    for (int i = 0; i < 2000 && listener.Count(kAudioCompletedEvent, id) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(listener.Count(kAudioCompletedEvent, id), 1u);
}

TEST(AudioOutput, TheSystemOutputOpensOnlyWhereOneExists)
{
    // Both calls are expected to fail: one names a device that does not exist, and the other asks
    // to turn the system output off.
    EXPECT_FALSE(standin::UseSystemAudioOutput(true, "no-such-device"));
    EXPECT_FALSE(standin::UseSystemAudioOutput(false));
}
} // namespace
