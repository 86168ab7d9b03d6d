#pragma once
// An agent that runs one timer while it is initialised and enabled, for levels that
// need a delayed or repeated call. The timer calls back with the timer agent as its
// context. Its owner (an arena or a scene) creates and deletes it.
#include "engine/core/Agent.h"
#include "engine/core/Timer.h"

namespace ilfw
{
class TimerAgent : public il::Agent
{
    IL_DECLARE_RTTI
public:
    // The level key that sets the remaining seconds.
    static const il::u32 TIME_KEY = 0x7C9E7894u;

    // Not running until initialised; the context argument is not used (the timer
    // calls back with the agent). A null callback is never called.
    TimerAgent(il::ContextPool& pool, il::Fixed seconds, bool repeat, void (*callback)(void*, unsigned long),
               void* context);
    ~TimerAgent() override = default;

    void Init() override { il::Agent::Init(); }
    void Update(il::u32 ms) override { m_timer.Update(ms); }
    // The time key sets the remaining time only: a repeat reloads the duration.
    bool HandleAction(il::u32 key, il::u32 value) override;
    void DoAction(unsigned long) {}

    const il::Timer& GetTimer() const { return m_timer; }

protected:
    void EnableImpl() override { m_timer.SetRunning(true); }
    void DisableImpl() override { m_timer.SetRunning(false); }

private:
    static void Relay(void* agent, il::u32 id);

    void (*m_pCallback)(void*, unsigned long);
    il::Timer m_timer;
};
} // namespace ilfw
