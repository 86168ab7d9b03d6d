#pragma once
// A countdown in 16.16 seconds that calls back once when it runs out, then reloads
// (repeating) or stops. Its owner (a timer agent, a movement helper) updates it
// with the frame's milliseconds.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace il
{
class Timer
{
public:
    typedef void (*Callback)(void* context, u32 id);

    // callback must not be null.
    Timer(Fixed duration, bool repeat, Callback callback, void* context, u32 id, bool running);

    // ms must stay below 32768 (it enters 16.16 by a 16-bit shift).
    void Update(u32 ms);

    Fixed GetDuration() const { return m_duration; }
    void SetDuration(Fixed duration) { m_duration = duration; }
    Fixed GetRemaining() const { return m_remaining; }
    void SetRemaining(Fixed remaining) { m_remaining = remaining; }
    bool IsRepeating() const { return m_bRepeat; }
    bool IsRunning() const { return m_bRunning; }
    void SetRunning(bool running) { m_bRunning = running; }

private:
    Fixed m_duration;
    Fixed m_remaining;
    Callback m_pCallback;
    void* m_pContext;
    u32 m_uId;
    bool m_bRepeat;
    bool m_bRunning;
};
} // namespace il
