/*
 * Holds two particles at the rest length. Each resolve measures them, guards the coincident case,
 * and moves them by the whole difference from the rest length.
 */
#include "engine/physics/StickConstraint.h"

#include "engine/physics/ConstraintSteps.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/Particle.h"

namespace il
{
StickConstraint::StickConstraint(Particle& a, Particle& b, Fixed length) : m_pA(&a), m_pB(&b), m_fRestLength(length) {}

StickConstraint::StickConstraint(Particle& a, Particle& b)
    : m_pA(&a), m_pB(&b), m_vDifference(a.m_vPosition - b.m_vPosition)
{
    // The stored difference doubles as resolve's measurement buffer.
    m_fRestLength = m_vDifference.magnitude();
}

void StickConstraint::resolve()
{
    if (constraint::BothFixed(*m_pA, *m_pB))
        return;
    constraint::Measure(*m_pA, *m_pB, m_vDifference, m_fLength);
    // The length is the divisor on the next line, so the guard must come first.
    constraint::GuardCoincident(m_vDifference, m_fLength);
    // Example: length 8 and rest 10 give k = −2/8 = −0.25, so the correction is 2 long and pushes
    // the particles apart.
    const Fixed k = (m_fLength - m_fRestLength) / m_fLength;
    constraint::Correct(*m_pA, *m_pB, m_vDifference * k, constraint::Weighting::eCorrectionFirst);
}

bool StickConstraint::checkForIllegalParticlesLocation() const { return constraint::Apart(*m_pA, *m_pB); }

void StickConstraint::Draw(const Vector2& /*offset*/, u32 colour)
{
    DrawDebugLine(m_pA->m_vPosition, m_pB->m_vPosition, colour);
}
} // namespace il
