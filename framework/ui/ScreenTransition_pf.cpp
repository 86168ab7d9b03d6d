#include "framework/ui/ScreenTransition_pf.h"

#include <GLES/gl.h>

namespace ilfw
{
namespace
{
struct CapturePiece
{
    il::s32 x;
    il::s32 y;
    il::s32 width;
    il::s32 height;
};

// At most 256 x 128 pixels each, the right and top pieces moved back inside the
// screen, so rows 112 to 127 are copied twice.
const CapturePiece CAPTURE_PIECES[] = {
    {0, 0, 256, 128},
    {0, 112, 256, 128},
    {256, 0, 64, 128},
    {256, 112, 64, 128},
};
} // namespace

void ScreenTransition_pf::CopyScreen()
{
    for (const CapturePiece& piece : CAPTURE_PIECES)
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.x, piece.y, piece.width, piece.height);
}
} // namespace ilfw
