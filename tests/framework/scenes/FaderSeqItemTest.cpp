/*
 * Checks that a fader sequencer item ends when its fade does. SetUp runs the graphics fixture's
 * setup and creates the screen-transition singleton; TearDown destroys it before the fixture's
 * teardown. FramesToEmpty advances the host clock, the transition and the sequencer in that order
 * every 30 ms frame. The fader level afterwards shows the fade's direction: 1 after a fade out, 0
 * after a fade in. With the transition destroyed, the item only waits out its own duration.
 */
#include "framework/scenes/FaderSeqItem.h"

#include "framework/scenes/Sequencer.h"
#include "framework/ui/ScreenTransition.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace
{
using il::Fixed;
using ilfw::FaderSeqItem;
using ilfw::ScreenTransition;
using ilfw::Sequencer;

class FaderSeqItemTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        ScreenTransition::Create("");
    }
    void TearDown() override
    {
        ScreenTransition::Destroy();
        GraphicsTest::TearDown();
    }
    // Frames of 30 ms (host clock, transition, sequencer) until the sequencer is empty.
    static int FramesToEmpty(Sequencer& sequencer)
    {
        for (int frame = 1; frame <= 200; ++frame)
        {
            // The host clock, then the transition, then the sequencer, in that order each frame.
            NextFrame(30);
            ScreenTransition::sm_pInstance->Update(30);
            sequencer.Update(30);
            if (sequencer.IsEmpty())
                return frame;
        }
        // -1 means the sequencer was not empty after 200 frames (6 s), so the test fails instead
        // of looping forever.
        return -1;
    }
};

TEST_F(FaderSeqItemTest, RunsUntilTheTransitionsFadeIsComplete)
{
    ScreenTransition& transition = *ScreenTransition::sm_pInstance;
    const struct
    {
        il::u16 ms;
        bool fadeIn;
        int frames;
        Fixed level;
    } rows[] = {
        // Started in the sequencer's frame, after the transition's update of that frame.
        {500, false, 18, Fixed(1)},
        {500, true, 18, Fixed()},
        {0, false, 1, Fixed(1)},
        {0, true, 1, Fixed()},
    };
    for (const auto& row : rows)
    {
        Sequencer sequencer;
        sequencer.AppendItem(new FaderSeqItem(row.ms, row.fadeIn, 0));
        // Frame 1 starts a 500 ms fade, and 17 more transition updates of 30 ms (510 ms) finish
        // it: 18 frames.
        EXPECT_EQ(FramesToEmpty(sequencer), row.frames) << row.ms << (row.fadeIn ? " in" : " out");
        EXPECT_EQ(transition.GetFader().GetLevel(), row.level);
    }
}

TEST_F(FaderSeqItemTest, WithoutATransitionItWaitsTheFadesDuration)
{
    // Removes the transition made in SetUp, so no fade runs.
    ScreenTransition::Destroy();
    const struct
    {
        il::u16 ms;
        int frames;
    } rows[] = {{500, 17}, {0, 1}};
    for (const auto& row : rows)
    {
        Sequencer sequencer;
        sequencer.AppendItem(new FaderSeqItem(row.ms, false, 0));
        int frames = 0;
        while (!sequencer.IsEmpty() && frames < 100)
        {
            sequencer.Update(30);
            ++frames;
        }
        // 500 ms in 30 ms updates: 16 reach 480 ms and the 17th reaches 510 ms. A 0 ms fade still
        // takes one update.
        EXPECT_EQ(frames, row.frames) << row.ms;
    }
}
} // namespace
