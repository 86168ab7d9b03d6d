#pragma once
// Moving a texture's image through the frame buffer, shared by the render target and
// the texture copy of the 2D drawing utilities, neither of which uses frame-buffer
// objects: the whole image is drawn as one opaque quad, and an area of the frame
// buffer is copied back into the bound texture at the same offset.
#include "engine/core/Types.h"

namespace il
{
class GLTexture;

// Draws the texture's whole image, opaque, under the caller's projection (the window
// manager's: screenHeight virtual pixels, y downward), so that texel row r lies on
// frame-buffer row r counted from the bottom, where CopyFrameBufferArea reads it.
// Expects alpha test, blending and culling off; leaves GL_TEXTURE_2D, the vertex and
// texture-coordinate arrays off and no texture bound.
void DrawTextureImage(const GLTexture& texture, s32 screenHeight);

// Copies the frame-buffer area of w x h pixels at window position (x, y), y up from
// the bottom row, into the texture bound now at the same offset. w and h are rounded
// up to powers of two and the area is cut into pieces of at most 256 x 128 pixels,
// each moved back inside the screen; an area wider than 256 and higher than 128 is
// the whole screen whatever x and y are.
void CopyFrameBufferArea(s32 x, s32 y, s32 w, s32 h, s32 screenWidth, s32 screenHeight);
} // namespace il
