#include "engine/physics/Particle.h"

#include "engine/physics/DebugDraw.h"

namespace il
{
void Particle::update(Fixed timestepSquared, Fixed verletFactor)
{
    if (m_bFixed)
    {
        m_vAcceleration = Vector3();
        return;
    }
    const Vector3 old = m_vPosition;
    m_vAcceleration *= timestepSquared;
    // Each component's step is rounded on its own by the multiply with k.
    m_vPosition += (m_vAcceleration + m_vPosition - m_vPreviousPosition) * verletFactor;
    m_vPreviousPosition = old;
    m_vAcceleration = Vector3();
    // Depth changes alone do not count as movement: no collision test uses z.
    if (m_vPosition.x != m_vPreviousPosition.x || m_vPosition.y != m_vPreviousPosition.y)
        m_bMoved = true;
}

void Particle::Draw(const Vector2& /*offset*/, u32 colour) const { DrawDebugPoint(m_vPosition, colour); }
} // namespace il
