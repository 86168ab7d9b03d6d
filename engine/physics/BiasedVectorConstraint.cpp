/*
 * Compares the squared lengths of offset and error, so no square root is taken, and adds the
 * chosen step to particle B alone.
 */
#include "engine/physics/BiasedVectorConstraint.h"

#include "engine/physics/Particle.h"

namespace il
{
void BiasedVectorConstraint::resolve()
{
    const Vector3 e = Error();
    if (m_vOffset.magnitudeSquared() < e.magnitudeSquared())
        m_pB->m_vPosition += e;
    else
        m_pB->m_vPosition += e * m_fStiffness;
}
} // namespace il
