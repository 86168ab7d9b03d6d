/*
 * Turns a direction into pitch and yaw degrees, fills a 16-value look-at matrix with its
 * translation in elements 12 to 14, and sets a window's GL projection. ApplyPerspectiveProjection
 * loads the identity, applies the screen turn and then multiplies in the frustum, so the turn acts
 * on the projected image, and it returns with model-view selected.
 */
#include "engine/render3d/ViewMath.h"

#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"

#include "engine/render3d/SpaceConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
using render3d::Abs;
using render3d::IsUsableFieldOfView;
using render3d::ONE;

} // namespace

Fixed GetVectorPitch(const Vector3& v)
{
    Vector3 n;
    Fixed h;
    if (Abs(v.z) < Abs(v.x))
    {
        // Only the larger horizontal component is kept: v = (3, 4, 1) normalizes (3, 4, 0) to
        // (0.6, 0.8, 0) and returns atan2(0.8, 0.6), about 53.1 degrees.
        n = Vector3(v.x, v.y, Fixed()).normalize();
        h = Abs(n.x);
    }
    else
    {
        n = Vector3(Fixed(), v.y, v.z).normalize();
        h = Abs(n.z);
    }
    return il::atan2(n.y, h) * RADIANS_TO_DEGREES;
}

Fixed GetVectorYaw(const Vector3& v)
{
    Fixed yaw = il::atan2(v.x, v.z) * RADIANS_TO_DEGREES;
    // atan2 gives -180 to 180, so v = (-1, 0, 0) yields -90, shifted here to 270.
    if (yaw < Fixed())
        yaw += Fixed(360);
    return yaw;
}

void CreateLookAtMatrix(Fixed* out, const Vector3& eye, const Vector3& target, const Vector3& up)
{
    const Vector3 f = (target - eye).normalize();
    const Vector3 s = f.cross(up).normalize();
    const Vector3 u = s.cross(f);
    for (u32 i = 0; i < 16; ++i)
        out[i] = Fixed();
    out[15] = ONE;
    // Eye on target leaves f zero, and up along the view leaves s zero; either gives no basis, so
    // the identity is written.
    if (f == Vector3() || s == Vector3())
    {
        out[0] = out[5] = out[10] = ONE;
        return;
    }
    out[0] = s.x;
    out[4] = s.y;
    out[8] = s.z;
    out[1] = u.x;
    out[5] = u.y;
    out[9] = u.z;
    out[2] = -f.x;
    out[6] = -f.y;
    out[10] = -f.z;
    // The rotation applied to -eye: the eye lands on the origin.
    out[12] = -s.dot(eye);
    out[13] = -u.dot(eye);
    out[14] = f.dot(eye);
}

void ApplyPerspectiveProjection(Window* window, Fixed fovY, Fixed nearZ, Fixed farZ)
{
    const Vector2 size = window->GetSize();
    // Checked before any GL call, so a refused frustum leaves the projection matrix and matrix
    // mode as they were.
    if (!IsUsableFieldOfView(fovY) || nearZ == farZ || size.y == Fixed())
    {
        AutomationPrintf("ApplyPerspectiveProjection: unusable frustum (fov %d, near %d, far %d), projection kept\n",
                         fovY.GetRaw(), nearZ.GetRaw(), farZ.GetRaw());
        return;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (window->GetScreen() != nullptr)
        RotateForScreenOrientation(window->GetScreen()->GetOrientation());
    const Fixed aspect = size.x / size.y;
    // Halving the raw value halves the angle; a half-angle tangent of 0.577 with near 1 gives top
    // 0.577, and a 480 by 320 window (aspect 1.5) gives sides of -0.866 and 0.866.
    const Fixed top = nearZ * il::tan(Fixed::FromRaw(fovY.GetRaw() >> 1));
    glFrustumx((-top * aspect).GetRaw(), (top * aspect).GetRaw(), (-top).GetRaw(), top.GetRaw(), nearZ.GetRaw(),
               farZ.GetRaw());
    glMatrixMode(GL_MODELVIEW);
}

void RotateForScreenOrientation(u32 orientation)
{
    static const s32 DEGREES[4] = {0, -90, 90, 180};
    if (orientation == 0 || orientation > 3)
        return;
    glRotatex(Fixed(DEGREES[orientation]).GetRaw(), 0, 0, ONE.GetRaw());
}
} // namespace il
