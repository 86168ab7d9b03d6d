/*
 * Table-driven checks of il::Timer: each case builds a timer counting down a Fixed number of
 * seconds, feeds it millisecond updates, then compares how often the callback ran, the raw time
 * remaining and whether the timer still runs. Fired is the callback context. It records every id
 * it receives and can stop the timer from inside the callback. It must get the timer pointer
 * before any Update, because OnFire reads it.
 */
#include "engine/core/Timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Fired
{
    std::vector<il::u32> ids;
    il::Timer* timer = nullptr;
    bool stopInCallback = false;

    // Static so it can be passed as a plain function pointer; the timer hands back the context
    // pointer it was built with.
    static void OnFire(void* context, il::u32 id)
    {
        Fired* self = static_cast<Fired*>(context);
        self->ids.push_back(id);
        EXPECT_EQ(self->timer->GetRemaining().GetRaw(), 0); // cleared before the call
        if (self->stopInCallback)
            self->timer->SetRunning(false);
    }
};

TEST(Timer, CountsDownInSecondsAndFiresAtOrBelowZero)
{
    const struct
    {
        const char* label;
        double seconds;
        bool repeat;
        bool stopInCallback;
        std::vector<il::u32> updates;
        size_t fires;
        il::s32 remainingRaw;
        bool running;
    } cases[] = {
        // 400 ms is 26214 raw (0.4 truncated): 65536 - 2 * 26214 = 13108 is left after two.
        {"two of three steps", 1.0, false, false, {400, 400}, 0, 13108, true},
        {"one-shot", 1.0, false, false, {400, 400, 400}, 1, 0, false},
        {"one-shot stays stopped", 1.0, false, false, {400, 400, 400, 5000}, 1, 0, false},
        {"repeating reloads", 1.0, true, false, {400, 400, 400}, 1, 65536, true},
        {"repeating fires again", 1.0, true, false, {400, 400, 400, 400, 400, 400}, 2, 65536, true},
        {"exactly zero fires", 0.5, false, false, {500}, 1, 0, false},
        {"repeating ignores a stop in its callback", 1.0, true, true, {1000}, 1, 65536, true},
        {"one big step fires once", 1.0, false, false, {30000}, 1, 0, false},
    };
    // For the one-shot case, three 400 ms steps take 65536 - 3 * 26214 below zero, so the timer
    // fires once, clears to 0 and stops. A repeating timer reloads the full 65536 instead.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Fired fired;
        fired.stopInCallback = c.stopInCallback;
        // Every recorded fire must carry id 77. The last argument starts the timer at once, unlike
        // the test below.
        il::Timer timer(il::Fixed(c.seconds), c.repeat, &Fired::OnFire, &fired, 77, true);
        fired.timer = &timer;
        for (il::u32 ms : c.updates)
            timer.Update(ms);
        EXPECT_EQ(fired.ids, std::vector<il::u32>(c.fires, 77));
        EXPECT_EQ(timer.GetRemaining().GetRaw(), c.remainingRaw);
        EXPECT_EQ(timer.IsRunning(), c.running);
    }
}

TEST(Timer, DoesNothingUntilStarted)
{
    Fired fired;
    il::Timer timer(il::Fixed(1), false, &Fired::OnFire, &fired, 1, false);
    fired.timer = &timer;
    // While stopped, 2000 ms (twice the duration) neither fires the callback nor moves the
    // remaining time off Fixed(1).
    timer.Update(2000);
    EXPECT_TRUE(fired.ids.empty());
    EXPECT_EQ(timer.GetRemaining().GetRaw(), 0x10000);
    timer.SetRunning(true);
    timer.Update(1000);
    EXPECT_EQ(fired.ids.size(), 1u);
}
} // namespace
