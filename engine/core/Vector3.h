/*
 * Declares the 3D counterpart of Vector2, with the same Fixed component arithmetic and magnitude
 * regimes. It adds conversions from and to Vector2, so 2D values can carry a depth.
 */
#pragma once
// 3D vector of 16.16 components; in 2D objects z is the drawing depth.
#include "engine/core/Vector2.h"

namespace il
{
class Vector3
{
public:
    Vector3() = default;
    Vector3(Fixed x_, Fixed y_, Fixed z_) : x(x_), y(y_), z(z_) {}
    // z is left as a default Fixed, the same zero value the arithmetic compares against.
    Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    Vector3(const Vector2& v, Fixed z_) : x(v.x), y(v.y), z(z_) {}

    bool operator==(const Vector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3& v) const { return !(*this == v); }

    Fixed dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    // Ignores z, so a depth never changes a 2D dot product.
    Fixed dot(const Vector2& v) const { return x * v.x + y * v.y; }
    Vector3 cross(const Vector3& v) const;
    // As in Vector2::project, v is scaled by the dot product, which equals the projection only for
    // a unit-length v.
    Vector3 project(const Vector3& v) const;
    Fixed magnitudeSquared() const { return x * x + y * y + z * z; }
    // Drops z; Vector3(xy()) gives the vector back with its depth reset to zero.
    Vector2 xy() const { return Vector2(x, y); }

    Vector3& operator+=(const Vector3& v);
    Vector3& operator-=(const Vector3& v);
    Vector3& operator*=(Fixed s);
    Vector3& operator*=(const Vector3& v);
    Vector3& operator/=(Fixed s);

    Fixed magnitude() const;
    Fixed preciseMagnitude() const;
    Vector3 normalize() const;
    bool safeNormalize(Vector3& out) const;
    Fixed separation(const Vector3& v) const;
    Fixed distance(const Vector3& v) const;

    Fixed x;
    Fixed y;
    Fixed z;
};

inline Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
inline Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
inline Vector3 operator-(const Vector3& a) { return Vector3(-a.x, -a.y, -a.z); }
inline Vector3 operator*(Vector3 a, Fixed s) { return a *= s; }
inline Vector3 operator*(Fixed s, Vector3 a) { return a *= s; }
inline Vector3 operator/(Vector3 a, Fixed s) { return a /= s; }
} // namespace il
