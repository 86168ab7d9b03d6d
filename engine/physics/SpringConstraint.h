#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/AbstractConstraint.h"

namespace il
{
class Particle;

// Pulls the distance of two particles toward a rest length, each resolve closing
// the stiffness's share of the gap. The rest length can be changed gradually, half
// a unit per resolve. The particles must never coincide (the owner keeps them apart
// or checks checkForIllegalParticlesLocation first); the owner keeps them and the
// constraint alive while the constraint is in a physics engine.
class SpringConstraint : public AbstractConstraint
{
public:
    SpringConstraint(Particle& a, Particle& b, Fixed stiffness, Fixed restLength);
    // The rest length is the particles' distance now.
    SpringConstraint(Particle& a, Particle& b, Fixed stiffness);

    void resolve() override;
    // A debug line from the first particle to the second; the offset is not used.
    void Draw(const Vector2& offset, u32 colour) override;

    // Starts moving the rest length toward target, one rest step per resolve.
    void ChangeRestLength(Fixed target);

    // False when the two particles coincide in the plane.
    bool checkForIllegalParticlesLocation() const;
    Fixed getZRotation() const { return Fixed(); }

    Fixed GetStiffness() const { return m_fStiffness; }
    Fixed GetRestLength() const { return m_fRestLength; }
    bool IsRestChanging() const { return m_bRestChanging; }
    // a - b and its length as the last resolve measured them.
    const Vector3& GetDifference() const { return m_vDifference; }
    Fixed GetLength() const { return m_fLength; }

private:
    Fixed m_fStiffness;
    Particle* m_pA;
    Particle* m_pB;
    Fixed m_fRestLength;
    Vector3 m_vDifference;
    Fixed m_fLength;
    bool m_bRestChanging;
    Fixed m_fTargetRestLength;
    Fixed m_fRestStep;
};
} // namespace il
