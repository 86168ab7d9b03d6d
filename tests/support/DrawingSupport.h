#pragma once
// Drawing set-up for tests that draw into the stand-in's headless surface and read
// the pixels back: the whole 320x240 surface in virtual pixels, y downward.
#include <GLES/gl.h>

namespace testsupport
{
// Clears the surface to an opaque colour (16.16 channels) and sets a y-down
// orthographic projection with depths 0 (near) to 1000 (far), identity model-view.
inline void BeginPixelDrawing(GLfixed red = 0, GLfixed green = 0, GLfixed blue = 0)
{
    glViewport(0, 0, 320, 240);
    glClearColorx(red, green, blue, 0x10000);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, 320 << 16, 240 << 16, 0, 0, -(1000 << 16));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
} // namespace testsupport
