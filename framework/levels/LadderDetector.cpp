/*
 * Tracks whether a character's hull touches a ladder from one collision pool and whether it may
 * mount. Initialise stores the hull and the ladder pool, binds the collision callback and enables
 * it. Each ladder contact records the ladder's bounds from the ladder hull's axis projections,
 * then checks reach while mounted or picks a mount position while not. ClearData resets the flags,
 * so they describe only the contacts since the last call.
 */
#include "framework/levels/LadderDetector.h"

#include "engine/physics/Particle.h"

namespace ilfw
{
namespace
{
// Halves the raw sum by shifting it right.
il::Fixed Midway(il::Fixed a, il::Fixed b) { return il::Fixed::FromRaw((a + b).GetRaw() >> 1); }
} // namespace

// Starting disabled lets Initialise's SetEnabled(true) actually attach the notifier; beyond-end
// starts set until a mounted contact clears it.
LadderDetector::LadderDetector()
    : m_notifier{nullptr, nullptr, nullptr}, m_pHull(nullptr), m_pLadderPool(nullptr), m_verticalTolerance(10),
      m_mountedMargin(-5), m_horizontalTolerance(15), m_iMountPosition(eBetween), m_iPositionAtMount(eBetween),
      m_bMounted(false), m_bCanMount(false), m_bBeyondEnd(true), m_bEnabled(false), m_bTouching(false),
      m_bGrabAnywhere(false)
{
}

void LadderDetector::Initialise(il::RectangleHull* hull, il::CollisionPool* ladderPool)
{
    m_pHull = hull;
    m_pLadderPool = ladderPool;
    m_notifier = {this, il::HullCallback<LadderDetector, &LadderDetector::OnLadderCollision>, nullptr};
    SetEnabled(true);
}

void LadderDetector::SetEnabled(bool enabled)
{
    // A repeated state or a missing hull does nothing, so the notifier is never added twice or
    // removed while detached.
    if (enabled == m_bEnabled || m_pHull == nullptr)
        return;
    m_bEnabled = enabled;
    if (enabled)
        m_pHull->AddNotifier(&m_notifier);
    else
        m_pHull->RemoveNotifier(&m_notifier);
}

void LadderDetector::SetMounted(bool mounted)
{
    m_bMounted = mounted;
    // Records the position chosen by the last unmounted contact.
    m_iPositionAtMount = m_iMountPosition;
}

void LadderDetector::ClearData()
{
    m_bBeyondEnd = true;
    m_bCanMount = false;
    m_bTouching = false;
}

il::Vector2 LadderDetector::GetLadderCenter() const
{
    return il::Vector2(GetLadderHorizontalCenter(), GetLadderVerticalCenter());
}

il::Fixed LadderDetector::GetLadderHorizontalCenter() const { return Midway(m_ladderLeft, m_ladderRight); }
il::Fixed LadderDetector::GetLadderVerticalCenter() const { return Midway(m_ladderTop, m_ladderBottom); }

void LadderDetector::OnLadderCollision(const il::CollisionInfo& info)
{
    // Contacts from other pools, or without a partner hull, are ignored.
    if (info.m_pOtherPool != m_pLadderPool || info.m_pOther == nullptr)
        return;
    // Projecting onto the x and y axes gives the ladder's extents, with the top being the smaller
    // y.
    const il::Interval x = info.m_pOther->getProjection(il::Vector2(il::Fixed(1), il::Fixed()));
    const il::Interval y = info.m_pOther->getProjection(il::Vector2(il::Fixed(), il::Fixed(1)));
    m_ladderLeft = x.min;
    m_ladderRight = x.max;
    m_ladderTop = y.min;
    m_ladderBottom = y.max;
    if (m_bMounted)
        MountedContact();
    else
        UnmountedContact();
    m_bTouching = true;
}

// The margin is negative: subtracting it widens the ladder at both ends.
void LadderDetector::MountedContact()
{
    // With grab-anywhere set, a mounted contact never clears beyond-end.
    if (m_bGrabAnywhere)
        return;
    // With margin -5, a ladder from 100 to 300 and a hull from 98 to 280: 98+5=103 > 100 and
    // 300+5=305 > 280, so the hull still counts as on the ladder.
    if (m_pHull->GetTop() - m_mountedMargin > m_ladderTop && m_ladderBottom - m_mountedMargin > m_pHull->GetBottom())
        m_bBeyondEnd = false;
}

void LadderDetector::UnmountedContact()
{
    // The hull's particle must lie less than the horizontal tolerance from the ladder's centre; a
    // distance exactly equal to it is rejected.
    il::Fixed offset = GetLadderHorizontalCenter() - m_pHull->GetParticle()->m_vPosition.x;
    if (offset < 0)
        offset = -offset;
    if (offset >= m_horizontalTolerance)
        return;
    const il::Fixed bottom = m_pHull->GetBottom();
    // With a tolerance of 10 and a ladder top of 100, a hull bottom of 108 mounts at the top (98 ≤
    // 100). With a ladder bottom of 300, a hull bottom of 295 mounts at the bottom (295 ≥ 290).
    // Between the two, only grab-anywhere allows a mount.
    if (bottom - m_verticalTolerance <= m_ladderTop)
        m_iMountPosition = eTop;
    else if (bottom >= m_ladderBottom - m_verticalTolerance)
        m_iMountPosition = eBottom;
    else if (m_bGrabAnywhere)
        m_iMountPosition = eBetween;
    else
        return;
    // Reached only once a mount position has been set.
    m_bCanMount = true;
}
} // namespace ilfw
