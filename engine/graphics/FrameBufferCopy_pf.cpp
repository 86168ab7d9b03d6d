// The GL half of the frame-buffer round trip, in the pieces this device's GL copies well.
#include "engine/graphics/FrameBufferCopy.h"

#include "engine/graphics/GLTexture.h"

#include "engine/graphics/GraphicsConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
using graphics::RAW_ONE;
const GLfixed QUAD_DEPTH = 10 * RAW_ONE;
const s32 PIECE_WIDTH = 256;
const s32 PIECE_HEIGHT = 128;
// The right-hand column and the lower row of a whole-screen copy, on the 320x240
// screen: the column is 64 wide, the lower row starts at 112 and overlaps the upper.
const s32 RIGHT_COLUMN_WIDTH = 64;
const s32 LOWER_ROW_Y = 112;

GLfixed ToFixed(s32 pixels) { return static_cast<GLfixed>(static_cast<u32>(pixels) << 16); }

// A power of two (or 0) stays; anything else becomes twice its highest set bit.
s32 RoundUpToPowerOfTwo(s32 value)
{
    u32 v = static_cast<u32>(value);
    if ((v & (v - 1u)) == 0)
        return value;
    u32 highest = 1u;
    while (v >>= 1u)
        highest <<= 1u;
    return static_cast<s32>(highest << 1u);
}

struct Piece
{
    s32 x, y, width, height;
};

void CopyPiece(Piece piece, s32 screenWidth, s32 screenHeight)
{
    if (piece.x + piece.width > screenWidth)
        piece.x = screenWidth - piece.width;
    if (piece.y + piece.height > screenHeight)
        piece.y = screenHeight - piece.height;
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.x, piece.y, piece.width, piece.height);
}
} // namespace

void DrawTextureImage(const GLTexture& texture, s32 screenHeight)
{
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    // Texel row 0 goes on the screen's bottom edge and the image grows upward from
    // there, so row r lies on frame-buffer row r for every texture height (for a
    // 256-high texture on the 240-high screen the quad spans -16 to 240).
    const GLfixed w = ToFixed(texture.GetWidth());
    const GLfixed bottom = ToFixed(screenHeight);
    const GLfixed top = bottom - ToFixed(texture.GetHeight());
    const GLfixed vertices[] = {0, top, QUAD_DEPTH, 0, bottom, QUAD_DEPTH, w, bottom, QUAD_DEPTH, w, top, QUAD_DEPTH};
    const GLfixed texCoords[] = {0, RAW_ONE, 0, 0, RAW_ONE, 0, RAW_ONE, RAW_ONE};
    static const GLubyte INDICES[] = {0, 1, 2, 0, 2, 3};
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glTexCoordPointer(2, GL_FIXED, 0, texCoords);
    glColor4x(RAW_ONE, RAW_ONE, RAW_ONE, RAW_ONE);
    texture.Bind();
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, INDICES);

    GLTexture::UnBind();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

void CopyFrameBufferArea(s32 x, s32 y, s32 w, s32 h, s32 screenWidth, s32 screenHeight)
{
    w = RoundUpToPowerOfTwo(w);
    h = RoundUpToPowerOfTwo(h);
    // An area turned inside out (left beyond the screen's right edge) copies nothing.
    if (w <= 0 || h <= 0)
        return;
    if (w <= PIECE_WIDTH && h <= PIECE_HEIGHT)
    {
        CopyPiece({x, y, w, h}, screenWidth, screenHeight);
    }
    else if (w <= PIECE_WIDTH)
    {
        CopyPiece({x, y, w, PIECE_HEIGHT}, screenWidth, screenHeight);
        CopyPiece({x, y + PIECE_HEIGHT, w, PIECE_HEIGHT}, screenWidth, screenHeight);
    }
    else if (h <= PIECE_HEIGHT)
    {
        CopyPiece({x, y, PIECE_WIDTH, h}, screenWidth, screenHeight);
        CopyPiece({x + PIECE_WIDTH, y, RIGHT_COLUMN_WIDTH, h}, screenWidth, screenHeight);
    }
    else
    {
        CopyPiece({0, 0, PIECE_WIDTH, PIECE_HEIGHT}, screenWidth, screenHeight);
        CopyPiece({0, LOWER_ROW_Y, PIECE_WIDTH, PIECE_HEIGHT}, screenWidth, screenHeight);
        CopyPiece({PIECE_WIDTH, 0, RIGHT_COLUMN_WIDTH, PIECE_HEIGHT}, screenWidth, screenHeight);
        CopyPiece({PIECE_WIDTH, LOWER_ROW_Y, RIGHT_COLUMN_WIDTH, PIECE_HEIGHT}, screenWidth, screenHeight);
    }
}
} // namespace il
