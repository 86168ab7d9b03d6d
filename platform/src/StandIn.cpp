#include "StandIn.h"

#include "StandInState.h"

#include <vector>

namespace standin
{
namespace detail
{
namespace
{
std::vector<void (*)()>& Hooks()
{
    static std::vector<void (*)()> s_hooks;
    return s_hooks;
}
} // namespace

ResetHook::ResetHook(void (*reset)()) { Hooks().push_back(reset); }

void RunResetHooks()
{
    for (void (*reset)() : Hooks())
        reset();
}
} // namespace detail

void Reset()
{
    UseManualClock(false);
    SetClock(0);
    ClearDebugLines();
    SetDebugEcho(true);
    detail::RunResetHooks();
}
} // namespace standin
