#pragma once
// A small state machine for characters and level objects. Its owner registers states by
// id, enters the first with InitStateMachine, forwards its frame update to Update and
// switches with SwitchToState (from its own code or from a state's). Switching calls
// the old state's OnExit and the new one's OnEnter; any registered state can follow any
// other.
#include "engine/core/StateBase.h"

#include <map>

namespace il
{
class StateMachine
{
public:
    StateMachine() : m_pCurrent(nullptr), m_bOwnsStates(false) {}
    // Deletes the registered states (in ascending id order) when it owns them.
    virtual ~StateMachine();

    // Both register state under its id, replacing (not deleting) a state registered
    // there before.
    void AddState(StateBase* state);
    void AddStateIfAbsent(StateBase* state);
    // Unregisters and returns the state (not deleted), or null. The current state stays
    // current: its owner switches away first.
    StateBase* RemoveState(u32 id);
    void DeleteState(u32 id);
    StateBase* GetState(u32 id) const;
    bool ContainsState(u32 id) const;
    // The state registered under id, which must be registered.
    StateBase* DispatchState(u32 id) const;

    // Make state current and enter it, without leaving a previous current state.
    void InitStateMachine(StateBase* state);
    void InitStateMachine(u32 id);
    void ExecuteStateOnEnter(StateBase* state) { InitStateMachine(state); }
    void ExecuteStateOnEnter(u32 id) { InitStateMachine(id); }

    // Leaves the current state and enters the one registered under id; nothing when id
    // is the current state's own.
    void SwitchToState(u32 id);
    void Update(u32 ms);

    StateBase* GetCurrentState() const { return m_pCurrent; }
    // Set by an owner that hands its states over to the machine.
    void SetOwnsStates(bool owns) { m_bOwnsStates = owns; }
    bool OwnsStates() const { return m_bOwnsStates; }

private:
    typedef std::map<u32, StateBase*> StateMap;

    StateBase* m_pCurrent;
    StateMap m_states;
    bool m_bOwnsStates;
};
} // namespace il
