#pragma once
// The placement of a thing in 3D space: a position and three local axes, kept with the
// two matrices that always agree with them (transformation: local to world, given to
// GL; inverse: world to local, whose rows 0..2 are the axes). Model instances derive
// from it; the 3D camera and the 3D tile animation hold one. Nothing re-normalises the
// axes, so repeated turns accumulate the products' rounding.
#include "engine/core/Vector3.h"
#include "engine/render3d/Matrix4.h"
#include "engine/render3d/Quaternion.h"

namespace il
{
class Transformable
{
public:
    Transformable();
    virtual ~Transformable() = default;

    void SetPosition(const Vector3& position);
    // Axes := rows 0..2 of the quaternion's matrix.
    void SetRotation(const Quaternion& q);
    void ClearRotation();
    // By v along the node's own axes, or along the world axes.
    void MoveLocal(const Vector3& v);
    void MoveWorld(const Vector3& v);
    // Turns by the quaternion's matrix used as ToMatrix gives it (the opposite sense of
    // SetRotation): about the node's axes, or about the world axes and origin.
    void RotateLocal(const Quaternion& q);
    void RotateWorld(const Quaternion& q);
    void UpdateTransformations();
    void UpdateAttributes();

    // glMultMatrixx with the transformation matrix.
    virtual void ApplyTransformation();
    // Debug aid: the position as a white point and the axes as red, green and blue lines.
    void Draw() const;

    const Matrix4& GetInverseMatrix() const { return m_inverse; }
    const Matrix4& GetTransformationMatrix() const { return m_transformation; }
    const Vector3& GetPosition() const { return m_position; }
    const Vector3& GetXAxis() const { return m_xAxis; }
    const Vector3& GetYAxis() const { return m_yAxis; }
    const Vector3& GetZAxis() const { return m_zAxis; }

private:
    static Matrix4 Translation(const Vector3& v);
    static Matrix4 RotationOf(const Quaternion& q);
    // The quaternion's matrix applied after the transformation (local) or before it.
    void Turn(const Quaternion& q, bool local);

    Matrix4 m_inverse;
    Matrix4 m_transformation;
    Vector3 m_position;
    Vector3 m_xAxis;
    Vector3 m_yAxis;
    Vector3 m_zAxis;
};
} // namespace il
