#pragma once
// Control interface of the stand-in's frame hooks: a test's own code runs inside loops
// that the system drives itself (screens that poll, draw and swap until dismissed),
// to move the manual clock on and script buttons and touches between iterations.
#include <cstdint>

namespace standin
{
typedef void (*Hook)(void* context);

// Called after every buffer swap the system makes (eglSwapBuffers), in executables
// linked with the counting hooks (platform_control adds them). Null removes it.
void SetSwapHook(Hook hook, void* context);
// Buffer swaps since the last reset.
uint32_t SwapCount();

// Called every time the system sleeps while the clock is manual, after the clock has
// moved on by the time slept. Null removes it.
void SetSleepHook(Hook hook, void* context);
} // namespace standin
