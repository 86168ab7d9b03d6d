#pragma once
#include "engine/physics/RectangleHull.h"

namespace il
{
// A box whose two axes follow an angle: the base of the tumbling and spring boxes,
// which construct it and turn it to the line between their particles.
class RotateRectHull : public RectangleHull
{
public:
    // The rectangle's constructors; the box starts unturned.
    using RectangleHull::RectangleHull;

    Interval getProjection(const Vector2& axis) const override;
    Interval GetProjectionX() const override;
    Interval GetProjectionY() const override;
    bool IsAABB() override;

    // Angle in radians; the axes become (cos, sin) and (-sin, cos).
    void setAxes(Fixed angle);
};
} // namespace il
