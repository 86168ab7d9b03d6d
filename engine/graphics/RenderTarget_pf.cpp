#include "engine/graphics/RenderTarget_pf.h"

#include <GLES/gl.h>

namespace il
{
namespace
{
const s32 SCREEN_WIDTH = 320;
const s32 SCREEN_HEIGHT = 240;
const s32 PIECE_WIDTH = 256;
const s32 PIECE_HEIGHT = 128;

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

void CopyPiece(Piece piece)
{
    if (piece.x + piece.width > SCREEN_WIDTH)
        piece.x = SCREEN_WIDTH - piece.width;
    if (piece.y + piece.height > SCREEN_HEIGHT)
        piece.y = SCREEN_HEIGHT - piece.height;
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.x, piece.y, piece.width, piece.height);
}
} // namespace

RenderTarget_pf::RenderTarget_pf() : m_dirtyRect(0, 0, 0, 0) {}

void RenderTarget_pf::CopyDirtyArea() const
{
    const s32 x = m_dirtyRect.left.ToInt();
    const s32 y = m_dirtyRect.top.ToInt();
    const s32 w = RoundUpToPowerOfTwo((m_dirtyRect.right - m_dirtyRect.left).ToInt());
    const s32 h = RoundUpToPowerOfTwo((m_dirtyRect.bottom - m_dirtyRect.top).ToInt());
    // An area turned inside out (left beyond the screen's right edge) copies nothing.
    if (w <= 0 || h <= 0)
        return;
    if (w <= PIECE_WIDTH && h <= PIECE_HEIGHT)
    {
        CopyPiece({x, y, w, h});
    }
    else if (w <= PIECE_WIDTH)
    {
        CopyPiece({x, y, w, PIECE_HEIGHT});
        CopyPiece({x, y + PIECE_HEIGHT, w, PIECE_HEIGHT});
    }
    else if (h <= PIECE_HEIGHT)
    {
        CopyPiece({x, y, PIECE_WIDTH, h});
        CopyPiece({x + PIECE_WIDTH, y, SCREEN_WIDTH - PIECE_WIDTH, h});
    }
    else
    {
        // Larger than a quarter: the whole screen, whatever x and y were.
        CopyPiece({0, 0, PIECE_WIDTH, PIECE_HEIGHT});
        CopyPiece({0, SCREEN_HEIGHT - PIECE_HEIGHT, PIECE_WIDTH, PIECE_HEIGHT});
        CopyPiece({PIECE_WIDTH, 0, SCREEN_WIDTH - PIECE_WIDTH, PIECE_HEIGHT});
        CopyPiece({PIECE_WIDTH, SCREEN_HEIGHT - PIECE_HEIGHT, SCREEN_WIDTH - PIECE_WIDTH, PIECE_HEIGHT});
    }
}
} // namespace il
