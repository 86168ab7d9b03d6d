// The GL half of the 2D drawing utilities.
#include "engine/graphics/GraphicsUtil2D.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameBufferCopy.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/Window.h"

#include <GLES/gl.h>

#include <cassert>

namespace il
{
namespace
{
// The projection's turn for each screen orientation, in degrees.
const s32 ORIENTATION_DEGREES[4] = {0, -90, 90, 180};

// Values above 3 count as upright. The turn is about z and precedes the ortho in the matrix, so it
// rotates the projected image; orientation 1 turns it by -90 degrees.
void RotateForOrientation(u32 orientation)
{
    if (orientation == 0 || orientation > 3)
        return;
    glRotatex(Fixed(ORIENTATION_DEGREES[orientation]).GetRaw(), 0, 0, Fixed(1).GetRaw());
}

// On these two orientations the screen lies on its side, so the window's width and height trade
// axes.
bool IsQuarterTurn(u32 orientation) { return orientation == 1 || orientation == 2; }

// The rectangle's two triangles over vertices 0 to 3.
const GLushort QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

s32 Smaller(s32 a, s32 b) { return a < b ? a : b; }

// The copy's storage is 5-6-5 where the destination is RGB. GL accepts 5-6-5 pixels for
// RGB textures only and would leave any other destination without storage (the copies
// then land nowhere), so the other formats take 8-bit components.
PixelFormat::ePixelFormat StoragePixelFormat(const GLTexture& destination)
{
    return destination.GetGLFormat() == GL_RGB ? PixelFormat::eRGB565 : PixelFormat::eByte;
}

// Fixed holds 16.16 values, which GetRaw passes unchanged as GL's GLfixed.
void Ortho(Fixed left, Fixed right, Fixed bottom, Fixed top, Fixed nearPlane, Fixed farPlane)
{
    glOrthox(left.GetRaw(), right.GetRaw(), bottom.GetRaw(), top.GetRaw(), nearPlane.GetRaw(), farPlane.GetRaw());
}
} // namespace

void ApplyOrthographicProjection(const Screen* screen, Fixed nearPlane, Fixed farPlane)
{
    assert(screen != nullptr);
    Rectangle mapping;
    screen->GetVirtualPixelMapping(mapping);
    // Loading identity first keeps repeated calls in a frame from compounding.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    RotateForOrientation(screen->GetOrientation());
    // The bottom edge goes in as GL's bottom, so y grows downward.
    Ortho(mapping.left, mapping.right, mapping.bottom, mapping.top, nearPlane, farPlane);
    // Left in GL_MODELVIEW so the caller's following draws transform through the model-view
    // matrix.
    glMatrixMode(GL_MODELVIEW);
}

void ApplyOrthographicProjection(const Window* window, Fixed nearPlane, Fixed farPlane)
{
    assert(window != nullptr);
    const Screen* screen = window->GetScreen();
    // A window with no screen is projected upright.
    const u32 orientation = screen != nullptr ? screen->GetOrientation() : 0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    RotateForOrientation(orientation);
    // With an uncentred origin on orientation 1 or 2, the ortho's x range spans size.y and its y
    // range size.x, matching the quarter turn above. The y range runs from 0 at the top to the
    // full extent at the bottom, so y grows downward.
    const Vector2 size = window->GetSize();
    if (window->HasCentredOrigin())
    {
        // The shift halves the raw 16.16 value: a 320 by 240 window gets x from -160 to 160 and y
        // from -120 at the top to 120 at the bottom.
        const Fixed halfWidth = Fixed::FromRaw(size.x.GetRaw() >> 1);
        const Fixed halfHeight = Fixed::FromRaw(size.y.GetRaw() >> 1);
        Ortho(-halfWidth, halfWidth, halfHeight, -halfHeight, nearPlane, farPlane);
    }
    else if (IsQuarterTurn(orientation))
        Ortho(Fixed(), size.y, size.x, Fixed(), nearPlane, farPlane);
    else
        Ortho(Fixed(), size.x, size.y, Fixed(), nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

CameraPass::CameraPass(const Window& view, Camera& camera)
{
    glMatrixMode(GL_PROJECTION);
    // Saves the caller's projection before ApplyOrthographicProjection replaces it; the destructor
    // pops it back.
    glPushMatrix();
    ApplyOrthographicProjection(&view, Fixed(), Fixed(-1000));
    // ApplyOrthographicProjection already ends in GL_MODELVIEW; switching again keeps the push
    // aimed at that stack.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The camera's transform starts from identity for the pass; the caller's model-view matrix
    // returns at the pop.
    glLoadIdentity();
    camera.Apply();
}

CameraPass::~CameraPass()
{
    // Pops in the reverse order of the constructor's pushes, making each stack current first.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void DrawTexture(GLTexture& texture, const Vector3& corner, const Vector3& oppositeCorner, const Vector2& texCorner,
                 const Vector2& texOppositeCorner)
{
    // Binding through GLTexture keeps the shared bound-texture record in step; the UnBind at the
    // end clears it.
    texture.Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // Opaque white, so under GL's default modulating texture environment the texels are drawn
    // without a tint.
    glColor4x(Fixed(1).GetRaw(), Fixed(1).GetRaw(), Fixed(1).GetRaw(), Fixed(1).GetRaw());
    // The arrays come from memory, not from whatever buffer objects were bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    const GLfixed cx = corner.x.GetRaw(), cy = corner.y.GetRaw();
    const GLfixed ox = oppositeCorner.x.GetRaw(), oy = oppositeCorner.y.GetRaw();
    const GLfixed tx = texCorner.x.GetRaw(), ty = texCorner.y.GetRaw();
    const GLfixed ux = texOppositeCorner.x.GetRaw(), uy = texOppositeCorner.y.GetRaw();
    // The vertices go corner, (corner.x, opposite.y), opposite corner, (opposite.x, corner.y)
    // around the rectangle, so QUAD_INDICES 0-1-2 and 0-2-3 cover it. texCoords follow the same
    // order, so each corner gets its own texture coordinate.
    const GLfixed vertices[] = {cx, cy, cx, oy, ox, oy, ox, cy};
    const GLfixed texCoords[] = {tx, ty, tx, uy, ux, uy, ux, ty};
    glVertexPointer(2, GL_FIXED, 0, vertices);
    glTexCoordPointer(2, GL_FIXED, 0, texCoords);
    // GL reads the client arrays during this call, so the local arrays can go out of scope after
    // it.
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, QUAD_INDICES);

    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    GLTexture::UnBind();
}

void CopyTexture(GLTexture& source, GLTexture& destination)
{
    const Screen* screen = ScreenManager::Get();
    assert(screen != nullptr);
    // Resizing only on a size mismatch keeps the destination's existing storage. Null pixels
    // reserve storage that the frame-buffer copy below fills.
    if (destination.GetWidth() != source.GetWidth() || destination.GetHeight() != source.GetHeight())
        destination.Update(source.GetWidth(), source.GetHeight(), StoragePixelFormat(destination), nullptr);

    // With alpha test and blending off, each drawn texel replaces the frame-buffer pixel rather
    // than mixing with it.
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const Rectangle& pixels = screen->GetVirtualPixelRectangle();
    // The screen's size in whole virtual pixels.
    const s32 screenWidth = pixels.WholeWidth().ToInt();
    const s32 screenHeight = pixels.WholeHeight().ToInt();
    DrawTextureImage(source, screenHeight);

    // The frame-buffer copy writes into the bound texture, so the destination is bound right
    // before it.
    destination.Bind();
    // Example: a 512x512 source on a 320x240 screen copies a 320x240 block; a 64x64 source copies
    // all of it.
    CopyFrameBufferArea(0, 0, Smaller(screenWidth, source.GetWidth()), Smaller(screenHeight, source.GetHeight()),
                        screenWidth, screenHeight);
    GLTexture::UnBind();
}

void CaptureScreen(const Screen& screen, Rectangle area, unsigned char* pixels)
{
    // Edges are 16.16, so >> 16 takes their integer part. On a 240-high screen, an area from top
    // 40 to bottom 100 reads 60 rows up from GL row 140: screen rows 99 down to 40.
    const s32 screenHeight = screen.GetVirtualPixelRectangle().WholeHeight().ToInt();
    // The area's bottom edge, turned from the downward screen y into GL's upward y.
    glReadPixels(area.left.GetRaw() >> 16, screenHeight - (area.bottom.GetRaw() >> 16),
                 (area.right - area.left).GetRaw() >> 16, (area.bottom - area.top).GetRaw() >> 16, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}
} // namespace il
