#pragma once
#include "engine/core/Vector2.h"

namespace il
{
// What the physics engine knows of a constraint between particles: once per
// collision iteration, before the collision checks, the engine calls resolve() of
// every constraint in its list, in order. The concrete constraints move their
// particles' positions directly.
class AbstractConstraint
{
public:
    // Virtual so that an owner holding constraints of several kinds can delete them
    // through this interface.
    virtual ~AbstractConstraint() = default;
    virtual void resolve() {}
    virtual void Draw(const Vector2& /*offset*/, u32 /*colour*/) {}
};
} // namespace il
