/*
 * Fixed-point 4x4 matrix arithmetic in column-major order for the fixed-function pipeline. The
 * functions fill, combine, transpose and invert matrices, and read or write their columns, rows,
 * translation and diagonal scale. They also transform points and normals, including the
 * byte-packed vertices and table normals of compressed meshes.
 */
#include "engine/render3d/Matrix4.h"

#include "engine/render3d/NormalTable.h"
#include "engine/render3d/SpaceConstants.h"

namespace il
{
namespace
{
using render3d::ONE;

Fixed ByteTimes(u8 byte, Fixed element) { return Fixed(static_cast<s32>(byte)) * element; }
} // namespace

// Without values the elements keep the zero that Fixed() gives them.
Matrix4::Matrix4(const Fixed* values)
{
    if (values != nullptr)
        Set(values);
}

void Matrix4::Set(const Fixed* values)
{
    for (u32 i = 0; i < 16; ++i)
        e[i] = values[i];
}

void Matrix4::SetZero()
{
    for (Fixed& element : e)
        element = Fixed();
}

void Matrix4::SetIdentity()
{
    SetZero();
    e[0] = e[5] = e[10] = e[15] = ONE;
}

Matrix4 Matrix4::operator+(const Matrix4& other) const
{
    Matrix4 result;
    for (u32 i = 0; i < 16; ++i)
        result.e[i] = e[i] + other.e[i];
    return result;
}

Matrix4 Matrix4::operator-(const Matrix4& other) const
{
    Matrix4 result;
    for (u32 i = 0; i < 16; ++i)
        result.e[i] = e[i] - other.e[i];
    return result;
}

// Result (row r, column c) sums row r of this matrix times column c of other: e[r + 4k] *
// other.e[4c + k] for k = 0..3.
Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    Matrix4 result;
    for (u32 c = 0; c < 4; ++c)
        for (u32 r = 0; r < 4; ++r)
            result.e[4 * c + r] = e[r] * other.e[4 * c] + e[4 + r] * other.e[4 * c + 1] +
                                  e[8 + r] * other.e[4 * c + 2] + e[12 + r] * other.e[4 * c + 3];
    return result;
}

bool Matrix4::operator==(const Matrix4& other) const
{
    for (u32 i = 0; i < 16; ++i)
        if (e[i] != other.e[i])
            return false;
    return true;
}

void Matrix4::Transpose(Matrix4& out) const
{
    // Reading from the copy keeps already-written elements from being read back when out and this
    // are the same matrix.
    const Matrix4 copy(*this); // out may be this matrix
    for (u32 r = 0; r < 4; ++r)
        for (u32 c = 0; c < 4; ++c)
            out.e[4 * c + r] = copy.e[4 * r + c];
}

void Matrix4::OrthogonalInverse(Matrix4& out) const
{
    // The copy keeps the original translation available after out, which may be this matrix, is
    // overwritten.
    const Matrix4 copy(*this);
    out = copy.GetRotation();
    Matrix4 rotationTransposed;
    out.Transpose(rotationTransposed);
    out = rotationTransposed;
    // For a rotation R and translation t the new translation is -R^T t; with R the identity and t
    // = (1, 2, 3) it becomes (-1, -2, -3).
    out.SetTranslationPortion(-out.FastTransformNormal(copy.GetTranslationPortion()));
}

void Matrix4::SetColumn(u32 index, const Vector3& v, Fixed w)
{
    e[4 * index] = v.x;
    e[4 * index + 1] = v.y;
    e[4 * index + 2] = v.z;
    e[4 * index + 3] = w;
}

Vector3 Matrix4::GetColumn(u32 index) const { return Vector3(e[4 * index], e[4 * index + 1], e[4 * index + 2]); }

// A row has its elements four apart, whereas a column's are adjacent.
void Matrix4::SetRow(u32 index, const Vector3& v, Fixed w)
{
    e[index] = v.x;
    e[index + 4] = v.y;
    e[index + 8] = v.z;
    e[index + 12] = w;
}

Vector3 Matrix4::GetRow(u32 index) const { return Vector3(e[index], e[index + 4], e[index + 8]); }

void Matrix4::SetTranslationPortion(const Vector3& v)
{
    e[12] = v.x;
    e[13] = v.y;
    e[14] = v.z;
}

void Matrix4::CreateTranslation(const Vector3& v)
{
    SetIdentity();
    SetTranslationPortion(v);
}

void Matrix4::SetScalePortion(const Vector3& v)
{
    e[0] = v.x;
    e[5] = v.y;
    e[10] = v.z;
}

void Matrix4::CreateScale(const Vector3& v)
{
    SetIdentity();
    SetScalePortion(v);
}

Matrix4 Matrix4::GetRotation() const
{
    Matrix4 result;
    for (u32 c = 0; c < 3; ++c)
        for (u32 r = 0; r < 3; ++r)
            result.e[4 * c + r] = e[4 * c + r];
    // The translation and the bottom row are cleared, so the result rotates and scales without
    // moving anything.
    result.e[15] = ONE;
    return result;
}

Vector3 Matrix4::FastTransformPoint(const Vector3& v) const
{
    return Vector3(e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12], e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13],
                   e[2] * v.x + e[6] * v.y + e[10] * v.z + e[14]);
}

// Each byte is taken as a whole number and the translation column is added, as in the Vector3
// form.
void Matrix4::FastTransformPoint(const u8* bytes, Vector3& out) const
{
    out.x = e[12] + ByteTimes(bytes[0], e[0]) + ByteTimes(bytes[1], e[4]) + ByteTimes(bytes[2], e[8]);
    out.y = e[13] + ByteTimes(bytes[0], e[1]) + ByteTimes(bytes[1], e[5]) + ByteTimes(bytes[2], e[9]);
    out.z = e[14] + ByteTimes(bytes[0], e[2]) + ByteTimes(bytes[1], e[6]) + ByteTimes(bytes[2], e[10]);
}

Vector3 Matrix4::FastTransformNormal(const Vector3& v) const
{
    return Vector3(e[0] * v.x + e[4] * v.y + e[8] * v.z, e[1] * v.x + e[5] * v.y + e[9] * v.z,
                   e[2] * v.x + e[6] * v.y + e[10] * v.z);
}

void Matrix4::FastTransformNormal(u8 index, Vector3& out) const
{
    // Bytes past the table select no normal; model files with them are refused at load.
    out = index < NORMAL_COUNT ? g_NormalTable[index] : Vector3();
}
} // namespace il
