/*
 * Tests il::Agent on its own: its starting state, and how the enable hooks follow initialisation
 * and enable changes. It also covers the keys HandleAction accepts and how styles and attribute
 * lists apply key-value pairs. The destroy tests show three paths, chosen by the agent's parent
 * and by the context pool's agent context. A parentless agent is handed to the engine, which
 * deletes it after the listeners have heard. A child only tells its owner. With neither, Destroy
 * only marks the agent invalid and tells its listeners.
 */
#include "AgentProbe.h"

#include "engine/core/AgentEngine.h"
#include "engine/core/AttributeList.h"

#include <gtest/gtest.h>

namespace
{
using agentprobe::Journal;
using agentprobe::ProbeAgent;
using agentprobe::ProbeListener;

// The test below checks that these equal the hashes of "id", "index" and "enable", so the case
// tables can use them as constants.
const il::u32 KEY_ID = 5863474;
const il::u32 KEY_INDEX = 262739357;
const il::u32 KEY_ENABLE = 0xFB7573ACu;

class AgentTest : public ::testing::Test
{
protected:
    il::ContextPool m_pool;
    Journal m_journal;
};

TEST_F(AgentTest, StartsEnabledValidUninitialisedAndUnnamed)
{
    ProbeAgent agent(m_pool, "a", m_journal);
    // A new agent has name 0, an index of all ones, and no parent or listeners.
    EXPECT_EQ(agent.GetName(), 0u);
    EXPECT_EQ(agent.GetIndex(), 0xFFFFFFFFu);
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_FALSE(agent.IsInitialised());
    EXPECT_TRUE(agent.IsValid());
    EXPECT_EQ(agent.GetParent(), nullptr);
    EXPECT_TRUE(agent.GetListeners().empty());

    // Agent's type record is fixed: its id, its name "Agent", and RTTIBase as its parent.
    EXPECT_EQ(il::Agent::typeInfo.id, 215052340u);
    EXPECT_STREQ(il::Agent::typeInfo.name, "Agent");
    EXPECT_EQ(il::Agent::typeInfo.parent, &il::RTTIBase::typeInfo);
    EXPECT_EQ(agent.GetTypeInfo(), &il::Agent::typeInfo);
}

// The enable hooks run once per change of the enabled state while initialised, and
// from Init/Deinit for an enabled agent. Steps: I = Init, D = Deinit, 1 = Enable(true),
// 0 = Enable(false).
TEST_F(AgentTest, EnableHooksFollowInitialisationAndChanges)
{
    // Each case replays its steps on a fresh agent. "I00011" records init and enable, then disable
    // on the first 0 only, then enable on the first 1 only. Repeated states run no hook.
    const struct
    {
        const char* steps;
        bool initialised;
        Journal expected;
    } cases[] = {
        {"1", false, {}},
        {"01", false, {}},
        {"01I", true, {"a.init", "a.enable"}},
        {"0I", true, {"a.init"}},
        {"0I1", true, {"a.init", "a.enable"}},
        {"I00011", true, {"a.init", "a.enable", "a.disable", "a.enable"}},
        {"ID", false, {"a.init", "a.enable", "a.deinit", "a.disable"}},
        {"I0D", false, {"a.init", "a.enable", "a.disable", "a.deinit"}},
        {"ID01", false, {"a.init", "a.enable", "a.deinit", "a.disable"}},
    };
    for (const auto& c : cases)
    {
        // A fresh journal and agent per case keep the cases from mixing.
        Journal journal;
        ProbeAgent agent(m_pool, "a", journal);
        for (const char* step = c.steps; *step != '\0'; ++step)
        {
            switch (*step)
            {
            case 'I':
                agent.Init();
                break;
            case 'D':
                agent.Deinit();
                break;
            default:
                agent.Enable(*step == '1');
            }
        }
        EXPECT_EQ(journal, c.expected) << c.steps;
        EXPECT_EQ(agent.IsInitialised(), c.initialised) << c.steps;
    }
}

// Counts SetIndex calls, to show that the "index" key goes through the virtual setter.
class IndexCountingAgent : public ProbeAgent
{
public:
    using ProbeAgent::ProbeAgent;
    // Counts the call, then delegates, so the stored index still changes.
    void SetIndex(il::u32 index) override
    {
        ++m_uSetIndexCalls;
        ProbeAgent::SetIndex(index);
    }
    il::u32 m_uSetIndexCalls = 0;
};

TEST_F(AgentTest, HandleActionKnowsIdIndexAndEnable)
{
    EXPECT_EQ(il::HashString("id"), KEY_ID);
    EXPECT_EQ(il::HashString("index"), KEY_INDEX);
    EXPECT_EQ(il::HashString("enable"), KEY_ENABLE);

    // A non-zero enable value, such as 2, keeps the agent enabled; only 0 disables it. An unknown
    // hash, or key 0, is refused and changes nothing. The id value is stored as given, including
    // all ones.
    const struct
    {
        il::u32 key;
        il::u32 value;
        bool handled;
        il::u32 name;
        il::u32 index;
        bool enabled;
        il::u32 setIndexCalls;
    } cases[] = {
        {KEY_ID, 1234, true, 1234, 0xFFFFFFFF, true, 0},
        {KEY_ID, 0xFFFFFFFF, true, 0xFFFFFFFF, 0xFFFFFFFF, true, 0},
        {KEY_INDEX, 7, true, 0, 7, true, 1},
        {KEY_ENABLE, 0, true, 0, 0xFFFFFFFF, false, 0},
        {KEY_ENABLE, 2, true, 0, 0xFFFFFFFF, true, 0},
        {il::HashString("run"), 5, false, 0, 0xFFFFFFFF, true, 0},
        {0, 1, false, 0, 0xFFFFFFFF, true, 0},
    };
    for (const auto& c : cases)
    {
        IndexCountingAgent agent(m_pool, "a", m_journal);
        // Initialised, so a disabling key would run the hook.
        agent.Init();
        EXPECT_EQ(agent.HandleAction(c.key, c.value), c.handled) << c.key;
        EXPECT_EQ(agent.GetName(), c.name) << c.key;
        EXPECT_EQ(agent.GetIndex(), c.index) << c.key;
        EXPECT_EQ(agent.IsEnabled(), c.enabled) << c.key;
        EXPECT_EQ(agent.m_uSetIndexCalls, c.setIndexCalls) << c.key;
    }
    // The disabling key runs the hook of an initialised agent.
    ProbeAgent agent(m_pool, "b", m_journal);
    agent.Init();
    m_journal.clear();
    agent.HandleAction(KEY_ENABLE, 0);
    EXPECT_EQ(m_journal, Journal({"b.disable"}));
}

TEST_F(AgentTest, StyleThenAttributesApplyInArrayOrder)
{
    // The name goes 1 (style), then 2, then the -1 pattern. The unknown key is skipped. The index
    // set by the style is not touched by the attribute list.
    const il::KeyValuePair stylePairs[] = {{KEY_ID, 1}, {KEY_INDEX, 3}};
    const il::KeyValuePair ownPairs[] = {{KEY_ID, 2}, {il::HashString("unknown"), 9}, {KEY_ID, -1}};
    const il::AgentStyle style(stylePairs, 2);
    const il::AttributeList attributes(ownPairs, 3);

    ProbeAgent agent(m_pool, "a", m_journal);
    style.Apply(&agent);
    EXPECT_EQ(agent.GetName(), 1u);
    attributes.Apply(&agent);
    // The last pair wins; a negative value arrives as its 32-bit pattern.
    EXPECT_EQ(agent.GetName(), 0xFFFFFFFFu);
    EXPECT_EQ(agent.GetIndex(), 3u);

    // FindAttribute returns the first matching pair, ownPairs[0], not the later one. Empty lists
    // find nothing, and applying them changes nothing.
    EXPECT_EQ(attributes.FindAttribute(KEY_ID), &ownPairs[0]);
    EXPECT_EQ(attributes.FindAttribute(KEY_INDEX), nullptr);
    EXPECT_EQ(il::AttributeList().FindAttribute(KEY_ID), nullptr);
    EXPECT_EQ(il::AttributeList(ownPairs, 0).FindAttribute(KEY_ID), nullptr);
    il::AttributeList().Apply(&agent);
    il::AgentStyle().Apply(&agent);
    EXPECT_EQ(agent.GetName(), 0xFFFFFFFFu);
}

// The scene's agent engine, reached by parentless agents through the context pool.
class AgentDestroyTest : public AgentTest
{
protected:
    // Through this wiring, Destroy of a parentless agent reaches m_engine via the pool's agent
    // context.
    AgentDestroyTest()
    {
        m_context.m_pAgentEngine = &m_engine;
        m_pool.m_pAgentContext = &m_context;
    }

    il::AgentEngine m_engine;
    il::AgentContext m_context;
};

// A parentless agent is deleted by the engine during Destroy; its listeners must have
// heard of it before (the sanitizer build catches any use after the deletion).
TEST_F(AgentDestroyTest, ParentlessAgentTellsListenersBeforeTheEngineDeletesIt)
{
    ProbeListener first("first", m_journal);
    ProbeListener second("second", m_journal);
    ProbeAgent* agent = new ProbeAgent(m_pool, "a", m_journal);
    agent->Init();
    m_engine.AddAgent(agent);
    agent->AddListener(&first);
    agent->AddListener(&second);
    m_journal.clear();

    // The listeners hear event 0,0 in the order they were added. Only then does the engine
    // unparent, deinitialise, disable and delete the agent.
    agent->Destroy();

    EXPECT_EQ(m_journal,
              Journal({"first.event0,0", "second.event0,0", "a.unparent", "a.deinit", "a.disable", "a.delete"}));
    // Only the pointer is compared; the agent it names is already deleted.
    EXPECT_EQ(first.m_sources, std::vector<il::Agent*>({agent}));
    EXPECT_TRUE(m_engine.GetAgents().empty());
}

TEST_F(AgentDestroyTest, ParentlessAgentOutsideTheEngineIsDeletedToo)
{
    ProbeListener listener("l", m_journal);
    ProbeAgent* agent = new ProbeAgent(m_pool, "a", m_journal);
    agent->AddListener(&listener);

    // The agent was never parented, so no "unparent" entry appears before the deinit.
    agent->Destroy();

    // The engine deletes what it is handed even when it does not hold it; Deinit runs
    // the disabling hook of an enabled agent whether or not it was initialised.
    EXPECT_EQ(m_journal, Journal({"l.event0,0", "a.deinit", "a.disable", "a.delete"}));
}

TEST_F(AgentDestroyTest, DestroyWhileTheEngineUpdatesWaitsForTheEndOfTheLoop)
{
    ProbeListener listener("l", m_journal);
    ProbeAgent* agent = new ProbeAgent(m_pool, "a", m_journal);
    ProbeAgent* next = new ProbeAgent(m_pool, "b", m_journal);
    m_engine.AddAgent(agent);
    m_engine.AddAgent(next);
    agent->AddListener(&listener);
    // Destroy inside the engine's own loop notifies at once, but the deletion waits. b still
    // updates first, and a is deleted after the loop.
    agent->m_onUpdate = [&]()
    {
        agent->Destroy();
        // The second call sends no second event, as the journal shows a single "l.event0,0".
        agent->Destroy(); // a second call does nothing
        EXPECT_TRUE(m_engine.ContainsAgent(agent));
        EXPECT_FALSE(agent->IsValid());
    };
    m_journal.clear();

    m_engine.Update(16);

    EXPECT_EQ(m_journal,
              Journal({"a.update16", "l.event0,0", "b.update16", "a.unparent", "a.deinit", "a.disable", "a.delete"}));
    EXPECT_EQ(m_engine.GetAgents(), il::AgentContainer::AgentList({next}));
}

TEST_F(AgentTest, DestroyWithAParentLeavesTheChildToItsOwner)
{
    il::AgentEngine engine;
    il::AgentContext context = {&engine};
    m_pool.m_pAgentContext = &context;

    ProbeAgent owner(m_pool, "owner", m_journal);
    il::AgentContainer container(&owner);
    ProbeListener listener("l", m_journal);
    ProbeAgent child(m_pool, "child", m_journal);
    container.AddAgent(&child);
    child.AddListener(&listener);
    m_journal.clear();

    // The child has a parent, so the owner is told through OnChildDestroyed instead of the engine.
    // Nothing is deleted, and the child stays listed and parented.
    child.Destroy();
    child.Destroy();

    EXPECT_EQ(m_journal, Journal({"l.event0,0", "owner.childDestroyed"}));
    EXPECT_EQ(owner.m_children, std::vector<il::Agent*>({&child}));
    EXPECT_FALSE(child.IsValid());
    EXPECT_TRUE(container.ContainsAgent(&child));
    EXPECT_EQ(child.GetParent(), &owner);
    // The child lives on the stack, so it is taken out of the container before the test ends.
    container.RemoveAgent(&child);
}

TEST_F(AgentTest, DestroyWithoutParentOrAgentContextOnlyMarksAndTells)
{
    ProbeListener listener("l", m_journal);
    ProbeAgent agent(m_pool, "a", m_journal);
    agent.AddListener(&listener);

    // The pool has no agent context and the agent no parent. Only the listener is told, and the
    // stack agent survives, marked invalid.
    agent.Destroy();

    EXPECT_EQ(m_journal, Journal({"l.event0,0"}));
    EXPECT_FALSE(agent.IsValid());
}
} // namespace
