/*
 * Checks il::Camera with positions in whole pixels: becoming the current camera, pan speeds,
 * tracking, notifications, clamping to bounds, shake and shift offsets, screen and world
 * conversion, and the matrix Apply loads. The fixture routes every notification event into the
 * events vector, so a test can see which events a call posts and when. Position changes reach the
 * view offset on Update; without one, Apply uses the constructor's offset.
 */
#include "engine/graphics/Camera.h"

#include "GraphicsFixture.h"

#include <GLES/gl.h>

#include <vector>

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Px;
using il::Fixed;
using il::Vector3;

class CameraTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        notifier.m_pOwner = &events;
        // A captureless lambda converts to the plain function pointer the notifier holds; owner is
        // the events vector.
        notifier.m_pFunction = [](void* owner, il::u32* event)
        { static_cast<std::vector<il::u32>*>(owner)->push_back(*event); };
    }

    std::vector<il::u32> events;
    il::CameraNotifier notifier;
};

TEST_F(CameraTest, StartsCentredOnTheOriginAndIsCurrent)
{
    il::Camera camera;
    EXPECT_EQ(il::Camera::s_pCurrentCamera, &camera);
    EXPECT_EQ(camera.GetViewOffset(), Vector3(Px(-160), Px(-120), Px(0)));
    EXPECT_EQ(il::Camera::s_snapDist.GetRaw(), 0x2000000);
    {
        il::Camera newer;
        EXPECT_EQ(il::Camera::s_pCurrentCamera, &newer);
    }
    // Destroying the newer camera leaves no current camera rather than returning to the older one.
    EXPECT_EQ(il::Camera::s_pCurrentCamera, nullptr);
    // Without an update the camera draws with the constructor's offset.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.Apply();
    GLfixed matrix[16];
    glGetFixedv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[12], Px(-160).GetRaw());
    EXPECT_EQ(matrix[13], Px(-120).GetRaw());
}

TEST_F(CameraTest, PanMovesSixteenPixelsAFrameAndLandsExactly)
{
    il::Camera camera;
    camera.SetCallback(&notifier);
    camera.PanToPosition(Vector3(Px(100), Px(0), Px(0)));
    EXPECT_TRUE(events.empty());
    // At 16 ms a frame the pan moves 16 pixels, and the last step stops exactly on 100 instead of
    // passing it.
    const int expected[] = {16, 32, 48, 64, 80, 96, 100};
    for (int x : expected)
    {
        camera.Update(16);
        EXPECT_EQ(camera.GetPosition().x, Px(x));
        EXPECT_FALSE(camera.IsDonePanning() && x != 100);
    }
    EXPECT_TRUE(camera.IsDonePanning());
    EXPECT_TRUE(events.empty());
    // The arrival event 0 comes one Update after the camera reaches the target.
    camera.Update(16);
    EXPECT_EQ(events, std::vector<il::u32>{0});
    EXPECT_EQ(camera.GetPosition().x, Px(100));
    // The view now shows 100 at its centre.
    EXPECT_EQ(camera.GetViewOffset(), Vector3(Px(60), Px(120), Px(0)));
    // The visible rectangle reaches 160 pixels either side of x = 100 and 120 above and below 0.
    EXPECT_EQ(camera.GetVisibleRectangle(), il::Rectangle(Px(-60), Px(-120), Px(260), Px(120)));
}

TEST_F(CameraTest, LongPansAreLimitedTo32PixelsAFrame)
{
    il::Camera camera;
    camera.PanToPosition(Vector3(Px(2400), Px(0), Px(0)));
    camera.Update(16);
    // A 2400-pixel pan is held to 32 pixels a frame.
    EXPECT_EQ(camera.GetPosition().x, Px(32));
    camera.PanToPosition(Vector3(Px(32 + 600), Px(0), Px(0))); // 600 / 24 = 25 a frame
    camera.Update(16);
    EXPECT_EQ(camera.GetPosition().x, Px(57));
}

TEST_F(CameraTest, TrackingNeverEndsByItselfAndSnappingNotifies)
{
    il::Camera camera;
    camera.SetCallback(&notifier);
    Vector3 hero(Px(40), Px(0), Px(0));
    camera.TrackToPosition(&hero);
    EXPECT_EQ(events, std::vector<il::u32>{1});
    for (int frame = 0; frame < 10; ++frame)
    {
        // The target is read through the pointer, so moving hero moves the camera.
        hero.x = hero.x + Px(1);
        camera.Update(16);
        EXPECT_FALSE(camera.IsDonePanning());
    }
    EXPECT_EQ(camera.GetPosition().x, hero.x);
    camera.SnapToPosition(Vector3(Px(7), Px(8), Px(0)));
    EXPECT_EQ(events, (std::vector<il::u32>{1, 1}));
    camera.SnapToPosition(Vector3(Px(9), Px(8), Px(0))); // not panning: no event
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(camera.IsDonePanning());

    // Stop jumps to the point approached.
    camera.PanToPosition(Vector3(Px(300), Px(40), Px(0)));
    camera.Stop();
    EXPECT_EQ(camera.GetPosition(), Vector3(Px(300), Px(40), Px(0)));
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(CameraTest, ClampingKeepsTheViewInsideInclusiveBounds)
{
    il::Camera camera;
    // The bounds are inclusive, so 0 to 639 is 640 pixels wide. With a 320-pixel view, the centre
    // may range from 160 to 480.
    camera.m_bounds = il::Rectangle(Px(0), Px(0), Px(639), Px(239));
    const struct
    {
        int x, y;
        bool clamping;
        int cx, cy;
    } cases[] = {
        {500, 120, true, 480, 120}, {100, 120, true, 160, 120},  {320, 10, true, 320, 120},
        {320, 500, true, 320, 120}, {500, 120, false, 500, 120},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        camera.m_bClamping = c.clamping ? 1 : 0;
        const Vector3 clamped = camera.ClampPosition(Vector3(Px(c.x), Px(c.y), Px(5)));
        EXPECT_EQ(clamped, Vector3(Px(c.cx), Px(c.cy), Px(5)));
        // Snapping goes through the same clamp, so the absolute position shows the clamped x.
        camera.SnapToPosition(Vector3(Px(c.x), Px(c.y), Px(0)));
        EXPECT_EQ(camera.GetAbsolutePosition().x, Px(c.cx));
    }
    // A view narrower than the bounds on neither side: the right edge wins.
    camera.m_bClamping = 1;
    camera.m_bounds = il::Rectangle(Px(0), Px(0), Px(199), Px(239));
    // The right bound allows a centre of at most 199 + 1 - 160 = 40, which beats the left bound's
    // minimum of 160.
    EXPECT_EQ(camera.ClampPosition(Vector3(Px(100), Px(120), Px(0))).x, Px(40));
}

TEST_F(CameraTest, ShakeJittersSidewaysWithAShrinkingAmplitude)
{
    il::Camera camera;
    camera.m_iShakeCounter = 5;
    // A counter of 5 gives -1, then 1, then no offset once the count is spent.
    const int offsets[] = {-1, 1, 0, 0, 0, 0};
    for (int x : offsets)
    {
        camera.Update(16);
        EXPECT_EQ(camera.m_shakeOffset.x, Px(x));
        EXPECT_EQ(camera.GetViewOffset().x, Px(160 - x));
    }
    EXPECT_EQ(camera.m_iShakeCounter, 0);
    camera.m_iShakeCounter = 30;
    // A larger counter gives a larger swing: 30 gives 6, and 23 gives -5.
    camera.Update(16);
    EXPECT_EQ(camera.m_shakeOffset.x, Px(6));
    camera.m_iShakeCounter = 23;
    camera.Update(16);
    EXPECT_EQ(camera.m_shakeOffset.x, Px(-5));
}

TEST_F(CameraTest, ShiftEasesTowardItsTarget)
{
    il::Camera camera;
    camera.m_shiftTarget = Vector3(Px(10), Px(0), Px(0));
    camera.m_bShifting = 1;
    // The offset gains 3 pixels a frame and stops exactly on 10, after which shifting is cleared.
    const int expected[] = {3, 6, 9, 10, 10};
    for (int x : expected)
    {
        camera.Update(16);
        EXPECT_EQ(camera.m_shiftOffset.x, Px(x));
    }
    EXPECT_EQ(camera.m_bShifting, 0);
    EXPECT_TRUE(camera.IsDoneShifting());
    EXPECT_EQ(camera.GetAbsolutePosition().x, Px(10));
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip)
{
    il::Camera camera;
    camera.SnapToPosition(Vector3(Px(500), Px(300), Px(0)));
    camera.Update(16);
    const Vector3 points[] = {Vector3(Px(0), Px(0), Px(0)), Vector3(Px(319), Px(239), Px(3)),
                              Vector3(Fixed(12.5), Fixed(-40.25), Px(0))};
    for (const Vector3& p : points)
    {
        // The two conversions undo each other, fractions and z included.
        EXPECT_EQ(camera.WorldToScreen(camera.ScreenToWorld(p)), p);
        EXPECT_EQ(camera.ScreenToWorld(camera.WorldToScreen(p)), p);
    }
    // The screen's top-left corner shows the world point at the view's left and top.
    EXPECT_EQ(camera.ScreenToWorld(Vector3()), Vector3(Px(340), Px(180), Px(0)));
    // The camera's own position maps to the screen centre.
    EXPECT_EQ(camera.WorldToScreen(Vector3(Px(500), Px(300), Px(0))), Vector3(Px(160), Px(120), Px(0)));
    EXPECT_EQ(camera.GetScreenBoundaries(), il::Rectangle(Px(340), Px(180), Px(980), Px(660)));
}

TEST_F(CameraTest, ApplySnapsTheTranslationAndStepsTheZoom)
{
    il::Camera camera;
    const struct
    {
        double x, y;
        int tx, ty;
    } cases[] = {
        {170.75, 130.5, -10, -10},
        {150.0, 100.0, 10, 20},
        // View edges left of and above the origin snap down: -2.3 and -2.7 both to -3.
        {157.7, 117.3, 3, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        camera.SnapToPosition(Vector3(Fixed(c.x), Fixed(c.y), Px(0)));
        camera.Update(16);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        camera.Apply();
        GLfixed matrix[16];
        glGetFixedv(GL_MODELVIEW_MATRIX, matrix);
        // The translation is minus the view's floored left and top edge. For example, 170.75 - 160
        // = 10.75 snaps to 10, giving -10, and 150 - 160 = -10 gives 10.
        EXPECT_EQ(matrix[12], Px(c.tx).GetRaw());
        EXPECT_EQ(matrix[13], Px(c.ty).GetRaw());
    }
    // Each Apply steps the zoom 0.125 from 1 toward 1.3: first 1.125, then 1.25, then 1.3 without
    // overshooting.
    camera.Zoom(Fixed(1.3), Fixed(0.125));
    camera.Apply();
    EXPECT_EQ(camera.GetZoom(), Fixed(1.125));
    camera.Apply();
    camera.Apply();
    EXPECT_EQ(camera.GetZoom(), Fixed(1.3));
    camera.ResetOffsets();
    EXPECT_EQ(camera.GetZoom(), Fixed(1));
}
} // namespace
