#include "framework/scenes/FaderSeqItem.h"

#include "engine/core/GameHost.h"
#include "engine/graphics/ScreenManager.h"
#include "framework/scenes/Sequencer.h"
#include "framework/ui/ScreenTransition.h"

#include "StandIn.h"

#include <gtest/gtest.h>

namespace
{
using il::Fixed;
using ilfw::FaderSeqItem;
using ilfw::ScreenTransition;
using ilfw::Sequencer;

class FaderSeqItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseManualClock(true);
        standin::SetClock(1000);
        il::GameHost::Create();
        il::ScreenManager::Create();
        ScreenTransition::Create("");
    }
    void TearDown() override
    {
        ScreenTransition::Destroy();
        il::ScreenManager::Destroy();
        il::GameHost::Destroy();
    }
    // Frames of 30 ms (host clock, transition, sequencer) until the sequencer is empty.
    static int FramesToEmpty(Sequencer& sequencer)
    {
        for (int frame = 1; frame <= 200; ++frame)
        {
            standin::AdvanceClock(30);
            il::GameHost::s_pGameHost->Update();
            ScreenTransition::sm_pInstance->Update(30);
            sequencer.Update(30);
            if (sequencer.IsEmpty())
                return frame;
        }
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
        EXPECT_EQ(FramesToEmpty(sequencer), row.frames) << row.ms << (row.fadeIn ? " in" : " out");
        EXPECT_EQ(transition.GetFader().GetLevel(), row.level);
    }
}

TEST_F(FaderSeqItemTest, WithoutATransitionItIsDoneAtOnce)
{
    ScreenTransition::Destroy();
    Sequencer sequencer;
    sequencer.AppendItem(new FaderSeqItem(500, false, 0));
    sequencer.Update(30);
    EXPECT_TRUE(sequencer.IsEmpty());
}
} // namespace
