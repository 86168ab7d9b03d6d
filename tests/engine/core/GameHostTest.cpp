/*
 * Tests the GameHost singleton against a manually driven clock. The fixture sets the clock to 5000
 * before Create, so elapsed time counts from there. Update latches the frame's time, its delta and
 * the delta in seconds, and these stay fixed until the next Update. Meanwhile
 * GetCurrentMilliseconds keeps following the clock. Random draws go through the C library's srand
 * and rand, so the expected values come from calling them directly with the same seed.
 */
#include "engine/core/GameHost.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace
{
class GameHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Manual mode lets the tests set and advance time exactly, and Create then records the
        // start time set on the next line.
        standin::UseManualClock(true);
        standin::SetClock(5000);
        il::GameHost::Create();
        host = il::GameHost::s_pGameHost;
    }
    void TearDown() override { il::GameHost::Destroy(); }

    il::GameHost* host = nullptr;
};

TEST_F(GameHostTest, StartsAtZeroWithDefaultRates)
{
    EXPECT_EQ(host->GetCurrentMilliseconds(), 0u);
    EXPECT_EQ(host->GetStartTime(), 5000u);
    EXPECT_EQ(host->GetFrameCount(), 0u);
    EXPECT_EQ(host->GetCurrentFrameTime(), 0u);
    EXPECT_EQ(host->GetFrameDelta(), 0u);
    EXPECT_EQ(host->GetTargetFPS(), 60);
    EXPECT_EQ(host->GetFrameMultiplier(), 1);
    EXPECT_FALSE(host->IsPaused());
    // No frame has run yet, so the delta in seconds is zero.
    EXPECT_EQ(host->GetFrameSeconds().GetRaw(), 0);

    host->SetTargetFPS(30);
    host->SetFrameMultiplier(2);
    EXPECT_EQ(host->GetTargetFPS(), 30);
    EXPECT_EQ(host->GetFrameMultiplier(), 2);
}

TEST_F(GameHostTest, UpdateAdvancesTheFrameClockAndDelta)
{
    // For the 33 ms frame, 33 × 0.001 × 65536 = 2162.688, which truncates to 2162.
    const struct
    {
        il::u32 advance;
        il::u32 current, previous, delta;
        il::s32 secondsRaw; // delta * 0.001 * 65536, truncated
    } frames[] = {
        {16, 16, 0, 16, 1048},         {33, 49, 16, 33, 2162}, {0, 49, 49, 0, 0},
        {1000, 1049, 49, 1000, 65536}, {1, 1050, 1049, 1, 65},
    };
    // Counts the Updates, to compare with GetFrameCount, which rises by one per Update.
    il::u32 count = 0;
    for (const auto& f : frames)
    {
        standin::AdvanceClock(f.advance);
        EXPECT_EQ(host->GetCurrentMilliseconds(), f.current); // live, before the frame's update
        host->Update();
        ++count;
        SCOPED_TRACE(count);
        EXPECT_EQ(host->GetFrameCount(), count);
        EXPECT_EQ(host->GetCurrentFrameTime(), f.current);
        EXPECT_EQ(host->GetPreviousFrameTime(), f.previous);
        // A zero advance still counts as a frame, with delta and seconds both 0.
        EXPECT_EQ(host->GetFrameDelta(), f.delta);
        EXPECT_EQ(host->GetFrameSeconds().GetRaw(), f.secondsRaw);
    }
    // The frame's values hold still until the next update.
    standin::AdvanceClock(500);
    EXPECT_EQ(host->GetCurrentFrameTime(), 1050u);
    EXPECT_EQ(host->GetCurrentMilliseconds(), 1550u);
}

TEST_F(GameHostTest, ClockWrapsAndSleepUsesTheKernel)
{
    il::GameHost::Destroy();
    standin::SetClock(0xFFFFFFF0u);
    il::GameHost::Create();
    host = il::GameHost::s_pGameHost;
    standin::AdvanceClock(0x20);
    // The raw clock has wrapped to 0x10, yet unsigned subtraction from the start time still gives
    // 0x20.
    EXPECT_EQ(host->GetCurrentMilliseconds(), 0x20u);

    host->Sleep(100); // the manual clock advances instead of sleeping
    // 0x20 + 100 = 0x84.
    EXPECT_EQ(host->GetCurrentMilliseconds(), 0x84u);
}

TEST_F(GameHostTest, RandomNumbersComeFromTheCLibraryGenerator)
{
    const il::u32 limits[] = {1, 2, 3, 6, 7, 1000, 0x80000000u, 0xFFFFFFFFu};
    std::srand(99);
    std::vector<il::u32> expected;
    for (il::u32 n : limits)
        expected.push_back(static_cast<il::u32>(std::rand()) % n);
    host->SetRandomSeed(99);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(host->GetRandomU32(limits[i]), expected[i]) << limits[i];

    // n = 1 always gives 0 but uses up a number; n = 0 gives 0 and uses none.
    host->SetRandomSeed(7);
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    // third is what rand() must return once GetRandomU32(1) has used the second number.
    const int third = std::rand();
    host->SetRandomSeed(7);
    EXPECT_EQ(host->GetRandomU32(0), 0u);
    EXPECT_EQ(std::rand(), first);
    EXPECT_EQ(host->GetRandomU32(1), 0u);
    EXPECT_EQ(std::rand(), third);
    (void)second;
}

TEST_F(GameHostTest, GenerateRandomSeedSeedsFromTheTime)
{
    const time_t before = time(nullptr);
    const il::u32 seed = host->GenerateRandomSeed();
    const time_t after = time(nullptr);
    // The seed is the time read during the call, so it falls between the two readings.
    EXPECT_GE(seed, static_cast<il::u32>(before));
    EXPECT_LE(seed, static_cast<il::u32>(after));
    const il::u32 drawn = host->GetRandomU32(0xFFFFFFFFu);
    std::srand(seed);
    // GenerateRandomSeed also seeds the generator, so the next draw matches a fresh srand with
    // that seed.
    EXPECT_EQ(drawn, static_cast<il::u32>(std::rand()));
}

// The seed is the device's wall clock: a host started at the same instant draws the
// same numbers, which is what makes a scripted run repeatable.
TEST(GameHostLifecycle, TheSeedIsTheDevicesWallClock)
{
    standin::UseManualClock(true);
    std::vector<il::u32> draws[2];
    for (std::vector<il::u32>& drawn : draws)
    {
        // Resetting the wall clock before each Create makes both hosts seed the same way.
        standin::SetWallClock(1767600000);
        il::GameHost::Create();
        for (int i = 0; i < 4; ++i)
            drawn.push_back(il::GameHost::s_pGameHost->GetRandomU32(1000));
        il::GameHost::Destroy();
    }
    EXPECT_EQ(draws[0], draws[1]);
    std::srand(1767600000u);
    // The first draw equals rand() % 1000 after srand with that wall-clock value, which shows
    // Create seeds from it.
    EXPECT_EQ(draws[0][0], static_cast<il::u32>(std::rand()) % 1000);
}

TEST(GameHostLifecycle, CreateIsIdempotentAndDestroyClearsThePointer)
{
    standin::UseManualClock(true);
    il::GameHost::Create();
    il::GameHost* first = il::GameHost::s_pGameHost;
    ASSERT_NE(first, nullptr);
    standin::AdvanceClock(10);
    il::GameHost::Create();
    EXPECT_EQ(il::GameHost::s_pGameHost, first);
    EXPECT_EQ(first->GetCurrentMilliseconds(), 10u); // not restarted
    il::GameHost::Destroy();
    EXPECT_EQ(il::GameHost::s_pGameHost, nullptr);
    // A second Destroy, with no host left, is allowed.
    il::GameHost::Destroy();
}
} // namespace
