#include "engine/render3d/TileAnimation3D.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/render3d/Camera3D.h"

#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using il::Fixed;
using il::Vector3;

namespace
{
const il::AngleTableEntry YAWS[] = {{Fixed(0.7), Fixed(45)}, {Fixed(-2), Fixed(90)}};
const il::AngleTableEntry PITCHES[] = {{Fixed(), Fixed()}, {Fixed(), Fixed(30)}, {Fixed(), Fixed(-30)}};

// The point 10 units from the camera at the origin, turned `yaw` degrees to the left of
// -z (toward -x) and `pitch` degrees below the camera's level.
Vector3 Seen(double yaw, double pitch)
{
    const double y = yaw * M_PI / 180, p = pitch * M_PI / 180;
    return Vector3(Fixed(-10 * std::sin(y) * std::cos(p)), Fixed(-10 * std::sin(p)),
                   Fixed(-10 * std::cos(y) * std::cos(p)));
}

// A walking animation with a 3-frame sequence for every suffix the tables give (each
// with its "Origin" point), a
// camera at the origin looking along -z, and the 3D animation facing the camera's way.
class TileAnimation3DTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<formats::AnimSequence> sequences;
        for (const char* suffix : {"0x0", "45x0", "_45x0", "90x0", "_90x0", "45x30", "45x_30"})
        {
            sequences.push_back(testsupport::TileSequence(il::HashString(std::string("Walk") + suffix), 3));
            sequences.back().points = {{il::HashLiteral("Origin"), std::vector<formats::AnimPoint>(3, {8, 16})}};
        }
        m_data.reset(
            new il::TileAnimData(m_folder.Save("Walk", testsupport::TileResource(sequences)).c_str(), false, false));
        m_animation.reset(new il::TileAnimation(m_data.get()));
        m_3d.Initialize(m_animation.get());
        m_3d.m_pCamera = &m_camera;
        m_3d.m_pYawTable = YAWS;
        m_3d.m_uYawCount = 2;
        m_3d.m_pPitchTable = PITCHES;
        m_3d.m_uPitchCount = 3;
    }

    testsupport::AnimFolder m_folder;
    std::unique_ptr<il::TileAnimData> m_data;
    std::unique_ptr<il::TileAnimation> m_animation;
    il::Camera3D m_camera;
    il::TileAnimation3D m_3d;
};

TEST_F(TileAnimation3DTest, InitializeAnchorsAndFlipsTheAnimation)
{
    EXPECT_EQ(m_animation->GetAnchorHash(), il::HashLiteral("Origin"));
    EXPECT_TRUE(m_animation->IsAnchorEnabled());
    EXPECT_TRUE(m_animation->GetVFlip());
    EXPECT_EQ(m_3d.GetBoundingVolume().minX, Fixed(9999));
    EXPECT_EQ(m_3d.GetBoundingVolume().maxZ, Fixed(-9999));
}

// The view angles snap to the tables and name the sequence played.
TEST_F(TileAnimation3DTest, ViewAnglesChooseTheSequence)
{
    struct Case
    {
        const char* name;
        Vector3 position;
        const char* sequence;
    };
    const Case cases[] = {
        {"straight ahead", Seen(0, 0), "Walk45x0"},
        {"30 degrees to the left", Seen(30, 0), "Walk45x0"},
        {"30 degrees to the right", Seen(-30, 0), "Walk_45x0"},
        {"60 degrees to the left", Seen(60, 0), "Walk90x0"},
        {"60 degrees to the right", Seen(-60, 0), "Walk_90x0"},
        {"16.5 degrees below: 30 is nearer", Seen(0, 16.5), "Walk45x30"},
        {"15.5 degrees below: a tie, the first row wins", Seen(0, 15.5), "Walk45x0"},
        {"20 degrees above", Seen(0, -20), "Walk45x_30"},
        {"at the camera: looking along +z", Vector3(), "Walk90x0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_3d.SetPosition(c.position);
        m_3d.SetSequence("Walk");
        EXPECT_EQ(m_3d.GetSequenceHash(), il::HashString(c.sequence));
        EXPECT_EQ(m_animation->GetLastSequenceHash(), il::HashString(c.sequence));
    }
    EXPECT_EQ(m_3d.GetTransformable().GetPosition(), Vector3()); // the node never moved
}

TEST_F(TileAnimation3DTest, WithoutTablesOrCameraTheSuffixIsZero)
{
    m_3d.SetPosition(Seen(60, 20));
    m_3d.m_pYawTable = il::SimpleAngleTableEntry;
    m_3d.m_uYawCount = 1;
    m_3d.m_uPitchCount = 0;
    m_3d.SetSequence("Walk");
    EXPECT_EQ(m_3d.GetSequenceHash(), il::HashLiteral("Walk0x0"));

    // Without a camera the angles stay where they were and the animation is not turned.
    m_3d.m_pYawTable = YAWS;
    m_3d.m_pCamera = nullptr;
    m_animation->SetYRotation(Fixed(7));
    EXPECT_FALSE(m_3d.CalculateYawAndPitch());
    m_3d.SetSequence("Walk");
    EXPECT_EQ(m_3d.GetSequenceHash(), il::HashLiteral("Walk0x0"));
    EXPECT_EQ(m_animation->GetYRotation(), Fixed(7));
}

// Update switches sequence only when a snapped angle changes, keeping the frame.
TEST_F(TileAnimation3DTest, UpdateSwitchesSequenceOnAChangeOfViewKeepingTheFrame)
{
    m_3d.SetPosition(Seen(0, 0));
    m_3d.SetSequence("Walk");
    m_3d.Update(100); // one frame at 12 a second
    ASSERT_EQ(m_animation->GetCurrentFrame(), 1u);
    m_3d.SetPosition(Seen(10, 0)); // still within the first row
    EXPECT_FALSE(m_3d.CalculateYawAndPitch());
    m_3d.SetPosition(Seen(-30, 0));
    m_3d.Update(0);
    EXPECT_EQ(m_animation->GetLastSequenceHash(), il::HashLiteral("Walk_45x0"));
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u);
    EXPECT_FALSE(m_3d.CalculateYawAndPitch());
    m_3d.Play();
    EXPECT_EQ(m_animation->GetCurrentFrame(), 0u);
}

// The animation turns toward the camera: about y alone when told so.
TEST_F(TileAnimation3DTest, TurnsTheAnimationTowardTheCamera)
{
    m_3d.SetPosition(Seen(0, 20));
    m_animation->SetZRotation(Fixed(5));
    m_3d.CalculateYawAndPitch();
    EXPECT_NEAR(m_animation->GetXRotation().ToFloat(), -20, 0.1);
    EXPECT_EQ(m_animation->GetZRotation(), Fixed(5));
    m_3d.m_bYawOnly = 1;
    m_3d.CalculateYawAndPitch();
    EXPECT_EQ(m_animation->GetXRotation(), Fixed());
    EXPECT_EQ(m_animation->GetZRotation(), Fixed());
}

TEST_F(TileAnimation3DTest, SetTransformableCopiesTheNodeAndItsFacing)
{
    il::Transformable turned;
    turned.SetPosition(Vector3(Fixed(1), Fixed(2), Fixed(3)));
    turned.SetRotation(il::Quaternion(Vector3(Fixed(), Fixed(1), Fixed()), Fixed(90)));
    m_3d.SetTransformable(&turned);
    EXPECT_EQ(m_3d.GetTransformable().GetTransformationMatrix().GetRaw()[12], Fixed(1).GetRaw());
    EXPECT_EQ(m_3d.GetTransformable().GetZAxis(), turned.GetZAxis());
    EXPECT_EQ(m_3d.GetTransformable().GetInverseMatrix().GetRaw()[0], turned.GetInverseMatrix().GetRaw()[0]);
}

TEST(DetermineSequenceAngleTest, FirstRowReachedAndTheSideOfTheCrossProduct)
{
    const Vector3 ahead(Fixed(), Fixed(), Fixed(-1));
    EXPECT_EQ(il::DetermineSequenceAngle(ahead, ahead, 1, YAWS, 2), 45);
    EXPECT_EQ(il::DetermineSequenceAngle(-ahead, ahead, 1, YAWS, 2), 90);
    EXPECT_EQ(il::DetermineSequenceAngle(-ahead, ahead, 1, YAWS, 0), 0);
    const Vector3 right = il::NormalizeProject(Vector3(Fixed(1), Fixed(5), Fixed(-1)), 1);
    EXPECT_EQ(il::DetermineSequenceAngle(right, ahead, 1, YAWS, 2), -45);
    EXPECT_EQ(il::DetermineSequenceAngle(right, ahead, -1, YAWS, 2), 45); // no side without an index
    EXPECT_EQ(il::NormalizeProject(Vector3(Fixed(), Fixed(3), Fixed()), 1), Vector3());
    EXPECT_NEAR(right.x.ToFloat(), 0.7071, 1e-3);
    EXPECT_EQ(right.y, Fixed());
}
} // namespace
