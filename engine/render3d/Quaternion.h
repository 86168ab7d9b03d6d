#pragma once
// Rotation quaternion of 16.16 components (x, y, z, w), angles in degrees. Built from
// an axis and angle by the camera directors and the transformable node; ToMatrix gives
// the matrix of the conjugate rotation (the node transposes it where it needs to).
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector3.h"

namespace il
{
class Matrix4;

class Quaternion
{
public:
    Quaternion(); // the identity (0, 0, 0, 1.0)
    Quaternion(Fixed x_, Fixed y_, Fixed z_, Fixed w_);
    Quaternion(const Vector3& axis, Fixed degrees);
    // The shortest turn from one unit vector to another; the identity for opposite
    // vectors, whose turn axis is not defined.
    Quaternion(const Vector3& from, const Vector3& to);

    void Set(Fixed x_, Fixed y_, Fixed z_, Fixed w_);
    // The axis is used as given, not normalised.
    void Set(const Vector3& axis, Fixed degrees);

    Quaternion Pure() const { return Quaternion(x, y, z, Fixed()); }
    Quaternion Conjugate() const { return Quaternion(-x, -y, -z, w); }
    Quaternion operator*(const Quaternion& other) const;
    bool operator==(const Quaternion& other) const
    {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    Fixed Norm() const;
    // The conjugate over the squared norm; the identity for a zero quaternion.
    Quaternion Inverse() const;
    Vector3 Transform(const Vector3& v) const;
    void ToMatrix(Matrix4& out) const;
    Vector3 GetAxis() const { return Vector3(); }
    Fixed GetAngle() const { return Fixed(); }

    Fixed x;
    Fixed y;
    Fixed z;
    Fixed w;

private:
    Fixed NormSquared() const { return x * x + y * y + z * z + w * w; }
};
} // namespace il
