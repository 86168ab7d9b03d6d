// The stand-in's allocator switch: the host's allocator is the only one, so a call is
// only counted.
#include "AllocOveride.h"

#include "StandInApp.h"
#include "StandInState.h"

#include <atomic>

namespace
{
std::atomic<uint32_t> s_calls{0};

standin::detail::ResetHook s_allocOverideReset([] { s_calls = 0; });
} // namespace

bool AllocOverideEnable()
{
    ++s_calls;
    return true;
}

namespace standin
{
uint32_t AllocOverideEnableCount() { return s_calls; }
} // namespace standin
