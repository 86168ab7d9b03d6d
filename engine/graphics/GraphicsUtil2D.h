#pragma once
// Free functions that set up the 2D projection for a screen or a window and that draw,
// copy or read back whole textures and screen areas. The window manager applies the
// screen projection once per frame before its windows draw; windows that need their own
// coordinate space apply the window projection in their Draw. Both leave GL_MODELVIEW
// current and its matrix untouched. The paint canvas copies its textures with
// CopyTexture when it caches an undo step.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Rectangle.h"

namespace il
{
class Camera;
class GLTexture;
class Screen;
class Window;

// The whole screen in virtual pixels, y downward, (left, top) at the upper left.
void ApplyOrthographicProjection(const Screen* screen, Fixed nearPlane, Fixed farPlane);
// One window in its own size, optionally with the origin at its centre.
void ApplyOrthographicProjection(const Window* window, Fixed nearPlane, Fixed farPlane);
// A world-space drawing pass of a view: construction saves both matrices, applies the
// view's projection (depth 0 to -1000) and the camera; destruction restores both and
// leaves GL_MODELVIEW current, for the screen-space layers drawn after it.
class CameraPass
{
public:
    CameraPass(const Window& view, Camera& camera);
    ~CameraPass();
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;
};
// Draws the texture on the axis-aligned rectangle between corner and oppositeCorner
// (their z is not used), with texCorner's texture coordinates at corner and
// texOppositeCorner's at the opposite one. Leaves blending on (with the blend function
// set before) and the depth test off.
void DrawTexture(GLTexture& texture, const Vector3& corner, const Vector3& oppositeCorner, const Vector2& texCorner,
                 const Vector2& texOppositeCorner);
// Copies the source's image into the destination through the frame buffer, under the
// window manager's projection: the texels the screen can hold (from texel (0, 0), at
// most the screen's size) go to the same texels of the destination, which is first
// given the source's size when its size differs. The frame buffer keeps the source's
// image; alpha test, blending and culling are left off.
void CopyTexture(GLTexture& source, GLTexture& destination);
// Reads a screen area as 8-bit RGBA into pixels, which must hold width x height x 4
// bytes; rows arrive bottom row first.
void CaptureScreen(const Screen& screen, Rectangle area, unsigned char* pixels);
} // namespace il
