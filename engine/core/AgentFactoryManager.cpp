/*
 * Keeps factories in an ordered map keyed by the element-type id each one reports, and forwards
 * every creation request to the factory stored under the entry's id.
 */
#include "engine/core/AgentFactoryManager.h"

#include "engine/core/Debug.h"

namespace il
{
AgentFactoryManager::~AgentFactoryManager()
{
    for (const auto& registered : m_mFactories)
        delete registered.second;
    m_mFactories.clear();
}

void AgentFactoryManager::Register(AgentFactory* factory) { m_mFactories[factory->GetElementTypeId()] = factory; }

// Erases by id alone: unregistering a factory that was already replaced removes its successor
// instead.
void AgentFactoryManager::UnRegister(AgentFactory* factory) { m_mFactories.erase(factory->GetElementTypeId()); }

Agent* AgentFactoryManager::CreateAgent(AgentEntry* entry, const AgentStyle* style, const AttributeList& attributes)
{
    const auto found = m_mFactories.find(entry->m_uElementTypeId);
    if (found == m_mFactories.end())
    {
        AutomationPrintf("AgentFactoryManager: no factory for element type %u\n", entry->m_uElementTypeId);
        return nullptr;
    }
    return found->second->CreateAgent(entry, style, attributes);
}
} // namespace il
