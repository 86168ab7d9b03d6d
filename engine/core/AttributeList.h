#pragma once
// Level configuration of agents: (key, value) pairs sent to Agent::HandleAction. A
// style is shared by every agent that names it and applied first, then the agent's own
// attributes. The lists point at pairs owned by the level data; they own nothing.
#include "engine/core/Types.h"

namespace il
{
class Agent;

struct KeyValuePair
{
    u32 m_uKey; // HashString of the attribute or action name
    s32 m_iValue;
};

struct AttributeList
{
    AttributeList() : m_pPairs(nullptr), m_uCount(0) {}
    AttributeList(const KeyValuePair* pairs, u32 count) : m_pPairs(pairs), m_uCount(count) {}

    // HandleAction for each pair in array order; the answers are ignored.
    void Apply(Agent* agent) const;
    // The first pair with key, or null.
    const KeyValuePair* FindAttribute(u32 key) const;

    const KeyValuePair* m_pPairs;
    u32 m_uCount;
};

// Held by the framework's style manager, shared by every agent that names the style.
struct AgentStyle
{
    AgentStyle() : m_pPairs(nullptr), m_uCount(0), m_uStyleId(0) {}
    AgentStyle(const KeyValuePair* pairs, u32 count, u32 styleId = 0)
        : m_pPairs(pairs), m_uCount(count), m_uStyleId(styleId)
    {
    }

    void Apply(Agent* agent) const;

    const KeyValuePair* m_pPairs;
    u32 m_uCount;
    // The id agent records name the style by; 0 names none.
    u32 m_uStyleId;
};
} // namespace il
