/*
 * Corrects only a stretched rope: each resolve measures the pair, guards the coincident case, and
 * pulls the particles back by the excess length.
 */
#include "engine/physics/RopeConstraint.h"

#include "engine/physics/ConstraintSteps.h"
#include "engine/physics/Particle.h"

namespace il
{
RopeConstraint::RopeConstraint(Particle& a, Particle& b, Fixed length) : m_pA(&a), m_pB(&b), m_fMaxLength(length) {}

RopeConstraint::RopeConstraint(Particle& a, Particle& b)
    : m_pA(&a), m_pB(&b), m_vDifference(a.m_vPosition - b.m_vPosition)
{
    // The stored difference is reused later as resolve's measurement buffer.
    m_fMaxLength = m_vDifference.magnitude();
}

void RopeConstraint::resolve()
{
    if (constraint::BothFixed(*m_pA, *m_pB))
        return;
    constraint::Measure(*m_pA, *m_pB, m_vDifference, m_fLength);
    constraint::GuardCoincident(m_vDifference, m_fLength);
    // Example: length 12 and maximum 10 give k = 2/12 = 1/6, so the correction difference·k is 2
    // long.
    const Fixed k = (m_fLength - m_fMaxLength) / m_fLength;
    if (k <= Fixed())
        return; // slack
    constraint::Correct(*m_pA, *m_pB, m_vDifference * k, constraint::Weighting::eWeightFirst);
}

bool RopeConstraint::checkForIllegalParticlesLocation() const { return constraint::Apart(*m_pA, *m_pB); }
} // namespace il
