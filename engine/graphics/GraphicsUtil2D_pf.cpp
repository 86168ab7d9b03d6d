// The GL half of the 2D drawing utilities.
#include "engine/graphics/GraphicsUtil2D.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"

#include <GLES/gl.h>

#include <cassert>

namespace il
{
namespace
{
// The projection's turn for each screen orientation, in degrees.
const s32 ORIENTATION_DEGREES[4] = {0, -90, 90, 180};

void RotateForOrientation(u32 orientation)
{
    if (orientation == 0 || orientation > 3)
        return;
    glRotatex(Fixed(ORIENTATION_DEGREES[orientation]).GetRaw(), 0, 0, Fixed(1).GetRaw());
}

bool IsQuarterTurn(u32 orientation) { return orientation == 1 || orientation == 2; }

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
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    RotateForOrientation(screen->GetOrientation());
    // The bottom edge goes in as GL's bottom, so y grows downward.
    Ortho(mapping.left, mapping.right, mapping.bottom, mapping.top, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void ApplyOrthographicProjection(const Window* window, Fixed nearPlane, Fixed farPlane)
{
    assert(window != nullptr);
    const Screen* screen = window->GetScreen();
    const u32 orientation = screen != nullptr ? screen->GetOrientation() : 0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    RotateForOrientation(orientation);
    const Vector2 size = window->GetSize();
    if (window->HasCentredOrigin())
    {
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

void CaptureScreen(const Screen& screen, Rectangle area, unsigned char* pixels)
{
    const s32 screenHeight = screen.GetVirtualPixelRectangle().WholeHeight().ToInt();
    // The area's bottom edge, turned from the downward screen y into GL's upward y.
    glReadPixels(area.left.GetRaw() >> 16, screenHeight - (area.bottom.GetRaw() >> 16),
                 (area.right - area.left).GetRaw() >> 16, (area.bottom - area.top).GetRaw() >> 16, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}
} // namespace il
