/*
 * Checks that KestoOpenGLConfig brings up an OpenGL ES 1.1 context on a 320x240 surface, and that
 * drawing reaches a screen buffer that standin::ReadScreen returns with row 0 at the top. It also
 * checks that standin::Reset and destroying the configuration clear what the helpers report.
 * Pixels come back with red in the top byte and alpha in the bottom byte, so opaque red is
 * 0xFF0000FF and opaque blue is 0x0000FFFF.
 */
#include "Kesto/KestoOpenGLConfig.h"

#include "StandIn.h"
#include "StandInDisplay.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

namespace
{
// The display comes up headless, its context is current on a 320x240 surface, and
// what is drawn reads back.
TEST(Display, BringsUpAnOpenGLES11ContextOnTheScreenSurface)
{
    Vantrel::Kesto::KestoOpenGLConfig config(2, 14);
    ASSERT_TRUE(config.IsReady());
    EXPECT_NE(config.GetDisplay(), EGL_NO_DISPLAY);
    EXPECT_EQ(eglGetCurrentContext(), config.GetContext());
    EXPECT_EQ(eglGetCurrentSurface(EGL_DRAW), config.GetSurface());
    EXPECT_TRUE(standin::IsDisplayUp());

    EGLint width = 0, height = 0;
    eglQuerySurface(config.GetDisplay(), config.GetSurface(), EGL_WIDTH, &width);
    eglQuerySurface(config.GetDisplay(), config.GetSurface(), EGL_HEIGHT, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))).find("OpenGL ES-CM 1.1"),
              std::string::npos);
    EXPECT_FALSE(standin::DisplayRenderer().empty());
}

TEST(Display, DrawsAndReadsBackTopDown)
{
    Vantrel::Kesto::KestoOpenGLConfig config(2, 14);
    ASSERT_TRUE(config.IsReady());
    glViewport(0, 0, 320, 240);
    // GLfixed values are 16.16, so 0x10000 is 1.0 and this clears to opaque blue.
    glClearColorx(0, 0, 0x10000, 0x10000);
    glClear(GL_COLOR_BUFFER_BIT);

    // A red quad over the top 10 rows of the screen in a y-down projection.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top at 0 and bottom at 240, both in fixed point, put y = 0 at the top edge of the screen.
    glOrthox(0, 320 << 16, 240 << 16, 0, -(1 << 16), 1 << 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLshort quad[] = {0, 0, 320, 0, 0, 10, 320, 10};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_SHORT, 0, quad);
    glColor4x(0x10000, 0, 0, 0x10000);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);

    const std::vector<uint32_t> screen = standin::ReadScreen();
    ASSERT_EQ(screen.size(), 320u * 240u);
    EXPECT_EQ(screen[0], 0xFF0000FFu);
    // Row 9, column 319 is the last pixel the 10-row quad covers; row 10 is where the blue begins.
    EXPECT_EQ(screen[9 * 320 + 319], 0xFF0000FFu);
    EXPECT_EQ(screen[10 * 320], 0x0000FFFFu);
    // ScreenPixel takes x and then y, so this is column 5 of the bottom row.
    EXPECT_EQ(standin::ScreenPixel(5, 239), 0x0000FFFFu);

    const standin::GLCallCounts counts = standin::GetGLCallCounts();
    EXPECT_EQ(counts.drawArrays, 1u);
    ASSERT_EQ(counts.drawArraysVertices.size(), 1u);
    EXPECT_EQ(counts.drawArraysVertices[0], 4u);
}

TEST(Display, ResetClearsTheScreenAndCounters)
{
    Vantrel::Kesto::KestoOpenGLConfig config(2, 14);
    ASSERT_TRUE(config.IsReady());
    glClearColorx(0x10000, 0x10000, 0x10000, 0x10000);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 0);
    standin::Reset();
    // After Reset, the white clear reads back as 0.
    EXPECT_EQ(standin::ScreenPixel(100, 100), 0u);
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
}

TEST(Display, ReadsNothingOnceTheConfigurationIsGone)
{
    {
        Vantrel::Kesto::KestoOpenGLConfig config(2, 14);
        ASSERT_TRUE(config.IsReady());
    }
    // Leaving the scope destroys the configuration, and that takes the display down.
    EXPECT_FALSE(standin::IsDisplayUp());
    EXPECT_TRUE(standin::ReadScreen().empty());
}
} // namespace
