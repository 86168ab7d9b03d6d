/*
 * Checks the screen manager, one screen and the touch and accelerometer paths that feed it, on the
 * display that the graphics fixture brings up. Each mapping test sets an orientation on the shared
 * screen first, because every conversion from device or normalised coordinates reads it. Touch
 * samples enter through UpdateTouchState and are read back from GetTouchStates, with the fixture's
 * NextFrame moving time on between them. Orientation changes reach the screen either directly
 * through OnEventOccurred or through the accelerometer's listener list once auto orientation is
 * on. Input::Create must come before s_pInput is used, and Input::Destroy closes each test that
 * makes it.
 */
#include "engine/graphics/Screen.h"
#include "engine/graphics/Accelerometer.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/OpenGLWrapper.h"
#include "engine/graphics/ScreenManager.h"

#include "GraphicsFixture.h"
#include "StandInInput.h"

#include <EGL/egl.h>
#include <GLES/gl.h>

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Px;
using il::Fixed;
using il::Vector2;

// The typedef names the suite ScreenTest while TEST_F still runs the GraphicsTest fixture's set-up
// and tear-down.
typedef GraphicsTest ScreenTest;

// Builds one touch sample with a tap count of 1 and the pressed flag as 1 or 0; the double-tap
// case raises m_uTapCount itself afterwards.
il::TouchStateData Sample(Fixed x, Fixed y, bool pressed)
{
    il::TouchStateData sample;
    sample.m_x = x;
    sample.m_y = y;
    sample.m_bPressed = pressed ? 1 : 0;
    sample.m_uTapCount = 1;
    return sample;
}

TEST_F(ScreenTest, ManagerBringsUpTheOneScreen)
{
    il::ScreenManager* manager = il::ScreenManager::GetPtr();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsInitialised());
    EXPECT_NE(il::OpenGLWrapper::sm_pInstance, nullptr);
    EXPECT_EQ(eglGetCurrentContext() != EGL_NO_CONTEXT, true);
    const il::Screen& screen = TheScreen();
    EXPECT_EQ(screen.GetId(), 0u);
    EXPECT_EQ(screen.GetDeviceWidth(), 320);
    EXPECT_EQ(screen.GetDeviceHeight(), 240);
    EXPECT_EQ(screen.GetOrientation(), 0u);
    // Bit n of the allowed mask admits orientation n (see the event cases below), so 15 admits
    // orientations 0 to 3.
    EXPECT_EQ(screen.GetAllowedOrientations(), 15u);
    EXPECT_EQ(screen.GetVirtualPixelRectangle(), il::Rectangle(Px(0), Px(0), Px(320), Px(240)));

    // A second Create keeps the instance; the global point maps onto the one screen.
    il::ScreenManager::Create();
    EXPECT_EQ(il::ScreenManager::GetPtr(), manager);
    il::Screen* target = nullptr;
    Vector2 local;
    // With one screen, a global point keeps its coordinates: (12, 34) comes back as (12, 34) on
    // that screen.
    EXPECT_TRUE(manager->GlobalToScreen(Vector2(Px(12), Px(34)), target, local));
    EXPECT_EQ(target, il::ScreenManager::Get());
    EXPECT_EQ(local, Vector2(Px(12), Px(34)));

    // The viewport covers the screen whatever the id.
    manager->SetActiveScreen(7);
    // Zeroed first so that a query that writes nothing reads as width 0 and fails the checks.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 240);
    manager->SwapBuffers(0);
}

// The wrapper goes with the manager, and also when no manager was made.
TEST(ScreenManager, DestroyTakesTheWrapperWithOrWithoutAManager)
{
    // Runs without the fixture, so Destroy may find no manager; both accessors must still read
    // null afterwards.
    il::ScreenManager::Destroy();
    EXPECT_EQ(il::ScreenManager::GetPtr(), nullptr);
    EXPECT_EQ(il::ScreenManager::Get(), nullptr);

    // The wrapper alone, with no manager, must still be gone after Destroy.
    il::OpenGLWrapper::Create();
    il::ScreenManager::Destroy();
    EXPECT_EQ(il::OpenGLWrapper::sm_pInstance, nullptr);
}

TEST(Screen, DefaultScreenHasNoId)
{
    const il::Screen screen;
    // A screen built without the manager keeps the all-ones id, zero size and no touch records.
    EXPECT_EQ(screen.GetId(), 0xFFFFFFFFu);
    EXPECT_EQ(screen.GetDeviceWidth(), 0);
    EXPECT_TRUE(screen.GetTouchStates().empty());
}

TEST_F(ScreenTest, VirtualPixelMappingFollowsTheOrientation)
{
    il::Screen& screen = TheScreen();
    const struct
    {
        il::u32 orientation;
        il::Rectangle mapping;
    } cases[] = {
        {0, {Px(0), Px(0), Px(320), Px(240)}},
        {1, {Px(0), Px(0), Px(240), Px(320)}},
        {2, {Px(0), Px(0), Px(240), Px(320)}},
        {3, {Px(0), Px(0), Px(320), Px(240)}},
    };
    // Orientations 1 and 2 swap the space to 240x320, 0 and 3 keep 320x240, and the left and top
    // stay at 0 in every case.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.orientation);
        screen.SetOrientation(c.orientation);
        il::Rectangle mapping;
        screen.GetVirtualPixelMapping(mapping);
        EXPECT_EQ(mapping, c.mapping);
        EXPECT_EQ(screen.GetVirtualPixelLeft(), Px(0));
        EXPECT_EQ(screen.GetVirtualPixelTop(), Px(0));
    }
}

TEST_F(ScreenTest, DevicePixelsMapToVirtualPixels)
{
    il::Screen& screen = TheScreen();
    const struct
    {
        il::u32 orientation;
        Fixed x, y;
        Vector2 expected;
    } cases[] = {
        {0, Px(0), Px(0), Vector2(Px(0), Px(0))},
        {0, Px(319), Px(239), Vector2(Px(319), Px(239))},
        {0, Px(160), Px(120), Vector2(Px(160), Px(120))},
        {0, Px(37), Px(201), Vector2(Px(37), Px(201))},
        // A quarter turn: the device's right edge becomes the top of the 240x320 space.
        {1, Px(319), Px(120), Vector2(Px(120), Px(0))},
        {1, Px(0), Px(120), Vector2(Px(120), Px(319))},
        {3, Px(0), Px(0), Vector2(Px(319), Px(239))},
    };
    // Orientation 1 maps device (x, y) to virtual (y, 319 - x), so (319, 120) gives (120, 0).
    // Orientation 3 maps it to (319 - x, 239 - y), so (0, 0) gives (319, 239).
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.orientation << ": " << c.x.ToInt() << "," << c.y.ToInt());
        screen.SetOrientation(c.orientation);
        EXPECT_EQ(screen.GetVirtualPixelFromDevicePixel(c.x, c.y), c.expected);
    }
}

TEST_F(ScreenTest, NormalisedEdgesAndTheWayBack)
{
    il::Screen& screen = TheScreen();
    // The right edge of the normalised range lands at the top in orientation 1.
    screen.SetOrientation(1);
    EXPECT_EQ(screen.GetVirtualPixelFromDeviceNormalizedPixel(Fixed(1), Fixed(0)).y, Px(0));
    screen.SetOrientation(0);
    // The normalised range runs from -1 to 1 with y growing upward: virtual x = (x + 1) / 2 * 320
    // and y = (1 - y) / 2 * 240, so (-1, 1) is the top-left corner (0, 0).
    EXPECT_EQ(screen.GetVirtualPixelFromDeviceNormalizedPixel(Fixed(-1), Fixed(1)), Vector2(Px(0), Px(0)));
    // Virtual to device ignores the orientation and snaps down.
    screen.SetOrientation(1);
    EXPECT_EQ(screen.GetDevicePixelFromVirtualPixel(Px(160), Px(120)), Vector2(Px(160), Px(120)));
    // 319.9 snaps down to 319, not up to 320.
    EXPECT_EQ(screen.GetDevicePixelFromVirtualPixel(Fixed(319.9), Px(239)), Vector2(Px(319), Px(239)));
    // Negative positions snap down to the pixel that holds them: -2.7 and -2.3 both to -3.
    screen.SetOrientation(0);
    EXPECT_EQ(screen.GetDevicePixelFromVirtualPixel(Fixed(-2.7), Fixed(-2.3)), Vector2(Px(-3), Px(-3)));
}

TEST_F(ScreenTest, TouchPressedThenReleasedThenGone)
{
    il::Screen& screen = TheScreen();
    const Fixed x = Fixed(-0.5), y = Fixed(0.5); // virtual (80, 60)
    // Each NextFrame(16) adds 16 ms, which is why m_uTime reads 16 after the press and 32 after
    // the release.
    NextFrame(16);
    screen.UpdateTouchState(Sample(x, y, true));
    ASSERT_EQ(screen.GetTouchStates().size(), 1u);
    const il::Screen::MultiTouchState* touch = &screen.GetTouchStates()[0];
    EXPECT_TRUE(touch->m_bPressed && touch->m_bJustPressed && !touch->m_bJustReleased);
    EXPECT_EQ(touch->m_downPosition, Vector2(Px(80), Px(60)));
    EXPECT_EQ(touch->m_heldPosition, Vector2(Px(80), Px(60)));
    EXPECT_EQ(touch->m_lastPosition, Vector2(Px(80), Px(60)));
    EXPECT_EQ(touch->m_uTime, 16u);

    NextFrame(16);
    screen.UpdateTouchState(Sample(Fixed(0.5), Fixed(-0.5), false)); // released at (240, 180)
    ASSERT_EQ(screen.GetTouchStates().size(), 1u);
    touch = &screen.GetTouchStates()[0];
    EXPECT_TRUE(!touch->m_bPressed && !touch->m_bJustPressed && touch->IsTouchReleased());
    EXPECT_EQ(touch->m_upPosition, Vector2(Px(240), Px(180)));
    EXPECT_EQ(touch->m_lastPosition, Vector2(Px(240), Px(180)));
    // The held position keeps the press point, while the up and last positions take the release
    // point.
    EXPECT_EQ(touch->m_heldPosition, Vector2(Px(80), Px(60)));
    EXPECT_EQ(touch->m_uTime, 32u);

    // The released record disappears before the next sample; a new one takes its place,
    // neither pressed nor released, keeping no positions.
    NextFrame(16);
    screen.UpdateTouchState(Sample(Fixed(0.9), Fixed(0.9), false));
    ASSERT_EQ(screen.GetTouchStates().size(), 1u);
    touch = &screen.GetTouchStates()[0];
    EXPECT_TRUE(!touch->m_bPressed && !touch->m_bJustPressed && !touch->m_bJustReleased);
    EXPECT_EQ(touch->m_lastPosition, Vector2());
    EXPECT_EQ(touch->m_uTime, 0u);

    // An unpressed sample with a tap count of 2 is what marks the double tap. ResetTouchState then
    // empties the records and clears that mark.
    il::TouchStateData second = Sample(x, y, false);
    second.m_uTapCount = 2;
    screen.UpdateTouchState(second);
    EXPECT_TRUE(screen.WasTouchDoubleTap());
    screen.ResetTouchState();
    EXPECT_TRUE(screen.GetTouchStates().empty());
    EXPECT_FALSE(screen.WasTouchDoubleTap());
}

TEST_F(ScreenTest, OrientationEventsRespectTheAllowedMask)
{
    il::Screen& screen = TheScreen();
    il::AccelerometerState event;
    const struct
    {
        il::u32 type, word, allowed, expected;
    } cases[] = {
        {1, 2, 15, 2}, {1, 2, 15 & ~4u, 0}, {0, 2, 15, 0}, {1, 4, 15, 0}, {1, 3, 8, 3},
    };
    // Only type 1 changes the orientation. The word is the new orientation, and it is applied only
    // if bit (1 << word) is set in the allowed mask. For example, word 4 under mask 15 is dropped,
    // and word 3 under mask 8 is taken.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.word << " " << c.allowed);
        screen.SetOrientation(0);
        screen.SetAllowedOrientations(c.allowed);
        event.m_uType = c.type;
        // The orientation travels as the raw value of m_x, not as Fixed(word).
        event.m_x = Fixed::FromRaw(static_cast<il::s32>(c.word));
        screen.OnEventOccurred(nullptr, &event);
        EXPECT_EQ(screen.GetOrientation(), c.expected);
    }
}

TEST_F(ScreenTest, AccelerometerReportsTiltAsOrientationEvents)
{
    il::Input::Create(1);
    il::Screen& screen = TheScreen();
    il::Accelerometer& accelerometer = il::Input::s_pInput->GetAccelerometer();
    EXPECT_FALSE(accelerometer.HasAccelerometer());
    // With no sensor the update interval reads as zero.
    EXPECT_EQ(accelerometer.GetUpdateInterval(), Fixed());
    // A level device at construction.
    EXPECT_EQ(accelerometer.GetLastSample().m_z, Fixed(-1));
    EXPECT_EQ(accelerometer.GetLastSample().m_x, Fixed());

    // Turning auto orientation on adds the screen as the accelerometer's only listener, and
    // turning it off (below) removes it again.
    screen.EnableAutoOrientation(true);
    EXPECT_TRUE(screen.IsAutoOrientationEnabled());
    EXPECT_EQ(accelerometer.GetListeners().size(), 1u);

    const struct
    {
        double x, y;
        il::u32 reported;
    } tilts[] = {
        {0.0, 0.7, 3}, {0.0, 0.7, 3}, {-0.7, 0.0, 1}, {0.7, -0.7, 2}, {0.2, 0.2, 2}, {0.0, -0.7, 0},
    };
    // Each sample's reported orientation must reach the screen at once. A repeated tilt keeps its
    // report, and a small tilt such as (0.2, 0.2) leaves the previous report, 2, in place.
    for (const auto& t : tilts)
    {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        il::AccelerometerState sample;
        sample.m_x = Fixed(t.x);
        sample.m_y = Fixed(t.y);
        accelerometer.UpdateAccelerometerState(sample);
        EXPECT_EQ(accelerometer.GetReportedOrientation(), t.reported);
        EXPECT_EQ(screen.GetOrientation(), t.reported);
    }
    // The stored sample is turned for the screen's orientation.
    screen.SetOrientation(1);
    il::AccelerometerState sample;
    sample.m_x = Fixed(0.25);
    sample.m_y = Fixed(0.125);
    accelerometer.UpdateAccelerometerState(sample);
    EXPECT_EQ(accelerometer.GetLastSample().m_x, Fixed(-0.125));
    EXPECT_EQ(accelerometer.GetLastSample().m_y, Fixed(0.25));

    screen.EnableAutoOrientation(false);
    EXPECT_FALSE(screen.IsAutoOrientationEnabled());
    EXPECT_TRUE(accelerometer.GetListeners().empty());
    il::Input::Destroy();
}

TEST_F(ScreenTest, ScriptedSensorGivesTheFirstSample)
{
    // The scripted sensor must be set before Input::Create, which reads it. The raw x of 0x8000
    // comes back as Fixed(0.5).
    standin::SetAccelerometer(true, 0x8000, 0, -0x10000);
    il::Input::Create(1);
    const il::Accelerometer& accelerometer = il::Input::s_pInput->GetAccelerometer();
    EXPECT_TRUE(accelerometer.HasAccelerometer());
    EXPECT_EQ(accelerometer.GetLastSample().m_x, Fixed(0.5));
    il::Input::Destroy();
}
} // namespace
