/*
 * Wraps a timer in an agent: enabling and disabling start and stop it, and Update advances it.
 * When it fires, the call reaches the caller's callback through Relay.
 */
#include "framework/levels/TimerAgent.h"

namespace ilfw
{
IL_DEFINE_RTTI(TimerAgent, "TimerAgent", il::Agent)

TimerAgent::TimerAgent(il::ContextPool& pool, il::Fixed seconds, bool repeat, void (*callback)(void*, unsigned long),
                       void*)
    : il::Agent(pool), m_pCallback(callback), m_timer(seconds, repeat, &TimerAgent::Relay, this, 0, false)
{
}

// The timer's callback takes a 32-bit id, the agent's caller an unsigned long.
void TimerAgent::Relay(void* context, il::u32 id)
{
    TimerAgent* agent = static_cast<TimerAgent*>(context);
    if (agent->m_pCallback != nullptr)
        agent->m_pCallback(agent, id);
}

bool TimerAgent::HandleAction(il::u32 key, il::u32 value)
{
    if (key != TIME_KEY)
        return il::Agent::HandleAction(key, value);
    // Whole units go into the raw bits: a value of 2 becomes raw 2 << 16.
    m_timer.SetRemaining(il::Fixed::FromRaw(static_cast<il::s32>(value << 16)));
    return true;
}
} // namespace ilfw
