#pragma once
#include "engine/core/Vector3.h"

namespace il
{
class AbstractHull;

// Turns one detected contact into new positions and velocities: the particles are
// pushed apart along the normal by the depth, shared out by mass, bounce along the
// normal by the hulls' elasticity and slide along the contact damped by their
// friction. Called by the detector for pools that resolve; the results land through
// each hull's resolveCollision.
class CollisionResolver
{
public:
    // Moving a by depth * normal separates a from b.
    static void resolve(AbstractHull& a, AbstractHull& b, Vector3 normal, Fixed depth);
};
} // namespace il
