#include "engine/core/StopWatch.h"

#include "StandIn.h"

#include <gtest/gtest.h>

namespace
{
// Frames are counted with the frame's milliseconds, or with the host clock's own
// progress when the watch runs on it; a paused or stopped watch counts nothing.
TEST(StopWatch, CountsFramesAndTimeOnlyWhileRunning)
{
    standin::UseManualClock(true);
    standin::SetClock(1000);
    il::GameHost::Create();
    const struct
    {
        const char* name;
        bool hostClock, paused, running;
        il::u32 frames, elapsed;
    } cases[] = {
        {"frame time", false, false, true, 2, 30},
        // The clock moves 40 ms between the two updates; the watch last read it at 0.
        {"host clock", true, false, true, 2, 40},
        {"paused", false, true, true, 0, 0},
        {"stopped", false, false, false, 0, 0},
    };
    for (const auto& c : cases)
    {
        standin::SetClock(1000);
        il::StopWatch watch;
        watch.m_bUseHostClock = c.hostClock;
        watch.m_bPaused = c.paused;
        watch.m_bRunning = c.running;
        watch.Update(10);
        standin::SetClock(1040);
        watch.Update(20);
        EXPECT_EQ(watch.m_uFrames, c.frames) << c.name;
        EXPECT_EQ(watch.m_uElapsedMs, c.elapsed) << c.name;
    }
    il::GameHost::Destroy();
}
} // namespace
