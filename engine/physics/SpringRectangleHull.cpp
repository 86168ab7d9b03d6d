/*
 * Keeps a tumbling box spanning its two particles: each update turns it to their line and resets
 * its half width to half their planar distance.
 */
#include "engine/physics/SpringRectangleHull.h"

#include "engine/physics/Particle.h"

namespace il
{
SpringRectangleHull::SpringRectangleHull(Particle* pFirst, Particle* pSecond, Fixed height, Fixed elasticity,
                                         Fixed friction, CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth)
    : TumbleRectangleHull(pFirst, pSecond, Fixed(1), height, elasticity, friction, pNotifier, pOwner, depth)
{
}

void SpringRectangleHull::update()
{
    setAxes(getZRotation());
    Vector2 delta;
    getDelta(delta);
    // Example: a delta of (6, 8) is 10 long, so the half width becomes 5 and the box reaches from
    // one particle to the other.
    m_fHalfWidth = delta.magnitude() / Fixed(2);
    m_bDirty = true;
}

// Ignoring this leaves update as the only writer of the width.
void SpringRectangleHull::SetWidth(Fixed /*width*/) {}
} // namespace il
