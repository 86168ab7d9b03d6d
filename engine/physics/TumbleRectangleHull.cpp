/*
 * A turned box spanning two particles. Its centre is their midpoint and its turn is the angle of
 * the line from the first to the second; update refreshes the axes before each box test. A
 * collision shifts both particles alike, and rays never hit it.
 */
#include "engine/physics/TumbleRectangleHull.h"

#include "engine/core/FixedMath.h"
#include "engine/physics/CollisionDetector.h"
#include "engine/physics/Particle.h"

namespace il
{
namespace
{
void Shift(Particle& particle, const Vector3& displacement, const Vector3& velocity)
{
    // Fixed particles keep both their position and their previous position.
    if (particle.m_bFixed)
        return;
    particle.m_vPosition += displacement;
    // The previous position is set after the move, so the particle leaves this call with exactly
    // the given velocity.
    particle.m_vPreviousPosition = particle.m_vPosition - velocity;
}
} // namespace

TumbleRectangleHull::TumbleRectangleHull(Particle* pFirst, Particle* pSecond, Fixed width, Fixed height,
                                         Fixed elasticity, Fixed friction, CollisionNotifier* pNotifier,
                                         RTTIBase* pOwner, Fixed depth)
    : RotateRectHull(pFirst, width, height, elasticity, friction, pNotifier, pOwner, depth), m_pSecond(pSecond)
{
    // The box stays unturned until the first update.
    setAxes(Fixed());
}

Vector3 TumbleRectangleHull::getPosition() const
{
    // Each sum halved toward minus infinity.
    const Vector3& a = m_pParticle->m_vPosition;
    const Vector3& b = m_pSecond->m_vPosition;
    return Vector3((a.x + b.x) / Fixed(2), (a.y + b.y) / Fixed(2), (a.z + b.z) / Fixed(2));
}

Fixed TumbleRectangleHull::getZRotation() const
{
    const Vector3& a = m_pParticle->m_vPosition;
    const Vector3& b = m_pSecond->m_vPosition;
    // The angle of the line from the first particle to the second; update hands it straight to
    // setAxes.
    return il::atan2(b.y - a.y, b.x - a.x);
}

// The turn follows the particles only, so a set angle is dropped.
void TumbleRectangleHull::setZRotation(Fixed /*angle*/) {}

void TumbleRectangleHull::getDelta(Vector3& delta) const { delta = m_pSecond->m_vPosition - m_pParticle->m_vPosition; }

void TumbleRectangleHull::getDelta(Vector2& delta) const
{
    Vector3 delta3;
    getDelta(delta3);
    // Only x and y are kept; z is dropped.
    delta = delta3.xy();
}

void TumbleRectangleHull::update() { setAxes(getZRotation()); }

void TumbleRectangleHull::resolveCollision(Vector3 displacement, Vector3 velocity, Vector3 /*normal*/, Fixed /*depth*/,
                                           Fixed /*factor*/)
{
    // Both particles get the same displacement and velocity, so the box moves without turning;
    // normal, depth and factor go unused.
    Shift(*m_pParticle, displacement, velocity);
    Shift(*m_pSecond, displacement, velocity);
}

CollisionInfo TumbleRectangleHull::collide(AbstractHull& other)
{
    update();
    // The axes are refreshed first, and the cast makes other take its box overload with them.
    return other.collide(static_cast<RectangleHull&>(*this));
}

CollisionInfo TumbleRectangleHull::collide(RectangleHull& other)
{
    update();
    return CollisionDetector::testOBBvsOBB(*this, other);
}

CollisionInfo TumbleRectangleHull::collide(CircleHull& other)
{
    update();
    return CollisionDetector::testOBBvsCircle(*this, other);
}

// Rays pass through this hull: it never reports a crossing.
bool TumbleRectangleHull::intersectsRay(Vector3 /*start*/, Vector3 /*end*/, Vector3& /*hit*/) { return false; }
} // namespace il
