#pragma once
// Perspective camera of the 3D path: a transformable node looking along its local -z
// axis, a symmetric frustum from two full field-of-view angles and near and far
// distances, its projection matrix, the six world-space planes the model renderer culls
// against (rebuilt after every move, turn or frustum change) and its yaw and pitch.
// Built by the framework's camera directors; the debug overlay draws through it.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/View3D.h"
#include "engine/render3d/Frustum.h"
#include "engine/render3d/Matrix4.h"
#include "engine/render3d/Quaternion.h"
#include "engine/render3d/Transformable.h"

namespace il
{
class Camera3D : public View3D
{
public:
    // The first camera made while none is current becomes current; destroying the
    // current camera clears it.
    static Camera3D* sm_pCurrentCamera;

    // At the origin looking along -z, 45 by 45 degrees, near 1.0, far 1000.0.
    Camera3D();
    ~Camera3D() override;

    // A field of view outside (0, 180) degrees or near = far keeps the frustum as it
    // was (logged).
    void SetFrustum(Fixed fovX, Fixed fovY, Fixed nearZ, Fixed farZ);
    void UpdateFrustum();
    void SetPosition(const Vector3& position);
    void MoveLocal(const Vector3& v);
    void MoveWorld(const Vector3& v);
    void RotateLocal(const Quaternion& q);
    void RotateWorld(const Quaternion& q);
    void SetRotation(const Quaternion& q);
    void ClearRotation();
    void ComputeEuler();

    // glLoadMatrixx of the projection, then the screen-orientation turn; the caller has
    // selected the projection matrix.
    void ApplyProjection() override;
    // glMultMatrixx of the node's inverse matrix onto the current matrix.
    void ApplyView() override;
    // The node's axes, drawn five units in front of the camera.
    void Draw();
    void CreateLookAtMatrix() {}

    const Transformable& GetNode() const { return m_node; }
    const Vector3& GetPosition() const { return m_node.GetPosition(); }
    const Matrix4& GetTransformationMatrix() const { return m_node.GetTransformationMatrix(); }
    const Matrix4& GetInverseMatrix() const { return m_node.GetInverseMatrix(); }
    const Matrix4& GetProjectionMatrix() const { return m_projection; }
    const Frustum& GetFrustum() const { return m_frustum; }
    Fixed GetHorizontalFov() const { return m_fovX; }
    Fixed GetVerticalFov() const { return m_fovY; }
    Fixed GetNear() const { return m_near; }
    Fixed GetFar() const { return m_far; }
    Fixed GetYaw() const { return m_yaw; }
    Fixed GetPitch() const { return m_pitch; }

private:
    Camera3D(const Camera3D&) = delete;
    Camera3D& operator=(const Camera3D&) = delete;

    void SetSidePlane(Frustum::ePlane index, const Vector3& a, const Vector3& b, const Vector3& point);

    Transformable m_node;
    Fixed m_fovX;
    Fixed m_fovY;
    Fixed m_near;
    Fixed m_far;
    Matrix4 m_projection;
    Frustum m_frustum;
    Fixed m_yaw;
    Fixed m_pitch;
};
} // namespace il
