#pragma once
// The base of scenery objects driven by a state machine. A derived decoration points
// the state list at its own states (the first is the initial one) and calls
// Initialize; the framework's decoration has no position and no behaviour of its
// own. Its owner (an arena or a scene) creates and deletes it.
#include "engine/core/StateMachine.h"
#include "engine/world/Entity.h"

namespace il
{
class TileAnimData;
}

namespace ilfw
{
class DecorationState;

class DecorationBase : public il::Entity
{
    IL_DECLARE_RTTI
public:
    // The animation data is not kept.
    DecorationBase(il::ContextPool& pool, il::TileAnimData* data);
    ~DecorationBase() override = default;

    void Update(il::u32) override {}
    bool HandleAction(il::u32 key, il::u32 value) override { return il::Entity::HandleAction(key, value); }
    void SetPosition(const il::Vector3&) override {}
    il::Vector3 GetPosition() const override { return il::Vector3(); }
    // Enters the first state of the list; nothing (logged) while no list is set.
    virtual void Initialize();

    il::StateMachine& GetStateMachine() { return m_stateMachine; }
    void SetStates(DecorationState** states) { m_ppStates = states; }

private:
    il::StateMachine m_stateMachine;
    DecorationState** m_ppStates;
};
} // namespace ilfw
