#pragma once
// Shared state behind the stand-in's services and its control interface.
#include <atomic>
#include <cstdint>

namespace standin
{
namespace detail
{
struct ClockState
{
    std::atomic<bool> manual{false};
    std::atomic<uint32_t> manualNow{0};
};
ClockState& Clock();

// Each service registers how to put itself back to its start state; standin::Reset
// runs them all. Register from a static initialiser in the service's source file:
//   static standin::detail::ResetHook s_hook([] { ... });
struct ResetHook
{
    explicit ResetHook(void (*reset)());
};
void RunResetHooks();

// Services that run on their own threads and follow the manual clock register how
// to catch up when it moves (AdvanceClock, or TaskSleep in manual mode); the hook
// returns once the service has done everything that the new time calls for.
struct ClockHook
{
    explicit ClockHook(void (*advanced)(uint32_t ms));
};
void RunClockHooks(uint32_t ms);

// Services that call listeners register how to forget one; a listener's destructor
// runs them, so no service calls it afterwards.
struct ListenerForgetHook
{
    explicit ListenerForgetHook(void (*forget)(const void* listener));
};
void ForgetListener(const void* listener);

// The test's sleep hook (StandInHooks.h), run after a sleep on the manual clock.
void RunSleepHook();

// Called with the EGL surface about to be swapped, before anything is drawn over it:
// keeps the screen when KeepSwappedScreen asked for it (StandInDisplay.h).
void KeepScreenBeforeSwap(const void* surface);
} // namespace detail
} // namespace standin
