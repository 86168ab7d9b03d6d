#pragma once
// An agent with a place in the world: it reports and takes a position, may have a
// visible animation (through which containers find the entity under a point), and
// has hooks that the scene calls around each physics step and that enabling and
// disabling call to join and leave the physics engine. Characters and reference
// points build on it.
#include "engine/core/Agent.h"
#include "engine/core/Vector3.h"

namespace il
{
class Animation;

class Entity : public Agent
{
    IL_DECLARE_RTTI

public:
    explicit Entity(ContextPool& contextPool) : Agent(contextPool) {}

    // The key "run" sets the run value; other keys go to the agent.
    bool HandleAction(u32 key, u32 value) override;

    // The entity's visible body; null when it has none.
    virtual Animation* GetAnimation() { return nullptr; }
    // Points are tested against the animation.
    HitTestable* GetHitTestable() override;
    virtual void SetPosition(const Vector3& position) = 0;
    virtual Vector3 GetPosition() const = 0;
    // Called by the scene before and after each physics step.
    virtual void PrePhysics() {}
    virtual void PostPhysics() {}
    virtual void AddToPhysicsEngine() {}
    virtual void RemoveFromPhysicsEngine() {}

    // The value of the level attribute "run"; -1 when none was given.
    s32 GetRunValue() const { return m_iRunValue; }

protected:
    void EnableImpl() override { AddToPhysicsEngine(); }
    void DisableImpl() override { RemoveFromPhysicsEngine(); }
};
} // namespace il
