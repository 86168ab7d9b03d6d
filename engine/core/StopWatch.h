#pragma once
// A running count of frames and milliseconds that its owner advances once per frame:
// a scene's stage timer, an activity's idle timer. It counts the frame times it is
// given, or, on the host clock, the host's milliseconds between updates. Owners read
// and write the fields directly; all are zero (stopped) at construction.
#include "engine/core/GameHost.h"
#include "engine/core/Types.h"

namespace il
{
class StopWatch
{
public:
    // Running from zero, not paused; on the host clock the count starts now.
    void Start()
    {
        m_bPaused = false;
        m_bRunning = true;
        m_uElapsedMs = 0;
        m_uFrames = 0;
        if (m_bUseHostClock && GameHost::s_pGameHost != nullptr)
            m_uLastHostMs = GameHost::s_pGameHost->GetCurrentMilliseconds();
    }
    void Stop()
    {
        m_bRunning = false;
        m_bPaused = false;
    }
    // One frame while running and not paused.
    void Update(u32 ms)
    {
        if (!m_bRunning || m_bPaused)
            return;
        ++m_uFrames;
        if (!m_bUseHostClock || GameHost::s_pGameHost == nullptr)
        {
            m_uElapsedMs += ms;
            return;
        }
        // Unsigned: the host clock's wrap gives the right difference.
        const u32 now = GameHost::s_pGameHost->GetCurrentMilliseconds();
        m_uElapsedMs += now - m_uLastHostMs;
        m_uLastHostMs = now;
    }

    u32 m_uElapsedMs = 0;
    u32 m_uFrames = 0;
    u32 m_uLastHostMs = 0;
    bool m_bUseHostClock = false;
    bool m_bPaused = false;
    bool m_bRunning = false;
};
} // namespace il
