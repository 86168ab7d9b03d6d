#include "engine/render3d/Transformable.h"

#include <gtest/gtest.h>

using il::Fixed;
using il::Quaternion;
using il::Transformable;
using il::Vector3;

namespace
{
Vector3 V(double x, double y, double z) { return Vector3(Fixed(x), Fixed(y), Fixed(z)); }

// Sine-table turns are a few raw units off exact.
void ExpectNear(const Vector3& actual, const Vector3& expected, int tolerance = 16)
{
    EXPECT_NEAR(actual.x.GetRaw(), expected.x.GetRaw(), tolerance);
    EXPECT_NEAR(actual.y.GetRaw(), expected.y.GetRaw(), tolerance);
    EXPECT_NEAR(actual.z.GetRaw(), expected.z.GetRaw(), tolerance);
}

// The invariant every operation keeps: the matrices agree with position and axes.
void ExpectConsistent(const Transformable& node)
{
    Transformable rebuilt(node);
    rebuilt.UpdateAttributes();
    ExpectNear(rebuilt.GetPosition(), node.GetPosition(), 0);
    ExpectNear(rebuilt.GetZAxis(), node.GetZAxis(), 0);
    il::Matrix4 product = node.GetTransformationMatrix() * node.GetInverseMatrix();
    il::Matrix4 identity;
    identity.SetIdentity();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product.e[i].GetRaw(), identity.e[i].GetRaw(), 64) << i;
}

const Quaternion QUARTER_ABOUT_Y(V(0, 1, 0), Fixed(90));

TEST(TransformableTest, PositionGoesIntoBothMatrices)
{
    Transformable node;
    node.SetPosition(V(1, 2, 3));
    EXPECT_EQ(node.GetTransformationMatrix().GetTranslationPortion(), V(1, 2, 3));
    EXPECT_EQ(node.GetInverseMatrix().GetTranslationPortion(), V(-1, -2, -3));
    EXPECT_EQ(node.GetXAxis(), V(1, 0, 0));
    ExpectConsistent(node);
}

TEST(TransformableTest, MovesAlongOwnOrWorldAxes)
{
    Transformable node;
    node.SetRotation(QUARTER_ABOUT_Y);
    ExpectNear(node.GetZAxis(), V(1, 0, 0)); // the node's z axis points along world +x
    node.MoveLocal(V(0, 0, 1));
    ExpectNear(node.GetPosition(), V(1, 0, 0));
    node.MoveWorld(V(0, 0, 1));
    ExpectNear(node.GetPosition(), V(1, 0, 1));
    ExpectConsistent(node);

    node.ClearRotation();
    ExpectNear(node.GetPosition(), V(1, 0, 1), 0);
    EXPECT_EQ(node.GetZAxis(), V(0, 0, 1));
    ExpectConsistent(node);
}

TEST(TransformableTest, TurnsUndoSetRotationAndTurnThePositionAboutTheWorldOrigin)
{
    Transformable node;
    node.SetRotation(QUARTER_ABOUT_Y);
    node.RotateLocal(QUARTER_ABOUT_Y); // the opposite sense of SetRotation
    ExpectNear(node.GetXAxis(), V(1, 0, 0));
    ExpectNear(node.GetZAxis(), V(0, 0, 1));
    ExpectConsistent(node);

    Transformable placed;
    placed.SetPosition(V(0, 0, 2));
    placed.RotateWorld(QUARTER_ABOUT_Y);
    ExpectNear(placed.GetPosition(), V(-2, 0, 0), 32);
    ExpectNear(placed.GetZAxis(), V(-1, 0, 0));
    ExpectConsistent(placed);
}
} // namespace
