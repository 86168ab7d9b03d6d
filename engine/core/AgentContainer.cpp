/*
 * Holds a scene's agents, runs the enabled ones each frame, and finds them by position, name or
 * hit point. While Update walks the list, m_bUpdating is set, so AddAgent, RemoveAgent and
 * DestroyAgent only queue their requests. ProcessQueues then applies them after the walk, so the
 * list never changes under it. An added agent gets the container's owner as its parent and the
 * container as a listener, and removal undoes both. The container deletes the agents it destroys.
 */
#include "engine/core/AgentContainer.h"

#include "engine/core/HitTestable.h"

#include <algorithm>
#include <cassert>

namespace il
{
namespace
{
// Runs step on every queued agent in request order, then empties the queue and keeps
// its storage. Indexing keeps the walk valid should a step queue more requests.
template <typename Step>
void Drain(AgentContainer::AgentList& queue, Step step)
{
    for (size_t i = 0; i < queue.size(); ++i)
        step(queue[i]);
    queue.clear();
}
} // namespace

// Reserving only sets starting storage; the list and queues still grow past capacity.
AgentContainer::AgentContainer(Agent* owner, u32 capacity) : m_pOwner(owner), m_bPaused(false), m_bUpdating(false)
{
    m_agents.reserve(capacity);
    m_pendingAdds.reserve(capacity);
    m_pendingDestroys.reserve(capacity);
    m_pendingRemoves.reserve(capacity);
}

void AgentContainer::Update(u32 ms)
{
    if (!m_bPaused)
    {
        // Agents that add, remove or destroy agents from inside their own Update reach the queues,
        // so indices in m_agents stay valid for this loop.
        m_bUpdating = true;
        for (size_t i = 0; i < m_agents.size(); ++i)
        {
            Agent* agent = m_agents[i];
            if (agent->IsEnabled())
                agent->Update(ms);
        }
        m_bUpdating = false;
    }
    // Runs even when paused; requests queued during the loop above take effect here, before the
    // next frame.
    ProcessQueues();
}

Agent* AgentContainer::GetAgentById(u32 index)
{
    // The index is a position in m_agents, not the agent's own m_uIndex, and only the assert
    // checks it.
    assert(index < m_agents.size());
    return m_agents[index];
}

Agent* AgentContainer::GetAgentByName(u32 hash) { return GetAgentByName(m_agents, hash); }

// The first match in list order wins. A hash of 0 matches the first agent never given an "id",
// since names start at 0.
Agent* AgentContainer::GetAgentByName(std::vector<Agent*>& agents, u32 hash)
{
    for (Agent* agent : agents)
        if (agent->GetName() == hash)
            return agent;
    return nullptr;
}

void AgentContainer::DoAddAgent(Agent* agent)
{
    // Duplicate adds are ignored, so the agent is never listed or hooked twice.
    if (ContainsAgent(agent))
        return;
    m_agents.push_back(agent);
    agent->SetParent(m_pOwner);
    agent->AddListener(this);
}

bool AgentContainer::ContainsAgent(Agent* agent)
{
    return std::find(m_agents.begin(), m_agents.end(), agent) != m_agents.end();
}

void AgentContainer::DoRemoveAgent(Agent* agent)
{
    const AgentList::iterator it = std::find(m_agents.begin(), m_agents.end(), agent);
    // Removing an agent the container does not hold does nothing.
    if (it == m_agents.end())
        return;
    m_agents.erase(it);
    agent->SetParent(nullptr);
    agent->RemoveListener(this);
}

void AgentContainer::DoDestroyAgent(Agent* agent)
{
    DoRemoveAgent(agent);
    agent->Deinit();
    delete agent;
}

void AgentContainer::AddAgent(Agent* agent)
{
    // For example, a child added during its parent's Update joins after the loop and is first
    // updated the following frame.
    if (m_bUpdating)
        m_pendingAdds.push_back(agent);
    else
        DoAddAgent(agent);
}

void AgentContainer::RemoveAgent(Agent* agent)
{
    if (m_bUpdating)
        m_pendingRemoves.push_back(agent);
    else
        DoRemoveAgent(agent);
}

void AgentContainer::DestroyAgent(Agent* agent)
{
    if (m_bUpdating)
        m_pendingDestroys.push_back(agent);
    else
        DoDestroyAgent(agent);
}

void AgentContainer::ProcessQueues()
{
    // Removes before destroys before adds: an agent removed and added again in one
    // frame ends up at the end of the list, and a destroyed agent is gone before
    // anything queued after it joins.
    Drain(m_pendingRemoves, [this](Agent* agent) { DoRemoveAgent(agent); });
    Drain(m_pendingDestroys, [this](Agent* agent) { DoDestroyAgent(agent); });
    Drain(m_pendingAdds, [this](Agent* agent) { DoAddAgent(agent); });
}

Agent* AgentContainer::FindEntityAtPoint(const Vector2& point)
{
    for (Agent* agent : m_agents)
    {
        // Disabled agents are skipped, and the first hit in list order is returned.
        if (agent == nullptr || !agent->IsEnabled())
            continue;
        const HitTestable* body = agent->GetHitTestable();
        if (body != nullptr && body->HitTest(point))
            return agent;
    }
    return nullptr;
}

void AgentContainer::RemoveAllAgents()
{
    // Forgets the agents without deleting them, unhooking them or clearing their parent.
    m_agents.clear();
    m_pendingAdds.clear();
    m_pendingDestroys.clear();
    m_pendingRemoves.clear();
}

void AgentContainer::DeinitAllAgents()
{
    // Flushing first means pending adds are deinited too and pending destroys are already deleted.
    ProcessQueues();
    for (size_t i = 0; i < m_agents.size(); ++i)
        m_agents[i]->Deinit();
}

void AgentContainer::DestroyAllAgents()
{
    ProcessQueues();
    for (size_t i = 0; i < m_agents.size(); ++i)
    {
        Agent* agent = m_agents[i];
        agent->SetParent(nullptr);
        agent->RemoveListener(this);
        delete agent;
    }
    m_agents.clear();
}
} // namespace il
