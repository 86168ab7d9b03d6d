/*
 * Tests the fixed-point 3D maths. The areas covered are Matrix4 products, inverses and
 * column-major layout; transforms of byte-packed vertices and normal indices; and quaternions
 * built from an axis and angle or from two vectors. Also covered are frustum planes taken from a
 * clip matrix, yaw and pitch of directions, look-at view matrices, and the nearest-entry lookup in
 * the normal table. Most expectations are exact raw values, so they depend on the 16.16 rounding
 * of Fixed. The look-at, pitch and turn-between-vectors checks compare within a tolerance instead.
 */
#include "engine/core/FixedMath.h"
#include "engine/render3d/Frustum.h"
#include "engine/render3d/Matrix4.h"
#include "engine/render3d/NormalTable.h"
#include "engine/render3d/Quaternion.h"
#include "engine/render3d/ViewMath.h"

#include "tests/engine/render3d/Render3dTestSupport.h"

#include <gtest/gtest.h>

using il::Fixed;
using il::Matrix4;
using il::Quaternion;
using il::Vector3;

namespace
{
using rendertest::ExpectNear;
using rendertest::V;

const Fixed ONE = Fixed(1);

// Builds a vector from raw 16.16 values, for entries that are not whole numbers.
Vector3 Raw(il::s32 x, il::s32 y, il::s32 z)
{
    return Vector3(Fixed::FromRaw(x), Fixed::FromRaw(y), Fixed::FromRaw(z));
}

Matrix4 Identity()
{
    Matrix4 m;
    m.SetIdentity();
    return m;
}

// A quarter turn about z (x to y) with a translation, written out element by element in
// column-major order so the layout itself is under test.
Matrix4 TurnAndMove()
{
    // The columns are the x axis (0,1,0), the y axis (-1,0,0), the unchanged z axis, and the
    // translation (1,2,3) in elements 12 to 14.
    const Fixed e[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    return Matrix4(e);
}

TEST(Matrix4Test, ProductAppliesTheRightOperandFirst)
{
    Matrix4 t, s;
    t.CreateTranslation(V(1, 2, 3));
    s.CreateScale(V(2, 3, 4));
    const Matrix4 ts = t * s;
    EXPECT_EQ(ts.GetScalePortion(), V(2, 3, 4));
    EXPECT_EQ(ts.GetTranslationPortion(), V(1, 2, 3));
    // ts applies s first, so (1,1,1) scales to (2,3,4) and then moves to (3,5,7). s*t moves first
    // to (2,3,4) and then scales to (4,9,16).
    EXPECT_EQ(ts.FastTransformPoint(V(1, 1, 1)), V(3, 5, 7)); // scaled, then moved
    EXPECT_EQ((s * t).FastTransformPoint(V(1, 1, 1)), V(4, 9, 16));
    EXPECT_EQ(Identity() * TurnAndMove(), TurnAndMove());
    EXPECT_EQ(TurnAndMove() * Identity(), TurnAndMove());
    // Column-major: the point (1, 0, 0) turns onto +y, then moves.
    EXPECT_EQ(TurnAndMove().FastTransformPoint(V(1, 0, 0)), V(1, 3, 3));
    // Normals ignore the translation.
    EXPECT_EQ(TurnAndMove().FastTransformNormal(V(1, 0, 0)), V(0, 1, 0));
}

TEST(Matrix4Test, OrthogonalInverseUndoesRotationAndTranslation)
{
    Matrix4 inverse;
    TurnAndMove().OrthogonalInverse(inverse);
    // The columns of R dotted with t = (1,2,3) give (2,-1,3), which negated is (-2,1,-3).
    EXPECT_EQ(inverse.GetTranslationPortion(), V(-2, 1, -3)); // -R^T t, not just -t
    EXPECT_EQ(inverse * TurnAndMove(), Identity());
    EXPECT_EQ(TurnAndMove() * inverse, Identity());
    Matrix4 same = TurnAndMove();
    // Passing the matrix itself as the output must give the same result.
    same.OrthogonalInverse(same); // in place
    EXPECT_EQ(same, inverse);

    Matrix4 move;
    move.CreateTranslation(V(4, -5, 6));
    move.OrthogonalInverse(inverse);
    // With no rotation, the inverse translation is just -t.
    EXPECT_EQ(inverse.GetTranslationPortion(), V(-4, 5, -6));
}

TEST(Matrix4Test, RowsColumnsAndPortionsFollowTheLayout)
{
    Matrix4 m;
    // Row 1 is elements 1, 5, 9 and 13, one from each column.
    m.SetRow(1, V(1, 2, 3), Fixed(4));
    EXPECT_EQ(m.e[1], Fixed(1));
    EXPECT_EQ(m.e[5], Fixed(2));
    EXPECT_EQ(m.e[9], Fixed(3));
    EXPECT_EQ(m.e[13], Fixed(4));
    m.SetColumn(2, V(5, 6, 7), Fixed(8));
    EXPECT_EQ(m.GetColumn(2), V(5, 6, 7));
    EXPECT_EQ(m.e[11], Fixed(8));
    // SetColumn(2) overwrote element 9, so row 1's z is now 6.
    EXPECT_EQ(m.GetRow(1), V(1, 2, 6));

    Matrix4 transposed;
    TurnAndMove().Transpose(transposed);
    // Row 3 of the transpose is column 3 of the original, the translation.
    EXPECT_EQ(transposed.GetRow(3), V(1, 2, 3));
    const Matrix4 rotation = TurnAndMove().GetRotation();
    EXPECT_EQ(rotation.GetTranslationPortion(), Vector3());
    EXPECT_EQ(rotation.e[15], ONE);
    // GetRotation keeps the 3 x 3 part, clears the translation and sets e15 to one.
    EXPECT_EQ(rotation.GetColumn(0), V(0, 1, 0));
}

TEST(Matrix4Test, CompressedVerticesAndNormalIndices)
{
    const il::u8 bytes[3] = {255, 0, 0};
    Vector3 out;
    // Each byte is read as a whole number from 0 to 255 before the matrix applies.
    Identity().FastTransformPoint(bytes, out);
    EXPECT_EQ(out, V(255, 0, 0));

    // A raw scale of 1/256 per byte and an offset: bytes (128, 64, 255).
    Matrix4 t, s;
    t.CreateTranslation(V(-1, 2, 0.5));
    s.CreateScale(Raw(256, 512, 65536));
    const il::u8 vertex[3] = {128, 64, 255};
    (t * s).FastTransformPoint(vertex, out);
    // 128 × 1/256 - 1 = -0.5; 64 × 2/256 + 2 = 2.5; 255 × 1 + 0.5 = 255.5.
    EXPECT_EQ(out, V(-0.5, 2.5, 255.5));

    TurnAndMove().FastTransformNormal(il::u8(52), out); // the table's, not turned
    EXPECT_EQ(out, V(1, 0, 0));
    TurnAndMove().FastTransformNormal(il::u8(200), out);
    EXPECT_EQ(out, Vector3());
}

TEST(QuaternionTest, AxisAngleTurnsFromTheSineTable)
{
    const Quaternion q(V(0, 1, 0), Fixed(90));
    // 46341 raw is about 0.7071, the sine and cosine of 45 degrees (half the 90 degree turn),
    // placed in y and w.
    EXPECT_EQ(q, Quaternion(Fixed(), Fixed::FromRaw(46341), Fixed(), Fixed::FromRaw(46341)));
    EXPECT_EQ(q.Transform(V(0, 0, 1)), V(1, 0, 0));
    EXPECT_EQ(q.GetAxis(), Vector3());
    EXPECT_EQ(q.GetAngle(), Fixed());

    // ToMatrix turns the other way (the transposed matrix of Transform).
    Matrix4 m;
    q.ToMatrix(m);
    EXPECT_EQ(m.FastTransformNormal(V(0, 0, 1)), V(-1, 0, 0));
    EXPECT_EQ(m.e[15], ONE);
    EXPECT_EQ(m.GetTranslationPortion(), Vector3());
}

TEST(QuaternionTest, ProductInverseAndNorm)
{
    const Quaternion i(ONE, Fixed(), Fixed(), Fixed()), j(Fixed(), ONE, Fixed(), Fixed());
    // i*j = k but j*i = -k, so the order of the product matters.
    EXPECT_EQ(i * j, Quaternion(Fixed(), Fixed(), ONE, Fixed()));
    EXPECT_EQ(j * i, Quaternion(Fixed(), Fixed(), -ONE, Fixed()));
    EXPECT_EQ(i.Conjugate(), Quaternion(-ONE, Fixed(), Fixed(), Fixed()));
    // Pure clears the w part.
    EXPECT_EQ(Quaternion(ONE, ONE, ONE, ONE).Pure(), Quaternion(ONE, ONE, ONE, Fixed()));

    // The inverse divides by the squared norm: (0, 0, 0, 2) gives (0, 0, 0, 0.5).
    const Quaternion twice(Fixed(), Fixed(), Fixed(), Fixed(2));
    // Norm is the length, 2, while the inverse divides by its square, 4.
    EXPECT_EQ(twice.Norm(), Fixed(2));
    EXPECT_EQ(twice.Inverse(), Quaternion(Fixed(), Fixed(), Fixed(), Fixed(0.5)));
    // The product is (0,0,0,1), which shows that Quaternion() is the identity.
    EXPECT_EQ(twice * twice.Inverse(), Quaternion());
    const Quaternion doubled(Fixed(), Fixed(2), Fixed(), Fixed());
    // The conjugate negates y, giving -2 / 4 = -0.5.
    EXPECT_EQ(doubled.Inverse(), Quaternion(Fixed(), Fixed(-0.5), Fixed(), Fixed()));
    const Quaternion zero{Fixed(), Fixed(), Fixed(), Fixed()};
    // A zero quaternion has no inverse, so the identity comes back.
    EXPECT_EQ(zero.Inverse(), Quaternion());
}

TEST(QuaternionTest, ShortestTurnBetweenVectors)
{
    EXPECT_EQ(Quaternion(V(0, 0, 1), V(0, 0, 1)), Quaternion());  // (0, 0, 0, 2) over 2
    EXPECT_EQ(Quaternion(V(0, 0, 1), V(0, 0, -1)), Quaternion()); // no defined axis
    // A quarter turn taking +z onto +x, compared within 0.001 rather than exactly.
    const Quaternion q(V(0, 0, 1), V(1, 0, 0));
    const Vector3 turned = q.Transform(V(0, 0, 1));
    EXPECT_NEAR(turned.x.ToFloat(), 1.0, 0.001);
    EXPECT_NEAR(turned.z.ToFloat(), 0.0, 0.001);
}

TEST(FrustumTest, PlanesFromAClipMatrixAndTheirContainmentRules)
{
    il::Frustum frustum;
    frustum.Set(Identity()); // the cube -1..1 on every axis
    const Vector3 top = frustum.planes[il::Frustum::eTop].normal;
    // Plane normals point inward: the top plane at y = 1 faces -y.
    EXPECT_EQ(top, V(0, -1, 0));
    EXPECT_EQ(frustum.planes[il::Frustum::eTop].point, V(0, 1, 0));
    EXPECT_TRUE(frustum.ContainsPoint(V(0.5, -0.5, 0.9)));
    EXPECT_FALSE(frustum.ContainsPoint(V(0, 2, 0)));
    EXPECT_TRUE(frustum.ContainsPoint(V(1, 0, 0))); // on a plane: inside

    il::Box touching;
    touching.Set(V(1, -0.5, -0.5), V(2, 0.5, 0.5));
    EXPECT_FALSE(frustum.ContainsAxisAlignedBox(touching)); // corners on a plane: outside
    // As a single point, that same corner on the x = 1 plane counts as inside; points and boxes
    // treat the boundary differently.
    EXPECT_TRUE(frustum.ContainsPoint(touching.corners[0]));
    il::Box overlapping;
    overlapping.Set(V(0.5, -3, -3), V(3, 3, 3));
    EXPECT_TRUE(frustum.ContainsAxisAlignedBox(overlapping));
    // Corner 5 is (max x, min y, max z), which fixes the corner order that Set uses.
    EXPECT_EQ(overlapping.corners[5], V(3, -3, 3));

    // The centre lies 0.5 past x = 1: a radius of 0.5 just reaches the plane and counts as inside,
    // while 0.25 does not reach it.
    EXPECT_TRUE(frustum.ContainsSphere(V(1.5, 0, 0), Fixed(0.5)));
    EXPECT_FALSE(frustum.ContainsSphere(V(1.5, 0, 0), Fixed(0.25)));

    // A matrix that gives a plane no direction leaves that plane as it was.
    const il::Plane before = frustum.planes[0];
    // The zero matrix gives each plane a zero normal.
    frustum.Set(Matrix4());
    EXPECT_EQ(frustum.planes[0].normal, before.normal);
    EXPECT_EQ(frustum.planes[0].point, before.point);
}

struct HeadingCase
{
    Vector3 direction;
    // Degrees times 65536.
    il::s32 yaw; // raw degrees
};

TEST(ViewMathTest, YawAndPitchOfDirections)
{
    // +x gives 5898203 raw, a little under 90 × 65536. -z and -x give about 180 and 270, and a
    // zero vector gives 0.
    const HeadingCase cases[] = {
        {V(0, 0, 1), 0}, {V(1, 0, 0), 5898203}, {V(0, 0, -1), 11796464}, {V(-1, 0, 0), 17694756}, {V(0, 0, 0), 0},
    };
    for (const HeadingCase& c : cases)
        EXPECT_EQ(il::GetVectorYaw(c.direction).GetRaw(), c.yaw) << c.direction.x.ToFloat() << c.direction.z.ToFloat();

    EXPECT_NEAR(il::GetVectorPitch(V(1, 1, 1)).ToFloat(), 45.0, 0.01);
    EXPECT_NEAR(il::GetVectorPitch(V(3, -3, 1)).ToFloat(), -45.0, 0.01); // the x branch
    EXPECT_EQ(il::GetVectorPitch(V(0, 0, 0)), Fixed());
}

// Normalising rounds a unit vector to 65535 raw, so views are compared within a few
// raw units.
const int VIEW_TOLERANCE = 8;

TEST(ViewMathTest, LookAtMovesTheEyeToTheOrigin)
{
    Fixed out[16];
    // Eye at (0,0,5) looking at the origin with y up, so the rows are the camera's axes and the
    // translation brings the eye to the origin.
    il::CreateLookAtMatrix(out, V(0, 0, 5), V(0, 0, 0), V(0, 1, 0));
    Matrix4 view(out);
    ExpectNear(view.GetRow(0), V(1, 0, 0), VIEW_TOLERANCE);
    ExpectNear(view.GetRow(1), V(0, 1, 0), VIEW_TOLERANCE);
    ExpectNear(view.GetRow(2), V(0, 0, 1), VIEW_TOLERANCE);
    ExpectNear(view.GetTranslationPortion(), V(0, 0, -5), VIEW_TOLERANCE); // not in the fourth row
    // Elements 3, 7 and 11 stay 0 and e15 is 1, so the matrix is affine.
    EXPECT_EQ(view.e[3], Fixed());
    EXPECT_EQ(view.e[7], Fixed());
    EXPECT_EQ(view.e[11], Fixed());
    EXPECT_EQ(view.e[15], ONE);

    il::CreateLookAtMatrix(out, V(2, 0, 0), V(0, 0, 0), V(0, 1, 0)); // looking along -x
    view = Matrix4(out);
    ExpectNear(view.FastTransformPoint(V(0, 0, 0)), V(0, 0, -2), VIEW_TOLERANCE);
    ExpectNear(view.FastTransformPoint(V(2, 1, 0)), V(0, 1, 0), VIEW_TOLERANCE);
    ExpectNear(view.FastTransformPoint(V(2, 0, -1)), V(1, 0, 0), VIEW_TOLERANCE); // right is -z

    // Eye on the target, or up along the view: the identity.
    il::CreateLookAtMatrix(out, V(1, 1, 1), V(1, 1, 1), V(0, 1, 0));
    EXPECT_EQ(Matrix4(out), Identity());
    il::CreateLookAtMatrix(out, V(0, 0, 0), V(0, 3, 0), V(0, 1, 0));
    EXPECT_EQ(Matrix4(out), Identity());
}

TEST(NormalTableTest, EntriesAndNearestIndex)
{
    const struct
    {
        il::u32 index;
        Vector3 normal;
    } entries[] = {
        {0, Raw(-34454, 0, 55748)}, {5, V(0, 0, 1)},    {32, V(0, 1, 0)},   {52, V(1, 0, 0)},
        {84, V(0, 0, -1)},          {104, V(0, -1, 0)}, {143, V(-1, 0, 0)}, {161, Raw(-45101, -38521, -27874)}};
    for (const auto& e : entries)
        EXPECT_EQ(il::g_NormalTable[e.index], e.normal) << e.index;

    // VectorToIndex returns the index of the nearest table entry.
    EXPECT_EQ(il::VectorToIndex(V(0, 0, 1)), 5);
    EXPECT_EQ(il::VectorToIndex(V(1, 0, 0)), 52);
    // The zero vector gives index 0.
    EXPECT_EQ(il::VectorToIndex(V(0, 0, 0)), 0);
    EXPECT_EQ(il::VectorToIndex(V(0, -1, 0)), 104);
    for (il::u32 i = 0; i < il::NORMAL_COUNT; ++i) // every entry is its own nearest
        EXPECT_EQ(il::VectorToIndex(il::g_NormalTable[i]), i);
}
} // namespace
