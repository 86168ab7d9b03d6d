/*
 * Projects a turned box by measuring each half size along its own axes. setAxes derives those axes
 * from an angle.
 */
#include "engine/physics/RotateRectHull.h"

#include "engine/core/FixedMath.h"

namespace il
{
Interval RotateRectHull::getProjection(const Vector2& axis) const
{
    // Example: an axis equal to m_vAxis0 gives radius 0 · half height + 1 · half width, the half
    // width.
    const Fixed radius = FixedAbs(axis.dot(m_vAxis1)) * m_fHalfHeight + FixedAbs(axis.dot(m_vAxis0)) * m_fHalfWidth;
    const Fixed centre = getPosition().dot(axis);
    return Interval{centre - radius, centre + radius};
}

// A turned box's extent along a world axis depends on the turn, so these go through the general
// projection.
Interval RotateRectHull::GetProjectionX() const { return getProjection(Vector2(Fixed(1), Fixed(0))); }

Interval RotateRectHull::GetProjectionY() const { return getProjection(Vector2(Fixed(0), Fixed(1))); }

bool RotateRectHull::IsAABB() { return false; }

void RotateRectHull::setAxes(Fixed angle)
{
    // The engine's sine and cosine take degrees.
    const Fixed degrees = angle * RADIANS_TO_DEGREES;
    const Fixed s = il::sin(degrees);
    const Fixed c = il::cos(degrees);
    // Angle 0 gives (1, 0) and (0, 1), the same axes as an unturned rectangle.
    m_vAxis0 = Vector2(c, s);
    m_vAxis1 = Vector2(-s, c);
    m_bDirty = true;
}
} // namespace il
