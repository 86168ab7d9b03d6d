#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/AbstractConstraint.h"

namespace il
{
class Particle;

// Keeps two particles no further apart than a maximum length; a slack rope does
// nothing. The owner keeps the particles and the constraint alive while the
// constraint is in a physics engine.
class RopeConstraint : public AbstractConstraint
{
public:
    RopeConstraint(Particle& a, Particle& b, Fixed length);
    // The maximum length is the particles' distance now.
    RopeConstraint(Particle& a, Particle& b);

    void resolve() override;
    // Nothing is drawn for this kind of constraint.
    using AbstractConstraint::Draw;
    void Draw(const Vector2& /*offset*/) {}

    // False when the two particles coincide in the plane.
    bool checkForIllegalParticlesLocation() const;

    Fixed GetMaxLength() const { return m_fMaxLength; }
    // a - b and its length as the last resolve measured them.
    const Vector3& GetDifference() const { return m_vDifference; }
    Fixed GetLength() const { return m_fLength; }

private:
    Particle* m_pA;
    Particle* m_pB;
    Fixed m_fMaxLength;
    Vector3 m_vDifference;
    Fixed m_fLength;
};
} // namespace il
