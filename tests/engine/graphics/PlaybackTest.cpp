/*
 * Tests TileAnimation playback against a resource written at set-up and loaded through
 * TileAnimData. The resource has SolidTile's red atlas and the three sequences described above the
 * fixture. Tests call Play, Hold or SetCurrentFrame and then Update with elapsed milliseconds.
 * They check frame stepping at the default 12 fps, wrapping and backward starts, ending and
 * looping, per-frame callback slots, anchor offsets, and how empty, unknown, missing or refused
 * resources are handled. A few tests also run the animation through an AnimationEngine to show
 * that drawing an empty animation puts nothing red on screen.
 */
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace
{
using namespace gfxtest;
using il::Fixed;
using il::TileAnimation;
using il::TileAnimData;

const uint32_t FIVE = il::HashLiteral("Five");
const uint32_t THREE = il::HashLiteral("Three");
const uint32_t NONE = il::HashLiteral("None");
const uint32_t SOUND = il::HashLiteral("SoundFX");
const uint32_t STEP = il::HashLiteral("Step");

// Frames carry one tile on the main layer but no pixels of their own; they draw from the atlas
// that SolidTile gives storage 2.
formats::AnimSequence Sequence(uint32_t name, uint32_t frames)
{
    formats::AnimSequence s;
    s.name = name;
    for (uint32_t i = 0; i < frames; ++i)
    {
        formats::AnimFrame frame;
        frame.layers = {{MAIN_LAYER, {{0, 0, 0, 0}}}};
        s.frames.push_back(frame);
    }
    return s;
}

// "Five" (5 frames; callback "SoundFX" 9 on frame 3, "Step" 1 on every frame; anchor
// "Hand" at (10, 20) on every frame), "Three" (3 frames) and "None" (no frames).
class PlaybackTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Atlas storage with one frame; its Idle sequence is replaced below, so only Five, Three
        // and None are in the file.
        formats::AnimResource r = SolidTile(20, 2, RED);
        formats::AnimSequence five = Sequence(FIVE, 5);
        // Each callback series has one value per frame, so SoundFX reads 9 only on frame 3, while
        // Step reads 1 on all five frames.
        five.callbacks = {{SOUND, {0, 0, 0, 9, 0}}, {STEP, {1, 1, 1, 1, 1}}};
        five.points = {{HAND, std::vector<formats::AnimPoint>(5, {10, 20})}};
        r.sequences = {five, Sequence(THREE, 3), Sequence(NONE, 0)};
        // The saved name, not a path, is passed, so the lookup goes through the title's
        // animation-data folder.
        m_data.reset(new TileAnimData(SaveAnim("Playback", r).c_str(), false, false));
        m_animation.reset(new TileAnimation(m_data.get()));
    }

    std::unique_ptr<TileAnimData> m_data;
    std::unique_ptr<TileAnimation> m_animation;
};

TEST_F(PlaybackTest, DefaultRateIs12FramesASecond)
{
    EXPECT_EQ(m_animation->GetFramesPerSecond(), Fixed(12));
    // 0x535555 is 83.333 x 65536, the 1000 / 12 ms of one frame held with sixteen fraction bits.
    EXPECT_EQ(m_animation->GetFramePeriod().GetRaw(), 0x535555);
    // Changes only the default used by later constructions; the existing animation keeps 12 fps.
    TileAnimation::SetDefaultFramesPerSecond(Fixed(25));
    TileAnimation later(m_data.get());
    EXPECT_EQ(later.GetFramesPerSecond(), Fixed(25));
    EXPECT_EQ(m_animation->GetFramesPerSecond(), Fixed(12));
}

// At 12 fps: 100 ms updates step once each, 200 ms updates still once, 30 ms updates
// step on the third and keep 6.667 ms.
TEST_F(PlaybackTest, OneStepPerUpdateAtMost)
{
    const struct
    {
        uint32_t ms;
        uint32_t updates;
        il::u16 frame;
    } rows[] = {{100, 1, 1}, {100, 3, 3}, {200, 2, 2}, {30, 2, 0}, {30, 3, 1}};
    for (const auto& row : rows)
    {
        m_animation->SetLoop(true);
        m_animation->Play(FIVE);
        for (uint32_t i = 0; i < row.updates; ++i)
            m_animation->Update(row.ms);
        EXPECT_EQ(m_animation->GetCurrentFrame(), row.frame) << row.ms << " x " << row.updates;
    }
    // After the step at 90 ms, 6.667 ms remain: 76 ms more do not reach the next
    // step, 77 ms do.
    for (uint32_t last : {76u, 77u})
    {
        m_animation->Play(FIVE);
        for (int i = 0; i < 3; ++i)
            m_animation->Update(30);
        m_animation->Update(last);
        // 6.667 + 76 = 82.667 ms falls short of 83.333, while 6.667 + 77 = 83.667 ms reaches it.
        EXPECT_EQ(m_animation->GetCurrentFrame(), last == 76u ? 1u : 2u);
    }
}

TEST_F(PlaybackTest, StartFramesWrapAndNegativeStartsPlayBackward)
{
    const struct
    {
        il::s32 start;
        il::u16 frame;
        bool forward;
    } rows[] = {{0, 0, true}, {7, 2, true}, {-1, 4, false}, {-5, 0, false}, {-6, 4, false}, {-11, 4, false}};
    for (const auto& row : rows)
    {
        m_animation->Play(FIVE, row.start);
        EXPECT_EQ(m_animation->GetCurrentFrame(), row.frame) << row.start;
        EXPECT_EQ(m_animation->IsPlaybackForward(), row.forward) << row.start;
        EXPECT_FALSE(m_animation->IsAnimEnded());
    }
}

TEST_F(PlaybackTest, EndsOrLoopsAtTheLastFrame)
{
    const struct
    {
        bool loop;
        il::s32 start;
        il::u16 frames[4];
        bool ended;
    } rows[] = {{false, 0, {1, 2, 2, 2}, true},
                {true, 0, {1, 2, 0, 1}, false},
                {false, -1, {1, 0, 0, 0}, true},
                {true, -1, {1, 0, 2, 1}, false}};
    for (const auto& row : rows)
    {
        m_animation->SetLoop(row.loop);
        m_animation->Play(THREE, row.start);
        for (il::u16 expected : row.frames)
        {
            m_animation->Update(100);
            EXPECT_EQ(m_animation->GetCurrentFrame(), expected);
        }
        EXPECT_EQ(m_animation->IsAnimEnded(), row.ended);
        EXPECT_EQ(m_animation->GetTotalFrames(), 3u);
    }
    // Ended stays until a new Play or SetCurrentFrame.
    m_animation->SetLoop(false);
    m_animation->Play(THREE, 2);
    m_animation->Update(100);
    EXPECT_TRUE(m_animation->IsAnimEnded());
    m_animation->SetCurrentFrame(1);
    EXPECT_FALSE(m_animation->IsAnimEnded());
}

TEST_F(PlaybackTest, HoldShowsOneFrameWithoutStepsOrCallbacks)
{
    // Hold shows frame 3 and reports no callbacks, even Step, which is 1 on every frame, and later
    // updates never move it.
    m_animation->Hold(FIVE, 3, false, false);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 3u);
    EXPECT_EQ(m_animation->GetCallback(SOUND), 0u);
    EXPECT_EQ(m_animation->GetCallback(STEP), 0u);
    for (int i = 0; i < 5; ++i)
        m_animation->Update(100);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 3u);

    m_animation->Play(FIVE, 0);
    EXPECT_EQ(m_animation->GetPlaybackSpeed(), Fixed(1));
    m_animation->Update(100);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u);

    // Holding the current sequence on its current frame, with flips.
    m_animation->Hold(true, false);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u);
    EXPECT_TRUE(m_animation->GetHFlip());
    m_animation->Update(100);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u);
}

TEST_F(PlaybackTest, CallbacksAreReportedWhileTheirFrameIsCurrentUntilCleared)
{
    m_animation->SetFramesPerSecond(Fixed(10));
    m_animation->Play(FIVE);
    const struct
    {
        uint32_t ms;
        il::u16 frame;
        uint32_t sound;
    } steps[] = {{100, 1, 0}, {100, 2, 0}, {100, 3, 9}, {50, 3, 9}, {49, 3, 9}, {1, 4, 0}};
    for (const auto& step : steps)
    {
        m_animation->Update(step.ms);
        EXPECT_EQ(m_animation->GetCurrentFrame(), step.frame);
        EXPECT_EQ(m_animation->GetCallback(SOUND), step.sound) << step.frame;
        EXPECT_EQ(m_animation->GetCallback(STEP), 1u);
    }
    m_animation->SetCurrentFrame(3);
    EXPECT_EQ(m_animation->GetCallback(SOUND), 9u);
    // Clearing empties only that slot, and a later update within the same frame does not refill
    // it.
    m_animation->ClearPendingCallback(SOUND);
    EXPECT_EQ(m_animation->GetCallback(SOUND), 0u);
    EXPECT_EQ(m_animation->GetCallback(STEP), 1u);
    m_animation->Update(50);
    EXPECT_EQ(m_animation->GetCallback(SOUND), 0u);
    // Entering the frame again refills it.
    m_animation->SetCurrentFrame(3);
    EXPECT_EQ(m_animation->GetCallback(SOUND), 9u);
    // A sequence without callback series clears the slots.
    m_animation->Play(THREE);
    EXPECT_EQ(m_animation->GetCallback(STEP), 0u);
}

TEST_F(PlaybackTest, ResourceWithoutCallbacksKeepsNone)
{
    TileAnimData data(SaveAnim("Plain", SolidTile(20, 2, RED)).c_str(), false, false);
    TileAnimation animation(&data);
    animation.Play(IDLE);
    EXPECT_EQ(data.GetLargestCallbackCount(), 0u);
    // With no callback series, slot 0 reads 0 and clearing it is harmless.
    EXPECT_EQ(animation.GetCallback(0), 0u);
    animation.ClearPendingCallback(0);
}

TEST_F(PlaybackTest, RateOfZeroOrLessNeverSteps)
{
    // Zero, negative and the smallest positive raw rate all leave the animation on frame 0 through
    // four 30 s updates.
    for (Fixed fps : {Fixed(0), Fixed(-3), Fixed::FromRaw(1)})
    {
        m_animation->SetFramesPerSecond(fps);
        m_animation->Play(FIVE);
        for (int i = 0; i < 4; ++i)
            m_animation->Update(30000);
        EXPECT_EQ(m_animation->GetCurrentFrame(), 0u) << fps.GetRaw();
    }
    // Checked after the last rate, raw 1, whose period is held at the largest raw value.
    EXPECT_EQ(m_animation->GetFramePeriod().GetRaw(), 0x7FFFFFFF);
}

TEST_F(PlaybackTest, SequenceWithoutFramesShowsFrameZeroAndEnds)
{
    // The start 7 is ignored: an empty sequence shows frame 0 and has ended at once, even after
    // looping is turned on.
    m_animation->Play(NONE, 7);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 0u);
    EXPECT_EQ(m_animation->GetTotalFrames(), 0u);
    EXPECT_TRUE(m_animation->IsAnimEnded());
    m_animation->SetLoop(true);
    il::AnimationEngine engine;
    engine.AddAnimation(m_animation.get());
    for (int i = 0; i < 3; ++i)
    {
        engine.Update(100);
        engine.Draw();
        EXPECT_EQ(m_animation->GetCurrentFrame(), 0u);
        EXPECT_TRUE(m_animation->IsAnimEnded());
    }
    engine.RemoveAnimation(m_animation.get());
    // The engine drew an animation with no frames, and not a single red pixel reached the screen.
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 0u);
}

TEST_F(PlaybackTest, UnknownSequencePlaysTheFirstWithALogLine)
{
    m_animation->Play(THREE);
    // The unknown hash falls back to sequence index 0, which is Five here. The start frame 1 is
    // still applied, and the requested hash is kept.
    m_animation->Play(1234u, 1);
    EXPECT_EQ(m_animation->GetCurrentSequenceIndex(), 0u);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u);
    EXPECT_EQ(m_animation->GetLastSequenceHash(), 1234u);
    EXPECT_TRUE(testsupport::LogContains("Couldn't find sequence index by name: 1234"));
}

TEST_F(PlaybackTest, AnchorPointSitsAtThePosition)
{
    m_animation->Play(FIVE);
    m_animation->SetPosition(Fixed(100), Fixed(100), Fixed(7));
    EXPECT_EQ(m_animation->GetWorldPosition(), il::Vector3(Fixed(100), Fixed(100), Fixed(7)));
    m_animation->SetAnchor(HAND);
    EXPECT_TRUE(m_animation->IsAnchorEnabled());
    // The anchor point is subtracted from the position, so Hand at (10, 20) on (100, 100) gives
    // (90, 80).
    EXPECT_EQ(m_animation->GetWorldPosition(), il::Vector3(Fixed(90), Fixed(80), Fixed(7)));
    m_animation->SetHFlip(true);
    // Flipping mirrors the offset on that axis: 100 + 10 = 110 horizontally, then 100 + 20 = 120
    // vertically.
    EXPECT_EQ(m_animation->GetWorldPosition(), il::Vector3(Fixed(110), Fixed(80), Fixed(7)));
    m_animation->SetVFlip(true);
    EXPECT_EQ(m_animation->GetWorldPosition(), il::Vector3(Fixed(110), Fixed(120), Fixed(7)));
    m_animation->SetAnchorEnabled(false);
    EXPECT_EQ(m_animation->GetWorldPosition(), il::Vector3(Fixed(100), Fixed(100), Fixed(7)));
    // With the anchor on, a depth change leaves the world position's z alone.
    m_animation->SetAnchorEnabled(true);
    m_animation->SetDepth(Fixed(3));
    // With the anchor on, the depth change shows in GetDepth but not in the world position's z,
    // which stays 7.
    EXPECT_EQ(m_animation->GetWorldPosition(), il::Vector3(Fixed(110), Fixed(120), Fixed(7)));
    EXPECT_EQ(m_animation->GetDepth(), Fixed(3));

    // A sequence without the point: the anchor offset is (0, 0).
    m_animation->Play(THREE, 0, false, false);
    EXPECT_EQ(m_animation->GetWorldPosition().xy(), il::Vector2(Fixed(100), Fixed(100)));
    // A name no sequence has switches the anchor off.
    m_animation->SetAnchor(il::HashLiteral("Nowhere"));
    EXPECT_FALSE(m_animation->IsAnchorEnabled());
    EXPECT_EQ(m_animation->GetAnchorHash(), 0u);
}

TEST_F(PlaybackTest, MissingResourceLoadsEmptyAndPlaysOn)
{
    // The missing file is logged and the data holds no sequences. Playing, anchoring, updating,
    // drawing and hit-testing below all run on it without any frames.
    TileAnimData data("NotThere", false, false);
    EXPECT_TRUE(testsupport::LogContains("Missing animation file: NotThere.anim"));
    EXPECT_EQ(data.GetNumSequences(), 0u);
    TileAnimation animation(&data);
    animation.SetLoop(true);
    animation.Play(IDLE, -1);
    animation.SetAnchor(HAND);
    il::AnimationEngine engine;
    engine.AddAnimation(&animation);
    engine.Update(100);
    engine.Draw();
    EXPECT_EQ(engine.FindAnimation(il::Vector2(Fixed(0), Fixed(0)), false), nullptr);
    engine.RemoveAnimation(&animation);
    EXPECT_EQ(animation.GetTotalFrames(), 0u);
    EXPECT_TRUE(animation.IsAnimEnded());
}

TEST_F(PlaybackTest, NamesAreLookedUpInsideTheFoldersOnly)
{
    // A name that climbs out with ".." is refused and logged even though it resolves to the
    // fixture file saved at set-up, and the data loads empty.
    TileAnimData data("../AnimData/Playback", false, false);
    EXPECT_TRUE(testsupport::LogContains("refused file name from data: ../AnimData/Playback.anim"));
    EXPECT_EQ(data.GetNumSequences(), 0u);
}
} // namespace
