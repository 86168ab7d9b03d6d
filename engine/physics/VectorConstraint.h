#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/AbstractConstraint.h"

namespace il
{
class Particle;

// Keeps the second particle at a fixed offset from the first, closing the
// stiffness's share of the error per resolve and sharing it by mass. An x-anchored
// particle paired with one that is not takes no x part of the correction. The owner
// keeps the particles and the constraint alive while the constraint is in a
// physics engine.
class VectorConstraint : public AbstractConstraint
{
public:
    // The offset is where b is now relative to a.
    VectorConstraint(Particle& a, Particle& b, Fixed stiffness);
    VectorConstraint(Particle& a, Particle& b, const Vector3& offset, Fixed stiffness);

    void resolve() override;
    // Nothing is drawn for this kind of constraint.
    using AbstractConstraint::Draw;
    void Draw(const Vector2& /*offset*/) {}

    Fixed getZRotation() const { return Fixed(); }
    // The midpoint of the two particles.
    Vector3 getCenter() const;

    Fixed GetStiffness() const { return m_fStiffness; }
    const Vector3& GetOffset() const { return m_vOffset; }

protected:
    // Where b should be minus where it is.
    Vector3 Error() const;

    Fixed m_fStiffness;
    Particle* m_pA;
    Particle* m_pB;
    Vector3 m_vOffset;
};
} // namespace il
