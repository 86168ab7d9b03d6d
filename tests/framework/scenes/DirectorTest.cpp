#include "framework/scenes/FlyThroughDirector.h"
#include "framework/scenes/TargetDirector.h"

#include "engine/graphics/Controller.h"
#include "engine/graphics/Screen.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/Transformable.h"
#include "engine/render3d/ViewMath.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/InputScript.h"

#include <GLES/gl.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using il::Fixed;
using il::Vector3;
using namespace il::EngineButton;

Vector3 V3(double x, double y, double z) { return Vector3(Fixed(x), Fixed(y), Fixed(z)); }

// Within a few raw units per component: the camera's turns round each product.
void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x.ToFloat(), expected.x.ToFloat(), tolerance) << what;
    EXPECT_NEAR(actual.y.ToFloat(), expected.y.ToFloat(), tolerance) << what;
    EXPECT_NEAR(actual.z.ToFloat(), expected.z.ToFloat(), tolerance) << what;
}

// The controller's held word as two frames with the same buttons leave it.
void Hold(il::Controller& controller, il::u32 buttons)
{
    controller.SetButtonState((static_cast<il::u64>(buttons) << 48) | (static_cast<il::u64>(buttons) << 32));
}

TEST(FlyThroughDirectorTest, HeldButtonsMoveTheCameraOneStepEach)
{
    const struct
    {
        il::u32 held;
        Vector3 moved;
    } cases[] = {
        {eUp | eRight, V3(2, 0, -2)}, // forward and right in the same frame
        {eDown, V3(0, 0, 2)},         {eLeft, V3(-2, 0, 0)}, {eA, V3(0, 2, 0)},
        {eA | eB, V3(0, 0, 0)},       {eMenu, V3(0, 0, 0)},
    };
    for (const auto& c : cases)
    {
        il::Camera3D camera;
        il::Controller controller;
        ilfw::FlyThroughDirector director;
        director.SetCamera(&camera);
        director.SetController(&controller);
        director.SetMoveStep(Fixed(2));
        Hold(controller, c.held);
        director.HandleInput();
        EXPECT_EQ(camera.GetPosition(), c.moved) << c.held;
    }
}

// A camera turned a quarter about y: its own forward is the world's -x (or +x), so
// up moves it sideways in the world, unless the left shoulder asks for world axes.
TEST(FlyThroughDirectorTest, LeftShoulderSwitchesToWorldAxes)
{
    for (bool shoulder : {false, true})
    {
        il::Camera3D camera;
        camera.SetRotation(il::Quaternion(V3(0, 1, 0), Fixed(90)));
        il::Controller controller;
        ilfw::FlyThroughDirector director;
        director.SetCamera(&camera);
        director.SetController(&controller);
        Hold(controller, eUp | (shoulder ? eLeftShoulder : 0u));
        director.HandleInput();
        if (shoulder)
        {
            EXPECT_EQ(camera.GetPosition(), V3(0, 0, -1));
        }
        else
        {
            ExpectNear(camera.GetPosition(), -camera.GetNode().GetZAxis(), 0.001, "along its own forward");
        }
        EXPECT_NEAR(std::fabs(camera.GetPosition().x.ToFloat()), shoulder ? 0.0 : 1.0, 0.001);
    }
}

// Drags on a 320x240 screen. Without free rotation the pitch stops at +90 and the yaw
// is unbounded; a press alone or a touch that does not move turns nothing.
TEST(FlyThroughDirectorTest, DragsTurnByPitchAndYaw)
{
    il::Camera3D camera;
    il::Screen screen(0, 320, 240, 320, 240);
    ilfw::FlyThroughDirector director;
    director.SetCamera(&camera);
    director.SetTouchScreen(&screen);
    director.HandleInput(); // no touch record: nothing

    const struct
    {
        int x, y;
        bool pressed;
        float pitch, yaw;
    } frames[] = {
        {100, 20, true, 0, 0},     // just pressed: only remembered
        {100, 20, true, 0, 0},     // held still
        {100, 220, true, 90, 0},   // 200 down: clamped
        {300, 220, true, 90, 200}, // 200 right
        {20, 220, true, 90, -80},  // 280 left
        {20, 220, false, 90, -80}, // released
        {300, 20, true, 90, -80},  // a new press elsewhere does not jump
        {20, 40, true, 90, -360},  // 280 left, 20 down: still clamped
        {20, 0, true, 50, -360},   // 40 up
    };
    for (const auto& f : frames)
    {
        screen.UpdateTouchState(testsupport::TouchAt(f.x, f.y, f.pressed));
        director.HandleInput();
        EXPECT_NEAR(director.GetPitch().ToFloat(), f.pitch, 0.01) << f.x << "," << f.y;
        EXPECT_NEAR(director.GetYaw().ToFloat(), f.yaw, 0.01) << f.x << "," << f.y;
        if (f.pitch == 90 && f.yaw == 0)
        {
            EXPECT_NEAR(std::fabs(camera.GetNode().GetZAxis().y.ToFloat()), 1.0, 0.001) << "straight up or down";
        }
    }
    // The camera was rebuilt from pitch 50 and yaw -360 (a whole turn): it looks as
    // with pitch 50 alone.
    EXPECT_NEAR(std::fabs(il::GetVectorPitch(camera.GetNode().GetZAxis()).ToFloat()), 50, 0.05);
}

TEST(FlyThroughDirectorTest, FreeRotationTurnsTheCameraAboutItsOwnAxes)
{
    il::Camera3D camera;
    il::Screen screen(0, 320, 240, 320, 240);
    ilfw::FlyThroughDirector director;
    director.SetCamera(&camera);
    director.SetTouchScreen(&screen);
    director.SetFreeRotation(true);
    screen.UpdateTouchState(testsupport::TouchAt(100, 100, true));
    director.HandleInput();
    screen.UpdateTouchState(testsupport::TouchAt(190, 100, true));
    director.HandleInput();
    EXPECT_EQ(director.GetYaw(), Fixed()) << "free turns leave pitch and yaw alone";
    const float yaw = il::GetVectorYaw(camera.GetNode().GetZAxis()).ToFloat();
    EXPECT_NEAR(std::fabs(yaw - 180), 90, 0.05) << "a quarter turn about y: " << yaw;
    EXPECT_NEAR(camera.GetNode().GetZAxis().y.ToFloat(), 0, 0.001);
}
class TargetDirectorDrawTest : public graphicstest::GraphicsTest
{
};

// A target heading the given yaw (SetRotation about y turns the node's forward axis,
// its z, to that yaw).
void Head(il::Transformable& target, double yaw) { target.SetRotation(il::Quaternion(V3(0, 1, 0), Fixed(yaw))); }

TEST(TargetDirectorTest, TurnsTheShortWayWithoutOvershooting)
{
    const struct
    {
        double target, current;
        il::u32 ms;
        double expected;
    } cases[] = {
        {350, 10, 100, 2},    // -20: 4.0 x -20 x 0.1 s = -8, through 0 to 2
        {10, 350, 100, 358},  // +20 the other way round
        {350, 10, 1000, 350}, // a step of -80 would pass it: lands on the target
        {100, 90, 1000, 100}, // 40 > 10: lands exactly
        {100, 90, 0, 90},     // no time, no turn
        {200, 10, 100, 302},  // +190 is -170: past 0 and back into 0..360
    };
    for (const auto& c : cases)
    {
        il::Camera3D camera;
        il::Transformable target;
        Head(target, c.target);
        ilfw::TargetDirector director;
        director.SetCamera(&camera);
        director.SetTarget(&target);
        director.SetYaw(Fixed(c.current));
        director.Update(c.ms);
        const double targetYaw = il::GetVectorYaw(target.GetZAxis()).ToFloat();
        // Landing cases meet the target's own yaw exactly, rounding included.
        const double expected = c.expected == c.target ? targetYaw : c.expected;
        EXPECT_NEAR(director.GetYaw().ToFloat(), expected, 0.01) << c.target << " from " << c.current;
    }
}

// With the offset (0, 0, d) the camera sits d behind the target along its own heading,
// raised by the 13-degree tilt, looking back at the target's heading.
TEST(TargetDirectorTest, PlacesTheCameraBehindTheTarget)
{
    il::Camera3D camera;
    il::Transformable target;
    target.SetPosition(V3(10, 0, 0));
    Head(target, 30);
    ilfw::TargetDirector director;
    director.SetCamera(&camera);
    director.SetCameraOffset(V3(0, 0, 10));
    director.Update(16); // nothing without a target
    EXPECT_EQ(camera.GetPosition(), Vector3());

    director.SetTarget(&target);
    director.SetYaw(Fixed(30));
    director.Update(16);
    const double rise = 10 * std::sin(13 * M_PI / 180), back = 10 * std::cos(13 * M_PI / 180);
    ExpectNear(camera.GetPosition(), V3(10 + back * 0.5, rise, back * std::sqrt(3.0) / 2), 0.01, "behind and up");
    EXPECT_NEAR(il::GetVectorYaw(camera.GetNode().GetZAxis()).ToFloat(), 30, 0.01);

    ilfw::TargetDirector noCamera;
    noCamera.SetTarget(&target);
    noCamera.Update(16);
    noCamera.HandleInput();
}

TEST(TargetDirectorTest, CameraDirectionIsAHorizontalUnitVector)
{
    const struct
    {
        const char* name;
        bool withTarget;
        Vector3 targetPosition, offset, cameraPosition;
        Vector3 direction;
    } cases[] = {
        {"target straight above", true, V3(0, 5, 0), V3(0, 0, 0), V3(0, 0, 0), V3(0, 0, -1)},
        {"target ahead and above", true, V3(3, 9, 4), V3(0, 0, 0), V3(0, 0, 0), V3(0.6, 0, 0.8)},
        {"offset counts", true, V3(0, 0, 0), V3(0, 0, 2), V3(0, 0, 4), V3(0, 0, -1)},
        {"no target: the offset from the camera", false, V3(0, 0, 0), V3(4, 1, 0), V3(0, 7, 3), V3(0.8, 0, -0.6)},
    };
    for (const auto& c : cases)
    {
        il::Camera3D camera;
        camera.SetPosition(c.cameraPosition);
        il::Transformable target;
        target.SetPosition(c.targetPosition);
        ilfw::TargetDirector director;
        director.SetCamera(&camera);
        director.SetCameraOffset(c.offset);
        if (c.withTarget)
            director.SetTarget(&target);
        Vector3 direction, offset;
        director.GetCameraDir(direction, offset);
        ExpectNear(direction, c.direction, 0.001, c.name);
        ExpectNear(offset, c.offset, 0.001, c.name);
    }
}
// The debug lines from the target at the origin, under identity matrices (the screen
// spans -1 to 1): red along the direction (the offset's, normalised) to the right
// edge, then green over its first half to the offset.
TEST_F(TargetDirectorDrawTest, DrawsTheDirectionAndOffsetLines)
{
    il::Camera3D camera;
    il::Transformable target;
    ilfw::TargetDirector director;
    director.SetCamera(&camera);
    director.SetTarget(&target);
    director.SetCameraOffset(V3(0.5, 0, 0));
    glViewport(0, 0, 320, 240);
    glClearColorx(0, 0, 0, 0x10000);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    director.Draw();
    const std::vector<uint32_t> screen = standin::ReadScreen();
    const auto pixel = [&screen](int x, int y) { return screen[static_cast<size_t>(y) * 320 + x]; };
    // The line may fall on the row above or below the centre.
    const auto onRow = [&pixel](int x, uint32_t colour)
    { return pixel(x, 119) == colour || pixel(x, 120) == colour || pixel(x, 121) == colour; };
    EXPECT_TRUE(onRow(290, 0xFF0000FF)) << "red beyond the offset";
    EXPECT_TRUE(onRow(200, 0x00FF00FF)) << "green to the offset";
    EXPECT_EQ(pixel(160, 60), 0x000000FFu);
}
} // namespace
