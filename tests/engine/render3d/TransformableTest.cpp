/*
 * Checks that a Transformable keeps its position, axes and matrices in step while it is placed,
 * moved and turned. Each test changes a node and then calls ExpectConsistent on it. Tolerances are
 * given in raw fixed-point units.
 */
#include "engine/render3d/Transformable.h"

#include "tests/engine/render3d/Render3dTestSupport.h"

#include <gtest/gtest.h>

using il::Fixed;
using il::Quaternion;
using il::Transformable;
using il::Vector3;

namespace
{
using rendertest::ExpectNear;
using rendertest::V;

// Sine-table turns are a few raw units off exact.
const int TURN_TOLERANCE = 16;

// The invariant every operation keeps: the matrices agree with position and axes.
void ExpectConsistent(const Transformable& node)
{
    // The copy is rebuilt from its matrices by UpdateAttributes, so the node under test stays
    // untouched; any difference in position or z axis means the stored values had drifted from the
    // matrices.
    Transformable rebuilt(node);
    rebuilt.UpdateAttributes();
    ExpectNear(rebuilt.GetPosition(), node.GetPosition(), 0);
    ExpectNear(rebuilt.GetZAxis(), node.GetZAxis(), 0);
    // Transformation times inverse must come out as identity within 64 raw units per element,
    // which leaves room for rounding in both matrices.
    il::Matrix4 product = node.GetTransformationMatrix() * node.GetInverseMatrix();
    il::Matrix4 identity;
    identity.SetIdentity();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product.e[i].GetRaw(), identity.e[i].GetRaw(), 64) << i;
}

// This quarter turn about world y is shared by the turning tests; as the check below shows, it
// leaves the node's z axis along world +x.
const Quaternion QUARTER_ABOUT_Y(V(0, 1, 0), Fixed(90));

TEST(TransformableTest, PositionGoesIntoBothMatrices)
{
    Transformable node;
    node.SetPosition(V(1, 2, 3));
    EXPECT_EQ(node.GetTransformationMatrix().GetTranslationPortion(), V(1, 2, 3));
    // The inverse undoes the translation, so its translation portion is the negation: (1, 2, 3)
    // becomes (-1, -2, -3). Setting a position alone leaves the axes on the world axes.
    EXPECT_EQ(node.GetInverseMatrix().GetTranslationPortion(), V(-1, -2, -3));
    EXPECT_EQ(node.GetXAxis(), V(1, 0, 0));
    ExpectConsistent(node);
}

TEST(TransformableTest, MovesAlongOwnOrWorldAxes)
{
    Transformable node;
    node.SetRotation(QUARTER_ABOUT_Y);
    ExpectNear(node.GetZAxis(), V(1, 0, 0), TURN_TOLERANCE); // the node's z axis points along world +x
    // MoveLocal goes along the node's own axes: local +z is world +x after the turn, so the node
    // ends at (1, 0, 0). MoveWorld then adds world +z to reach (1, 0, 1).
    node.MoveLocal(V(0, 0, 1));
    ExpectNear(node.GetPosition(), V(1, 0, 0), TURN_TOLERANCE);
    node.MoveWorld(V(0, 0, 1));
    ExpectNear(node.GetPosition(), V(1, 0, 1), TURN_TOLERANCE);
    ExpectConsistent(node);

    // ClearRotation brings the axes back exactly but keeps the position, so both checks use zero
    // tolerance.
    node.ClearRotation();
    ExpectNear(node.GetPosition(), V(1, 0, 1), 0);
    EXPECT_EQ(node.GetZAxis(), V(0, 0, 1));
    ExpectConsistent(node);
}

TEST(TransformableTest, TurnsUndoSetRotationAndTurnThePositionAboutTheWorldOrigin)
{
    Transformable node;
    node.SetRotation(QUARTER_ABOUT_Y);
    // Feeding the same quaternion to RotateLocal cancels SetRotation, which returns the axes to
    // world x and z within the turn tolerance.
    node.RotateLocal(QUARTER_ABOUT_Y); // the opposite sense of SetRotation
    ExpectNear(node.GetXAxis(), V(1, 0, 0), TURN_TOLERANCE);
    ExpectNear(node.GetZAxis(), V(0, 0, 1), TURN_TOLERANCE);
    ExpectConsistent(node);

    Transformable placed;
    placed.SetPosition(V(0, 0, 2));
    // RotateWorld also turns the position about the world origin, so (0, 0, 2) goes to (-2, 0, 0).
    // The tolerance is twice the turn tolerance because the point lies two units out.
    placed.RotateWorld(QUARTER_ABOUT_Y);
    ExpectNear(placed.GetPosition(), V(-2, 0, 0), 32);
    ExpectNear(placed.GetZAxis(), V(-1, 0, 0), TURN_TOLERANCE);
    ExpectConsistent(placed);
}
} // namespace
