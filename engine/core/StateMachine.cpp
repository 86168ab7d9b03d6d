#include "engine/core/StateMachine.h"

#include <cassert>

namespace il
{
StateMachine::~StateMachine()
{
    // The map is ordered by id, so states are deleted in ascending id order. A state
    // replaced under its id is no longer registered and is not deleted.
    if (m_bOwnsStates)
        for (const StateMap::value_type& entry : m_states)
            delete entry.second;
    m_states.clear();
}

void StateMachine::AddState(StateBase* state)
{
    assert(state != nullptr);
    m_states[state->GetId()] = state;
}

// Despite its name it replaces too: callers rely on both registering the given state.
void StateMachine::AddStateIfAbsent(StateBase* state) { AddState(state); }

StateBase* StateMachine::RemoveState(u32 id)
{
    const StateMap::iterator it = m_states.find(id);
    if (it == m_states.end())
        return nullptr;
    StateBase* state = it->second;
    m_states.erase(it);
    return state;
}

void StateMachine::DeleteState(u32 id) { delete RemoveState(id); }

StateBase* StateMachine::GetState(u32 id) const
{
    const StateMap::const_iterator it = m_states.find(id);
    return it == m_states.end() ? nullptr : it->second;
}

bool StateMachine::ContainsState(u32 id) const { return m_states.find(id) != m_states.end(); }

StateBase* StateMachine::DispatchState(u32 id) const
{
    StateBase* state = GetState(id);
    assert(state != nullptr && "state id not registered");
    return state;
}

void StateMachine::InitStateMachine(StateBase* state)
{
    assert(state != nullptr);
    m_pCurrent = state;
    if (state != nullptr)
        state->OnEnter();
}

void StateMachine::InitStateMachine(u32 id) { InitStateMachine(DispatchState(id)); }

void StateMachine::SwitchToState(u32 id)
{
    assert(m_pCurrent != nullptr && "no current state: InitStateMachine first");
    if (m_pCurrent != nullptr && m_pCurrent->GetId() == id)
        return;
    StateBase* next = DispatchState(id);
    // An unregistered id leaves the machine as it was.
    if (next == nullptr)
        return;
    if (m_pCurrent != nullptr)
        m_pCurrent->OnExit();
    m_pCurrent = next;
    next->OnEnter();
}

void StateMachine::Update(u32 ms)
{
    assert(m_pCurrent != nullptr && "no current state: InitStateMachine first");
    if (m_pCurrent != nullptr)
        m_pCurrent->OnUpdate(ms);
}
} // namespace il
