#pragma once
// The per-scene records through which agents reach the scene's services. A scene that
// holds agents owns one ContextPool, fills it before any agent is created, and hands it
// by reference to every agent it makes.
namespace il
{
class AgentEngine;

// The scene's agent services: the root container of its agents.
struct AgentContext
{
    AgentEngine* m_pAgentEngine = nullptr;
};

struct ContextPool
{
    // Null in a scene without agents; a parentless agent's Destroy then deletes nothing.
    AgentContext* m_pAgentContext = nullptr;
};
} // namespace il
