#pragma once
// An ordered collection of agents that updates its enabled agents each frame. Adds,
// removes and destroys asked for while it is updating are queued and applied after the
// loop, so agents may create or remove agents from inside their own Update. The agent
// that owns the container (an arena) becomes the parent of every agent added; the
// container listens to each agent it holds. It deletes agents only through
// DestroyAgent and DestroyAllAgents.
#include "engine/core/Agent.h"

#include <vector>

namespace il
{
class Vector2;

class AgentContainer : public EventListener<Agent>
{
public:
    typedef std::vector<Agent*> AgentList;

    static const u32 DEFAULT_CAPACITY = 10;

    // capacity is room reserved in the list and in each queue, not a limit.
    explicit AgentContainer(Agent* owner, u32 capacity = DEFAULT_CAPACITY);
    // Deletes no agent.
    ~AgentContainer() override = default;

    void OnEventOccurred(Agent*, const EventData*) override {}
    virtual void OnChildDestroyed(Agent*) {}
    virtual void Pause() { m_bPaused = true; }
    virtual void Resume() { m_bPaused = false; }
    // Updates the enabled agents in list order unless paused, then applies the queues.
    virtual void Update(u32 ms);
    // The agent at position index; index must be below the number of agents.
    virtual Agent* GetAgentById(u32 index);
    virtual Agent* GetAgentByName(u32 hash);
    virtual void DoAddAgent(Agent* agent);
    virtual bool ContainsAgent(Agent* agent);
    virtual void DoRemoveAgent(Agent* agent);
    // Removes (when held), deinitialises and deletes the agent.
    virtual void DoDestroyAgent(Agent* agent);
    // The first agent of agents whose name is hash, or null.
    virtual Agent* GetAgentByName(std::vector<Agent*>& agents, u32 hash);

    // Queued while updating, carried out at once otherwise.
    void AddAgent(Agent* agent);
    void RemoveAgent(Agent* agent);
    void DestroyAgent(Agent* agent);

    // Removes, then destroys, then adds what was queued, each in request order.
    void ProcessQueues();
    // The first enabled agent whose body is hit at point (for an entity, its
    // animation), or null.
    Agent* FindEntityAtPoint(const Vector2& point);
    // Forgets every agent and request; the agents are not told and not deleted.
    void RemoveAllAgents();
    void DeinitAllAgents();
    // Unhooks and deletes every agent (without Deinit: their destructors disable them).
    void DestroyAllAgents();

    const AgentList& GetAgents() const { return m_agents; }
    // The agent that becomes the parent of the agents added (null for a scene's root).
    Agent* GetOwner() const { return m_pOwner; }
    bool IsUpdating() const { return m_bUpdating; }

protected:
    // Owners that hand their agents calls outside Update (an arena building or
    // enabling its agents) set it around the calls, so that agents asking for adds
    // and removes meanwhile are queued.
    void SetUpdating(bool updating) { m_bUpdating = updating; }

    AgentList m_agents;

private:
    AgentList m_pendingAdds;
    AgentList m_pendingDestroys;
    AgentList m_pendingRemoves;
    Agent* m_pOwner;
    bool m_bPaused;
    bool m_bUpdating;
};
} // namespace il
