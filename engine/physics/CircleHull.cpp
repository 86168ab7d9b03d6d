/*
 * A circle hull centred on its particle whose radius can change gradually: ChangeRadius sets a
 * target, then each update steps the radius by RADIUS_STEP and marks the hull dirty until
 * StepToward returns true. Projections are the centre's coordinate plus and minus the radius, and
 * intersectsRay meets a segment with the circle in the XY plane.
 */
#include "engine/physics/CircleHull.h"

#include "engine/core/FixedMath.h"
#include "engine/physics/CollisionDetector.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/Particle.h"
#include "engine/physics/StepToward.h"

namespace il
{
namespace
{
const Fixed RADIUS_STEP = Fixed::FromRaw(0x8000);
// The octagon's diagonal corners lie at radius * 0.70699 along each axis.
const Fixed DIAGONAL = Fixed::FromRaw(46333);

Interval Around(Fixed centre, Fixed radius) { return Interval{centre - radius, centre + radius}; }

// A crossing counts only strictly between start and end along the ray's direction.
bool Ahead(const Vector2& direction, const Vector2& point, const Vector2& start, const Vector2& end)
{
    // Both ends are excluded: on a ray from (0, 0) to (10, 0), a point at (10, 0) gives a zero
    // second product and is not ahead.
    return direction.dot(point - start) > Fixed() && direction.dot(point - end) < Fixed();
}
} // namespace

CircleHull::CircleHull(Particle* pParticle, Fixed radius, Fixed elasticity, Fixed friction,
                       CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth)
    : AbstractHull(pParticle, elasticity, friction, pNotifier, pOwner, depth, false), m_fRadius(radius),
      m_fRadiusStep(RADIUS_STEP), m_bRadiusChanging(false)
{
    m_bDirty = true;
}

CircleHull::CircleHull()
    : AbstractHull(nullptr, Fixed(), Fixed(), nullptr, nullptr, Fixed(), false), m_fRadiusStep(RADIUS_STEP),
      m_bRadiusChanging(false)
{
}

void CircleHull::Initialize(Particle* pParticle, Fixed radius, Fixed elasticity, Fixed friction,
                            CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth)
{
    AbstractHull::Initialize(pParticle, elasticity, friction, pNotifier, pOwner, depth, false);
    m_bDirty = true;
    m_fRadius = radius;
}

Interval CircleHull::getProjection(const Vector2& axis) const
{
    // The axis should be of unit length, since the radius is not scaled with it as the centre's
    // coordinate is.
    return Around(m_pParticle->m_vPosition.dot(axis), m_fRadius);
}

Fixed CircleHull::GetHeight() const { return m_fRadius + m_fRadius; }

Fixed CircleHull::GetWidth() const { return m_fRadius + m_fRadius; }

void CircleHull::Draw(const Vector2& /*offset*/, u32 colour)
{
    const Vector3 c = getPosition();
    const Fixed r = m_fRadius;
    // Example: a radius of 10 puts the diagonal corners about 7.07 from the centre along each
    // axis.
    const Fixed d = r * DIAGONAL;
    // Clockwise on the screen from the top.
    const Vector3 corners[8] = {Vector3(c.x, c.y - r, Fixed()), Vector3(c.x + d, c.y - d, Fixed()),
                                Vector3(c.x + r, c.y, Fixed()), Vector3(c.x + d, c.y + d, Fixed()),
                                Vector3(c.x, c.y + r, Fixed()), Vector3(c.x - d, c.y + d, Fixed()),
                                Vector3(c.x - r, c.y, Fixed()), Vector3(c.x - d, c.y - d, Fixed())};
    for (int i = 0; i < 8; ++i)
        DrawDebugLine(corners[i], corners[(i + 1) % 8], colour);
}

void CircleHull::update()
{
    // While a change is pending, every call marks the hull dirty, so its pool re-projects the
    // changing circle.
    if (!m_bRadiusChanging)
        return;
    m_bDirty = true;
    if (StepToward(m_fRadius, m_fTargetRadius, m_fRadiusStep))
        m_bRadiusChanging = false;
}

void CircleHull::ChangeRadius(Fixed target)
{
    // The current radius is left as it is; later update calls move it toward the target.
    m_fTargetRadius = target;
    m_bRadiusChanging = true;
}

Interval CircleHull::getIntervalX() const { return Around(getPosition().x, m_fRadius); }

Interval CircleHull::getIntervalY() const { return Around(getPosition().y, m_fRadius); }

CollisionInfo CircleHull::collide(AbstractHull& other) { return other.collide(*this); }

CollisionInfo CircleHull::collide(RectangleHull& other)
{
    return CollisionDetector::testOBBvsCircle(other, *this).Swapped();
}

CollisionInfo CircleHull::collide(CircleHull& other) { return CollisionDetector::testCirclevsCircle(*this, other); }

CollisionInfo CircleHull::collide(PolyHull& other) { return CollisionDetector::testCirclevsPoly(*this, other); }

bool CircleHull::intersectsRay(Vector3 start3, Vector3 end3, Vector3& hit)
{
    const Vector2 c = getPosition().xy();
    const Vector2 start = start3.xy();
    const Vector2 end = end3.xy();
    const Vector2 d = end - start;
    const Fixed lengthSquared = d.magnitudeSquared();
    // A zero-length segment never hits, which also keeps the divisions below off zero.
    if (lengthSquared == Fixed())
        return false;
    const Fixed length = il::sqrt(lengthSquared);
    // The point of the line nearest the centre; it need not lie on the segment.
    const Fixed t = d.dot(c - start) / lengthSquared;
    const Vector2 p = start + d * t;
    const Fixed qx = p.x - c.x;
    const Fixed qy = p.y - c.y;
    const Fixed q = qx * qx + qy * qy;
    const Fixed r2 = m_fRadius * m_fRadius;
    if (q > r2)
        return false;
    // Tangent line: the touching point is the hit as it is, without the Ahead test.
    if (q == r2)
    {
        hit = Vector3(p.x, p.y, Fixed());
        return true;
    }

    // Half the chord, along the ray.
    Fixed halfChord = m_fRadius;
    // At the centre (q = 0) the half chord is the radius. Continuing the example with radius 5:
    // sqrt(25 - 9) = 4, so h = (4, 0), far = (8, 0) and near = (0, 0).
    if (q != Fixed())
    {
        const Fixed s = il::sqrt(q);
        halfChord = il::sqrt(r2 - s * s);
    }
    Vector2 h = d * (Fixed(1) / length);
    h *= halfChord;

    const Vector3 far(p + h, Fixed());
    const Vector3 near(p - h, Fixed());
    const bool bFar = Ahead(h, far.xy(), start, end);
    const bool bNear = Ahead(h, near.xy(), start, end);
    // In the example, near lies on start and is not ahead, so the hit is (8, 0).
    if (bFar)
        hit = far;
    // On a tie of the two distances from start (whose z takes part) the far one stays.
    if (bNear && (!bFar || start3.separation(near) < start3.separation(far)))
        hit = near;
    return bFar || bNear;
}
} // namespace il
