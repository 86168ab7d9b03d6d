#pragma once
// Scripted actions of a level: each sends HandleAction(key, value) to the agent at a
// position of an arena's container. The arenas run the lists; a list is a view of
// actions owned by the level data.
#include "engine/core/Types.h"

namespace il
{
struct AgentContext;

struct Action
{
    u32 m_uAgentIndex; // the agent's position in its arena's container
    u32 m_uKey;
    s32 m_iValue;
};

struct ActionList
{
    ActionList() : m_pContext(nullptr), m_uCount(0), m_pActions(nullptr) {}
    ActionList(AgentContext* context, u32 count, Action* actions)
        : m_pContext(context), m_uCount(count), m_pActions(actions)
    {
    }

    AgentContext* m_pContext;
    u32 m_uCount;
    Action* m_pActions;
};
} // namespace il
