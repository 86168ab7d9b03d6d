/*
 * Reads an arena's payload into flat vectors of records and later builds and drives agents from
 * them. Initialise reads a header of counts, checks that the stream can hold that many tokens,
 * sizes the vectors, then reads the agent records and their attribute pairs, followed by the
 * action list sizes and the actions. Each record's pairs and each list's actions are consecutive
 * slices of one shared vector, found by a running offset. Load creates agents through the scene's
 * factories. Physics hooks and enabling walk the agent list with adds and removes queued.
 */
#include "framework/levels/Arena.h"

#include "engine/core/AgentFactoryManager.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/world/Character.h"
#include "framework/levels/LevelReader.h"
#include "framework/levels/PlatformerCharacter.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/scenes/StyleManager.h"

#include <cassert>

namespace ilfw
{
IL_DEFINE_RTTI(Arena, "Arena", il::Agent)

namespace
{
// Fewest tokens of each kind of record: an agent record without attributes, an
// attribute pair, a list size and an action.
const il::u32 AGENT_RECORD_TOKENS = 6;
const il::u32 PAIR_TOKENS = 2;
const il::u32 ACTION_TOKENS = 3;

// The pool is needed in the member initialiser list, so it is checked here before the Agent base
// receives the reference.
il::ContextPool& PoolOf(il::Scene& scene)
{
    il::ContextPool* pool = scene.GetContextPool();
    assert(pool != nullptr && "arenas are built on a scene with a context pool");
    return *pool;
}

il::Fixed Whole(il::s32 pixels) { return il::Fixed(pixels); }
} // namespace

Arena::Arena(il::Scene& scene)
    : il::Agent(PoolOf(scene)), il::AgentContainer(this, AGENT_CAPACITY), m_iLeft(0), m_iRight(0), m_iTop(0),
      m_iBottom(0), m_iArenaNumber(-1), m_scene(scene), m_bLoaded(false), m_bDone(false), m_bRead(false)
{
}

Arena::Arena(il::Scene& scene, std::istream& stream) : Arena(scene) { Initialise(stream); }

Arena::~Arena()
{
    // Only a loaded arena has agents to unload; the record vectors free themselves.
    if (m_bLoaded)
        Unload();
}

void Arena::SetBounds(il::s32 left, il::s32 top, il::s32 right, il::s32 bottom)
{
    m_iLeft = left;
    m_iTop = top;
    m_iRight = right;
    m_iBottom = bottom;
}

void Arena::ClearRecords()
{
    m_pairs.clear();
    m_entries.clear();
    m_actionLists.clear();
    m_actions.clear();
}

void Arena::RefuseRecords()
{
    ClearRecords();
    m_bRead = false;
}

bool Arena::Initialise(std::istream& stream)
{
    LevelReader reader(stream, "Arena");
    std::string name;
    il::u32 id = 0;
    il::s32 left = 0, right = 0, top = 0, bottom = 0;
    il::u32 agents = 0, pairs = 0, lists = 0, actions = 0;
    m_bRead = false;
    // Records from an earlier payload are dropped first, so a failed read keeps none.
    ClearRecords();
    if (!reader.Token(name) || !reader.Unsigned(id) || !reader.Signed(left) || !reader.Signed(right) ||
        !reader.Signed(top) || !reader.Signed(bottom) || !reader.Unsigned(agents) || !reader.Unsigned(pairs) ||
        !reader.Unsigned(lists) || !reader.Unsigned(actions))
        return false;
    // Computed in 64 bits so large counts cannot wrap. For example, 1,000,000,000 agents times 6
    // tokens is 6,000,000,000, which is above the u32 maximum of 4,294,967,295.
    const il::u64 tokens = static_cast<il::u64>(agents) * AGENT_RECORD_TOKENS +
                           static_cast<il::u64>(pairs) * PAIR_TOKENS + lists +
                           static_cast<il::u64>(actions) * ACTION_TOKENS;
    // Checked before the resizes, so counts the stream cannot back are refused without allocating
    // for them.
    if (!reader.Holds(tokens))
        return false;
    SetBounds(left, top, right, bottom);
    m_pairs.resize(pairs);
    m_entries.resize(agents);
    m_actions.resize(actions);
    // Each ActionList keeps a pointer into m_actions, so m_actions must not be resized or
    // reallocated after ReadActions.
    m_actionLists.resize(lists);
    if (!ReadAgentRecords(reader) || !ReadActions(reader))
    {
        ClearRecords();
        return false;
    }
    m_bRead = true;
    return true;
}

bool Arena::ReadAgentRecords(LevelReader& reader)
{
    size_t nextPair = 0;
    for (il::AgentEntry& entry : m_entries)
    {
        std::string name;
        il::s32 x = 0, y = 0;
        // Each entry starts blank and then gets the scene and this container, which the factories
        // receive.
        entry = il::AgentEntry();
        entry.m_pScene = &m_scene;
        entry.m_pContainer = this;
        if (!reader.Unsigned(entry.m_uElementTypeId) || !reader.Token(name) || !reader.Unsigned(entry.m_uStyleId) ||
            !reader.Unsigned(entry.m_uAttributeCount) || !reader.Signed(x) || !reader.Signed(y))
            return false;
        entry.m_position = il::Vector3(Whole(x), Whole(y), il::Fixed());
        // nextPair never exceeds the pair count, so the subtraction cannot wrap. For example, with
        // 5 pairs and nextPair at 3, a record claiming 4 attributes is refused.
        if (entry.m_uAttributeCount > m_pairs.size() - nextPair)
            return reader.Refuse("agent records hold more attributes than the header counts");
        // Pairs are consumed in record order; Load recovers each record's slice by summing the
        // counts the same way.
        for (il::u32 k = 0; k < entry.m_uAttributeCount; ++k, ++nextPair)
            if (!reader.Unsigned(m_pairs[nextPair].m_uKey) || !reader.Signed(m_pairs[nextPair].m_iValue))
                return false;
    }
    if (nextPair != m_pairs.size())
        return reader.Refuse("agent records hold fewer attributes than the header counts");
    return true;
}

bool Arena::ReadActions(LevelReader& reader)
{
    size_t first = 0;
    for (il::ActionList& list : m_actionLists)
    {
        il::u32 size = 0;
        if (!reader.Unsigned(size))
            return false;
        // The same remaining-space check as for pairs, applied to the shared action vector.
        if (size > m_actions.size() - first)
            return reader.Refuse("action lists hold more actions than the header counts");
        // The list does not copy its actions; it points at its slice of m_actions.
        list = il::ActionList(m_contextPool.m_pAgentContext, size, m_actions.data() + first);
        first += size;
    }
    if (first != m_actions.size())
        return reader.Refuse("action lists hold fewer actions than the header counts");
    // In the payload, all list sizes come before any action.
    for (il::Action& action : m_actions)
    {
        if (!reader.Unsigned(action.m_uAgentIndex) || !reader.Unsigned(action.m_uKey) ||
            !reader.Signed(action.m_iValue))
            return false;
        // The index is checked against the records; Execute checks it again against the agents
        // that exist.
        if (action.m_uAgentIndex >= m_entries.size())
            return reader.Refuse("an action names an agent the arena does not have");
    }
    return true;
}

il::Agent* Arena::CreateRecordAgent(il::AgentEntry& entry, const il::KeyValuePair* pairs)
{
    il::AgentFactoryManager* factories = m_scene.GetAgentFactoryManagerPtr();
    // The attributes are a view over this record's slice of the pairs.
    const il::AttributeList attributes(pairs, entry.m_uAttributeCount);
    const il::AgentStyle* style =
        StyleManager::sm_pInstance != nullptr ? StyleManager::sm_pInstance->GetStyle(entry.m_uStyleId) : nullptr;
    il::Agent* agent = factories != nullptr ? factories->CreateAgent(&entry, style, attributes) : nullptr;
    if (agent == nullptr)
        il::AutomationPrintf("Arena: no agent made for a record of type %u; skipped\n", entry.m_uElementTypeId);
    return agent;
}

void Arena::Load()
{
    // A second Load does nothing.
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    // Adds and removes made while the agents are being built stay queued until ProcessQueues runs
    // after the loop.
    SetUpdating(true);
    size_t firstPair = 0;
    for (il::AgentEntry& entry : m_entries)
    {
        il::Agent* agent = CreateRecordAgent(entry, m_pairs.data() + firstPair);
        // For example, records with 2, 0 and 3 attributes start at pairs 0, 2 and 2.
        firstPair += entry.m_uAttributeCount;
        if (agent != nullptr)
            DoAddAgent(agent);
    }
    SetUpdating(false);
    ProcessQueues();
}

void Arena::Unload()
{
    if (!m_bLoaded)
        return;
    m_bLoaded = false;
    // Every agent is deinitialised before any is destroyed.
    DeinitAllAgents();
    DestroyAllAgents();
}

void Arena::Update(il::u32 ms)
{
    if (!m_bLoaded || !IsInitialised() || !IsEnabled())
        return;
    il::AgentContainer::Update(ms);
    // Latched: once the arena is done, CheckDone is not called again.
    if (!m_bDone)
        m_bDone = CheckDone();
}

bool Arena::CheckDone()
{
    // An arena with no guarding platformer character, including an empty one, is done.
    for (il::Agent* agent : m_agents)
        if (il::IsKindOf<PlatformerCharacter>(agent) && static_cast<PlatformerCharacter*>(agent)->IsArenaGuard())
            return false;
    return true;
}

template <typename Call>
void Arena::ForEachAgentQueued(Call call)
{
    SetUpdating(true);
    for (size_t i = 0; i < m_agents.size(); ++i)
        call(m_agents[i]);
    SetUpdating(false);
}

void Arena::RunPhysicsHook(void (il::Entity::*entityHook)(), void (Arena::*arenaHook)())
{
    if (!m_bLoaded || !IsInitialised() || !IsEnabled())
        return;
    ForEachAgentQueued(
        [=](il::Agent* agent)
        {
            // Arena derives from Agent rather than Entity, so the entity test never matches a
            // nested arena. A nested arena gets its hook whether or not it is enabled, and that
            // hook checks its own state.
            if (il::IsKindOf<il::Entity>(agent) && agent->IsEnabled())
                (static_cast<il::Entity*>(agent)->*entityHook)();
            else if (il::IsKindOf<Arena>(agent))
                (static_cast<Arena*>(agent)->*arenaHook)();
        });
}

void Arena::PrePhysics() { RunPhysicsHook(&il::Entity::PrePhysics, &Arena::PrePhysics); }
void Arena::PostPhysics() { RunPhysicsHook(&il::Entity::PostPhysics, &Arena::PostPhysics); }

void Arena::EnableImpl()
{
    if (!m_bLoaded)
        return;
    // Children are enabled before Resume runs; DisableImpl disables them before Pause.
    ForEachAgentQueued([](il::Agent* agent) { agent->Enable(true); });
    Resume();
}

void Arena::DisableImpl()
{
    if (!m_bLoaded)
        return;
    ForEachAgentQueued([](il::Agent* agent) { agent->Enable(false); });
    Pause();
}

void Arena::AddExternalAgent(il::Agent* agent) { AddAgent(agent); }
void Arena::RemoveExternalAgent(il::Agent* agent) { RemoveAgent(agent); }

void Arena::Execute(il::ActionList& list)
{
    for (il::u32 i = 0; i < list.m_uCount; ++i)
    {
        const il::Action& action = list.m_pActions[i];
        if (action.m_uAgentIndex >= m_agents.size())
        {
            il::AutomationPrintf("Arena: action for agent %u of %u skipped\n", action.m_uAgentIndex,
                                 static_cast<il::u32>(m_agents.size()));
            continue;
        }
        // The signed value is passed as u32; an entity's "run" handler turns it back into s32.
        m_agents[action.m_uAgentIndex]->HandleAction(action.m_uKey, static_cast<il::u32>(action.m_iValue));
    }
}

il::ActionList* Arena::GetActionList(il::u32 index)
{
    // An index past the last list gives null rather than reading out of range.
    return index < m_actionLists.size() ? &m_actionLists[index] : nullptr;
}

il::Vector3 Arena::GetSpawnPos(il::u32 spawnId)
{
    for (il::Agent* agent : m_agents)
    {
        if (!il::IsKindOf<SpawnPoint>(agent))
            continue;
        const SpawnPoint* point = static_cast<SpawnPoint*>(agent);
        // spawnId 0 matches the first spawn point in list order.
        if (spawnId == 0 || point->GetSpawnId() == spawnId)
            return point->GetPosition();
    }
    return il::Vector3();
}

void Arena::DrawBounds()
{
    il::DebugOverlay* overlay = il::DebugOverlay::sm_pInstance;
    if (overlay == nullptr)
        return;
    const il::Vector3 red(il::Fixed(1), il::Fixed(), il::Fixed());
    const il::Vector3 corners[4] = {
        il::Vector3(Whole(m_iLeft), Whole(m_iTop), il::Fixed()),
        il::Vector3(Whole(m_iRight), Whole(m_iTop), il::Fixed()),
        il::Vector3(Whole(m_iRight), Whole(m_iBottom), il::Fixed()),
        il::Vector3(Whole(m_iLeft), Whole(m_iBottom), il::Fixed()),
    };
    for (int i = 0; i < 4; ++i)
        overlay->AddLine(false, corners[i], corners[(i + 1) % 4], il::Camera::s_pCurrentCamera, red, 1);
}

void Arena::DrawDebugHandles()
{
    il::DebugOverlay* overlay = il::DebugOverlay::sm_pInstance;
    if (overlay == nullptr)
        return;
    const il::Vector3 green(il::Fixed(), il::Fixed(1), il::Fixed());
    for (il::Agent* agent : m_agents)
    {
        if (!il::IsKindOf<il::Character>(agent) || !agent->IsEnabled())
            continue;
        const il::Vector3 at = static_cast<il::Character*>(agent)->GetPosition();
        // The agent's address is cast to unsigned for the label, so only its low bits are shown.
        overlay->AddString(false, at, il::Camera::s_pCurrentCamera, green, "0x%x",
                           static_cast<unsigned>(reinterpret_cast<uintptr_t>(agent)));
        // The arena number is drawn 15 units above the address label.
        overlay->AddString(false, at - il::Vector3(il::Fixed(), il::Fixed(15), il::Fixed()),
                           il::Camera::s_pCurrentCamera, green, "%d", m_iArenaNumber);
    }
}
} // namespace ilfw
