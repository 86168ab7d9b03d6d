#pragma once
// Control interface of the device stand-in. Tests and the host script the stand-in
// through these calls; the engine, framework and game never include this header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
// --- Clock -------------------------------------------------------------------
// In manual mode the kernel clock only moves through AdvanceClock and TaskSleep
// (which advances it instead of sleeping). Real mode follows CLOCK_MONOTONIC.
// Services on their own threads that follow the clock (the audio mixer) have
// caught up with the new time, and delivered the events it caused, by the time
// AdvanceClock returns.
void UseManualClock(bool manual);
bool IsManualClock();
void AdvanceClock(uint32_t ms);
void SetClock(uint32_t ms);

// --- Wall clock ----------------------------------------------------------------
// The device's calendar time, as the C library's time() reports it: the stand-in
// supplies time() to the whole process, the module included. By default it is the
// real time. SetWallClock makes it read `seconds` (since 1970, UTC) now and then move
// with the kernel clock, manual or real, so that a run on the manual clock sees the
// same times (and draws the same random numbers) every time. Reset goes back to the
// real time.
void SetWallClock(int64_t seconds);
void UseRealWallClock();

// --- Debug output ------------------------------------------------------------
// The lines written through the debug service, in order, with their module and
// level: the last DEBUG_LINES_KEPT of them (older ones are dropped).
const size_t DEBUG_LINES_KEPT = 20000;
struct DebugLine
{
    uint16_t module;
    uint8_t level;
    std::string text;
};
std::vector<DebugLine> DebugLines();
void ClearDebugLines();
// Whether lines are also echoed to stderr (on by default).
void SetDebugEcho(bool echo);

// Puts every service back to its start state (the test support calls it before
// every test). Services declared in the other control headers reset too.
void Reset();
} // namespace standin
