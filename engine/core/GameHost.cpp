/*
 * Singleton host services that seed rand from the wall clock at construction and turn the kernel
 * clock into frame count, time and delta.
 */
#include "engine/core/GameHost.h"

#include <cstdlib>
#include <ctime>

namespace il
{
GameHost* GameHost::s_pGameHost = nullptr;

namespace
{
const u8 DEFAULT_TARGET_FPS = 60;
const u8 DEFAULT_FRAME_MULTIPLIER = 1;
} // namespace

GameHost::GameHost()
    : m_uStartTime(0), m_uFrameCount(0), m_uPreviousFrameTime(0), m_uCurrentFrameTime(0), m_uFrameDelta(0),
      m_uTargetFPS(DEFAULT_TARGET_FPS), m_uFrameMultiplier(DEFAULT_FRAME_MULTIPLIER), m_bPaused(0)
{
    SetRandomSeed(static_cast<u32>(time(nullptr)));
    // Taken last, so the clock reads 0 when construction is over.
    m_uStartTime = GetKernelMilliseconds();
}

void GameHost::Create()
{
    // A second Create keeps the first instance and its clock.
    if (s_pGameHost == nullptr)
        s_pGameHost = new GameHost();
}

void GameHost::Destroy()
{
    // Deleting null does nothing, so Destroy may run without a Create.
    delete s_pGameHost;
    s_pGameHost = nullptr;
}

// Unsigned subtraction stays right across a wrap of the kernel clock.
u32 GameHost::GetCurrentMilliseconds() const { return GetKernelMilliseconds() - m_uStartTime; }

void GameHost::Update()
{
    ++m_uFrameCount;
    m_uPreviousFrameTime = m_uCurrentFrameTime;
    m_uCurrentFrameTime = GetCurrentMilliseconds();
    // Frames at 1000 and 1017 ms give a delta of 17. The first Update measures from construction,
    // because the previous time starts at 0.
    m_uFrameDelta = m_uCurrentFrameTime - m_uPreviousFrameTime;
}

void GameHost::Sleep(u32 ms) const { KernelSleep(ms); }

void GameHost::SetRandomSeed(u32 seed) { srand(seed); }

u32 GameHost::GenerateRandomSeed()
{
    const u32 seed = static_cast<u32>(time(nullptr));
    SetRandomSeed(seed);
    return seed;
}

u32 GameHost::GetRandomU32(u32 n)
{
    if (n == 0)
        return 0;
    return static_cast<u32>(rand()) % n;
}
} // namespace il
