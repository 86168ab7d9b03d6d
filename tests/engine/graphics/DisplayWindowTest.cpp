/*
 * Runs the engine's per-frame sequence against a scene of two coloured rectangles: in a visible
 * window when DISPLAY is set, and headless otherwise. SetUp creates the window manager and
 * one-controller input before it opens the scene window, and TearDown destroys them in reverse.
 * Frame advances the clock, then updates input, handles input, updates, clears and draws, in that
 * order, so events sent to the window before a frame are seen by that frame. One test compares
 * screen pixels with scaled window pixels; the other sends key and pointer events and reads the
 * controller and touch state they produce.
 */
#include "engine/graphics/Input.h"
#include "engine/graphics/WindowManager.h"

#include "GraphicsFixture.h"
#include "StandInInput.h"
#include "StandInWindow.h"
#include "TestWindow.h"

#include <cstdlib>

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Px;
using graphicstest::Rgb;
using graphicstest::RGB_GREEN;
using graphicstest::RGB_RED;
using graphicstest::TestWindow;

// One frame as the title runs it, shown in the window when there is one (run under a
// virtual X server by the test_engine_graphics_window test) and headless otherwise.
class DisplayWindowTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        il::WindowManager::Create();
        il::Input::Create(1);
        // A full-screen red rectangle lies under a green one; the probes below expect green on x
        // 10 to 49 and y 10 to 29, and red just past each edge.
        scene.m_rects = {{0, 0, 320, 240, 500, RGB_RED}, {10, 10, 50, 30, 0, RGB_GREEN}};
        il::WindowManager::sm_pInstance->OpenWindow(&scene, false);
    }
    void TearDown() override
    {
        il::Input::Destroy();
        il::WindowManager::Destroy();
        GraphicsTest::TearDown();
    }

    // Every step uses the same 16 ms. Input is updated before HandleInput, so window events
    // waiting from the test reach the controller in this frame.
    static void Frame()
    {
        NextFrame(16);
        il::Input::s_pInput->Update(16);
        il::WindowManager::sm_pInstance->HandleInput();
        il::WindowManager::sm_pInstance->Update(16);
        il::WindowManager::sm_pInstance->Clear();
        il::WindowManager::sm_pInstance->Draw();
    }

    static bool DisplaySet()
    {
        // An unset DISPLAY and an empty one both count as having no display.
        const char* display = getenv("DISPLAY");
        return display != nullptr && display[0] != '\0';
    }

    TestWindow scene{"scene", nullptr};
};

TEST_F(DisplayWindowTest, ShowsAFrame)
{
    // A window exists exactly when a display is named.
    EXPECT_EQ(standin::HasWindow(), DisplaySet());
    Frame();
    EXPECT_EQ(Rgb(standin::ScreenPixel(20, 15)), RGB_GREEN);
    EXPECT_EQ(Rgb(standin::ScreenPixel(200, 200)), RGB_RED);
    // The swap presents the drawn frame, and the window pixel reads below depend on it.
    il::ScreenManager::GetPtr()->SwapBuffers(0);
    if (!standin::HasWindow())
        return;

    // Every screen pixel is a scale x scale block of the window.
    const il::u32 scale = standin::WindowScale();
    ASSERT_GE(scale, 1u);
    const struct
    {
        il::u32 x, y, rgb;
    } probes[] = {{20, 15, RGB_GREEN}, {10, 10, RGB_GREEN}, {49, 29, RGB_GREEN},
                  {50, 30, RGB_RED},   {9, 10, RGB_RED},    {319, 239, RGB_RED}};
    for (const auto& p : probes)
    {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(Rgb(standin::ReadWindowPixel(p.x * scale, p.y * scale)), p.rgb);
        EXPECT_EQ(Rgb(standin::ReadWindowPixel(p.x * scale + scale - 1, p.y * scale + scale - 1)), p.rgb);
    }
}

TEST_F(DisplayWindowTest, KeysAndMouseFeedTheInput)
{
    if (!standin::HasWindow())
    {
        // Headless: the control calls report that there is no window.
        EXPECT_FALSE(standin::SendWindowKey("Left", true));
        EXPECT_FALSE(standin::WaitForWindowEvents());
        EXPECT_EQ(standin::ReadWindowPixel(0, 0), 0u);
        return;
    }
    const il::u32 scale = standin::WindowScale();
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    const struct
    {
        const char* key;
        il::u32 button;
    } keys[] = {{"Left", 0x008}, {"Up", 0x001}, {"z", 0x010},    {"x", 0x020},      {"a", 0x040},
                {"s", 0x080},    {"h", 0x200},  {"Home", 0x100}, {"Escape", 0x100}, {"p", 0x400}};
    for (const auto& k : keys)
    {
        SCOPED_TRACE(k.key);
        // Each key is pressed, its event awaited and a frame run, so the mask shows as triggered
        // in that frame. The release goes through the same steps and shows as released.
        ASSERT_TRUE(standin::SendWindowKey(k.key, true));
        ASSERT_TRUE(standin::WaitForWindowEvents());
        Frame();
        EXPECT_EQ(controller->m_uTriggered, k.button);
        ASSERT_TRUE(standin::SendWindowKey(k.key, false));
        ASSERT_TRUE(standin::WaitForWindowEvents());
        Frame();
        EXPECT_EQ(controller->m_uReleased, k.button);
    }

    // A key pressed and let go between two frames still reaches the next frame, and is
    // released on the one after.
    for (int quick = 0; quick < 3; ++quick)
    {
        ASSERT_TRUE(standin::SendWindowKey("Escape", true));
        ASSERT_TRUE(standin::SendWindowKey("Escape", false));
        ASSERT_TRUE(standin::WaitForWindowEvents());
        Frame();
        // The press and the release were both queued before this frame, yet the frame reports the
        // press alone.
        EXPECT_EQ(controller->m_uTriggered, 0x100u);
        Frame();
        EXPECT_EQ(controller->m_uReleased, 0x100u);
    }

    // The left button is the stylus, in screen pixels.
    ASSERT_TRUE(standin::SendWindowPointer(100 * scale, 60 * scale, true));
    ASSERT_TRUE(standin::WaitForWindowEvents());
    Frame();
    const il::Screen::MultiTouchState& touch = TheScreen().GetTouchStates().front();
    EXPECT_TRUE(touch.m_bJustPressed);
    EXPECT_EQ(touch.m_downPosition, il::Vector2(Px(100), Px(60)));
    // The last window pixel of the block at (120, 70) still maps to screen (120, 70), so the
    // division rounds down.
    ASSERT_TRUE(standin::SendWindowPointer(120 * scale + scale - 1, 70 * scale, true));
    ASSERT_TRUE(standin::WaitForWindowEvents());
    Frame();
    EXPECT_EQ(TheScreen().GetTouchStates().front().m_heldPosition, il::Vector2(Px(120), Px(70)));
    ASSERT_TRUE(standin::SendWindowPointer(120 * scale, 70 * scale, false));
    ASSERT_TRUE(standin::WaitForWindowEvents());
    Frame();
    // Letting go of the button releases the touch.
    EXPECT_TRUE(TheScreen().GetTouchStates().front().IsTouchReleased());
}
} // namespace
