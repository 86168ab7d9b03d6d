/*
 * Tests the sequencer's sound items against the SoundFixture backend, with a SoundManager created
 * for each test over two categories, 0 and VOICE, each with two slots. The fixture's Frame runs
 * the SoundFixture frame before the sequencer, so an item sees its sound's end in the same frame.
 * The tests cover which items wait for their sound and which are done at once, a waiting item
 * ending with its sound, sounds that cannot play, priority and clip loading, and a missing
 * SoundManager.
 */
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/support/TestSupport.h"

#include <functional>

namespace
{
using namespace soundtest;
using namespace ilfw;
using il::u32;

// The category the tests play on, one of the two created in SetUp.
const u32 VOICE = 1;

class SoundItems : public SoundFixture
{
public:
    // For the item makers of the table.
    using SoundFixture::Make;
    using SoundFixture::Streaming;

protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        const u32 ids[] = {0, VOICE};
        const u32 slots[] = {2, 2};
        // Two categories, ids 0 and VOICE, with 2 slots each; category 7, used later, is not among
        // them.
        il::SoundManager::Create(2, ids, slots);
    }

    void TearDown() override
    {
        // Emptied before SoundFixture::TearDown, so items still queued are terminated and deleted
        // first.
        m_sequencer.Empty();
        SoundFixture::TearDown();
    }

    // One frame as the title runs it: the clock, the sound player's end reports, then
    // the sequencer.
    void Frame(u32 ms = 40)
    {
        SoundFixture::Frame(ms);
        m_sequencer.Update(ms);
    }

    bool VoicePlays() { return il::SoundManager::sm_pInstance->IsPlaying(VOICE); }

    Sequencer m_sequencer;
};

// Each kind of sound item, started on a 1000 ms clip and then cancelled: the waiting
// ones are still queued after their first frame and stop their sound when cancelled;
// fire-and-forget and no-wait ones are done at once and their sound plays on.
TEST_F(SoundItems, WaitingItemsStopTheirSoundWhenCancelledOthersPlayOn)
{
    // Builds a row's item; it is given the fixture because some rows create their own sounds with
    // Make or Streaming, which the public using-declarations above make reachable.
    typedef std::function<SequencerItem*(SoundItems&)> Make;
    const struct
    {
        const char* kind;
        bool waits;
        Make make;
    } rows[] = {
        {"streaming", true,
         [](SoundItems&) { return new PlayStreamingSoundSeqItem(OggClip("tone", 1000).c_str(), VOICE, 1, false); }},
        {"streaming, fire and forget", false,
         [](SoundItems&) { return new PlayStreamingSoundSeqItem(OggClip("tone", 1000).c_str(), VOICE, 1, true); }},
        {"memory", true,
         [](SoundItems&) { return new PlayMemorySoundSeqItem(WavClip("beep", 1000).c_str(), VOICE, false, 100, 1); }},
        {"memory, fire and forget", false,
         [](SoundItems&) { return new PlayMemorySoundSeqItem(WavClip("beep", 1000).c_str(), VOICE, true, 100, 1); }},
        {"my streaming", true,
         [](SoundItems& t) {
             return new PlayMyStreamingSoundSeqItem(t.Make<il::StreamingSound>(), VOICE, OggClip("tone", 1000), false,
                                                    1);
         }},
        {"my streaming, no wait", false,
         [](SoundItems& t) {
             return new PlayMyStreamingSoundSeqItem(t.Make<il::StreamingSound>(), VOICE, OggClip("tone", 1000), true,
                                                    1);
         }},
        {"my memory", true,
         [](SoundItems& t) {
             return new PlayMyMemorySoundSeqItem(t.Make<il::MemorySound>(WavClip("beep", 1000), true), VOICE, false, 1);
         }},
        {"my memory, no wait", false,
         [](SoundItems& t) {
             return new PlayMyMemorySoundSeqItem(t.Make<il::MemorySound>(WavClip("beep", 1000), true), VOICE, true, 1);
         }},
        {"wait on my streaming", true,
         [](SoundItems& t)
         {
             il::StreamingSound* sound = t.Streaming();
             // Playback is started outside the item; the wait item only watches the sound.
             il::SoundManager::sm_pInstance->Play(sound, VOICE, false);
             return new WaitOnMyStreamingSoundSeqItem(sound, 1);
         }},
    };
    for (const auto& row : rows)
    {
        m_sequencer.AppendItem(row.make(*this));
        Frame();
        EXPECT_TRUE(VoicePlays()) << row.kind;
        EXPECT_EQ(m_sequencer.IsEmpty(), !row.waits) << row.kind;
        // Each row gives its item the id 1, so this cancels the item if it is still queued; Empty
        // then clears anything left.
        m_sequencer.TerminateItemID(1, true);
        m_sequencer.Empty();
        Frame();
        // Waiting items stop their sound when terminated, so VOICE is silent one frame later; the
        // others were already done and left their sound playing.
        EXPECT_EQ(VoicePlays(), !row.waits) << row.kind;
        // Stops any sound still playing, so the next row starts with VOICE free.
        il::SoundManager::sm_pInstance->Stop(VOICE);
        Frame();
    }
}

TEST_F(SoundItems, AWaitingItemEndsInTheFrameItsSoundEnds)
{
    m_sequencer.AppendItem(new PlayStreamingSoundSeqItem(OggClip("short", 100).c_str(), VOICE, 0, false));
    int frames = 0;
    do
    {
        Frame(40);
        ++frames;
    } while (!m_sequencer.IsEmpty() && frames < 20);
    // Started in frame 1; the clock then stands at 40, 80, 120 ms in frames 2 to 4.
    EXPECT_EQ(frames, 4);
    // The item ended with its sound, so nothing plays on VOICE.
    EXPECT_FALSE(VoicePlays());
}

TEST_F(SoundItems, ASoundThatCannotPlayEndsItsItemInTheFirstFrame)
{
    // A path with no file: the item fails to start, is removed in its first frame, and the failure
    // is logged.
    m_sequencer.AppendItem(new PlayStreamingSoundSeqItem((Folder() + "/missing").c_str(), VOICE, 0, false));
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
    EXPECT_TRUE(testsupport::LogContains("Failed to find audio: " + Folder() + "/missing"));
    // A sound that ended already: nothing to wait for.
    il::StreamingSound* stopped = Streaming();
    m_sequencer.AppendItem(new WaitOnMyStreamingSoundSeqItem(stopped));
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
    // Category 7 was never set up: refused.
    m_sequencer.AppendItem(new PlayMemorySoundSeqItem(WavClip("beep", 1000).c_str(), 7, false));
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
}

TEST_F(SoundItems, OwnSoundsPlayWithTheGivenPriorityAndMySoundsLoadTheClip)
{
    // The fifth argument is the priority, which reaches the backend's start record.
    m_sequencer.AppendItem(new PlayStreamingSoundSeqItem(OggClip("tone", 1000).c_str(), VOICE, 0, false, 130));
    Frame();
    // standin::AudioStarts records each start, and the last one is this item's.
    EXPECT_EQ(standin::AudioStarts().back().priority, 130);
    m_sequencer.Empty();
    il::StreamingSound* mine = Make<il::StreamingSound>();
    // The item loads the clip into the caller's sound, so the sound's name becomes the clip's path
    // and it plays.
    m_sequencer.AppendItem(new PlayMyStreamingSoundSeqItem(mine, VOICE, OggClip("short", 100), false));
    Frame();
    EXPECT_EQ(mine->GetName(), OggClip("short", 100));
    EXPECT_TRUE(mine->IsPlaying());
}

TEST_F(SoundItems, WithoutASoundManagerNothingPlays)
{
    // Destroyed before anything is queued: the item ends at once, no audio channel is opened, and
    // the missing manager is logged.
    il::SoundManager::Destroy();
    m_sequencer.AppendItem(new PlayStreamingSoundSeqItem(OggClip("tone", 1000).c_str(), VOICE, 0, false));
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
    EXPECT_EQ(standin::AudioChannelCount(), 0u);
    EXPECT_TRUE(testsupport::LogContains("no sound manager"));
}
} // namespace
