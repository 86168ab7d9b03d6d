/*
 * Implements the box hull: the particle's position is the centre, and the stored half sizes give
 * the edges and the projections. The collide overloads use double dispatch and end in
 * CollisionDetector's box tests. intersectsRay first rejects any segment whose bounding range
 * misses the box on x, y or z, then tries the faces nearest the start. The axes start as the world
 * axes and only Draw and the detector's box tests read them here.
 */
#include "engine/physics/RectangleHull.h"

#include "engine/physics/Axes.h"
#include "engine/physics/CollisionDetector.h"
#include "engine/physics/DebugDraw.h"

namespace il
{
namespace
{
using physics::X_AXIS;
using physics::Y_AXIS;

// GetWidth and GetHeight add the half back to itself, so a width of 10 reads back as 10.
Fixed Half(Fixed size) { return size / Fixed(2); }

// One axis of the slab test: the segment's bounding range against the box's range
// [centre - half, centre + half] on that axis.
bool RangesMiss(Fixed a, Fixed b, Fixed centre, Fixed half)
{
    // Example: a = 4, b = 1, centre 5, half 2 gives low 1 and high 4 against the box range [3, 7].
    // Neither 1 > 7 nor 4 < 3 holds, so this axis does not reject.
    const Fixed low = a < b ? a : b;
    const Fixed high = a < b ? b : a;
    return low > centre + half || high < centre - half;
}

// Inclusive at both ends, so a crossing exactly on an edge counts as inside.
bool Within(Fixed value, Fixed centre, Fixed half) { return value >= centre - half && value <= centre + half; }

// The three axes of a point as an indexable triple, so the face tests below are one
// routine for x, y and z.
Fixed& Component(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
// The read-only twin of the one above, which returns a reference so that intersectsRay can write
// hit one axis at a time. Any axis other than 0 or 1 means z.
Fixed Component(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
} // namespace

// Both sizes are halved once here, and the axes start as world x and y.
RectangleHull::RectangleHull(Particle* pParticle, Fixed width, Fixed height, Fixed elasticity, Fixed friction,
                             CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth)
    : AbstractHull(pParticle, elasticity, friction, pNotifier, pOwner, depth, false), m_fHalfWidth(Half(width)),
      m_fHalfHeight(Half(height)), m_vAxis0(X_AXIS), m_vAxis1(Y_AXIS)
{
}

// The axes are set even here, so the detector and Draw see world axes until Initialize or a turn
// changes them.
RectangleHull::RectangleHull()
    : AbstractHull(nullptr, Fixed(), Fixed(), nullptr, nullptr, Fixed(), false), m_vAxis0(X_AXIS), m_vAxis1(Y_AXIS)
{
}

void RectangleHull::Initialize(Particle* pParticle, Fixed width, Fixed height, Fixed elasticity, Fixed friction,
                               CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth)
{
    // Re-initialising resets the axes as well, so a turned box comes back unturned.
    AbstractHull::Initialize(pParticle, elasticity, friction, pNotifier, pOwner, depth, false);
    m_fHalfWidth = Half(width);
    m_fHalfHeight = Half(height);
    m_vAxis0 = X_AXIS;
    m_vAxis1 = Y_AXIS;
}

void RectangleHull::SetWidth(Fixed width)
{
    // The dirty flag is raised with every size change, as RotateRectHull::setAxes raises it with
    // every turn.
    m_bDirty = true;
    m_fHalfWidth = Half(width);
}

void RectangleHull::SetHeight(Fixed height)
{
    m_bDirty = true;
    m_fHalfHeight = Half(height);
}

// Example: position (10, 20) with halves 3 and 2 gives left 7, top 18, right 13 and bottom 22.
Fixed RectangleHull::GetLeft() const { return getPosition().x - m_fHalfWidth; }

Fixed RectangleHull::GetTop() const { return getPosition().y - m_fHalfHeight; }

Fixed RectangleHull::GetRight() const { return getPosition().x + m_fHalfWidth; }

Fixed RectangleHull::GetBottom() const { return getPosition().y + m_fHalfHeight; }

bool RectangleHull::IsAABB() { return true; }

Interval RectangleHull::getProjection(const Vector2& axis) const
{
    // The radius uses the world axes: exact for the axis-aligned box.
    const Fixed radius = FixedAbs(axis.y) * m_fHalfHeight + FixedAbs(axis.x) * m_fHalfWidth;
    // Example: axis (0.6, 0.8) with half width 5 and half height 10 gives radius 0.8·10 + 0.6·5 =
    // 11 around the projected centre.
    const Fixed centre = getPosition().dot(axis);
    return Interval{centre - radius, centre + radius};
}

Interval RectangleHull::GetProjectionX() const
{
    // Same result as getProjection with axis (1, 0), without the products.
    const Fixed x = getPosition().x;
    return Interval{x - m_fHalfWidth, x + m_fHalfWidth};
}

Interval RectangleHull::GetProjectionY() const
{
    const Fixed y = getPosition().y;
    return Interval{y - m_fHalfHeight, y + m_fHalfHeight};
}

Fixed RectangleHull::GetHeight() const { return m_fHalfHeight + m_fHalfHeight; }

Fixed RectangleHull::GetWidth() const { return m_fHalfWidth + m_fHalfWidth; }

void RectangleHull::Draw(const Vector2& /*offset*/, u32 colour)
{
    const Vector3 p = getPosition();
    const Vector2 centre(p.x, p.y);
    const Vector2 across = m_vAxis0 * m_fHalfWidth;
    const Vector2 down = m_vAxis1 * m_fHalfHeight;
    // (-,-), (+,-), (+,+), (-,+): the first sign along axis 0, the second along axis 1.
    const Vector2 corners[4] = {centre - across - down, centre + across - down, centre + across + down,
                                centre - across + down};
    // The index (i + 1) % 4 closes the outline: at i = 3 the line runs back to corner 0. Every
    // line is drawn at z = 0.
    for (int i = 0; i < 4; ++i)
    {
        const Vector2& from = corners[i];
        const Vector2& to = corners[(i + 1) % 4];
        DrawDebugLine(Vector3(from.x, from.y, Fixed()), Vector3(to.x, to.y, Fixed()), colour);
    }
}

// Inside other's collide, *this has the static type RectangleHull&, so other's box overload runs
// and the pair meets the type-specific test.
CollisionInfo RectangleHull::collide(AbstractHull& other) { return other.collide(*this); }

// The detector receives this hull as an oriented box, so it can read the axes and not only the
// world-aligned edges.
CollisionInfo RectangleHull::collide(RectangleHull& other) { return CollisionDetector::testOBBvsOBB(*this, other); }

CollisionInfo RectangleHull::collide(CircleHull& other) { return CollisionDetector::testOBBvsCircle(*this, other); }

CollisionInfo RectangleHull::collide(PolyHull& other) { return CollisionDetector::testOBBvsPoly(*this, other); }

bool RectangleHull::intersectsRay(Vector3 start, Vector3 end, Vector3& hit)
{
    const Vector3 centre = getPosition();
    // The half depth comes from the base and makes the box a 3D slab stack for this test only.
    const Fixed halves[3] = {m_fHalfWidth, m_fHalfHeight, m_fHalfDepth};
    for (int axis = 0; axis < 3; ++axis)
        if (RangesMiss(Component(start, axis), Component(end, axis), Component(centre, axis), halves[axis]))
            return false;

    // Faces on start's side, tried along x, then y, then z; t is not limited to
    // [0, 1]: the bounding test above is the only bound. A failed try leaves its
    // values in hit.
    const Vector3 delta = end - start;
    for (int axis = 0; axis < 3; ++axis)
    {
        const Fixed d = Component(delta, axis);
        // A segment parallel to this axis's faces cannot cross them, and skipping it also avoids
        // dividing by zero.
        if (d == Fixed())
            continue;
        const Fixed s = Component(start, axis);
        const Fixed c = Component(centre, axis);
        // Picks the face that faces start. Example: start x 0, end x 10, centre 5, half 2 gives
        // face 3 and t = (3 − 0) / 10 = 0.3.
        const Fixed face = s <= c ? c - halves[axis] : c + halves[axis];
        const Fixed t = (face - s) / d;
        bool inside = true;
        for (int other = 0; other < 3; ++other)
        {
            if (other == axis)
            {
                // The crossed axis takes the face value exactly, so rounding in t cannot push it
                // off the face.
                Component(hit, other) = face;
                continue;
            }
            Component(hit, other) = Component(start, other) + Component(delta, other) * t;
            inside = inside && Within(Component(hit, other), Component(centre, other), halves[other]);
        }
        // The first face whose crossing lies within the other two ranges decides, in the order x,
        // y, z.
        if (inside)
            return true;
    }
    return false;
}
} // namespace il
