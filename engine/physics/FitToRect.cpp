/*
 * Moves box bodies onto rectangles without altering their implicit velocity.
 */
#include "engine/physics/FitToRect.h"

#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"

namespace il
{
void PlaceParticle(Particle& particle, const Vector3& position)
{
    if (position != particle.m_vPosition)
        particle.m_bMoved = true;
    // Shifting the previous position by the same delta keeps the velocity: moving from (10, 0)
    // with previous (8, 0) to (20, 0) leaves previous at (18, 0).
    particle.m_vPreviousPosition += position - particle.m_vPosition;
    particle.m_vPosition = position;
}

void FitToRect(Particle& particle, RectangleHull& hull, const Rectangle& rect, Fixed z)
{
    const Fixed two(2);
    PlaceParticle(particle, Vector3((rect.left + rect.right) / two, (rect.top + rect.bottom) / two, z));
    // Each sets half the size and the dirty flag.
    hull.SetWidth(rect.right - rect.left);
    hull.SetHeight(rect.bottom - rect.top);
}
} // namespace il
