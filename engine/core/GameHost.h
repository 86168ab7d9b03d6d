#pragma once
// Host services: the one clock, frame timing and random number source of the
// system. The framework title creates the singleton first of its services at Enter,
// advances it once per frame before input is read, and destroys it at Leave.
// Random numbers come from the C library generator, shared with il::rand_real.
#include "engine/core/FixedPoint.h"
#include "engine/core/GameHost_pf.h"
#include "engine/core/Types.h"

namespace il
{
class GameHost : public GameHost_pf
{
public:
    static GameHost* s_pGameHost;

    static void Create();
    static void Destroy();

    // Milliseconds since the host services were created (wraps modulo 2^32).
    u32 GetCurrentMilliseconds() const;
    // Once per frame: advances the frame counter and the frame's clock and delta.
    void Update();
    // Blocks the calling thread.
    void Sleep(u32 ms) const;

    void SetRandomSeed(u32 seed);
    // Seeds the generator from the current time and returns that seed.
    u32 GenerateRandomSeed();
    // A value in [0, n); 0 for n = 0, without advancing the generator.
    u32 GetRandomU32(u32 n);

    u32 GetStartTime() const { return m_uStartTime; }
    u32 GetFrameCount() const { return m_uFrameCount; }
    u32 GetPreviousFrameTime() const { return m_uPreviousFrameTime; }
    u32 GetCurrentFrameTime() const { return m_uCurrentFrameTime; }
    u32 GetFrameDelta() const { return m_uFrameDelta; }
    u8 GetTargetFPS() const { return m_uTargetFPS; }
    void SetTargetFPS(u8 fps) { m_uTargetFPS = fps; }
    // Ticks of 1/60 s that one frame stands for (path motion scales by it).
    u8 GetFrameMultiplier() const { return m_uFrameMultiplier; }
    void SetFrameMultiplier(u8 multiplier) { m_uFrameMultiplier = multiplier; }
    bool IsPaused() const { return m_bPaused != 0; }

    // The current frame's delta in seconds; 0 while paused. Computed in double and
    // truncated toward zero, as the clickable objects expect.
    Fixed GetFrameSeconds() const
    {
        if (m_bPaused)
            return Fixed();
        return Fixed(static_cast<double>(m_uFrameDelta) * 0.001);
    }

private:
    GameHost();
    ~GameHost() override = default;

    u32 m_uStartTime;
    u32 m_uFrameCount;
    u32 m_uPreviousFrameTime;
    u32 m_uCurrentFrameTime;
    u32 m_uFrameDelta;
    u8 m_uTargetFPS;
    u8 m_uFrameMultiplier;
    u8 m_bPaused;
};
} // namespace il
