/*
 * Forwards unload preparation to held agents only, not to queued additions.
 */
#include "engine/core/AgentEngine.h"

namespace il
{
void AgentEngine::PrepareForUnload()
{
    for (size_t i = 0; i < m_agents.size(); ++i)
        m_agents[i]->PrepareForUnload();
}
} // namespace il
