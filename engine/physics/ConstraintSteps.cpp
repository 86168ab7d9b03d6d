/*
 * Position-correction helpers for pairs of particles: measure their separation, turn a zero length
 * into a usable one, and apply a correction split by mass or given wholly to the free particle.
 */
#include "engine/physics/ConstraintSteps.h"

#include "engine/physics/Particle.h"

namespace il
{
namespace constraint
{
bool BothFixed(const Particle& a, const Particle& b) { return a.m_bFixed && b.m_bFixed; }

bool Apart(const Particle& a, const Particle& b)
{
    // Only x and y are compared; particles that differ only in z count as coincident.
    return a.m_vPosition.x != b.m_vPosition.x || a.m_vPosition.y != b.m_vPosition.y;
}

void Measure(const Particle& a, const Particle& b, Vector3& difference, Fixed& length)
{
    difference = a.m_vPosition - b.m_vPosition;
    length = difference.magnitude();
}

void GuardCoincident(Vector3& difference, Fixed& length)
{
    // Coincident particles get unit length along y, so dividing by the length divides by one and
    // the correction has a direction.
    if (length != Fixed())
        return;
    length = Fixed(1);
    difference = Vector3(Fixed(), Fixed(1), Fixed());
}

void Correct(Particle& a, Particle& b, const Vector3& c, Weighting::eWeighting weighting)
{
    // Only a's flag is tested here, so when both particles are fixed b still moves; BothFixed lets
    // callers skip that case.
    if (a.m_bFixed)
    {
        b.m_vPosition += c;
        return;
    }
    if (b.m_bFixed)
    {
        a.m_vPosition -= c;
        return;
    }
    // For example, masses 1 and 3 give w = 1/4, so a moves by 3/4 of c and b by 1/4: the heavier
    // particle moves less.
    const Fixed w = Fixed(1) / (a.m_fMass + b.m_fMass);
    // The two weightings round differently; each constraint keeps its own.
    if (weighting == Weighting::eWeightFirst)
    {
        a.m_vPosition -= c * (b.m_fMass * w);
        b.m_vPosition += c * (a.m_fMass * w);
        return;
    }
    a.m_vPosition -= (c * b.m_fMass) * w;
    b.m_vPosition += (c * a.m_fMass) * w;
}
} // namespace constraint
} // namespace il
