// The frame hooks behind StandInHooks.h. Executables linked with
// "-Wl,--wrap=eglSwapBuffers" (platform_control adds it) reach __wrap_eglSwapBuffers,
// which swaps through the real EGL library (this library is linked without the option)
// and then runs the test's hook. The sleep hook runs from the kernel service's sleep on
// the manual clock.
#include "StandInHooks.h"
#include "StandInState.h"

#include <EGL/egl.h>

namespace
{
struct HookState
{
    standin::Hook swapHook = nullptr;
    void* swapContext = nullptr;
    standin::Hook sleepHook = nullptr;
    void* sleepContext = nullptr;
    uint32_t swaps = 0;
};

HookState& HookSlots()
{
    static HookState s_state;
    return s_state;
}

standin::detail::ResetHook s_hooksReset([] { HookSlots() = HookState(); });
} // namespace

namespace standin
{
void SetSwapHook(Hook hook, void* context)
{
    HookSlots().swapHook = hook;
    HookSlots().swapContext = context;
}

uint32_t SwapCount() { return HookSlots().swaps; }

void SetSleepHook(Hook hook, void* context)
{
    HookSlots().sleepHook = hook;
    HookSlots().sleepContext = context;
}

namespace detail
{
void RunSleepHook()
{
    if (HookSlots().sleepHook != nullptr)
        HookSlots().sleepHook(HookSlots().sleepContext);
}
} // namespace detail
} // namespace standin

extern "C"
{
    EGLBoolean __wrap_eglSwapBuffers(EGLDisplay display, EGLSurface surface)
    {
        const EGLBoolean result = eglSwapBuffers(display, surface);
        ++HookSlots().swaps;
        if (HookSlots().swapHook != nullptr)
            HookSlots().swapHook(HookSlots().swapContext);
        return result;
    }
}
