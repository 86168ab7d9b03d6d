#include "framework/scenes/SyncAnimPlayer.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ilfw;
using il::u32;

const u32 WAVE = il::HashLiteral("Wave");
const u32 NOD = il::HashLiteral("Nod");
const u32 SHRUG = il::HashLiteral("Shrug");
const u32 NOTHING = il::HashLiteral("Nothing"); // no frames

// "Wave" and "Nod" of 10 frames, "Shrug" of 3 and "Nothing" of none, at the default
// 12 frames a second (a 10-frame sequence lasts 833 ms).
class SyncAnim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string name = m_folder.Save(
            "Talker",
            testsupport::TileResource({testsupport::TileSequence(WAVE, 10), testsupport::TileSequence(NOD, 10),
                                       testsupport::TileSequence(SHRUG, 3), testsupport::TileSequence(NOTHING, 0)}));
        m_data.reset(new il::TileAnimData(name.c_str(), false, false));
        m_animation.reset(new il::TileAnimation(m_data.get()));
    }

    // One frame as a scene runs it: the animation steps itself, then the sequencer
    // sets what the gestures show.
    void Frame(u32 ms)
    {
        m_animation->Update(ms);
        m_sequencer.Update(ms);
    }

    void ExpectShows(u32 sequence, il::u16 frame, const std::string& where)
    {
        EXPECT_EQ(m_animation->GetLastSequenceHash(), sequence) << where;
        EXPECT_EQ(m_animation->GetCurrentFrame(), frame) << where;
    }

    testsupport::AnimFolder m_folder;
    std::unique_ptr<il::TileAnimData> m_data;
    std::unique_ptr<il::TileAnimation> m_animation;
    // Emptied before the animation goes.
    Sequencer m_sequencer;
};

// Two 833 ms sequences under 100 ms frames: each frame shown is the share of the
// sequence's time elapsed, the second sequence starts with the time carried over, and
// the item ends in the first frame after 1666 ms on the last frame of the last one.
TEST_F(SyncAnim, FramesFollowTheElapsedTimeAcrossTheList)
{
    m_sequencer.AppendItem(new SyncAnimSeqItem(m_animation.get(), {WAVE, NOD}, 1));
    const struct
    {
        int update;
        u32 sequence;
        il::u16 frame;
    } rows[] = {
        {1, WAVE, 1}, // 100 / 833 x 10 = 1.2
        {4, WAVE, 4}, // 400 ms: ratio 0.48018
        {8, WAVE, 9}, // 800 ms
        {9, NOD, 0},  // 67 ms into the second
        {10, NOD, 2}, // 167 ms
        {16, NOD, 9}, // 767 ms
        {17, NOD, 9}, // over: the last frame, and the end
    };
    int update = 0;
    for (const auto& row : rows)
    {
        while (update < row.update)
        {
            EXPECT_FALSE(m_sequencer.IsEmpty()) << "ended before update " << update + 1;
            Frame(100);
            ++update;
        }
        ExpectShows(row.sequence, row.frame, "update " + std::to_string(row.update));
        EXPECT_EQ(m_sequencer.IsEmpty(), row.update == 17) << row.update;
    }
}

TEST_F(SyncAnim, NothingMovesBeforeTheItemReachesTheHead)
{
    m_animation->Play(SHRUG, 2);
    m_sequencer.AppendItem(new SyncAnimSeqItem(m_animation.get(), {WAVE}));
    ExpectShows(SHRUG, 2, "queued");
    Frame(400);
    ExpectShows(WAVE, 4, "first update");
}

TEST_F(SyncAnim, ALongUpdateCrossesOneBoundaryAndTheNextEnds)
{
    SyncAnimPlayer player;
    player.Play(m_animation.get(), {WAVE, NOD});
    EXPECT_EQ(player.GetSequenceDuration(), 833u);
    player.Update(2000);
    // 1167 ms into an 833 ms sequence: frame 14, wrapped by the animation to 4.
    ExpectShows(NOD, 4, "after 2000 ms");
    EXPECT_TRUE(player.IsPlaying());
    player.Update(1);
    ExpectShows(NOD, 9, "ended");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SyncAnim, FlipsStayAcrossSequenceChanges)
{
    m_animation->SetHFlip(true);
    m_sequencer.AppendItem(new SyncAnimSeqItem(m_animation.get(), {SHRUG, WAVE}));
    for (int i = 0; i < 10 && !m_sequencer.IsEmpty(); ++i)
    {
        Frame(200);
        EXPECT_TRUE(m_animation->GetHFlip()) << i;
        EXPECT_FALSE(m_animation->GetVFlip()) << i;
    }
    EXPECT_TRUE(m_sequencer.IsEmpty());
    ExpectShows(WAVE, 9, "ended");
}

// Lists that end or skip at once, and names the animation does not have.
TEST_F(SyncAnim, EmptyListsNullAnimationsAndOddSequences)
{
    // A null animation: idle, so the item ends in its first frame.
    m_sequencer.AppendItem(new SyncAnimSeqItem(nullptr, {WAVE}));
    m_sequencer.Update(100);
    EXPECT_TRUE(m_sequencer.IsEmpty());

    // An empty list ends at the first update without touching the animation.
    m_animation->Play(SHRUG, 1);
    m_sequencer.AppendItem(new SyncAnimSeqItem(m_animation.get(), {}));
    Frame(10);
    EXPECT_TRUE(m_sequencer.IsEmpty());
    ExpectShows(SHRUG, 1, "empty list");

    // A sequence of no frames lasts 0 ms: it shows frame 0 when it becomes current
    // (no division by its zero duration) and is left at the next update.
    SyncAnimPlayer player;
    player.Play(m_animation.get(), {SHRUG, NOTHING, WAVE});
    player.Update(300); // past the 249 ms of "Shrug": into "Nothing"
    EXPECT_EQ(m_animation->GetLastSequenceHash(), NOTHING);
    EXPECT_EQ(player.GetSequenceDuration(), 0u);
    player.Update(100);
    ExpectShows(WAVE, 1, "past the empty sequence"); // 151 ms into "Wave"

    // A name the animation lacks plays its sequence 0 ("Wave", 10 frames) and says so.
    player.Play(m_animation.get(), {il::HashLiteral("Missing")});
    EXPECT_EQ(player.GetSequenceDuration(), 833u);
    EXPECT_TRUE(testsupport::LogContains("Couldn't find sequence index by name"));
    player.Update(500);
    EXPECT_EQ(m_animation->GetCurrentSequenceIndex(), 0u);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 6u);
}

TEST_F(SyncAnim, TheFramePeriodIsFixedWhenThePlayerIsMade)
{
    SyncAnimPlayer player;
    il::TileAnimation::SetDefaultFramesPerSecond(il::Fixed(24));
    SyncAnimPlayer faster;
    il::TileAnimation::SetDefaultFramesPerSecond(il::Fixed(12));
    player.Play(m_animation.get(), {WAVE});
    faster.Play(m_animation.get(), {WAVE});
    EXPECT_EQ(player.GetSequenceDuration(), 833u);
    EXPECT_EQ(faster.GetSequenceDuration(), 416u);
}

TEST_F(SyncAnim, StopAndReplayStartFromTheTop)
{
    SyncAnimPlayer player;
    player.Play(m_animation.get(), {WAVE, NOD});
    player.Update(900);
    ExpectShows(NOD, 0, "second sequence");
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    player.Update(100);
    ExpectShows(NOD, 0, "stopped: untouched");
    player.Play(m_animation.get(), {WAVE, NOD});
    player.Update(100);
    ExpectShows(WAVE, 1, "replayed");
}
} // namespace
