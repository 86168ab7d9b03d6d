#pragma once
// Shared set-up of the graphics tests: host services on the manual clock and the screen
// manager on the stand-in's display.
#include "engine/core/GameHost.h"
#include "engine/graphics/ScreenManager.h"

#include "StandIn.h"
#include "StandInDisplay.h"

#include <gtest/gtest.h>

namespace graphicstest
{
class GraphicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseManualClock(true);
        standin::SetClock(1000);
        il::GameHost::Create();
        il::ScreenManager::Create();
        ASSERT_TRUE(standin::IsDisplayUp());
    }

    void TearDown() override
    {
        il::ScreenManager::Destroy();
        il::GameHost::Destroy();
    }

    // Moves the clock on and starts a host frame.
    static void NextFrame(il::u32 ms)
    {
        standin::AdvanceClock(ms);
        il::GameHost::s_pGameHost->Update();
    }

    static il::Screen& TheScreen() { return *il::ScreenManager::Get(); }
};

inline il::Fixed Px(il::s32 pixels) { return il::Fixed(pixels); }
} // namespace graphicstest
