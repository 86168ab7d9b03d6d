#include "Kesto/KernelMPI.h"

#include "StandIn.h"
#include "StandInState.h"

#include <ctime>
#include <thread>

namespace standin
{
namespace detail
{
ClockState& Clock()
{
    static ClockState s_clock;
    return s_clock;
}
} // namespace detail

void UseManualClock(bool manual) { detail::Clock().manual = manual; }
bool IsManualClock() { return detail::Clock().manual; }
void AdvanceClock(uint32_t ms)
{
    // The time moves first, so the hooks run below already see the new value.
    detail::Clock().manualNow += ms;
    detail::RunClockHooks(ms);
}
// Setting the time runs no clock hooks, unlike advancing it.
void SetClock(uint32_t ms) { detail::Clock().manualNow = ms; }
} // namespace standin

namespace Vantrel
{
namespace Kesto
{
CKernelMPI::CKernelMPI() = default;
CKernelMPI::~CKernelMPI() = default;

U32 CKernelMPI::GetElapsedTimeAsMSecs() const
{
    const standin::detail::ClockState& clock = standin::detail::Clock();
    if (clock.manual)
        return clock.manualNow;
    // Otherwise milliseconds come from the monotonic clock; for example 5 s and 2,500,000 ns give
    // 5000 + 2 = 5002.
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Truncated to 32 bits on purpose: the device's counter wraps the same way.
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<U32>(ms);
}

void CKernelMPI::TaskSleep(U32 ms) const
{
    standin::detail::ClockState& clock = standin::detail::Clock();
    // Under the manual clock the calling thread never blocks: it advances the time by ms, runs the
    // clock hooks with ms, then the sleep hook.
    if (clock.manual)
    {
        clock.manualNow += ms;
        standin::detail::RunClockHooks(ms);
        standin::detail::RunSleepHook();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

tErrType CKernelMPI::InitMutexAttributeObject(tMutexAttr& attributes)
{
    return pthread_mutexattr_init(&attributes) == 0 ? kNoErr : kUnspecifiedErr;
}

tErrType CKernelMPI::InitMutex(tMutex& mutex, const tMutexAttr& attributes)
{
    return pthread_mutex_init(&mutex, &attributes) == 0 ? kNoErr : kUnspecifiedErr;
}

tErrType CKernelMPI::LockMutex(tMutex& mutex) { return pthread_mutex_lock(&mutex) == 0 ? kNoErr : kUnspecifiedErr; }

tErrType CKernelMPI::UnlockMutex(tMutex& mutex) { return pthread_mutex_unlock(&mutex) == 0 ? kNoErr : kUnspecifiedErr; }

tErrType CKernelMPI::DeInitMutex(tMutex& mutex)
{
    return pthread_mutex_destroy(&mutex) == 0 ? kNoErr : kUnspecifiedErr;
}
} // namespace Kesto
} // namespace Vantrel
