/*
 * Fixed-point lengths, normalization and in-place arithmetic for Vector2 and Vector3. magnitude
 * takes the exact 16.16 root while every component is small enough for the squared sum to fit, and
 * otherwise takes a root of the integer parts only. preciseMagnitude goes through float and double
 * instead. normalize, safeNormalize, separation and distance all call magnitude, so they share its
 * two regimes.
 */
#include "engine/core/FixedMath.h"
#include "engine/core/Vector3.h"

#include <cmath>
#include <cstdlib>

namespace il
{
namespace
{
// Below these bounds the squares of all components sum below 32768.0 and the exact
// 16.16 root is used; above them only the integer parts are used.
const s32 VECTOR2_EXACT_BOUND = 0x7EFFFF;
// A component just under 40.0 gives at most 3 × 40² = 4800, well inside the limit. The 2D bound,
// just under 127.0, gives 2 × 127² = 32258.
const s32 VECTOR3_EXACT_BOUND = 0x27FFFF;

bool WithinBound(Fixed f, s32 bound)
{
    const s64 raw = f.GetRaw();
    // Compares raw values, so both bounds are in raw 16.16 units. Working in 64 bits keeps the
    // negation of the most negative raw value from wrapping.
    return (raw < 0 ? -raw : raw) <= bound;
}

u64 IntegerSquare(Fixed f)
{
    const s64 whole = f.GetRaw() >> 16; // toward minus infinity: -200.5 counts as -201
    return static_cast<u64>(whole * whole);
}

// The root of the whole-number sum becomes the integer part of the result, with a zero fraction.
// For example, (300, 400) fails the bound, squares to 90000 + 160000 = 250000 and gives 500.0.
Fixed IntegerPathLength(u64 sumOfSquares) { return Fixed::FromRaw(static_cast<s32>(u64_sqrt(sumOfSquares) << 16)); }

Fixed PreciseLength(float sumOfSquares)
{
    // The conversion to raw truncates toward zero, so a length of 2.5 becomes raw 163840.
    return Fixed::FromRaw(static_cast<s32>(std::sqrt(static_cast<double>(sumOfSquares)) * 65536.0));
}

// One division, then a multiply per component, in place of dividing each component.
Fixed Reciprocal(Fixed f) { return Fixed(1) / f; }
} // namespace

// --- Vector2 -----------------------------------------------------------------

Vector2 Vector2::project(const Vector2& v) const
{
    // Scales v by the dot product itself, so the result is a projection only when v has unit
    // length.
    const Fixed d = dot(v);
    return Vector2(v.x * d, v.y * d);
}

Vector2& Vector2::operator+=(const Vector2& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

Vector2& Vector2::operator-=(const Vector2& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

Vector2& Vector2::operator*=(Fixed s)
{
    x *= s;
    y *= s;
    return *this;
}

Vector2& Vector2::operator*=(const Vector2& v)
{
    x *= v.x;
    y *= v.y;
    return *this;
}

Vector2& Vector2::operator/=(Fixed s)
{
    if (s == Fixed())
        s = Fixed::FromRaw(1);
    x /= s;
    y /= s;
    return *this;
}

Fixed Vector2::magnitude() const
{
    // Both components must pass the bound; one large component sends the whole vector to the
    // integer path.
    if (WithinBound(x, VECTOR2_EXACT_BOUND) && WithinBound(y, VECTOR2_EXACT_BOUND))
        return il::sqrt(x * x + y * y);
    // Fractions are dropped per component before squaring, so (200.9, 0) gives 200.0.
    return IntegerPathLength(IntegerSquare(x) + IntegerSquare(y));
}

Fixed Vector2::preciseMagnitude() const
{
    const float fx = x.ToFloat();
    const float fy = y.ToFloat();
    // Squares are summed in float, where even the largest 16.16 components cannot overflow, at the
    // cost of float rounding.
    return PreciseLength(fx * fx + fy * fy);
}

Vector2 Vector2::normalize() const
{
    const Fixed m = magnitude();
    // A zero length yields the zero vector instead of dividing by zero.
    if (m == Fixed())
        return Vector2();
    const Fixed r = Reciprocal(m);
    return Vector2(x * r, y * r);
}

bool Vector2::safeNormalize(Vector2& out) const
{
    // out is left untouched on false. On true, the length is computed a second time inside
    // normalize.
    if (magnitude() == Fixed())
        return false;
    out = normalize();
    return true;
}

// Length of the difference, in the same exact or integer-only regime as magnitude.
Fixed Vector2::separation(const Vector2& v) const { return (*this - v).magnitude(); }

Fixed Vector2::distance(const Vector2& v) const { return (*this + v).magnitude(); }

// --- Vector3 -----------------------------------------------------------------

Vector3 Vector3::cross(const Vector3& v) const
{
    return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

Vector3 Vector3::project(const Vector3& v) const
{
    const Fixed d = dot(v);
    return Vector3(v.x * d, v.y * d, v.z * d);
}

Vector3& Vector3::operator+=(const Vector3& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

Vector3& Vector3::operator-=(const Vector3& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

Vector3& Vector3::operator*=(Fixed s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

Vector3& Vector3::operator*=(const Vector3& v)
{
    x *= v.x;
    y *= v.y;
    z *= v.z;
    return *this;
}

Vector3& Vector3::operator/=(Fixed s)
{
    if (s == Fixed())
        s = Fixed::FromRaw(1);
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

Fixed Vector3::magnitude() const
{
    // Uses the tighter three-component bound, and every component must pass it for the exact root.
    if (WithinBound(x, VECTOR3_EXACT_BOUND) && WithinBound(y, VECTOR3_EXACT_BOUND) &&
        WithinBound(z, VECTOR3_EXACT_BOUND))
        return il::sqrt(x * x + y * y + z * z);
    return IntegerPathLength(IntegerSquare(x) + IntegerSquare(y) + IntegerSquare(z));
}

Fixed Vector3::preciseMagnitude() const
{
    const float fx = x.ToFloat();
    const float fy = y.ToFloat();
    const float fz = z.ToFloat();
    return PreciseLength(fx * fx + fy * fy + fz * fz);
}

Vector3 Vector3::normalize() const
{
    const Fixed m = magnitude();
    if (m == Fixed())
        return Vector3();
    const Fixed r = Reciprocal(m);
    return Vector3(x * r, y * r, z * r);
}

bool Vector3::safeNormalize(Vector3& out) const
{
    if (magnitude() == Fixed())
        return false;
    out = normalize();
    return true;
}

Fixed Vector3::separation(const Vector3& v) const { return (*this - v).magnitude(); }

Fixed Vector3::distance(const Vector3& v) const { return (*this + v).magnitude(); }
} // namespace il
