// The device's wall clock. The C library's time() is supplied here for the whole
// process: the host and the module load the stand-in before the C library, so their
// calls (the engine seeds its random numbers from it) resolve to this one.
#include "StandIn.h"
#include "StandInState.h"

#include "Kesto/KernelMPI.h"

#include <atomic>
#include <ctime>

namespace standin
{
namespace
{
struct WallClockState
{
    std::atomic<bool> fixed{false};
    std::atomic<int64_t> seconds{0};
    // The kernel clock's reading when the wall clock was set, in ms.
    std::atomic<uint32_t> setAtMs{0};
};

WallClockState& WallClock()
{
    static WallClockState s_clock;
    return s_clock;
}

uint32_t KernelNowMs() { return Vantrel::Kesto::CKernelMPI().GetElapsedTimeAsMSecs(); }

int64_t RealSeconds()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec);
}

const detail::ResetHook s_resetWallClock([] { UseRealWallClock(); });
} // namespace

int64_t WallClockSeconds()
{
    const WallClockState& clock = WallClock();
    if (!clock.fixed)
        return RealSeconds();
    // The kernel's millisecond counter wraps at 32 bits; the difference does not care.
    const uint32_t elapsedMs = KernelNowMs() - clock.setAtMs;
    return clock.seconds + static_cast<int64_t>(elapsedMs / 1000u);
}

void SetWallClock(int64_t seconds)
{
    WallClockState& clock = WallClock();
    clock.setAtMs = KernelNowMs();
    clock.seconds = seconds;
    clock.fixed = true;
}

void UseRealWallClock() { WallClock().fixed = false; }
} // namespace standin

extern "C" __attribute__((visibility("default"))) time_t time(time_t* result) noexcept
{
    const time_t now = static_cast<time_t>(standin::WallClockSeconds());
    if (result != nullptr)
        *result = now;
    return now;
}
