/*
 * Checks the standin hooks and file counters. A sleep hook runs once TaskSleep has moved the
 * manual clock, a swap hook runs on each eglSwapBuffers, Reset removes the hooks, and stdio reads
 * are counted by calls and by bytes.
 */
#include "Kesto/KernelMPI.h"
#include "Kesto/KestoOpenGLConfig.h"

#include "StandIn.h"
#include "StandInFileCounts.h"
#include "StandInHooks.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// Swap-hook callback: the context must point at an int, and each call increments it.
void CountCall(void* context) { ++*static_cast<int*>(context); }

TEST(StandInHooks, SleepHookRunsAfterTheManualClockMoved)
{
    standin::UseManualClock(true);
    standin::SetClock(100);
    struct Seen
    {
        uint32_t clock = 0;
    } seen;
    standin::SetSleepHook(
        [](void* context)
        { static_cast<Seen*>(context)->clock = Vantrel::Kesto::CKernelMPI().GetElapsedTimeAsMSecs(); },
        &seen);
    Vantrel::Kesto::CKernelMPI().TaskSleep(17);
    // The hook saw the clock after the sleep had moved it: 100 + 17 = 117.
    EXPECT_EQ(seen.clock, 117u);

    standin::Reset(); // removes the hook
    seen.clock = 0;
    standin::UseManualClock(true);
    Vantrel::Kesto::CKernelMPI().TaskSleep(17);
    // Still 0, so the removed hook did not run.
    EXPECT_EQ(seen.clock, 0u);
}

TEST(StandInHooks, SwapHookRunsAfterEachSwap)
{
    Vantrel::Kesto::KestoOpenGLConfig display(2, 14);
    ASSERT_TRUE(display.IsReady());
    int calls = 0;
    standin::SetSwapHook(CountCall, &calls);
    eglSwapBuffers(display.GetDisplay(), display.GetSurface());
    eglSwapBuffers(display.GetDisplay(), display.GetSurface());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(standin::SwapCount(), 2u);
}

TEST(StandInHooks, FileReadsAreCounted)
{
    FILE* file = std::fopen("/proc/self/stat", "rb");
    ASSERT_NE(file, nullptr);
    char buffer[8];
    EXPECT_EQ(std::fread(buffer, 1, sizeof(buffer), file), sizeof(buffer));
    std::fclose(file);
    // One fread of 8 bytes counts as one read and 8 bytes.
    EXPECT_EQ(standin::GetFileReadCounts().reads, 1u);
    EXPECT_EQ(standin::GetFileReadCounts().bytes, 8u);
}
} // namespace
