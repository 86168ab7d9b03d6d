#pragma once
// View helpers of the 3D path: the heading and pitch of a direction, a look-at view
// matrix, and the perspective projection of a window with the screen's orientation.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"

namespace il
{
class Window;

// Degrees from -90 to +90, positive when v points up (y > 0).
Fixed GetVectorPitch(const Vector3& v);
// Degrees in [0, 360): 0 looks along +z, 90 along +x.
Fixed GetVectorYaw(const Vector3& v);
// A view matrix (rows s, u, -f and the eye moved to the origin) into 16 values in the
// Matrix4 layout; the identity when eye and target coincide or up is along the view.
void CreateLookAtMatrix(Fixed* out, const Vector3& eye, const Vector3& target, const Vector3& up);
// Replaces the GL projection with a perspective of the full vertical field of view,
// turned for the window's screen, then selects the model-view matrix. A field of view
// outside (0, 180) degrees, near = far or a window without height leaves GL as it is.
void ApplyPerspectiveProjection(Window* window, Fixed fovY, Fixed nearZ, Fixed farZ);
// Turns the current GL matrix about z for a screen orientation: 1 by -90 degrees, 2 by
// +90, 3 by 180, 0 (and anything else) not at all.
void RotateForScreenOrientation(u32 orientation);
} // namespace il
