#pragma once
// 2D vector of 16.16 components: positions, velocities, sizes, normals. Every product
// is rounded on its own before the sums; sums wrap in 32 bits.
#include "engine/core/FixedPoint.h"

namespace il
{
class Vector2
{
public:
    Vector2() = default;
    Vector2(Fixed x_, Fixed y_) : x(x_), y(y_) {}

    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }

    Vector2 perpendicular() const { return Vector2(y, -x); }
    Fixed dot(Vector2 v) const { return x * v.x + y * v.y; }
    Fixed cross(const Vector2& v) const { return x * v.y - y * v.x; }
    // v scaled by this . v; v is taken to have unit length.
    Vector2 project(const Vector2& v) const;
    Fixed magnitudeSquared() const { return x * x + y * y; }

    Vector2& operator+=(const Vector2& v);
    Vector2& operator-=(const Vector2& v);
    Vector2& operator*=(Fixed s);
    Vector2& operator*=(const Vector2& v);
    // A zero divisor is replaced by raw 1 instead of failing.
    Vector2& operator/=(Fixed s);

    Fixed magnitude() const;
    Fixed preciseMagnitude() const;
    // Requires a non-zero vector; a zero vector stays zero.
    Vector2 normalize() const;
    bool safeNormalize(Vector2& out) const;
    Fixed separation(const Vector2& v) const;
    Fixed distance(const Vector2& v) const;

    Fixed x;
    Fixed y;
};

inline Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
inline Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
inline Vector2 operator-(const Vector2& a) { return Vector2(-a.x, -a.y); }
inline Vector2 operator*(Vector2 a, Fixed s) { return a *= s; }
inline Vector2 operator*(Fixed s, Vector2 a) { return a *= s; }
inline Vector2 operator/(Vector2 a, Fixed s) { return a /= s; }
} // namespace il
