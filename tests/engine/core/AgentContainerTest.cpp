/*
 * Tests il::AgentContainer and il::AgentEngine through probe agents that record every hook in a
 * shared journal. The fixture's container is owned by m_owner, so each agent it takes gets m_owner
 * as its parent and the container as a listener. Update runs the enabled agents in list order.
 * Add, remove and destroy requests made during the loop are queued and applied after it: removes
 * first, then destroys, then adds. Requests made outside the loop, or while the queues drain, run
 * at once. The tests compare journal order, and the pointer lists, after each step.
 */
#include "AgentProbe.h"

#include "engine/core/AgentEngine.h"
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using agentprobe::Journal;
using agentprobe::ProbeAgent;
using agentprobe::ProbeEntity;
using il::AgentContainer;

// A container owned by an agent, and agents created on the heap that the test either
// hands to the container for deletion or deletes itself at the end.
class AgentContainerTest : public ::testing::Test
{
protected:
    // m_pool and m_journal are declared before m_owner, and m_owner before m_container. This
    // declaration order is what makes them ready when the container is handed &m_owner.
    AgentContainerTest() : m_owner(m_pool, "owner", m_journal), m_container(&m_owner) {}
    // Whatever the container still holds is unparented and deleted here. Tests therefore delete
    // only the agents they removed or never added.
    ~AgentContainerTest() override { m_container.DestroyAllAgents(); }

    // Init runs first, so later Deinit and disable hooks of the agent are recorded, as the destroy
    // tests expect.
    ProbeAgent* Make(const std::string& name)
    {
        ProbeAgent* agent = new ProbeAgent(m_pool, name, m_journal);
        agent->Init();
        return agent;
    }
    ProbeAgent* Hold(const std::string& name)
    {
        ProbeAgent* agent = Make(name);
        m_container.AddAgent(agent);
        return agent;
    }
    // Updates with the given ms and returns what was journalled meanwhile.
    Journal Frame(il::u32 ms)
    {
        // Clearing first leaves only this update's entries in the returned copy.
        m_journal.clear();
        m_container.Update(ms);
        return m_journal;
    }

    il::ContextPool m_pool;
    Journal m_journal;
    ProbeAgent m_owner;
    AgentContainer m_container;
};

TEST_F(AgentContainerTest, AddingParentsAndListensRemovingUndoesBoth)
{
    ProbeAgent* a = Hold("a");
    ProbeAgent* b = Hold("b");
    // A duplicate add changes nothing, so the list stays {a, b}.
    m_container.AddAgent(a); // already held: ignored
    EXPECT_EQ(m_container.GetAgents(), AgentContainer::AgentList({a, b}));
    EXPECT_EQ(a->GetParent(), &m_owner);
    EXPECT_EQ(a->GetListeners().size(), 1u);
    EXPECT_EQ(a->GetListeners().front(), &m_container);

    m_container.RemoveAgent(a);
    m_container.RemoveAgent(a); // absent: nothing
    EXPECT_EQ(m_container.GetAgents(), AgentContainer::AgentList({b}));
    // Removal undoes both steps of AddAgent: the parent is cleared and the container stops
    // listening.
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_TRUE(a->GetListeners().empty());
    EXPECT_FALSE(m_container.ContainsAgent(a));
    // No longer held by the container, so the test owns and deletes it.
    delete a;
}

TEST_F(AgentContainerTest, FindsAgentsByPositionAndFirstMatchingName)
{
    ProbeAgent* a = Hold("a");
    ProbeAgent* b = Hold("b");
    ProbeAgent* c = Hold("c");
    // The hashed "id" key sets the agent's name to 42, for both b and c.
    b->HandleAction(il::HashString("id"), 42);
    c->HandleAction(il::HashString("id"), 42);
    // GetAgentById counts list positions: 0 is a and 2 is c.
    EXPECT_EQ(m_container.GetAgentById(0), a);
    EXPECT_EQ(m_container.GetAgentById(2), c);
    // Both b and c carry 42; the first in list order, b, is returned.
    EXPECT_EQ(m_container.GetAgentByName(42), b);
    EXPECT_EQ(m_container.GetAgentByName(43), nullptr);
    std::vector<il::Agent*> others = {c, a};
    // This overload searches the given vector in its own order, so c, listed first there, is
    // found.
    EXPECT_EQ(m_container.GetAgentByName(others, 42), c);
}

TEST_F(AgentContainerTest, CapacityIsNoLimit)
{
    // Five adds all succeed even with 2 passed as capacity.
    AgentContainer small(&m_owner, 2);
    for (int i = 0; i < 5; ++i)
        small.AddAgent(Make("a" + std::to_string(i)));
    EXPECT_EQ(small.GetAgents().size(), 5u);
    // This container is not the fixture's, so its agents are destroyed here.
    small.DestroyAllAgents();
}

TEST_F(AgentContainerTest, UpdatesEnabledAgentsInInsertionOrder)
{
    Hold("a");
    // The disabled agent is skipped, so no "b.update33" entry appears.
    Hold("b")->Enable(false);
    Hold("c");
    EXPECT_EQ(Frame(33), Journal({"a.update33", "c.update33"}));
}

TEST_F(AgentContainerTest, AgentAddedDuringUpdateJoinsAfterTheLoop)
{
    ProbeAgent* a = Hold("a");
    Hold("b");
    ProbeAgent* fresh = Make("new");
    // The callback clears itself, so the add happens once. During frame 1 fresh is queued and not
    // yet listed; it is parented after the loop and first updated in frame 2.
    a->m_onUpdate = [&]()
    {
        m_container.AddAgent(fresh);
        EXPECT_FALSE(m_container.ContainsAgent(fresh));
        a->m_onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(1), Journal({"a.update1", "b.update1", "new.parent"}));
    EXPECT_EQ(m_container.GetAgents().back(), fresh);
    EXPECT_EQ(Frame(2), Journal({"a.update2", "b.update2", "new.update2"}));
}

// Requests made during one frame run after the loop: every remove, then every destroy,
// then every add, each in request order, whatever order they were asked in.
TEST_F(AgentContainerTest, QueuedRequestsRunRemovesThenDestroysThenAdds)
{
    ProbeAgent* a = Hold("a");
    ProbeAgent* b = Hold("b");
    ProbeAgent* c = Hold("c");
    ProbeAgent* d = Hold("d");
    ProbeAgent* x = Make("x");
    ProbeAgent* y = Make("y");
    // All six requests are queued while the loop runs. The journal shows them regrouped by kind,
    // not in the order asked.
    a->m_onUpdate = [&]()
    {
        m_container.AddAgent(x);
        // Destroying the agent whose update is running is deferred, so a stays in the list for the
        // rest of the loop.
        m_container.DestroyAgent(a); // destroys itself: stays listed until the loop ends
        m_container.RemoveAgent(c);
        m_container.AddAgent(y);
        m_container.DestroyAgent(d);
        m_container.RemoveAgent(b);
        // Removed and added again in one frame: ends at the end of the list.
        m_container.AddAgent(b);
        EXPECT_TRUE(m_container.ContainsAgent(a));
    };
    EXPECT_EQ(Frame(5), Journal({"a.update5", "b.update5", "c.update5", "d.update5",
                                 // removes
                                 "c.unparent", "b.unparent",
                                 // destroys
                                 "a.unparent", "a.deinit", "a.disable", "a.delete", "d.unparent", "d.deinit",
                                 "d.disable", "d.delete",
                                 // adds
                                 "x.parent", "y.parent", "b.parent"}));
    // a and d were deleted and c was removed. b was re-added after x and y, so it sits last.
    EXPECT_EQ(m_container.GetAgents(), AgentContainer::AgentList({x, y, b}));
    // c was only removed, not destroyed, so the test deletes it.
    delete c;
}

TEST_F(AgentContainerTest, RequestsOutsideTheLoopRunAtOnce)
{
    ProbeAgent* a = Hold("a");
    m_journal.clear();
    m_container.DestroyAgent(a);
    EXPECT_EQ(m_journal, Journal({"a.unparent", "a.deinit", "a.disable", "a.delete"}));
    EXPECT_TRUE(m_container.GetAgents().empty());
}

// A destroyed agent's destructor that asks its container for more is served at once:
// the queues are being drained, not filled.
TEST_F(AgentContainerTest, RequestsWhileTheQueuesRunAreNotQueued)
{
    // Its destructor asks the container to destroy another agent while the destroy queue is being
    // drained. That nested request runs immediately.
    class Chained : public ProbeAgent
    {
    public:
        Chained(il::ContextPool& pool, Journal& journal, AgentContainer& container, il::Agent* next)
            : ProbeAgent(pool, "chained", journal), m_container(container), m_pNext(next)
        {
        }
        // ~Chained runs before ~Probe records "chained.delete". That is why all of b's entries
        // come between "chained.disable" and "chained.delete".
        ~Chained() override { m_container.DestroyAgent(m_pNext); }
        AgentContainer& m_container;
        il::Agent* m_pNext;
    };
    ProbeAgent* a = Hold("a");
    ProbeAgent* b = Hold("b");
    Chained* chained = new Chained(m_pool, m_journal, m_container, b);
    m_container.AddAgent(chained);
    a->m_onUpdate = [&]() { m_container.DestroyAgent(chained); };
    const Journal frame = Frame(1);
    // The first three entries are the updates of a, b and chained, skipped here.
    EXPECT_EQ(Journal(frame.begin() + 3, frame.end()),
              Journal({"chained.unparent", "chained.deinit", "chained.disable", "b.unparent", "b.deinit", "b.disable",
                       "b.delete", "chained.delete"}));
    EXPECT_EQ(m_container.GetAgents(), AgentContainer::AgentList({a}));
}

TEST_F(AgentContainerTest, PausedContainerUpdatesNobodyButAppliesRequests)
{
    ProbeAgent* a = Hold("a");
    Hold("b");
    ProbeAgent* fresh = Make("new");
    // Pausing from inside the loop does not stop this frame's loop.
    a->m_onUpdate = [&]()
    {
        // The loop still reaches b, and the queued add is still applied after it.
        m_container.Pause();
        m_container.AddAgent(fresh);
        a->m_onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(1), Journal({"a.update1", "b.update1", "new.parent"}));
    // While paused, nothing is updated and so nothing is recorded.
    EXPECT_EQ(Frame(2), Journal());
    m_container.Resume();
    EXPECT_EQ(Frame(3), Journal({"a.update3", "b.update3", "new.update3"}));
}

// An agent class with its own record that is not an entity.
class Marker : public ProbeAgent
{
    // Registers Marker as a direct child of il::Agent's type record, not of il::Entity's. The
    // container therefore does not treat it as an entity.
    IL_DECLARE_RTTI

public:
    using ProbeAgent::ProbeAgent;
};
IL_DEFINE_RTTI(Marker, "Marker", il::Agent)

TEST_F(AgentContainerTest, FindEntityAtPointAsksOnlyEnabledEntitiesAndGoesOn)
{
    // An entity class that registers no record of its own is still an entity.
    class PlainEntity : public ProbeEntity
    {
        using ProbeEntity::ProbeEntity;
    };
    // A plain agent, not an entity, so it is never asked for an animation.
    Hold("agent");
    ProbeEntity* disabled = new ProbeEntity(m_pool, "disabled", m_journal);
    // Disabled, so it is skipped: no "disabled.animation" entry appears.
    disabled->Enable(false);
    m_container.AddAgent(disabled);
    m_container.AddAgent(new ProbeEntity(m_pool, "e1", m_journal));
    m_container.AddAgent(new Marker(m_pool, "marker", m_journal));
    m_container.AddAgent(new PlainEntity(m_pool, "e2", m_journal));
    m_journal.clear();

    // No animation can be hit here: every enabled entity is asked, in list order.
    EXPECT_EQ(m_container.FindEntityAtPoint(il::Vector2(il::Fixed(1), il::Fixed(2))), nullptr);
    // Neither the plain agent nor the Marker is asked; the journal lists only e1 and e2.
    EXPECT_EQ(m_journal, Journal({"e1.animation", "e2.animation"}));

    // Entity's type record: its id is the hash of "Entity", and its parent is Agent's record.
    EXPECT_EQ(il::Entity::typeInfo.id, il::HashString("Entity"));
    EXPECT_EQ(il::Entity::typeInfo.parent, &il::Agent::typeInfo);
    EXPECT_STREQ(il::Entity::typeInfo.name, "Entity");
}

TEST_F(AgentContainerTest, RemoveAllAgentsOnlyForgets)
{
    ProbeAgent* a = Hold("a");
    m_journal.clear();
    // Only the list is cleared. The agent keeps its parent and its listener, and it receives no
    // hook, even on the next frame.
    m_container.RemoveAllAgents();
    EXPECT_TRUE(m_container.GetAgents().empty());
    EXPECT_EQ(a->GetParent(), &m_owner);
    EXPECT_EQ(a->GetListeners().size(), 1u);
    EXPECT_EQ(Frame(1), Journal());
    // The container no longer holds a, so the test deletes it.
    delete a;
}

TEST_F(AgentContainerTest, DeinitAllAgentsAppliesTheQueuesAndKeepsTheAgents)
{
    ProbeAgent* a = Hold("a");
    ProbeAgent* b = Hold("b");
    m_journal.clear();
    // Each agent, in list order, is deinitialised and, being enabled, disabled. The list itself is
    // kept, and the fixture destructor deletes the agents later.
    m_container.DeinitAllAgents();
    EXPECT_EQ(m_journal, Journal({"a.deinit", "a.disable", "b.deinit", "b.disable"}));
    EXPECT_EQ(m_container.GetAgents(), AgentContainer::AgentList({a, b}));
    EXPECT_FALSE(a->IsInitialised());
}

TEST_F(AgentContainerTest, DestroyAllAgentsUnhooksAndDeletesWithoutDeinit)
{
    agentprobe::ProbeListener listener("l", m_journal);
    Hold("a")->AddListener(&listener);
    Hold("b");
    m_journal.clear();
    // The journal has no "l.event" entry: destroying everything does not notify listeners.
    m_container.DestroyAllAgents();
    // The agents' own destructors disable them; listeners are not told.
    EXPECT_EQ(m_journal, Journal({"a.unparent", "a.delete", "b.unparent", "b.delete"}));
    EXPECT_TRUE(m_container.GetAgents().empty());
}

// An AgentEngine is a container with no owner. Agents it takes keep a null parent, and it destroys
// what it holds when it goes out of scope.
TEST(AgentEngine, HasNoOwnerAndDestroysItsAgentsWithIt)
{
    il::ContextPool pool;
    Journal journal;
    {
        il::AgentEngine engine;
        ProbeAgent* a = new ProbeAgent(pool, "a", journal);
        engine.AddAgent(a);
        engine.AddAgent(new ProbeAgent(pool, "b", journal));
        EXPECT_EQ(a->GetParent(), nullptr);
        journal.clear();
        // The call reaches every agent in list order. OutputDebugInformation adds nothing to the
        // journal.
        engine.PrepareForUnload();
        engine.OutputDebugInformation();
        EXPECT_EQ(journal, Journal({"a.prepareForUnload", "b.prepareForUnload"}));
        journal.clear();
    }
    // Leaving the scope unparents and deletes both agents in list order.
    EXPECT_EQ(journal, Journal({"a.unparent", "a.delete", "b.unparent", "b.delete"}));
}
} // namespace
