/*
 * Styles and attribute lists share one loop that sends each pair to HandleAction in array order;
 * lookup is a linear scan in which the first of duplicate keys wins.
 */
#include "engine/core/AttributeList.h"

#include "engine/core/Agent.h"

namespace il
{
namespace
{
void ApplyPairs(const KeyValuePair* pairs, u32 count, Agent* agent)
{
    for (u32 i = 0; i < count; ++i)
        agent->HandleAction(pairs[i].m_uKey, static_cast<u32>(pairs[i].m_iValue));
}
} // namespace

void AttributeList::Apply(Agent* agent) const { ApplyPairs(m_pPairs, m_uCount, agent); }

const KeyValuePair* AttributeList::FindAttribute(u32 key) const
{
    for (u32 i = 0; i < m_uCount; ++i)
        if (m_pPairs[i].m_uKey == key)
            return &m_pPairs[i];
    return nullptr;
}

void AgentStyle::Apply(Agent* agent) const { ApplyPairs(m_pPairs, m_uCount, agent); }
} // namespace il
