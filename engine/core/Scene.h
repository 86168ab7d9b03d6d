#pragma once
// The contract of every scene, as far as the engine reaches it: agents and their
// factories get the scene's context pool through it, and level elements that place
// agents get the scene's factory manager. The framework's scenes derive from it
// and return what they own; the base scene has neither.
#include "engine/core/RTTI.h"

namespace il
{
struct ContextPool;
class AgentFactoryManager;

class Scene : public RTTIBase
{
    IL_DECLARE_RTTI

public:
    virtual ~Scene() = default;

    virtual ContextPool* GetContextPool() { return nullptr; }
    virtual AgentFactoryManager* GetAgentFactoryManagerPtr() { return nullptr; }
};
} // namespace il
