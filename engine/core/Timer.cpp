#include "engine/core/Timer.h"

#include <cassert>

namespace il
{
Timer::Timer(Fixed duration, bool repeat, Callback callback, void* context, u32 id, bool running)
    : m_duration(duration), m_remaining(duration), m_pCallback(callback), m_pContext(context), m_uId(id),
      m_bRepeat(repeat), m_bRunning(running)
{
    assert(callback != nullptr);
}

void Timer::Update(u32 ms)
{
    if (!m_bRunning)
        return;
    m_remaining -= Fixed(ms) / Fixed(1000);
    if (m_remaining > Fixed())
        return;
    m_remaining = Fixed();
    m_pCallback(m_pContext, m_uId);
    // Decided after the callback: a repeating timer runs on even if the callback
    // stopped it.
    if (m_bRepeat)
    {
        m_remaining = m_duration;
        m_bRunning = true;
    }
    else
    {
        m_bRunning = false;
    }
}
} // namespace il
