#pragma once
// The two unit axes of the plane, which the separating-axis tests share.
#include "engine/core/Vector2.h"

namespace il::physics
{
const Vector2 X_AXIS(Fixed(1), Fixed(0));
const Vector2 Y_AXIS(Fixed(0), Fixed(1));
} // namespace il::physics
