/*
 * Implements a state's transition lookups as linear searches of its id list; removal erases only
 * the first match, so an id added twice stays valid after one removal.
 */
#include "engine/core/StateBase.h"

#include <algorithm>

namespace il
{
IL_DEFINE_RTTI(StateBase, "StateBase", RTTIBase)

void StateBase::RemoveTransition(u32 id)
{
    const std::vector<u32>::iterator it = std::find(m_transitions.begin(), m_transitions.end(), id);
    if (it != m_transitions.end())
        m_transitions.erase(it);
}

bool StateBase::IsValidTransition(u32 id)
{
    return std::find(m_transitions.begin(), m_transitions.end(), id) != m_transitions.end();
}
} // namespace il
