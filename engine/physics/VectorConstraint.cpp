/*
 * Pulls particle b toward a plus the stored offset. Each resolve moves the pair by the stiffness's
 * share of the error, using the shared correction step unless neither end is fixed and exactly one
 * end is x-anchored.
 */
#include "engine/physics/VectorConstraint.h"

#include "engine/physics/ConstraintSteps.h"
#include "engine/physics/Particle.h"

namespace il
{
VectorConstraint::VectorConstraint(Particle& a, Particle& b, Fixed stiffness)
    : m_fStiffness(stiffness), m_pA(&a), m_pB(&b), m_vOffset(b.m_vPosition - a.m_vPosition)
{
}

VectorConstraint::VectorConstraint(Particle& a, Particle& b, const Vector3& offset, Fixed stiffness)
    : m_fStiffness(stiffness), m_pA(&a), m_pB(&b), m_vOffset(offset)
{
}

Vector3 VectorConstraint::Error() const { return m_vOffset + m_pA->m_vPosition - m_pB->m_vPosition; }

Vector3 VectorConstraint::getCenter() const
{
    Vector3 centre = m_pA->m_vPosition + m_pB->m_vPosition;
    centre /= Fixed(2);
    return centre;
}

void VectorConstraint::resolve()
{
    Particle& a = *m_pA;
    Particle& b = *m_pB;
    if (a.m_bFixed && b.m_bFixed)
        return;
    const Vector3 c = Error() * m_fStiffness;
    // When either end is fixed, or both or neither end is x-anchored, the shared step takes the
    // whole vector.
    if (a.m_bFixed || b.m_bFixed || a.m_bXAnchored == b.m_bXAnchored)
    {
        constraint::Correct(a, b, c, constraint::Weighting::eCorrectionFirst);
        return;
    }
    const Fixed w = Fixed(1) / (a.m_fMass + b.m_fMass);
    // One end anchored in x: the other takes all of x, y is shared, z is left.
    if (a.m_bXAnchored)
        b.m_vPosition.x += c.x;
    else
        a.m_vPosition.x -= c.x;
    // y is split inversely by mass. With masses 1 and 3 and c.y = 4, a moves by -3 and b by +1,
    // closing the gap of 4.
    a.m_vPosition.y -= (c.y * b.m_fMass) * w;
    b.m_vPosition.y += (c.y * a.m_fMass) * w;
}
} // namespace il
