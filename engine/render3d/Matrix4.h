#pragma once
// 4x4 matrix of 16.16 values in the layout GL loads directly: column-major, element
// (row r, column c) is e[4c + r], translation in e12..e14. A * B applies B first.
// Products wrap and round toward minus infinity like every Fixed product, so results
// are the same on every build.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"

namespace il
{
class Matrix4
{
public:
    // All zero, then the 16 values in stored order when given.
    explicit Matrix4(const Fixed* values = nullptr);

    void Set(const Fixed* values);
    void SetZero();
    void SetIdentity();

    Matrix4 operator+(const Matrix4& other) const;
    Matrix4 operator-(const Matrix4& other) const;
    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4& other) const;
    bool operator!=(const Matrix4& other) const { return !(*this == other); }

    void Transpose(Matrix4& out) const;
    // Inverse of a rigid transform: the transposed rotation and -R^T t.
    void OrthogonalInverse(Matrix4& out) const;

    void SetColumn(u32 index, const Vector3& v, Fixed w);
    Vector3 GetColumn(u32 index) const;
    void SetRow(u32 index, const Vector3& v, Fixed w);
    Vector3 GetRow(u32 index) const;

    Vector3 GetTranslationPortion() const { return Vector3(e[12], e[13], e[14]); }
    void SetTranslationPortion(const Vector3& v);
    void CreateTranslation(const Vector3& v);
    Vector3 GetScalePortion() const { return Vector3(e[0], e[5], e[10]); }
    void SetScalePortion(const Vector3& v);
    void CreateScale(const Vector3& v);
    // The upper 3x3 part alone, with e15 = 1.0.
    Matrix4 GetRotation() const;

    // Point transform by the upper 3x4 part: no fourth row, no division by w.
    Vector3 FastTransformPoint(const Vector3& v) const;
    // A compressed vertex: three bytes taken as whole numbers 0..255.
    void FastTransformPoint(const u8* bytes, Vector3& out) const;
    Vector3 FastTransformNormal(const Vector3& v) const;
    // The table normal of a compressed vertex; the matrix is not applied.
    void FastTransformNormal(u8 index, Vector3& out) const;

    // Raw words for glLoadMatrixx / glMultMatrixx.
    const s32* GetRaw() const { return reinterpret_cast<const s32*>(e); }

    Fixed e[16];
};
static_assert(sizeof(Matrix4) == 64, "a matrix is 16 raw words");
} // namespace il
