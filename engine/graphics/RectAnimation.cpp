/*
 * Turns a centred rectangle's position and size into vertex words and draws them in one flat
 * colour with the fixed-function GL pipeline. CalculateBoundingBox derives the edges, and
 * ConfigureVertices turns them into raw 16.16 triangle or strip coordinates. Draw and
 * ContainsPoint each recompute the box first, so changes to size or position take effect without
 * another call.
 */
#include "engine/graphics/RectAnimation.h"

#include "engine/graphics/GraphicsConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
// Half a 16.16 size: an arithmetic shift of the raw word.
using graphics::Half;
} // namespace

RectAnimation::RectAnimation(Fixed width, Fixed height)
    : m_alpha(1), m_width(width), m_height(height), m_lineWidth(3), m_bOutline(0), m_vertices{}
{
}

void RectAnimation::CalculateBoundingBox()
{
    // Each edge is the position minus or plus half the size: a width of 10 at x 50 gives left 45
    // and right 55.
    m_boundingBox.left = m_position.x - Half(m_width);
    m_boundingBox.right = m_position.x + Half(m_width);
    m_boundingBox.top = m_position.y - Half(m_height);
    m_boundingBox.bottom = m_position.y + Half(m_height);
}

void RectAnimation::ConfigureVertices()
{
    CalculateBoundingBox();
    const Rectangle& b = m_boundingBox;
    const Fixed z = m_position.z;
    // Filled: (left-top, right-bottom, left-bottom), (left-top, right-top, right-bottom).
    // Outlined: a closed strip left-top, left-bottom, right-bottom, right-top, left-top.
    const Fixed filled[18] = {b.left, b.top, z, b.right, b.bottom, z, b.left,  b.bottom, z,
                              b.left, b.top, z, b.right, b.top,    z, b.right, b.bottom, z};
    const Fixed outlined[15] = {b.left, b.top,   z,     b.left, b.bottom, z,     b.right, b.bottom,
                                z,      b.right, b.top, z,      b.left,   b.top, z};
    const Fixed* source = m_bOutline ? outlined : filled;
    const u32 count = m_bOutline ? 15u : 18u;
    // In outline mode only the first 15 words are written; the array keeps room for the 18 of the
    // filled case.
    for (u32 i = 0; i < count; ++i)
        m_vertices[i] = source[i].GetRaw();
}

bool RectAnimation::ContainsPoint(const Vector2& point)
{
    CalculateBoundingBox();
    return m_boundingBox.Contains(point.x, point.y);
}

void RectAnimation::Draw()
{
    if (!IsVisible())
        return;
    ConfigureVertices();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, m_vertices);
    glEnable(GL_BLEND);
    // glColor4x takes 16.16 components, so the default alpha of 1 arrives as the raw word 0x10000.
    glColor4x(m_colour.x.GetRaw(), m_colour.y.GetRaw(), m_colour.z.GetRaw(), m_alpha.GetRaw());
    if (m_bOutline)
    {
        glLineWidthx(m_lineWidth.GetRaw());
        glDrawArrays(GL_LINE_STRIP, 0, 5);
    }
    else
    {
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
}
} // namespace il
