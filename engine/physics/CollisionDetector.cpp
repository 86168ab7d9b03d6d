#include "engine/physics/CollisionDetector.h"

#include "engine/physics/CollisionResolver.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PolyHull.h"
#include "engine/physics/RectangleHull.h"

namespace il
{
namespace
{
const Vector2 X_AXIS(Fixed(1), Fixed(0));
const Vector2 Y_AXIS(Fixed(0), Fixed(1));

// The separating-axis search: the axis with the smallest overlap so far. An axis
// replaces the winner only when strictly smaller in magnitude, so ties keep the
// earlier axis.
struct AxisSearch
{
    Vector2 axis;
    Fixed overlap = Fixed::FromRaw(0x7FFFFFFF);

    void Offer(const Vector2& candidate, Fixed candidateOverlap)
    {
        if (FixedMagnitude(candidateOverlap) < FixedMagnitude(overlap))
        {
            axis = candidate;
            overlap = candidateOverlap;
        }
    }
};

CollisionInfo Hit(AbstractHull& first, AbstractHull& second, const Vector2& axis, Fixed depth)
{
    CollisionInfo info(first, true, InteractionType::eShapeTest);
    info.m_pOther = &second;
    info.m_vNormal = Vector3(axis);
    info.m_fDepth = depth;
    return info;
}

CollisionInfo Hit(AbstractHull& first, AbstractHull& second, const AxisSearch& search)
{
    return Hit(first, second, search.axis, search.overlap);
}

CollisionInfo Miss(AbstractHull& first) { return CollisionInfo(first, false, InteractionType::eShapeTest); }

Vector3 Velocity(const AbstractHull& hull)
{
    const Particle& particle = *hull.GetParticle();
    return particle.m_vPosition - particle.m_vPreviousPosition;
}

// a's side of a contact; b's side is the same with the roles and the normal turned.
CollisionInfo SideRecord(AbstractHull& self, AbstractHull& other, CollisionPool& selfPool, CollisionPool& otherPool,
                         const Vector3& normal, const CollisionInfo& shape, InteractionType::eInteractionType type)
{
    CollisionInfo record;
    record.m_pOther = &other;
    record.m_pSelf = &self;
    record.m_pOtherPool = &otherPool;
    record.m_pSelfPool = &selfPool;
    record.m_vNormal = normal;
    record.m_vAxis = shape.m_vNormal.xy();
    record.m_fDepth = shape.m_fDepth;
    record.m_bHit = true;
    record.m_vVelocity = Velocity(self);
    record.m_eType = type;
    return record;
}

bool Vetoed(AbstractHull& hull, const CollisionInfo& record)
{
    ResolveHandler* pHandler = hull.GetResolveHandler();
    return pHandler != nullptr && !pHandler->m_pCallback(pHandler->m_pContext, record);
}

void Notify(AbstractHull& hull, const CollisionInfo& record)
{
    hull.SetNotifying(true);
    // The next link is read after the call returns, so a callback may unlink its own
    // link (RemoveNotifier) as long as it keeps it alive.
    for (CollisionNotifier* pLink = hull.GetNotifiers(); pLink != nullptr; pLink = pLink->m_pNext)
        if (pLink->m_pContext != nullptr)
            pLink->m_pCallback(pLink->m_pContext, record);
    hull.SetNotifying(false);
}

bool Resolves(InteractionType::eInteractionType type)
{
    return type == InteractionType::eResolve || type == InteractionType::eResolveAndNotify;
}

bool Notifies(InteractionType::eInteractionType type)
{
    return type == InteractionType::eNotify || type == InteractionType::eResolveAndNotify;
}

// Offers the overlap of a and b on axis to the search; false when they separate.
bool OfferAxis(AxisSearch& search, const AbstractHull& a, const AbstractHull& b, const Vector2& axis)
{
    const Fixed overlap = CollisionDetector::testIntervals(a.getProjection(axis), b.getProjection(axis));
    if (overlap == Fixed())
        return false;
    search.Offer(axis, overlap);
    return true;
}

bool OfferEdgeNormals(AxisSearch& search, const AbstractHull& a, const AbstractHull& b, const PolyHull& poly)
{
    for (const Vector2& normal : poly.GetNormals())
        if (!OfferAxis(search, a, b, normal))
            return false;
    return true;
}

// The contact point's coordinate along one axis: halfway into the overlap, measured
// from the other hull's near side.
Fixed ContactCoordinate(const AbstractHull& other, const AbstractHull& self, const Vector2& axis)
{
    const Interval range = other.getProjection(axis);
    const Fixed overlap = CollisionDetector::testIntervals(range, self.getProjection(axis));
    return (overlap > Fixed() ? range.min : range.max) + overlap / Fixed(2);
}
} // namespace

void CollisionDetector::test(AbstractHull& a, AbstractHull& b, CollisionPool& poolA, CollisionPool& poolB,
                             InteractionType::eInteractionType type)
{
    if (!a.IsEnabled() || !b.IsEnabled())
        return;
    if (a.GetOwner() == b.GetOwner() && !(a.CollidesWithSameOwner() && b.CollidesWithSameOwner()))
        return;
    // Fresh projections, not the pool's cached ones: the y test is the cheap reject.
    if (testIntervals(b.GetProjectionY(), a.GetProjectionY()) == Fixed())
        return;
    const CollisionInfo shape = b.collide(a);
    if (!shape.m_bHit)
        return;

    const Vector3 n = shape.m_vNormal;
    // Each side's normal points from that hull towards the other one.
    const bool bTowardsB = shape.m_fDepth >= Fixed();
    a.SetHitThisIteration(true);
    b.SetHitThisIteration(true);
    // Both records are built before the resolution: notifiers see the state of the
    // detection, not the corrected one.
    const CollisionInfo recordA = SideRecord(a, b, poolA, poolB, bTowardsB ? -n : n, shape, type);
    const CollisionInfo recordB = SideRecord(b, a, poolB, poolA, bTowardsB ? n : -n, shape, type);

    if (Vetoed(a, recordA) || Vetoed(b, recordB))
        return;
    if (Resolves(type))
        CollisionResolver::resolve(a, b, n, shape.m_fDepth);
    if (Notifies(type))
    {
        Notify(a, recordA);
        Notify(b, recordB);
    }
}

Fixed CollisionDetector::testIntervals(Interval a, Interval b)
{
    if (b.min > a.max || a.min > b.max)
        return Fixed();
    const Fixed d1 = b.min - a.max;
    const Fixed d2 = b.max - a.min;
    return FixedMagnitude(d1) <= FixedMagnitude(d2) ? d1 : d2;
}

CollisionInfo CollisionDetector::testOBBvsOBB(RectangleHull& a, RectangleHull& b)
{
    if (a.IsAABB() && b.IsAABB())
    {
        const Fixed dx = testIntervals(a.GetProjectionX(), b.GetProjectionX());
        if (dx == Fixed())
            return Miss(a);
        const Fixed dy = testIntervals(a.GetProjectionY(), b.GetProjectionY());
        if (dy == Fixed())
            return Miss(a);
        // Ties go to y.
        if (FixedMagnitude(dx) < FixedMagnitude(dy))
            return Hit(a, b, X_AXIS, dx);
        return Hit(a, b, Y_AXIS, dy);
    }

    // a.axis0 and b.axis0 first; of each pair, a's axis wins only when strictly
    // smaller, and the second pair replaces the winner only when strictly smaller.
    const Vector2 axes[4] = {a.GetAxis0(), b.GetAxis0(), a.GetAxis1(), b.GetAxis1()};
    Fixed overlaps[4];
    for (int i = 0; i < 4; ++i)
    {
        overlaps[i] = testIntervals(a.getProjection(axes[i]), b.getProjection(axes[i]));
        if (overlaps[i] == Fixed())
            return Miss(a);
    }
    int winner = FixedMagnitude(overlaps[0]) < FixedMagnitude(overlaps[1]) ? 0 : 1;
    const int second = FixedMagnitude(overlaps[2]) < FixedMagnitude(overlaps[3]) ? 2 : 3;
    if (FixedMagnitude(overlaps[second]) < FixedMagnitude(overlaps[winner]))
        winner = second;
    return Hit(a, b, axes[winner], overlaps[winner]);
}

CollisionInfo CollisionDetector::testOBBvsPoly(RectangleHull& box, PolyHull& poly)
{
    if (poly.GetNormals().empty())
        return Miss(box);
    AxisSearch search;
    if (box.IsAABB())
    {
        // y first, then x: x replaces y only when strictly smaller.
        const Fixed dy = testIntervals(box.GetProjectionY(), poly.GetProjectionY());
        if (dy == Fixed())
            return Miss(box);
        search.Offer(Y_AXIS, dy);
        const Fixed dx = testIntervals(box.GetProjectionX(), poly.GetProjectionX());
        if (dx == Fixed())
            return Miss(box);
        search.Offer(X_AXIS, dx);
    }
    else if (!OfferAxis(search, box, poly, box.GetAxis0()) || !OfferAxis(search, box, poly, box.GetAxis1()))
    {
        return Miss(box);
    }
    if (!OfferEdgeNormals(search, box, poly, poly))
        return Miss(box);
    return Hit(box, poly, search);
}

CollisionInfo CollisionDetector::testPolyvsPoly(PolyHull& a, PolyHull& b)
{
    // A polygon without edges has no axis to separate on: treated as no contact.
    if (a.GetNormals().empty() || b.GetNormals().empty())
        return Miss(a);
    AxisSearch search;
    if (!OfferEdgeNormals(search, a, b, a) || !OfferEdgeNormals(search, a, b, b))
        return Miss(a);
    return Hit(a, b, search);
}

Vector3 CollisionDetector::getPointOfIntersection(const CollisionInfo& info)
{
    const AbstractHull& other = *info.m_pOther;
    const AbstractHull& self = *info.m_pSelf;
    const Vector2 axis = info.m_vAxis;
    const Vector2 perp = axis.perpendicular();
    const Fixed c1 = ContactCoordinate(other, self, axis);
    const Fixed c2 = ContactCoordinate(other, self, perp);
    const Fixed zOther = other.getPosition().z;
    const Fixed zSelf = self.getPosition().z;
    const Vector2 point = perp * c2 + axis * c1;
    return Vector3(point, (zSelf < zOther ? zSelf : zOther) - Fixed(1));
}

void CollisionDetector::testHeightMap(AbstractHull& /*hull*/, HeightMap& /*heightMap*/,
                                      InteractionType::eInteractionType /*type*/)
{
}
} // namespace il
