#pragma once
// The root agent container of a scene: it has no owner, so its agents have no parent,
// and a parentless agent's Destroy hands the agent to it (through the scene's agent
// context). The scene owns it; deleting it deletes every agent it still holds.
#include "engine/core/AgentContainer.h"

namespace il
{
class AgentEngine : public AgentContainer
{
public:
    AgentEngine() : AgentContainer(nullptr) {}
    ~AgentEngine() override { DestroyAllAgents(); }

    // Asks every agent in list order to let go of what a level unload takes away.
    void PrepareForUnload();
    void OutputDebugInformation() {}
};
} // namespace il
