/*
 * Tests a 3D camera against its fixed-point projection and frustum. The camera-only tests cover
 * the default projection matrix and planes, how moves and turns rebuild the planes, the rejection
 * of unusable frustums, and the static current-camera pointer. The fixture tests run against the
 * graphics fixture's GL context. They check the projection and view the camera loads for each
 * screen orientation, the perspective helper for a window, and how the debug overlay places 3D
 * items seen through a camera. Each fixture puts the orientation back to 0 in TearDown because the
 * screen is shared between tests.
 */
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/ViewMath.h"

#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/WindowManager.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/render3d/Render3dTestSupport.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/FontWriter.h"

#include "StandInDisplay.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

using il::Camera3D;
using il::Fixed;
using il::Frustum;
using il::Vector3;

namespace
{
using rendertest::V;

// Reads a GL fixed-point matrix straight into the element array; the direct comparisons below rely
// on Matrix4 using GL's column-major order.
il::Matrix4 CurrentMatrix(GLenum query)
{
    il::Matrix4 m;
    glGetFixedv(query, reinterpret_cast<GLfixed*>(m.e));
    return m;
}

TEST(Camera3DTest, DefaultProjectionAndPlanes)
{
    const Camera3D camera;
    const il::Matrix4& p = camera.GetProjectionMatrix();
    EXPECT_EQ(p.e[0].GetRaw(), 158217); // 1 / tan 22.5 = 2.4142
    EXPECT_EQ(p.e[5].GetRaw(), 158217);
    EXPECT_EQ(p.e[10].GetRaw(), -65668); // -1001 / 999
    // e11 = -1 makes clip w equal to -z, which gives the perspective divide.
    EXPECT_EQ(p.e[11].GetRaw(), -65536);
    EXPECT_EQ(p.e[14].GetRaw(), -131204); // -2000 / 999
    EXPECT_EQ(p.e[15].GetRaw(), 0);

    // The near plane sits at z = -1 and faces -z, into the view, matching the near distance of 1.
    const il::Plane& nearPlane = camera.GetFrustum().planes[Frustum::eNear];
    EXPECT_EQ(nearPlane.normal, V(0, 0, -1));
    EXPECT_EQ(nearPlane.point, V(0, 0, -1));
    EXPECT_EQ(nearPlane.distance, Fixed(1));
    const il::Plane& top = camera.GetFrustum().planes[Frustum::eTop];
    EXPECT_EQ(top.normal.y.GetRaw(), -60415); // points down into the volume
    EXPECT_EQ(top.normal.z.GetRaw(), -25025);
    EXPECT_EQ(camera.GetFrustum().planes[Frustum::eFar].point, V(0, 0, -1000));

    const Frustum& f = camera.GetFrustum();
    // The default camera sits at the origin and looks down -z.
    EXPECT_TRUE(f.ContainsPoint(V(0, 0, -10)));
    EXPECT_FALSE(f.ContainsPoint(V(0, 0, 10)));
    EXPECT_FALSE(f.ContainsPoint(V(0, 0, -0.5)));           // before the near plane
    EXPECT_TRUE(f.ContainsSphere(V(0, 0, -0.5), Fixed(1))); // but its sphere reaches in
    // At z = -10 the half width is tan 22.5 × 10 = 4.14, so x = 10 lies outside.
    EXPECT_FALSE(f.ContainsPoint(V(10, 0, -10)));           // right of a 45 degree view
}

TEST(Camera3DTest, MovesAndTurnsRebuildThePlanes)
{
    Camera3D camera;
    const Frustum before = camera.GetFrustum();
    // A pure move shifts each plane's point by the offset and leaves every normal as it was, which
    // the loop checks plane by plane.
    camera.MoveWorld(V(0, 0, -5));
    for (il::u32 i = 0; i < Frustum::PLANE_COUNT; ++i)
    {
        EXPECT_EQ(camera.GetFrustum().planes[i].normal, before.planes[i].normal) << i;
        EXPECT_EQ(camera.GetFrustum().planes[i].point, before.planes[i].point + V(0, 0, -5)) << i;
    }
    EXPECT_EQ(camera.GetPosition(), V(0, 0, -5));

    // A 90 degree turn about y carries the camera's z axis onto +x; the camera looks along its own
    // -z, so it now sees -x.
    camera.SetRotation(il::Quaternion(V(0, 1, 0), Fixed(90)));
    EXPECT_NEAR(camera.GetYaw().ToFloat(), 90.0, 0.01); // the z axis points along +x
    EXPECT_NEAR(camera.GetPitch().ToFloat(), 0.0, 0.01);
    EXPECT_TRUE(camera.GetFrustum().ContainsPoint(V(-10, 0, -5))); // now looking along -x
    EXPECT_FALSE(camera.GetFrustum().ContainsPoint(V(0, 0, -15)));

    camera.ClearRotation();
    EXPECT_EQ(camera.GetYaw(), Fixed());
    EXPECT_TRUE(camera.GetFrustum().ContainsPoint(V(0, 0, -15)));
}

TEST(Camera3DTest, UnusableFrustumsKeepTheOldOne)
{
    Camera3D camera;
    const il::Matrix4 before = camera.GetProjectionMatrix();
    const struct
    {
        double fovX, fovY, nearZ, farZ;
    } cases[] = {{0, 45, 1, 100}, {45, 180, 1, 100}, {45, 45, 5, 5}, {-30, 45, 1, 100}};
    for (const auto& c : cases)
    {
        camera.SetFrustum(Fixed(c.fovX), Fixed(c.fovY), Fixed(c.nearZ), Fixed(c.farZ));
        EXPECT_EQ(camera.GetProjectionMatrix(), before) << c.fovX << " " << c.fovY << " " << c.nearZ;
        // The vertical field also stays at its default of 45 degrees, so the whole frustum is
        // kept, not just the matrix.
        EXPECT_EQ(camera.GetVerticalFov(), Fixed(45));
    }
    EXPECT_TRUE(testsupport::LogContains("Camera3D::SetFrustum: unusable frustum"));
    camera.SetFrustum(Fixed(90), Fixed(90), Fixed(1), Fixed(3));
    // A 90 degree field gives 1 / tan 45 = 1 in e0.
    EXPECT_EQ(camera.GetProjectionMatrix().e[0], Fixed(1));
    EXPECT_EQ(camera.GetFrustum().planes[Frustum::eFar].point, V(0, 0, -3));
}

TEST(Camera3DTest, TheFirstCameraBecomesCurrentUntilItIsDestroyed)
{
    // The pointer is static, so no camera may still be alive from an earlier test.
    ASSERT_EQ(Camera3D::sm_pCurrentCamera, nullptr);
    Camera3D* first = new Camera3D();
    Camera3D* second = new Camera3D();
    EXPECT_EQ(Camera3D::sm_pCurrentCamera, first);
    // Deleting a camera that is not current leaves the current one alone.
    delete second;
    EXPECT_EQ(Camera3D::sm_pCurrentCamera, first);
    delete first;
    EXPECT_EQ(Camera3D::sm_pCurrentCamera, nullptr);
}

// The smallest concrete window, so that ApplyPerspectiveProjection has a screen to read the size
// from.
struct PlainWindow : il::Window
{
    void Draw() override {}
};

class Camera3DGLTest : public graphicstest::GraphicsTest
{
protected:
    void TearDown() override
    {
        // Orientation is screen state shared across tests, so it is set back to 0 here.
        TheScreen().SetOrientation(0);
        glMatrixMode(GL_MODELVIEW);
        graphicstest::GraphicsTest::TearDown();
    }
};

TEST_F(Camera3DGLTest, ProjectionIsTurnedForTheScreenOrientation)
{
    Camera3D camera;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // At orientation 0 the loaded projection is the camera's matrix unchanged.
    camera.ApplyProjection();
    EXPECT_EQ(CurrentMatrix(GL_PROJECTION_MATRIX), camera.GetProjectionMatrix());

    // Orientation 2 turns by +90 degrees before the projection: x takes -y's place.
    TheScreen().SetOrientation(2);
    camera.ApplyProjection();
    const il::Matrix4 turned = CurrentMatrix(GL_PROJECTION_MATRIX);
    const il::Matrix4& p = camera.GetProjectionMatrix();
    // A tolerance of 2 raw units is allowed because the turn's sine and cosine are computed in
    // fixed point.
    EXPECT_NEAR(turned.e[4].GetRaw(), -p.e[0].GetRaw(), 2);
    EXPECT_NEAR(turned.e[1].GetRaw(), p.e[5].GetRaw(), 2);
    EXPECT_NEAR(turned.e[0].GetRaw(), 0, 2);
    // A turn in the x-y plane leaves the depth terms exact.
    EXPECT_EQ(turned.e[14], p.e[14]);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.SetPosition(V(1, 2, 3));
    camera.ApplyView();
    // ApplyView loads the camera's inverse transform as the modelview.
    EXPECT_EQ(CurrentMatrix(GL_MODELVIEW_MATRIX), camera.GetInverseMatrix());
}

TEST_F(Camera3DGLTest, PerspectiveProjectionOfAWindow)
{
    PlainWindow plain;
    plain.SetScreen(&TheScreen()); // 320 x 240
    il::Window* window = &plain;

    il::ApplyPerspectiveProjection(window, Fixed(45), Fixed(1), Fixed(1000));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The helper must leave the matrix mode at modelview.
    EXPECT_EQ(mode, GL_MODELVIEW);
    const il::Matrix4 p = CurrentMatrix(GL_PROJECTION_MATRIX);
    // top = tan 22.5 = 0.414, right = 0.552: e0 = 1 / right, e5 = 1 / top.
    EXPECT_NEAR(p.e[5].ToFloat(), 2.4142, 0.001);
    // 320 x 240 gives an aspect of 4/3, so e0 is e5 times 0.75.
    EXPECT_NEAR(p.e[0].ToFloat(), 2.4142 * 0.75, 0.001);

    il::ApplyPerspectiveProjection(window, Fixed(180), Fixed(1), Fixed(1000));
    il::ApplyPerspectiveProjection(window, Fixed(45), Fixed(2), Fixed(2));
    // Neither unusable call changes the loaded projection, which still equals p.
    EXPECT_EQ(CurrentMatrix(GL_PROJECTION_MATRIX), p);
    EXPECT_TRUE(testsupport::LogContains("ApplyPerspectiveProjection: unusable frustum"));
}

// The debug overlay draws an item placed through a 3D camera where the camera sees it.
class DebugOverlay3DTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        // The font files must exist in the asset folder before the managers are created.
        const formats::FontSource font = formats::MakeBlockFont("a", 4, 7);
        m_assets.Write("Fonts/Debug_7.fdata", formats::WriteFontData(font));
        m_assets.Write("Fonts/Debug_7.ftex", formats::WriteFontTexture(font));
        il::WindowManager::Create();
        il::FontManager::Create();
        il::DebugOverlay::Create();
    }
    void TearDown() override
    {
        TheScreen().SetOrientation(0);
        // Destroyed in the reverse order of creation.
        il::DebugOverlay::Destroy();
        il::FontManager::Destroy();
        il::WindowManager::Destroy();
        il::GLTexture::UnBind();
        graphicstest::GraphicsTest::TearDown();
    }
    static void DrawFrame()
    {
        testsupport::BeginPixelDrawing();
        il::DebugOverlay::sm_pInstance->Draw();
    }

    graphicstest::AssetFolders m_assets;
};

TEST_F(DebugOverlay3DTest, ItemsThroughA3DCameraLandWhereTheCameraSeesThem)
{
    // Colours are packed as 0xRRGGBBAA to match the screen pixels.
    const il::u32 GREEN = 0x00FF00FF, RED = 0xFF0000FF, BLACK = 0x000000FF;
    // At 10 units the default camera's half view is 0.414 * 10: one unit is 38.6 pixels
    // across (160 / 4.14) and 29 pixels up (120 / 4.14).
    struct Case
    {
        il::u32 orientation;
        il::u32 pointX, pointY; // where (0, 1, -10) lands
    } cases[] = {{0, 160, 91}, {1, 198, 120}, {2, 121, 120}, {3, 160, 148}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.orientation);
        TheScreen().SetOrientation(c.orientation);
        Camera3D camera;
        // A red point of size 5 one unit above the view centre, and a green line through the
        // centre at the same depth.
        il::DebugOverlay::sm_pInstance->AddPoint3D(false, V(0, 1, -10), &camera, V(1, 0, 0), 5);
        il::DebugOverlay::sm_pInstance->AddLine3D(false, V(-0.5, 0, -10), V(0.5, 0, -10), &camera, V(0, 1, 0), 3);
        DrawFrame();
        EXPECT_EQ(standin::ScreenPixel(c.pointX, c.pointY), RED);
        EXPECT_EQ(standin::ScreenPixel(160, 120), GREEN);
        // Twenty pixels below the point stays black, so the point does not spread that far.
        EXPECT_EQ(standin::ScreenPixel(c.pointX, c.pointY + 20), BLACK);
    }
    GLint depth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1); // the overlay pops what it pushed
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);

    // Drawn once: the next frame is empty.
    TheScreen().SetOrientation(0);
    DrawFrame();
    // The point's pixel is black because the overlay dropped its items after drawing them.
    EXPECT_EQ(standin::ScreenPixel(160, 91), BLACK);
}
} // namespace
