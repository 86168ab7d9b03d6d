/*
 * Each resolve first moves a changing rest length one step with StepToward. It then measures the
 * particles and corrects the gap to the rest length, scaled by the stiffness. Draw shows the pair
 * as a debug line.
 */
#include "engine/physics/SpringConstraint.h"

#include "engine/physics/ConstraintSteps.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/Particle.h"
#include "engine/physics/StepToward.h"

namespace il
{
namespace
{
// The per-resolve step that every spring starts with for ChangeRestLength.
const Fixed REST_STEP = Fixed::FromRaw(0x8000);
} // namespace

SpringConstraint::SpringConstraint(Particle& a, Particle& b, Fixed stiffness, Fixed restLength)
    : m_fStiffness(stiffness), m_pA(&a), m_pB(&b), m_fRestLength(restLength), m_bRestChanging(false),
      m_fRestStep(REST_STEP)
{
}

SpringConstraint::SpringConstraint(Particle& a, Particle& b, Fixed stiffness)
    : m_fStiffness(stiffness), m_pA(&a), m_pB(&b), m_vDifference(a.m_vPosition - b.m_vPosition), m_bRestChanging(false),
      m_fRestStep(REST_STEP)
{
    m_fRestLength = m_vDifference.magnitude();
}

void SpringConstraint::ChangeRestLength(Fixed target)
{
    // A new target replaces the old one mid-change, and stepping continues from the current rest
    // length.
    m_fTargetRestLength = target;
    m_bRestChanging = true;
}

void SpringConstraint::resolve()
{
    if (constraint::BothFixed(*m_pA, *m_pB))
        return;
    // When StepToward reports the target reached, stepping stops and the rest length stays at the
    // target.
    if (m_bRestChanging && StepToward(m_fRestLength, m_fTargetRestLength, m_fRestStep))
        m_bRestChanging = false;
    // No guard for coincident particles: their quotient saturates and their zero
    // difference moves nothing.
    constraint::Measure(*m_pA, *m_pB, m_vDifference, m_fLength);
    // Example: length 12, rest 10 and stiffness 0.5 give k = 1/6 and a correction 1 long. When
    // compressed, k is negative and the correction pushes the particles apart.
    const Fixed k = (m_fLength - m_fRestLength) / m_fLength;
    constraint::Correct(*m_pA, *m_pB, (m_vDifference * k) * m_fStiffness, constraint::Weighting::eCorrectionFirst);
}

bool SpringConstraint::checkForIllegalParticlesLocation() const { return constraint::Apart(*m_pA, *m_pB); }

void SpringConstraint::Draw(const Vector2& /*offset*/, u32 colour)
{
    DrawDebugLine(m_pA->m_vPosition, m_pB->m_vPosition, colour);
}
} // namespace il
