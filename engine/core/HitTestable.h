#pragma once
// Something drawn on the screen that can say whether a point falls on it. Animations
// are; an agent with a visible body hands its body out as one (Agent::GetHitTestable),
// so agent containers find the agent under a point without knowing what draws it.
#include "engine/core/Vector2.h"

namespace il
{
class HitTestable
{
public:
    virtual bool HitTest(const Vector2& point) const = 0;

protected:
    // Owners delete the concrete class, never through this interface.
    ~HitTestable() = default;
};
} // namespace il
