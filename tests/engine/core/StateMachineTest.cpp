/*
 * Checks the state machine and its states with a probe state that appends "<id>.<event>" to a
 * shared journal on enter, exit, update and deletion, so each test compares one ordered list.
 * Switching runs the old state's exit and then the new state's enter, while Init and
 * ExecuteStateOnEnter only enter. States are kept by id, and the machine deletes them only after
 * SetOwnsStates(true); the non-owning tests delete their own states. A state's transition list is
 * tested on its own, and switching does not consult it.
 */
#include "engine/core/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
typedef std::vector<std::string> Journal;

// An owner type with nothing of its own; a state only needs a reference to one.
class Owner : public il::RTTIBase
{
};

// A state that journals "<id>.<what>" and can run code from its OnUpdate.
class ProbeState : public il::StateBase
{
public:
    ProbeState(Owner& owner, il::u32 id, Journal& journal) : il::StateBase(owner, id), m_journal(journal) {}
    // Journals its own deletion, so the tests can see when the machine deletes a state.
    ~ProbeState() override { Note("delete"); }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    // Runs the test's hook after journaling, so a switch made by the hook appears after the update
    // entry.
    void OnUpdate(il::u32 ms) override
    {
        Note("update" + std::to_string(ms));
        if (m_onUpdate)
            m_onUpdate();
    }

    std::function<void()> m_onUpdate;

private:
    // Prefixes the state's id, so state 10 entering journals "10.enter".
    void Note(const std::string& what) { m_journal.push_back(std::to_string(GetId()) + "." + what); }
    Journal& m_journal;
};

class StateMachineTest : public ::testing::Test
{
protected:
    // Builds a probe that shares the fixture's owner and journal and hands it to the machine;
    // whether the machine owns it depends on each test's SetOwnsStates call.
    ProbeState* Register(il::u32 id)
    {
        ProbeState* state = new ProbeState(m_owner, id, m_journal);
        m_machine.AddState(state);
        return state;
    }

    Owner m_owner;
    Journal m_journal;
    // Declared last, so it is destroyed first, while the journal its owned states write to in
    // their destructors still exists.
    il::StateMachine m_machine;
};

TEST_F(StateMachineTest, StartsEmptyAndStateRecordIsStateBase)
{
    EXPECT_EQ(m_machine.GetCurrentState(), nullptr);
    // A new machine does not own the states added to it.
    EXPECT_FALSE(m_machine.OwnsStates());
    EXPECT_EQ(il::StateBase::typeInfo.id, il::HashString("StateBase"));
    EXPECT_EQ(il::StateBase::typeInfo.parent, &il::RTTIBase::typeInfo);
    EXPECT_STREQ(il::StateBase::typeInfo.name, "StateBase");
    ProbeState state(m_owner, 1, m_journal);
    // ProbeState declares no type record of its own, so it reports StateBase's.
    EXPECT_EQ(state.GetTypeInfo(), &il::StateBase::typeInfo);
    EXPECT_EQ(&state.GetOwner(), &m_owner);
}

TEST_F(StateMachineTest, InitEntersUpdateForwardsSwitchLeavesThenEnters)
{
    m_machine.SetOwnsStates(true);
    ProbeState* idle = Register(10);
    Register(20)->AddTransition(10);

    // Init enters 10 without any exit; both updates go to the current state with their
    // milliseconds.
    m_machine.InitStateMachine(10);
    m_machine.Update(16);
    // 10 lists no transition to 20: switching does not consult the list.
    m_machine.SwitchToState(20);
    // Switching to the current state's own id neither leaves nor re-enters it.
    m_machine.SwitchToState(20);
    m_machine.Update(33);
    m_machine.SwitchToState(10);

    EXPECT_EQ(m_journal,
              Journal({"10.enter", "10.update16", "10.exit", "20.enter", "20.update33", "20.exit", "10.enter"}));
    // The last switch exits 20 and re-enters 10.
    EXPECT_EQ(m_machine.GetCurrentState(), idle);
}

TEST_F(StateMachineTest, InitAndExecuteOnEnterNeverLeaveThePreviousState)
{
    m_machine.SetOwnsStates(true);
    ProbeState* a = Register(1);
    Register(2);
    // Init and ExecuteStateOnEnter accept either an id or a state pointer and only call OnEnter,
    // so the journal holds four enters and no exit.
    m_machine.InitStateMachine(a);
    m_machine.ExecuteStateOnEnter(2);
    m_machine.ExecuteStateOnEnter(a);
    m_machine.InitStateMachine(2);
    EXPECT_EQ(m_journal, Journal({"1.enter", "2.enter", "1.enter", "2.enter"}));
    EXPECT_EQ(m_machine.GetCurrentState()->GetId(), 2u);
}

TEST_F(StateMachineTest, SwitchFromInsideOnUpdateCompletesBeforeItReturns)
{
    m_machine.SetOwnsStates(true);
    ProbeState* walking = Register(1);
    Register(2);
    // The switch runs to completion inside the hook: state 1 exits and state 2 enters before
    // "switched" is journaled, and the next Update goes to state 2.
    walking->m_onUpdate = [&]()
    {
        m_machine.SwitchToState(2);
        m_journal.push_back("switched");
    };
    m_machine.InitStateMachine(1);
    m_machine.Update(5);
    m_machine.Update(6);
    EXPECT_EQ(m_journal, Journal({"1.enter", "1.update5", "1.exit", "2.enter", "switched", "2.update6"}));
}

// A second state added under id 7 replaces the first without deleting it, even when the machine
// owns its states. The journal stays empty until DeleteState, so the three probes for id 7 are
// deleted by hand at the end.
TEST_F(StateMachineTest, RegistryReplacesRemovesAndDeletes)
{
    m_machine.SetOwnsStates(true);
    ProbeState* first = Register(7);
    ProbeState* second = Register(7);
    EXPECT_EQ(m_machine.GetState(7), second);
    ProbeState* third = new ProbeState(m_owner, 7, m_journal);
    // After AddStateIfAbsent the test expects id 7 to resolve to third, so it takes the place of
    // second.
    m_machine.AddStateIfAbsent(third);
    EXPECT_EQ(m_machine.DispatchState(7), third);

    EXPECT_EQ(m_machine.GetState(8), nullptr);
    EXPECT_FALSE(m_machine.ContainsState(8));
    // Lookup, removal and deletion of an unknown id return null or do nothing.
    EXPECT_EQ(m_machine.RemoveState(8), nullptr);
    m_machine.DeleteState(8);

    // RemoveState hands the state back without deleting it.
    EXPECT_EQ(m_machine.RemoveState(7), third);
    EXPECT_FALSE(m_machine.ContainsState(7));
    EXPECT_TRUE(m_journal.empty());

    Register(9);
    // DeleteState deletes the registered state and drops its id.
    m_machine.DeleteState(9);
    EXPECT_EQ(m_journal, Journal({"9.delete"}));
    EXPECT_FALSE(m_machine.ContainsState(9));
    delete first;
    delete second;
    delete third;
}

// Here the machine does not own its states. Removing the current state leaves it current and still
// updated, so the test deletes it only after its last use.
TEST_F(StateMachineTest, RemovingTheCurrentStateKeepsItCurrent)
{
    ProbeState* a = Register(1);
    m_machine.InitStateMachine(1);
    EXPECT_EQ(m_machine.RemoveState(1), a);
    EXPECT_EQ(m_machine.GetCurrentState(), a);
    m_machine.Update(1);
    EXPECT_EQ(m_journal.back(), "1.update1");
    delete a;
}

// Destruction deletes states in ascending unsigned id order, so 0xFFFFFFFF comes last. The first
// id-5 probe was replaced and is not deleted; the "5.delete" entry comes from its replacement.
TEST(StateMachine, DestructorDeletesRegisteredStatesInIdOrderOnlyWhenOwning)
{
    Owner owner;
    Journal journal;
    ProbeState* replaced = new ProbeState(owner, 5, journal);
    {
        il::StateMachine machine;
        machine.SetOwnsStates(true);
        machine.AddState(replaced);
        for (il::u32 id : {30u, 5u, 0xFFFFFFFFu, 12u})
            machine.AddState(new ProbeState(owner, id, journal));
    }
    EXPECT_EQ(journal, Journal({"5.delete", "12.delete", "30.delete", "4294967295.delete"}));

    journal.clear();
    {
        // Without ownership the destructor deletes nothing, so the probe is still valid for the
        // final delete.
        il::StateMachine machine;
        machine.AddState(replaced);
    }
    EXPECT_TRUE(journal.empty());
    delete replaced;
}

// Transitions behave as a list: an id added twice needs two removals, removing an absent id does
// nothing, and clearing empties the list.
TEST(StateBase, TransitionsAreAListWithDuplicates)
{
    Owner owner;
    // Steps: +n adds n, -n removes the first n, c clears; then the ids asked about.
    const struct
    {
        std::vector<std::string> steps;
        std::vector<il::u32> valid;
        std::vector<il::u32> invalid;
    } cases[] = {
        {{}, {}, {0, 1}},
        {{"+1", "+2"}, {1, 2}, {3}},
        {{"+1", "-3"}, {1}, {3}},
        {{"+1", "+1", "-1"}, {1}, {}},
        {{"+1", "+1", "-1", "-1"}, {}, {1}},
        {{"+1", "+2", "c"}, {}, {1, 2}},
        {{"+1", "c", "+2"}, {2}, {1}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        // A fresh plain StateBase for each case, so the lists of different cases do not mix.
        il::StateBase state(owner, 99);
        for (const std::string& step : cases[i].steps)
        {
            // "c" clears, "+n" adds n, and any other step "-n" removes n.
            if (step == "c")
                state.ClearAllTransitions();
            else if (step[0] == '+')
                state.AddTransition(static_cast<il::u32>(std::stoul(step.substr(1))));
            else
                state.RemoveTransition(static_cast<il::u32>(std::stoul(step.substr(1))));
        }
        for (il::u32 id : cases[i].valid)
            EXPECT_TRUE(state.IsValidTransition(id)) << "case " << i << " id " << id;
        for (il::u32 id : cases[i].invalid)
            EXPECT_FALSE(state.IsValidTransition(id)) << "case " << i << " id " << id;
    }
}
} // namespace
