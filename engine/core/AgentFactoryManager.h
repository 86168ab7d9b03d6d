#pragma once
// The registry of agent factories of a scene, by element-type id. The framework's
// world scene keeps one for the level it loads and hands it out through
// Scene::GetAgentFactoryManagerPtr. It owns the registered factories.
#include "engine/core/AgentFactory.h"

#include <map>

namespace il
{
class AgentFactoryManager
{
public:
    AgentFactoryManager() = default;
    // Deletes every registered factory.
    virtual ~AgentFactoryManager();
    AgentFactoryManager(const AgentFactoryManager&) = delete;
    AgentFactoryManager& operator=(const AgentFactoryManager&) = delete;

    // Takes the factory; one registered earlier for the same id is replaced and
    // goes back to whoever made it (it is not deleted).
    virtual void Register(AgentFactory* factory);
    // Removes the entry for the factory's id; the factory is not deleted.
    virtual void UnRegister(AgentFactory* factory);
    // The factory's agent for the entry's element type; null (logged) when no
    // factory is registered for it.
    virtual Agent* CreateAgent(AgentEntry* entry, const AgentStyle* style, const AttributeList& attributes);

private:
    std::map<u32, AgentFactory*> m_mFactories;
};
} // namespace il
