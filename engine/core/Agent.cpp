#include "engine/core/Agent.h"

#include "engine/core/AgentEngine.h"
#include "engine/core/ContextPool.h"

#include <cassert>

namespace il
{
IL_DEFINE_RTTI(Agent, "Agent", RTTIBase)

namespace
{
const u32 KEY_ID = HashLiteral("id");
const u32 KEY_INDEX = HashLiteral("index");
const u32 KEY_ENABLE = HashLiteral("enable");
} // namespace

Agent::Agent(ContextPool& contextPool)
    : m_contextPool(contextPool), m_iRunValue(-1), m_uName(0), m_uIndex(0xFFFFFFFFu), m_bEnabled(true),
      m_bInitialised(false), m_bValid(true), m_pParent(nullptr)
{
}

Agent::~Agent()
{
    // Runs this class's DisableImpl only: a subclass that must leave its engines does
    // so in its own destructor.
    Enable(false);
}

void Agent::Init()
{
    m_bInitialised = true;
    if (m_bEnabled)
        EnableImpl();
}

void Agent::Deinit()
{
    m_bInitialised = false;
    if (m_bEnabled)
        DisableImpl();
}

void Agent::Enable(bool on)
{
    if (on == m_bEnabled)
        return;
    m_bEnabled = on;
    if (!m_bInitialised)
        return;
    if (on)
        EnableImpl();
    else
        DisableImpl();
}

bool Agent::HandleAction(u32 key, u32 value)
{
    if (key == KEY_ID)
        m_uName = value;
    else if (key == KEY_INDEX)
        SetIndex(value);
    else if (key == KEY_ENABLE)
        Enable(value != 0);
    else
        return false;
    return true;
}

void Agent::Destroy()
{
    if (!m_bValid)
        return;
    m_bValid = false;

    // Listeners hear of the destruction before anything else happens: a parentless
    // agent is handed to the agent engine below, which deletes it at once when it is
    // not updating, so nothing of this agent may be touched after the hand-over.
    const EventData destroyed = {0, 0};
    FireEvent(this, destroyed);

    if (m_pParent != nullptr)
    {
        // The owner decides: an arena keeps the child, marked invalid.
        m_pParent->OnChildDestroyed(this);
    }
    else if (m_contextPool.m_pAgentContext != nullptr)
    {
        AgentEngine* engine = m_contextPool.m_pAgentContext->m_pAgentEngine;
        assert(engine != nullptr);
        engine->DestroyAgent(this);
    }
}
} // namespace il
