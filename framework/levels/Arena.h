#pragma once
// One region of a level: an agent that is also a container of agents, read from a
// level file's "Arena" or "Global" element. It keeps the element's agent records,
// attributes and scripted actions as read; only while it is loaded do its agents
// exist, made through the scene's agent factories, updated by the arena and given
// their physics hooks. It is done once no platformer character in it guards it. The
// world scene owns its numbered arenas; the global arena lives in the scene's agent
// engine, which deletes it.
#include "engine/core/ActionList.h"
#include "engine/core/Agent.h"
#include "engine/core/AgentContainer.h"
#include "engine/core/AgentFactory.h"
#include "engine/core/AttributeList.h"
#include "engine/core/Vector3.h"
#include "engine/world/Entity.h"

#include <istream>
#include <vector>

namespace il
{
class Scene;
}

namespace ilfw
{
class Arena : public il::Agent, public il::AgentContainer
{
    IL_DECLARE_RTTI
public:
    static const il::u32 AGENT_CAPACITY = 75;

    // Reads the element's payload; IsRead tells whether it was whole.
    Arena(il::Scene& scene, std::istream& stream);
    // No records: its creator sets the bounds.
    explicit Arena(il::Scene& scene);
    // Unloads (deleting the agents), then frees the records.
    ~Arena() override;

    void Update(il::u32 ms) override;
    void OnChildDestroyed(il::Agent*) override {}
    void OnEventOccurred(il::Agent*, const il::EventData*) override {}

    // Agents the scene owns, placed in the arena's list (at once, or queued while the
    // arena updates); the arena deletes whatever is in its list when it unloads.
    virtual void AddExternalAgent(il::Agent* agent);
    virtual void RemoveExternalAgent(il::Agent* agent);
    virtual void PrePhysics();
    virtual void PostPhysics();
    virtual void Load();
    virtual void Unload();
    // Reads one payload. A damaged one (a bad field, a count the file cannot hold,
    // totals that do not match, an action naming no agent) is refused: logged, the
    // stream failed, no records kept, false.
    virtual bool Initialise(std::istream& stream);

    // Runs a list of scripted actions on the arena's agents; an action naming no
    // agent is skipped (logged).
    void Execute(il::ActionList& list);
    bool CheckDone();
    // The position of the spawn point with that id (0: the first); zero when none.
    il::Vector3 GetSpawnPos(il::u32 spawnId);
    void DrawBounds();
    void DrawDebugHandles();

    // Null past the last list.
    il::ActionList* GetActionList(il::u32 index);
    il::u32 GetActionListCount() const { return static_cast<il::u32>(m_actionLists.size()); }
    il::u32 GetAgentRecordCount() const { return static_cast<il::u32>(m_entries.size()); }
    bool IsRead() const { return m_bRead; }
    bool IsLoaded() const { return m_bLoaded; }
    bool IsDone() const { return m_bDone; }
    int GetArenaNumber() const { return m_iArenaNumber; }
    void SetArenaNumber(int number) { m_iArenaNumber = number; }
    il::s32 GetLeft() const { return m_iLeft; }
    il::s32 GetRight() const { return m_iRight; }
    il::s32 GetTop() const { return m_iTop; }
    il::s32 GetBottom() const { return m_iBottom; }
    void SetBounds(il::s32 left, il::s32 top, il::s32 right, il::s32 bottom);

protected:
    void EnableImpl() override;
    void DisableImpl() override;

    // Builds the agent of one record through the scene's factories; null (logged)
    // when its type has no factory or the factory made none.
    il::Agent* CreateRecordAgent(il::AgentEntry& entry, const il::KeyValuePair* pairs);
    il::Scene& GetScene() const { return m_scene; }
    // For arenas that build their agents their own way.
    void SetLoaded(bool loaded) { m_bLoaded = loaded; }
    void SetDone(bool done) { m_bDone = done; }
    // Drops the records read and marks the payload refused.
    void RefuseRecords();
    const std::vector<il::AgentEntry>& GetEntries() const { return m_entries; }
    std::vector<il::AgentEntry>& GetEntries() { return m_entries; }
    const std::vector<il::KeyValuePair>& GetPairs() const { return m_pairs; }

private:
    bool ReadAgentRecords(class LevelReader& reader);
    bool ReadActions(class LevelReader& reader);
    void ClearRecords();
    // Runs call on every agent of the list with adds and removes queued meanwhile.
    template <typename Call>
    void ForEachAgentQueued(Call call);
    // An enabled entity gets its own hook, a nested arena its arena hook (which checks
    // that arena's state), anything else nothing.
    void RunPhysicsHook(void (il::Entity::*entityHook)(), void (Arena::*arenaHook)());

    il::s32 m_iLeft, m_iRight, m_iTop, m_iBottom;
    int m_iArenaNumber;
    std::vector<il::KeyValuePair> m_pairs;
    std::vector<il::AgentEntry> m_entries;
    std::vector<il::ActionList> m_actionLists;
    std::vector<il::Action> m_actions;
    il::Scene& m_scene;
    bool m_bLoaded;
    bool m_bDone;
    bool m_bRead;
};
} // namespace ilfw
