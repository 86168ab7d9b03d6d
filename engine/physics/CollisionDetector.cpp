#include "engine/physics/CollisionDetector.h"

#include "engine/physics/Axes.h"
#include "engine/physics/CircleHull.h"
#include "engine/physics/CollisionResolver.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PolyHull.h"
#include "engine/physics/RectangleHull.h"

namespace il
{
namespace
{
using physics::X_AXIS;
using physics::Y_AXIS;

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

CollisionInfo CollisionDetector::testOBBvsCircle(RectangleHull& box, CircleHull& circle)
{
    const Fixed overlap0 = testIntervals(box.getProjection(box.GetAxis0()), circle.getProjection(box.GetAxis0()));
    if (overlap0 == Fixed())
        return Miss(box);
    const Fixed overlap1 = testIntervals(box.getProjection(box.GetAxis1()), circle.getProjection(box.GetAxis1()));
    if (overlap1 == Fixed())
        return Miss(box);
    AxisSearch search;
    search.Offer(box.GetAxis0(), overlap0);
    search.Offer(box.GetAxis1(), overlap1);

    // Overlapping the box by less than the radius on both axes, the circle lies off
    // a corner: the corner decides.
    const s64 radius = FixedMagnitude(circle.GetRadius());
    if (FixedMagnitude(overlap0) < radius && FixedMagnitude(overlap1) < radius)
    {
        const Vector2 centre = circle.getPosition().xy();
        const Vector2 delta = closestVertexOnOBB(centre, box) - centre;
        const Fixed distance = delta.magnitude();
        const Fixed depth = circle.GetRadius() - distance;
        if (depth <= Fixed())
            return Miss(box);
        return Hit(box, circle, delta / distance, depth);
    }
    return Hit(box, circle, search);
}

CollisionInfo CollisionDetector::testCirclevsCircle(CircleHull& a, CircleHull& b)
{
    if (testIntervals(a.getIntervalX(), b.getIntervalX()) == Fixed() ||
        testIntervals(a.getIntervalY(), b.getIntervalY()) == Fixed())
        return Miss(a);
    const Vector3 delta = a.getPosition() - b.getPosition();
    const Fixed distance = delta.magnitude();
    const Fixed depth = a.GetRadius() + b.GetRadius() - distance;
    if (depth <= Fixed())
        return Miss(a);
    // The normal keeps the depth difference's z; coincident centres give a zero one.
    CollisionInfo info = Hit(a, b, Vector2(), depth);
    info.m_vNormal = delta / distance;
    return info;
}

CollisionInfo CollisionDetector::testCirclevsPoly(CircleHull& circle, PolyHull& poly)
{
    // As in the other polygon tests, a polygon without edges meets nothing.
    if (poly.GetNormals().empty())
        return Miss(circle);
    AxisSearch search;
    for (const Vector2& normal : poly.GetNormals())
        if (!OfferAxis(search, poly, circle, normal))
            return Miss(circle);
    // The axes from the centre to each corner, in world space. The stored corners
    // are relative to the polygon's particle; taken as they are, these axes would
    // point nowhere near the corners, and a circle just off a corner, inside the
    // reach of both edges, would count as touching.
    const Vector2 centre = circle.getPosition().xy();
    const Vector2 polyCentre = poly.getPosition().xy();
    for (const Vector2& corner : poly.GetPoints())
        if (!OfferAxis(search, poly, circle, (polyCentre + corner - centre).normalize()))
            return Miss(circle);
    // The overlaps were measured for the polygon: turned round for the circle.
    return Hit(circle, poly, search.axis, -search.overlap);
}

Vector2 CollisionDetector::closestVertexOnOBB(const Vector2& point, const RectangleHull& box)
{
    const Vector2 centre = box.getPosition().xy();
    const Vector2 offset = point - centre;
    const Fixed halfWidth = box.GetHalfWidth();
    const Fixed halfHeight = box.GetHalfHeight();
    const Fixed along0 = offset.dot(box.GetAxis0()) < Fixed() ? -halfWidth : halfWidth;
    const Fixed along1 = offset.dot(box.GetAxis1()) < Fixed() ? -halfHeight : halfHeight;
    return centre + box.GetAxis0() * along0 + box.GetAxis1() * along1;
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
