#include "engine/physics/CollisionResolver.h"

#include "engine/physics/AbstractHull.h"
#include "engine/physics/Particle.h"

namespace il
{
namespace
{
const Fixed ONE(1);
// Passed on to every resolveCollision; the hulls of this engine do not read it.
const Fixed RESOLVE_FACTOR(-1);

Fixed Clamped(Fixed value)
{
    if (value < Fixed())
        return Fixed();
    return value > ONE ? ONE : value;
}

// A particle's velocity split along the contact normal.
struct Motion
{
    Motion(const Particle& particle, const Vector3& n)
    {
        const Vector3 velocity = particle.m_vPosition - particle.m_vPreviousPosition;
        normal = velocity.project(n);
        tangent = velocity - normal;
    }

    Vector3 normal;
    Vector3 tangent;
};

// The one-dimensional exchange along the normal of two movable bodies, the
// tangential part damped: (own * u + partner's * w) / M + tangent * f.
Vector3 Exchanged(const Motion& own, const Motion& partner, Fixed u, Fixed w, Fixed massSum, Fixed f)
{
    Vector3 velocity = own.normal * u + partner.normal * w;
    // Masses are positive throughout; a zero sum divides by the smallest step.
    velocity /= massSum;
    return velocity + own.tangent * f;
}

void Displacements(const Particle& a, const Particle& b, const Vector3& d, Fixed shareA, Fixed shareB, Vector3& moveA,
                   Vector3& moveB)
{
    moveA = d * shareA;
    moveB = d * shareB;
    // An x-anchored particle paired with one that is not leaves all of x to it.
    if (a.m_bXAnchored && !b.m_bXAnchored)
    {
        moveA.x = Fixed();
        moveB.x = -d.x;
    }
    else if (!a.m_bXAnchored && b.m_bXAnchored)
    {
        moveA.x = d.x;
        moveB.x = Fixed();
    }
}
} // namespace

void CollisionResolver::resolve(AbstractHull& a, AbstractHull& b, Vector3 normal, Fixed depth)
{
    const Particle& pa = *a.GetParticle();
    const Particle& pb = *b.GetParticle();
    const Fixed e = Clamped(a.GetElasticity() + b.GetElasticity());
    const Fixed f = Clamped(ONE - a.GetFriction() * b.GetFriction());
    // Both motions are taken before either particle changes.
    const Motion ma(pa, normal);
    const Motion mb(pb, normal);
    const Vector3 d = normal * depth;

    if (pa.m_bFixed)
    {
        if (!pb.m_bFixed)
            b.resolveCollision(-d, mb.tangent * f - mb.normal * e, normal, depth, RESOLVE_FACTOR);
        return;
    }
    if (pb.m_bFixed)
    {
        a.resolveCollision(d, ma.tangent * f - ma.normal * e, normal, depth, RESOLVE_FACTOR);
        return;
    }

    const Fixed massA = pa.m_fMass;
    const Fixed massB = pb.m_fMass;
    const Fixed massSum = massA + massB;
    const Fixed divisor = massSum == Fixed() ? Fixed::FromRaw(1) : massSum;
    Vector3 moveA;
    Vector3 moveB;
    Displacements(pa, pb, d, massB / divisor, -massA / divisor, moveA, moveB);
    const Vector3 velocityA = Exchanged(ma, mb, massA - e * massB, (ONE + e) * massB, massSum, f);
    const Vector3 velocityB = Exchanged(mb, ma, massB - e * massA, (ONE + e) * massA, massSum, f);
    a.resolveCollision(moveA, velocityA, normal, depth, RESOLVE_FACTOR);
    b.resolveCollision(moveB, velocityB, normal, depth, RESOLVE_FACTOR);
}
} // namespace il
