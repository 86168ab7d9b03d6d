/*
 * Checks CKernelMPI's clock, sleep and mutex calls. With the manual clock on, time moves only
 * through SetClock, AdvanceClock and TaskSleep and wraps at 32 bits, and a wall clock set with
 * SetWallClock moves along with it until standin::Reset returns time() to real time. Without the
 * manual clock, TaskSleep really waits.
 */
#include "Kesto/KernelMPI.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

namespace
{
TEST(Kernel, ManualClockMovesOnlyWhenAdvanced)
{
    standin::UseManualClock(true);
    standin::SetClock(1000);
    Vantrel::Kesto::CKernelMPI kernel;
    EXPECT_EQ(kernel.GetElapsedTimeAsMSecs(), 1000u);
    standin::AdvanceClock(16);
    EXPECT_EQ(kernel.GetElapsedTimeAsMSecs(), 1016u);
    kernel.TaskSleep(500); // advances instead of sleeping
    EXPECT_EQ(kernel.GetElapsedTimeAsMSecs(), 1516u);
    standin::SetClock(0xFFFFFFFFu);
    standin::AdvanceClock(2);
    // 0xFFFFFFFF + 2 is 2^32 + 1, which wraps to 1 in a 32-bit millisecond count.
    EXPECT_EQ(kernel.GetElapsedTimeAsMSecs(), 1u); // 32-bit wrap
}

TEST(Kernel, RealClockIsMonotonicAndSleeps)
{
    Vantrel::Kesto::CKernelMPI kernel;
    const Vantrel::Kesto::U32 before = kernel.GetElapsedTimeAsMSecs();
    kernel.TaskSleep(20);
    const Vantrel::Kesto::U32 after = kernel.GetElapsedTimeAsMSecs();
    // Unsigned subtraction keeps the difference right even if the count wraps during the sleep;
    // the bound is one below the 20 ms asked for.
    EXPECT_GE(after - before, 19u);
}

TEST(Kernel, WallClockSetMovesWithTheKernelClockAndResetGoesBackToRealTime)
{
    standin::UseManualClock(true);
    // Starting 1024 ms below the wrap, the 61 s that follow cross it, yet time() still counts on.
    standin::SetClock(0xFFFFFC00u); // the kernel's counter wraps while the wall clock runs
    standin::SetWallClock(1767600000);
    EXPECT_EQ(time(nullptr), time_t(1767600000));
    standin::AdvanceClock(999);
    // 999 ms is under a second, so time() has not moved; the next 1 ms moves it by one.
    EXPECT_EQ(time(nullptr), time_t(1767600000));
    standin::AdvanceClock(1);
    time_t stored = 0;
    EXPECT_EQ(time(&stored), time_t(1767600001));
    EXPECT_EQ(stored, time_t(1767600001));
    standin::AdvanceClock(60000);
    // 60000 ms more is 60 s, so the total is 61 s past the value that was set.
    EXPECT_EQ(time(nullptr), time_t(1767600061));

    standin::Reset();
    timespec real;
    clock_gettime(CLOCK_REALTIME, &real);
    EXPECT_LE(std::abs(static_cast<long long>(time(nullptr)) - static_cast<long long>(real.tv_sec)), 1);
}

TEST(Kernel, MutexGuardsAnotherThread)
{
    Vantrel::Kesto::CKernelMPI kernel;
    Vantrel::Kesto::tMutexAttr attributes;
    Vantrel::Kesto::tMutex mutex;
    ASSERT_EQ(kernel.InitMutexAttributeObject(attributes), Vantrel::Kesto::kNoErr);
    ASSERT_EQ(kernel.InitMutex(mutex, attributes), Vantrel::Kesto::kNoErr);
    int counter = 0;
    std::thread other(
        [&]
        {
            for (int i = 0; i < 10000; ++i)
            {
                kernel.LockMutex(mutex);
                ++counter;
                kernel.UnlockMutex(mutex);
            }
        });
    for (int i = 0; i < 10000; ++i)
    {
        kernel.LockMutex(mutex);
        ++counter;
        kernel.UnlockMutex(mutex);
    }
    other.join();
    // Only mutual exclusion gives exactly 20000; without it, increments made at the same time
    // could be lost.
    EXPECT_EQ(counter, 20000);
    EXPECT_EQ(kernel.DeInitMutex(mutex), Vantrel::Kesto::kNoErr);
}
} // namespace
