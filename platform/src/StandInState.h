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

// The test's sleep hook (StandInHooks.h), run after a sleep on the manual clock.
void RunSleepHook();
} // namespace detail
} // namespace standin
