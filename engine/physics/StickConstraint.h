#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/AbstractConstraint.h"

namespace il
{
class Particle;

// Holds two particles at a fixed distance, sharing each correction by mass (a
// heavier particle moves less; a fixed one not at all). The owner (a rig or a
// level object) keeps the particles and the constraint alive while the constraint
// is in a physics engine.
class StickConstraint : public AbstractConstraint
{
public:
    StickConstraint(Particle& a, Particle& b, Fixed length);
    // The rest length is the particles' distance now.
    StickConstraint(Particle& a, Particle& b);

    void resolve() override;
    // A debug line from the first particle to the second; the offset is not used.
    void Draw(const Vector2& offset, u32 colour) override;

    // False when the two particles coincide in the plane.
    bool checkForIllegalParticlesLocation() const;

    Fixed GetRestLength() const { return m_fRestLength; }
    // a - b and its length as the last resolve measured them.
    const Vector3& GetDifference() const { return m_vDifference; }
    Fixed GetLength() const { return m_fLength; }

private:
    Particle* m_pA;
    Particle* m_pB;
    Fixed m_fRestLength;
    Vector3 m_vDifference;
    Fixed m_fLength;
};
} // namespace il
