#include "engine/physics/PolyHull.h"

#include "engine/physics/CollisionDetector.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/Particle.h"

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace il
{
namespace
{
// The smallest positive value: LineIntersect treats a quantity as zero below it.
const Fixed epsilon = Fixed::FromRaw(1);

bool IsZero(Fixed value) { return FixedMagnitude(value) < epsilon.GetRaw(); }

// Both corners of a ray box that has not been computed yet.
const Vector3 UNSET_CORNER(Fixed::FromRaw(1), Fixed::FromRaw(1), Fixed::FromRaw(1));

Fixed Min(Fixed a, Fixed b) { return b < a ? b : a; }
Fixed Max(Fixed a, Fixed b) { return a < b ? b : a; }

// Rays that miss the box along some axis are rejected before the edge tests.
bool OutsideBox(const Vector3& start, const Vector3& end, const Vector3& boxMin, const Vector3& boxMax)
{
    const Vector3 low(Min(start.x, end.x), Min(start.y, end.y), Min(start.z, end.z));
    const Vector3 high(Max(start.x, end.x), Max(start.y, end.y), Max(start.z, end.z));
    return low.x > boxMax.x || high.x < boxMin.x || low.y > boxMax.y || high.y < boxMin.y || low.z > boxMax.z ||
           high.z < boxMin.z;
}

// The edge test runs in single precision; its rounding shows in the hit points.
float ToFloat(Fixed value) { return value.ToFloat(); }

Fixed Truncated(float value) { return Fixed::FromRaw(static_cast<s32>(static_cast<s64>(value * 65536.0))); }
} // namespace

PolyHull::PolyHull(Particle* pParticle, const std::vector<Vector2>& points, Fixed elasticity, Fixed friction,
                   RTTIBase* pOwner, Fixed depth)
    : AbstractHull(pParticle, elasticity, friction, nullptr, pOwner, depth, false), m_aPoints(points),
      m_vBoxMin(UNSET_CORNER), m_vBoxMax(UNSET_CORNER)
{
    assert(points.size() >= 3);
    m_aNormals.reserve(m_aPoints.size());
    m_aExtents.reserve(m_aPoints.size());
    ConvertPointsToExtents(m_aPoints, Vector2());
    m_bDirty = true;
}

void PolyHull::ConvertPointsToExtents(std::vector<Vector2>& points, Vector2 reference)
{
    m_aNormals.clear();
    m_aExtents.clear();
    m_aNormals.reserve(points.size());
    m_aExtents.reserve(points.size());
    if (points.empty())
        return;
    Vector2 previous = points.back();
    for (const Vector2& point : points)
    {
        const Vector2 normal = (point - previous).perpendicular().normalize();
        m_aNormals.push_back(normal);
        m_aExtents.push_back((point - reference).dot(normal));
        previous = point;
    }
}

Interval PolyHull::getProjection(const Vector2& axis) const
{
    // Starting from 0 keeps the particle's own projection inside the interval.
    Interval range;
    for (const Vector2& point : m_aPoints)
    {
        const Fixed d = point.dot(axis);
        if (d > range.max)
            range.max = d;
        if (d <= range.min)
            range.min = d;
    }
    const Fixed centre = getPosition().dot(axis);
    return Interval{range.min + centre, range.max + centre};
}

Interval PolyHull::GetProjectionX() const
{
    if (m_pParticle->m_bMoved || m_bDirty)
        m_xInterval = getProjection(Vector2(Fixed(1), Fixed(0)));
    return m_xInterval;
}

void PolyHull::Draw(const Vector2& /*offset*/, u32 colour)
{
    const Vector3& p = m_pParticle->m_vPosition;
    // Edge i runs from corner i - 1 to corner i, the first from the last corner.
    const Vector2* pPrevious = &m_aPoints.back();
    for (const Vector2& point : m_aPoints)
    {
        DrawDebugLine(Vector3(p.x + pPrevious->x, p.y + pPrevious->y, Fixed()),
                      Vector3(p.x + point.x, p.y + point.y, Fixed()), colour);
        pPrevious = &point;
    }
}

CollisionInfo PolyHull::collide(AbstractHull& other) { return other.collide(*this); }

CollisionInfo PolyHull::collide(RectangleHull& other)
{
    return CollisionDetector::testOBBvsPoly(other, *this).Swapped();
}

CollisionInfo PolyHull::collide(CircleHull& other)
{
    return CollisionDetector::testCirclevsPoly(other, *this).Swapped();
}

CollisionInfo PolyHull::collide(PolyHull& other) { return CollisionDetector::testPolyvsPoly(*this, other); }

void PolyHull::ComputeRayBox()
{
    // The nearest point of each edge's line to the reference point, not the corners:
    // for shapes other than boxes this box is smaller than the polygon.
    const Vector3 p = getPosition();
    for (size_t i = 0; i < m_aNormals.size(); ++i)
    {
        const Fixed qx = p.x + m_aNormals[i].x * m_aExtents[i];
        const Fixed qy = p.y + m_aNormals[i].y * m_aExtents[i];
        m_vBoxMin.x = i == 0 ? qx : Min(m_vBoxMin.x, qx);
        m_vBoxMax.x = i == 0 ? qx : Max(m_vBoxMax.x, qx);
        m_vBoxMin.y = i == 0 ? qy : Min(m_vBoxMin.y, qy);
        m_vBoxMax.y = i == 0 ? qy : Max(m_vBoxMax.y, qy);
    }
    m_vBoxMin.z = p.z - m_fHalfDepth;
    m_vBoxMax.z = p.z + m_fHalfDepth;
}

bool PolyHull::intersectsRay(Vector3 start, Vector3 end, Vector3& hit)
{
    const Vector3 p = getPosition();
    if (m_vBoxMin == UNSET_CORNER || m_vBoxMax == UNSET_CORNER)
        ComputeRayBox();
    if (OutsideBox(start, end, m_vBoxMin, m_vBoxMax))
        return false;

    // The ray's direction is converted as one raw difference; the corners and the
    // start are converted word by word and subtracted in single precision, which
    // rounds once coordinates pass 256.0.
    const float dx = ToFloat(end.x - start.x);
    const float dy = ToFloat(end.y - start.y);
    const float startX = ToFloat(start.x);
    const float startY = ToFloat(start.y);
    const Vector2 centre = p.xy();
    const size_t count = m_aPoints.size();
    for (size_t i = 0; i < count; ++i)
    {
        const Vector2 from = centre + m_aPoints[i];
        const Vector2 to = centre + m_aPoints[(i + 1) % count];
        const float ex = ToFloat(to.x) - ToFloat(from.x);
        const float ey = ToFloat(to.y) - ToFloat(from.y);
        const float den = ex * dy - ey * dx;
        if (den == 0.0f)
            continue; // parallel
        const float r = 1.0f / den;
        const float vy = ToFloat(from.y) - startY;
        const float vx = ToFloat(from.x) - startX;
        const float s = (vy * dx - vx * dy) * r;
        if (s < 0.0f || s > 1.0f)
            continue;
        const float t = (vy * ex - vx * ey) * r;
        if (t < 0.0f || t > 1.0f)
            continue;
        hit = Vector3(Truncated(t * dx + startX), Truncated(t * dy + startY), Fixed());
        return true;
    }
    return false;
}

bool PolyHull::LineIntersect(Vector2& p1, Vector2& p2, Vector2& p3, Vector2& p4, Vector2& out)
{
    const Fixed numA = (p4.x - p3.x) * (p1.y - p3.y) - (p4.y - p3.y) * (p1.x - p3.x);
    const Fixed numB = (p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x);
    const Fixed den = (p4.y - p3.y) * (p2.x - p1.x) - (p4.x - p3.x) * (p2.y - p1.y);
    if (IsZero(numA) && IsZero(numB) && IsZero(den))
    {
        out = Vector2((p1.x + p2.x) / Fixed(2), (p1.y + p2.y) / Fixed(2));
        return true;
    }
    out = Vector2();
    if (IsZero(den))
        return false;
    const Fixed r = Fixed(1) / den;
    const Fixed ua = numA * r;
    const Fixed ub = numB * r;
    if (ua < Fixed() || ua > Fixed(1) || ub < Fixed() || ub > Fixed(1))
        return false;
    out = Vector2(p1.x + ua * (p2.x - p1.x), p1.y + ua * (p2.y - p1.y));
    return true;
}
} // namespace il
