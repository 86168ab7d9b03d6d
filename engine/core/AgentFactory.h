#pragma once
// Creation of the agents that level files place. The arena reader fills one
// AgentEntry per agent and asks the scene's AgentFactoryManager, which hands it to
// the factory registered for the entry's element type. A factory gets the context
// pool from the entry's scene, constructs the agent at the entry's position,
// applies the style (when there is one) and then the attributes, calls the agent's
// Init and returns it; the caller adds it to the entry's container.
#include "engine/core/AttributeList.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"

namespace il
{
class Agent;
class AgentContainer;
class Scene;

struct AgentEntry
{
    u32 m_uElementTypeId; // HashString of the agent's type name: selects the factory
    u32 m_uStyleId;       // the style applied first (resolved by the framework's style manager)
    u32 m_uAttributeCount;
    Vector3 m_position; // level integers shifted left by 16; z = 0
    Scene* m_pScene;
    AgentContainer* m_pContainer;
};

class AgentFactory
{
public:
    virtual Agent* CreateAgent(AgentEntry* entry, const AgentStyle* style, const AttributeList& attributes) = 0;
    // HashString of the element type name the factory makes.
    virtual u32 GetElementTypeId() const = 0;
    // The manager deletes the factories it owns through this interface.
    virtual ~AgentFactory() = default;
};
} // namespace il
