#pragma once
// A frame and millisecond counter that scenes keep as a stage or idle timer. The
// owner calls Update once per frame with the frame's milliseconds; on the host clock
// it counts the host services' clock instead, so a frame's own figure does not
// matter. Plain data, copied freely.
#include "engine/core/GameHost.h"
#include "engine/core/Types.h"

namespace il
{
struct StopWatch
{
    // Counts only while running and not paused.
    void Update(u32 ms)
    {
        if (!m_bRunning || m_bPaused)
            return;
        ++m_uFrames;
        if (!m_bHostClock || GameHost::s_pGameHost == nullptr)
        {
            m_uElapsedMs += ms;
            return;
        }
        const u32 now = GameHost::s_pGameHost->GetCurrentMilliseconds();
        m_uElapsedMs += now - m_uLastHostMs;
        m_uLastHostMs = now;
    }

    u32 m_uElapsedMs = 0;
    u32 m_uFrames = 0;
    u32 m_uLastHostMs = 0;
    bool m_bHostClock = false;
    bool m_bPaused = false;
    bool m_bRunning = true;
};
} // namespace il
