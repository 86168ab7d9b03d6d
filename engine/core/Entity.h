#pragma once
// An agent with a place in the world that may have a visible animation. Containers find
// the entity under a point through its animation (AgentContainer::FindEntityAtPoint).
// Positions, physics hooks and the run attribute join this class with the characters
// and reference points built on it.
#include "engine/core/Agent.h"

namespace il
{
class Animation;
class Vector2;

class Entity : public Agent
{
    IL_DECLARE_RTTI

public:
    explicit Entity(ContextPool& contextPool) : Agent(contextPool) {}

    // The entity's visible body; null when it has none.
    virtual Animation* GetAnimation() { return nullptr; }
};

// Whether animation is hit at point (the animation's own HitTest). The engine has no
// drawable animations yet, so nothing is hit; FindEntityAtPoint asks through here so
// that only this function changes when they arrive.
bool AnimationHitTest(const Animation& animation, const Vector2& point);
} // namespace il
