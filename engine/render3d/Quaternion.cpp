/*
 * Quaternion arithmetic in 16.16 fixed point: building from an axis and angle or from two
 * directions, the Hamilton product, the inverse, vector rotation and the 4x4 rotation matrix.
 * Division by a norm happens only after that norm is checked against zero, and a zero norm falls
 * back to the identity.
 */
#include "engine/render3d/Quaternion.h"

#include "engine/core/FixedMath.h"
#include "engine/render3d/Matrix4.h"
#include "engine/render3d/SpaceConstants.h"

namespace il
{
namespace
{
using render3d::ONE;
using render3d::TWO;
} // namespace

Quaternion::Quaternion() : w(ONE) {}

Quaternion::Quaternion(Fixed x_, Fixed y_, Fixed z_, Fixed w_) : x(x_), y(y_), z(z_), w(w_) {}

Quaternion::Quaternion(const Vector3& axis, Fixed degrees) { Set(axis, degrees); }

Quaternion::Quaternion(const Vector3& from, const Vector3& to)
{
    // The cross product and 1 + dot give the half-angle quaternion before normalising: from
    // (1,0,0) to (0,1,0) gives (0,0,1,1), norm about 1.414, so (0,0,0.707,0.707), a 90-degree turn
    // about z.
    const Vector3 c = from.cross(to);
    Set(c.x, c.y, c.z, from.dot(to) + ONE);
    const Fixed n = Norm();
    // Opposite unit vectors give a cross product of 0 and a dot product of -1, so every component
    // and the norm are 0.
    if (n == Fixed())
    {
        Set(Fixed(), Fixed(), Fixed(), ONE);
        return;
    }
    x = x / n;
    y = y / n;
    z = z / n;
    w = w / n;
}

void Quaternion::Set(Fixed x_, Fixed y_, Fixed z_, Fixed w_)
{
    x = x_;
    y = y_;
    z = z_;
    w = w_;
}

void Quaternion::Set(const Vector3& axis, Fixed degrees)
{
    // Halves the angle by shifting the raw value; for a negative raw value the shift rounds toward
    // minus infinity by one raw unit.
    const Fixed half = Fixed::FromRaw(degrees.GetRaw() >> 1);
    const Fixed s = il::sin(half);
    x = axis.x * s;
    y = axis.y * s;
    z = axis.z * s;
    w = il::cos(half);
}

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    return Quaternion(x * o.w + w * o.x + y * o.z - z * o.y, y * o.w + w * o.y + z * o.x - x * o.z,
                      x * o.y + w * o.z + z * o.w - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z);
}

Fixed Quaternion::Norm() const { return il::sqrt(NormSquared()); }

Quaternion Quaternion::Inverse() const
{
    const Fixed n2 = NormSquared();
    if (n2 == Fixed())
        return Quaternion();
    const Quaternion c = Conjugate();
    return Quaternion(c.x / n2, c.y / n2, c.z / n2, c.w / n2);
}

Vector3 Quaternion::Transform(const Vector3& v) const
{
    const Vector3 u(x, y, z);
    const Vector3 t = u.cross(v) * TWO;
    return u.cross(t) + v + t * w;
}

void Quaternion::ToMatrix(Matrix4& out) const
{
    const Fixed x2 = x * TWO, y2 = y * TWO, z2 = z * TWO, w2 = w * TWO;
    Fixed* e = out.e;
    e[0] = ONE - z2 * z - y2 * y;
    e[1] = x2 * y - w2 * z;
    e[2] = w2 * y + x2 * z;
    e[4] = w2 * z + x2 * y;
    e[5] = ONE - z2 * z - x2 * x;
    e[6] = y2 * z - w2 * x;
    e[8] = x2 * z - w2 * y;
    e[9] = w2 * x + y2 * z;
    e[10] = ONE - y2 * y - x2 * x;
    e[3] = e[7] = e[11] = e[12] = e[13] = e[14] = Fixed();
    e[15] = ONE;
}
} // namespace il
