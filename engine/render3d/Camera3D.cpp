/*
 * Keeps the camera's projection matrix and world-space frustum planes in step with its node.
 * SetFrustum checks its input, rebuilds the projection and calls UpdateFrustum. Every move or turn
 * also calls UpdateFrustum, and turns refresh yaw and pitch first. ApplyProjection and ApplyView
 * hand the matrices to GL as fixed-point words.
 */
#include "engine/render3d/Camera3D.h"

#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/render3d/ViewMath.h"

#include "engine/render3d/SpaceConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
using render3d::IsUsableFieldOfView;
using render3d::ONE;
using render3d::TWO;

// Halves with an arithmetic shift of the raw word. Doubled shifts through u32 so the doubling
// wraps rather than overflowing a signed value.
Fixed Half(Fixed degrees) { return Fixed::FromRaw(degrees.GetRaw() >> 1); }
Fixed Doubled(Fixed v) { return Fixed::FromRaw(static_cast<s32>(static_cast<u32>(v.GetRaw()) << 1)); }
} // namespace

Camera3D* Camera3D::sm_pCurrentCamera = nullptr;

Camera3D::Camera3D()
{
    // Every plane starts with a unit +z normal, so its direction is defined even if the default
    // frustum were refused.
    for (Plane& plane : m_frustum.planes)
        plane.normal = Vector3(Fixed(), Fixed(), ONE);
    SetFrustum(Fixed(45), Fixed(45), ONE, Fixed(1000));
    if (sm_pCurrentCamera == nullptr)
        sm_pCurrentCamera = this;
}

Camera3D::~Camera3D()
{
    if (sm_pCurrentCamera == this)
        sm_pCurrentCamera = nullptr;
}

void Camera3D::SetFrustum(Fixed fovX, Fixed fovY, Fixed nearZ, Fixed farZ)
{
    // The near-plane extent is 2 x near x tan(fov / 2): at 90 degrees and near 1.0, tan 45 is 1.0
    // and w = 2.0. It is computed before the check, so a field of view too narrow to give any
    // extent is refused too.
    const Fixed w = Doubled(nearZ * il::tan(Half(fovX)));
    const Fixed h = Doubled(nearZ * il::tan(Half(fovY)));
    if (!IsUsableFieldOfView(fovX) || !IsUsableFieldOfView(fovY) || nearZ == farZ || w == Fixed() || h == Fixed())
    {
        AutomationPrintf("Camera3D::SetFrustum: unusable frustum (fov %d x %d, near %d, far %d), kept the old one\n",
                         fovX.GetRaw(), fovY.GetRaw(), nearZ.GetRaw(), farZ.GetRaw());
        return;
    }
    m_fovX = fovX;
    m_fovY = fovY;
    m_near = nearZ;
    m_far = farZ;
    const Fixed twoNear = nearZ * TWO;
    const Fixed depth = farZ - nearZ;
    m_projection.SetZero();
    // These are the usual GL perspective terms. e[11] = -1 copies -z into w, and e[14] carries the
    // depth offset -2 x far x near / (far - near).
    m_projection.e[0] = twoNear / w;
    m_projection.e[5] = twoNear / h;
    m_projection.e[10] = -(nearZ + farZ) / depth;
    m_projection.e[11] = -ONE;
    m_projection.e[14] = -(farZ * twoNear) / depth;
    UpdateFrustum();
}

void Camera3D::SetSidePlane(Frustum::ePlane index, const Vector3& a, const Vector3& b, const Vector3& point)
{
    Plane& plane = m_frustum.planes[index];
    plane.normal = a.cross(b).normalize();
    plane.point = point;
}

void Camera3D::UpdateFrustum()
{
    const Matrix4& W = m_node.GetTransformationMatrix();
    const Fixed tx = il::tan(Half(m_fovX)), ty = il::tan(Half(m_fovY));
    const Fixed a = m_near * tx, b = m_near * ty, c = m_far * tx, d = m_far * ty;
    auto at = [&W](Fixed x, Fixed y, Fixed z) { return W.FastTransformPoint(Vector3(x, y, z)); };
    // These are the near and far rectangle corners in world space. No plane needs the far
    // bottom-left corner.
    const Vector3 ntl = at(-a, b, -m_near), ntr = at(a, b, -m_near);
    const Vector3 nbl = at(-a, -b, -m_near), nbr = at(a, -b, -m_near);
    const Vector3 ftl = at(-c, d, -m_far), ftr = at(c, d, -m_far);
    const Vector3 fbr = at(c, -d, -m_far);
    // This is the world image of one local +z step. Since the camera looks along local -z, the
    // near normal points into the view.
    const Vector3 forward = at(Fixed(), Fixed(), ONE) - at(Fixed(), Fixed(), Fixed());

    // The near and far normals keep the length of the node's z axis.
    m_frustum.planes[Frustum::eNear].normal = -forward;
    m_frustum.planes[Frustum::eNear].point = at(Fixed(), Fixed(), -m_near);
    m_frustum.planes[Frustum::eFar].normal = forward;
    m_frustum.planes[Frustum::eFar].point = at(Fixed(), Fixed(), -m_far);
    // Each side normal is the cross of two edges from a shared corner. For the left plane, down x
    // toward-far gives +x in camera space, pointing inward.
    SetSidePlane(Frustum::eLeft, nbl - ntl, ftl - ntl, ntl);
    SetSidePlane(Frustum::eBottom, fbr - nbr, nbl - nbr, nbl);
    SetSidePlane(Frustum::eRight, ntr - nbr, fbr - nbr, nbr);
    SetSidePlane(Frustum::eTop, ntl - ntr, ftr - ntr, ntr);
    for (Plane& plane : m_frustum.planes)
        plane.distance = plane.normal.dot(plane.point);
}

void Camera3D::SetPosition(const Vector3& position)
{
    m_node.SetPosition(position);
    UpdateFrustum();
}

void Camera3D::MoveLocal(const Vector3& v)
{
    m_node.MoveLocal(v);
    UpdateFrustum();
}

void Camera3D::MoveWorld(const Vector3& v)
{
    m_node.MoveWorld(v);
    UpdateFrustum();
}

void Camera3D::RotateLocal(const Quaternion& q)
{
    m_node.RotateLocal(q);
    ComputeEuler();
    UpdateFrustum();
}

void Camera3D::RotateWorld(const Quaternion& q)
{
    m_node.RotateWorld(q);
    ComputeEuler();
    UpdateFrustum();
}

void Camera3D::SetRotation(const Quaternion& q)
{
    m_node.SetRotation(q);
    ComputeEuler();
    UpdateFrustum();
}

void Camera3D::ClearRotation()
{
    m_node.ClearRotation();
    m_yaw = Fixed();
    m_pitch = Fixed();
    UpdateFrustum();
}

void Camera3D::ComputeEuler()
{
    // Yaw comes from the z axis, but pitch comes from its negation, the direction of view.
    m_yaw = GetVectorYaw(m_node.GetZAxis());
    m_pitch = GetVectorPitch(-m_node.GetZAxis());
}

void Camera3D::ApplyProjection()
{
    glLoadMatrixx(m_projection.GetRaw());
    const Screen* screen = ScreenManager::Get();
    if (screen != nullptr)
        RotateForScreenOrientation(screen->GetOrientation());
}

void Camera3D::ApplyView() { glMultMatrixx(m_node.GetInverseMatrix().GetRaw()); }

void Camera3D::Draw()
{
    const Vector3 position = m_node.GetPosition();
    // The node is shifted only for its own Draw and then put back, so the frustum needs no
    // rebuild.
    m_node.SetPosition(position - m_node.GetZAxis() * Fixed(5));
    m_node.Draw();
    m_node.SetPosition(position);
}
} // namespace il
