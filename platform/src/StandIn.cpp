/*
 * Keeps three callback registries (reset, clock and listener-forget), which the constructors of
 * static hook objects fill. Each runner calls its callbacks in registration order. Reset first
 * restores the clock, the debug lines and the echo setting, then runs the reset hooks.
 */
#include "StandIn.h"

#include "StandInState.h"

#include <vector>

namespace standin
{
namespace detail
{
namespace
{
// Function-local statics: other files register from their own static initialisers, and this makes
// the vector exist on first use, whatever order the files are initialised in.
std::vector<void (*)()>& Hooks()
{
    static std::vector<void (*)()> s_hooks;
    return s_hooks;
}

std::vector<void (*)(uint32_t)>& ClockHooks()
{
    static std::vector<void (*)(uint32_t)> s_hooks;
    return s_hooks;
}

std::vector<void (*)(const void*)>& ForgetHooks()
{
    static std::vector<void (*)(const void*)> s_hooks;
    return s_hooks;
}
} // namespace

ResetHook::ResetHook(void (*reset)()) { Hooks().push_back(reset); }

void RunResetHooks()
{
    for (void (*reset)() : Hooks())
        reset();
}

ClockHook::ClockHook(void (*advanced)(uint32_t)) { ClockHooks().push_back(advanced); }

void RunClockHooks(uint32_t ms)
{
    for (void (*advanced)(uint32_t) : ClockHooks())
        advanced(ms);
}

ListenerForgetHook::ListenerForgetHook(void (*forget)(const void*)) { ForgetHooks().push_back(forget); }

void ForgetListener(const void* listener)
{
    for (void (*forget)(const void*) : ForgetHooks())
        forget(listener);
}
} // namespace detail

void Reset()
{
    // These built-in resets run before any registered hook.
    UseManualClock(false);
    SetClock(0);
    ClearDebugLines();
    SetDebugEcho(true);
    detail::RunResetHooks();
}
} // namespace standin
