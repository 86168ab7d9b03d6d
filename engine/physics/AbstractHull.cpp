/*
 * Fallback behaviour for hulls: a point at its particle's position, with empty projections on X
 * and Y, a Z interval of half the depth on either side, unit width and height, and a resolve step
 * that writes straight into the particle. Notifiers form a chain linked through their m_pNext.
 */
#include "engine/physics/AbstractHull.h"

#include "engine/physics/Axes.h"
#include "engine/physics/Particle.h"

namespace il
{
namespace
{
using physics::X_AXIS;
using physics::Y_AXIS;
} // namespace

// The notifier becomes the chain's head as it stands, with its m_pNext untouched, whereas
// Initialize pushes it onto the existing chain.
AbstractHull::AbstractHull(Particle* pParticle, Fixed elasticity, Fixed friction, CollisionNotifier* pNotifier,
                           RTTIBase* pOwner, Fixed depth, bool bSameOwnerCollide)
    : m_pParticle(pParticle), m_bEnabled(true), m_fFriction(friction), m_fElasticity(elasticity),
      m_fHalfDepth(depth / Fixed(2)), m_pNotifiers(pNotifier), m_pOwner(pOwner), m_pResolveHandler(nullptr),
      m_bDirty(true), m_bHitThisIteration(false), m_bNotifying(false), m_bSameOwnerCollide(bSameOwnerCollide)
{
}

// A hull with no particle and a half depth of 500; it must be given a particle through Initialize
// before anything reads its position.
AbstractHull::AbstractHull()
    : m_pParticle(nullptr), m_bEnabled(true), m_fHalfDepth(Fixed(500)), m_pNotifiers(nullptr), m_pOwner(nullptr),
      m_pResolveHandler(nullptr), m_bDirty(true), m_bHitThisIteration(false), m_bNotifying(false),
      m_bSameOwnerCollide(false)
{
}

void AbstractHull::Initialize(Particle* pParticle, Fixed elasticity, Fixed friction, CollisionNotifier* pNotifier,
                              RTTIBase* pOwner, Fixed depth, bool bSameOwnerCollide)
{
    if (pNotifier != nullptr)
        AddNotifier(pNotifier);
    m_pParticle = pParticle;
    m_pOwner = pOwner;
    m_fElasticity = elasticity;
    m_fFriction = friction;
    m_bSameOwnerCollide = bSameOwnerCollide;
    m_fHalfDepth = depth / Fixed(2);
    m_pResolveHandler = nullptr;
    m_bHitThisIteration = false;
    // Goes through SetEnabled, so re-initialising a disabled hull marks it dirty.
    SetEnabled(true);
}

Interval AbstractHull::getProjection(const Vector2& /*axis*/) const { return Interval(); }

Interval AbstractHull::GetProjectionX() const { return getProjection(X_AXIS); }

Interval AbstractHull::GetProjectionY() const { return getProjection(Y_AXIS); }

Interval AbstractHull::GetProjectionZ() const
{
    const Fixed z = getPosition().z;
    // Example: z 3 with half depth 2 gives [1, 5].
    return Interval{z - m_fHalfDepth, z + m_fHalfDepth};
}

Fixed AbstractHull::GetHeight() const { return Fixed(1); }

Fixed AbstractHull::GetWidth() const { return Fixed(1); }

void AbstractHull::SetResolveHandler(ResolveHandler* pHandler) { m_pResolveHandler = pHandler; }

Vector3 AbstractHull::getPosition() const { return m_pParticle->m_vPosition; }

void AbstractHull::update() {}

void AbstractHull::resolveCollision(Vector3 displacement, Vector3 velocity, Vector3 /*normal*/, Fixed /*depth*/,
                                    Fixed /*factor*/)
{
    Particle& particle = *m_pParticle;
    // A fixed particle ignores every correction.
    if (particle.m_bFixed)
        return;
    const Vector3 moved = particle.m_vPosition + displacement;
    if (moved != particle.m_vPosition)
        particle.m_bMoved = true;
    // The velocity is kept as the gap between the previous and current positions: moved to (10, 0,
    // 0) with velocity (2, 0, 0), the previous position becomes (8, 0, 0).
    particle.m_vPreviousPosition = moved - velocity;
    particle.m_vPosition = moved;
}

Fixed AbstractHull::GetLeft() { return getPosition().x; }

Fixed AbstractHull::GetTop() { return getPosition().y; }

Fixed AbstractHull::GetRight() { return getPosition().x; }

Fixed AbstractHull::GetBottom() { return getPosition().y; }

void AbstractHull::AddNotifier(CollisionNotifier* pNotifier)
{
    pNotifier->m_pNext = m_pNotifiers;
    m_pNotifiers = pNotifier;
}

void AbstractHull::RemoveNotifier(CollisionNotifier* pNotifier)
{
    // Walking pointers to links lets the head and inner links be unlinked alike; only the first
    // match goes, an absent notifier is ignored, and the removed one keeps its m_pNext.
    for (CollisionNotifier** ppLink = &m_pNotifiers; *ppLink != nullptr; ppLink = &(*ppLink)->m_pNext)
    {
        if (*ppLink == pNotifier)
        {
            *ppLink = pNotifier->m_pNext;
            return;
        }
    }
}

void AbstractHull::SetEnabled(bool bEnabled)
{
    if (bEnabled && !m_bEnabled)
        m_bDirty = true;
    m_bEnabled = bEnabled;
}
} // namespace il
