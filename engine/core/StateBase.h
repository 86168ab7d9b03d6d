#pragma once
// One state of a StateMachine, registered under its id (as a rule the hash of the
// state's name). Subclasses do their work in OnEnter, OnExit and OnUpdate and cast the
// owner to the class they work for. The list of transitions records which states may
// follow; the machine does not consult it.
#include "engine/core/RTTI.h"
#include "engine/core/Types.h"

#include <vector>

namespace il
{
class StateBase : public RTTIBase
{
    IL_DECLARE_RTTI

public:
    StateBase(RTTIBase& owner, u32 id) : m_owner(owner), m_uId(id) {}
    virtual ~StateBase() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(u32) {}
    // Appends without looking for an earlier entry.
    virtual void AddTransition(u32 id) { m_transitions.push_back(id); }
    // Erases the first occurrence of id, if any.
    virtual void RemoveTransition(u32 id);
    virtual bool IsValidTransition(u32 id);
    virtual void ClearAllTransitions() { m_transitions.clear(); }

    u32 GetId() const { return m_uId; }
    RTTIBase& GetOwner() const { return m_owner; }

private:
    RTTIBase& m_owner;
    u32 m_uId;
    std::vector<u32> m_transitions;
};
} // namespace il
