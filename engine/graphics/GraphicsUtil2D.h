#pragma once
// Free functions that set up the 2D projection for a screen or a window and read back
// screen areas. The window manager applies the screen projection once per frame before
// its windows draw; windows that need their own coordinate space apply the window
// projection in their Draw. Both leave GL_MODELVIEW current and its matrix untouched.
#include "engine/core/FixedPoint.h"
#include "engine/graphics/Rectangle.h"

namespace il
{
class Screen;
class Window;

// The whole screen in virtual pixels, y downward, (left, top) at the upper left.
void ApplyOrthographicProjection(const Screen* screen, Fixed nearPlane, Fixed farPlane);
// One window in its own size, optionally with the origin at its centre.
void ApplyOrthographicProjection(const Window* window, Fixed nearPlane, Fixed farPlane);
// Reads a screen area as 8-bit RGBA into pixels, which must hold width x height x 4
// bytes; rows arrive bottom row first.
void CaptureScreen(const Screen& screen, Rectangle area, unsigned char* pixels);
} // namespace il
