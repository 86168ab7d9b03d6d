/*
 * Batches text for one surface. Each DrawText call lays a string's glyph triangles into shared
 * vertex and texture-coordinate arrays, then records a run with its font, its aligned and snapped
 * position, its first vertex and its triangle count. Draw issues one draw per run (two with a
 * shadow) under the surface's own translation. Initialise must come first to size the arrays.
 * Clear empties the runs for the next batch, and a string that does not fit is dropped whole.
 */
#include "engine/graphics/TextSurface.h"

#include "engine/graphics/Font.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/PixelSnap.h"

#include "engine/graphics/GraphicsConstants.h"
#include <GLES/gl.h>

namespace il
{
namespace
{
const u32 VALUES_PER_TRIANGLE = 6; // three vertices of two values

// Halving by an arithmetic shift of the raw word (rounds toward minus infinity).
using graphics::Half;

Fixed AlignX(const Rectangle& rect, Fixed width, u32 alignment)
{
    // Example: a right-aligned text 50 wide in a rectangle with right 200 starts at 150; centred
    // in 100..200, it starts at half of 250, which is 125.
    switch (alignment)
    {
    case TextAlignment::eRight:
        return rect.right - width;
    case TextAlignment::eCentreHorizontal:
        return Half(rect.left + rect.right - width);
    default:
        return rect.left;
    }
}

Fixed AlignY(const Rectangle& rect, Fixed height, u32 alignment)
{
    switch (alignment)
    {
    case TextAlignment::eBottom:
        return rect.bottom - height;
    case TextAlignment::eCentreVertical:
        return Half(rect.top + rect.bottom - height);
    default:
        return rect.top;
    }
}

void TextColour(const Vector3& colour, Fixed alpha)
{
    glColor4x(colour.x.GetRaw(), colour.y.GetRaw(), colour.z.GetRaw(), alpha.GetRaw());
}
} // namespace

TextProperties TextProperties::Make(const Vector3& colour, Fixed alpha, const Vector3& shadowColour, Fixed shadowAlpha,
                                    s8 shadowOffsetX, s8 shadowOffsetY)
{
    TextProperties p;
    p.colour = colour;
    p.alpha = alpha;
    p.shadowColour = shadowColour;
    p.shadowAlpha = shadowAlpha;
    p.horizontalAlignment = TextAlignment::eLeft;
    p.verticalAlignment = TextAlignment::eTop;
    p.shadowOffsetX = shadowOffsetX;
    p.shadowOffsetY = shadowOffsetY;
    p.unused = 0;
    p.shadowOn = 0;
    return p;
}

TextSurface::TextSurface() : m_uWidth(0), m_uHeight(0), m_uCapacity(0), m_uUsed(0) {}

void TextSurface::Initialise(u32 width, u32 height, u32 maxGlyphs)
{
    m_uWidth = width;
    m_uHeight = height;
    m_uCapacity = maxGlyphs;
    m_uUsed = 0;
    // Room for two triangles per glyph of capacity, at six values each.
    m_vertices.assign(static_cast<size_t>(maxGlyphs) * 2 * VALUES_PER_TRIANGLE, 0);
    m_texCoords.assign(static_cast<size_t>(maxGlyphs) * 2 * VALUES_PER_TRIANGLE, Fixed());
}

void TextSurface::DrawText(const std::string& text, Font* font, const Rectangle& rect, const TextProperties& properties)
{
    u32 needed = 0;
    const Vector2 measured = font->MeasureText(text, &needed);
    // needed counts triangles. A string that would overflow the arrays adds no run and writes
    // nothing.
    if (m_uUsed + needed > 2 * m_uCapacity)
        return;

    TextBlock run;
    u32 written = 0;
    Vector2 size;
    // Written after the triangles already in use, at six values per triangle.
    font->FormatText(text, m_vertices.data() + m_uUsed * VALUES_PER_TRIANGLE,
                     m_texCoords.data() + m_uUsed * VALUES_PER_TRIANGLE, written, &size);
    run.font = font;
    run.requested = rect;
    // Alignment uses the measured size, while the run keeps the size FormatText reports.
    run.x = SnapToPixel(AlignX(rect, measured.x, properties.horizontalAlignment));
    run.y = SnapToPixel(AlignY(rect, measured.y, properties.verticalAlignment));
    run.width = size.x;
    run.height = size.y;
    // Three vertices per triangle, so the run's first vertex is the triangles used so far times
    // three.
    run.firstVertex = m_uUsed * 3;
    run.triangleCount = needed;
    run.properties = properties;
    m_runs.push_back(run);
    m_uUsed += needed;
}

void TextSurface::DrawText(const std::string& text, Font* font, Fixed x, Fixed y, const TextProperties& properties)
{
    // A zero-size rectangle at the point, so right or bottom alignment puts the text's edge on the
    // point itself.
    const Rectangle point = {x, y, x, y};
    DrawText(text, font, point, properties);
}

void TextSurface::Clear()
{
    m_runs.clear();
    // The arrays keep their size, and later text overwrites them from the start.
    m_uUsed = 0;
}

void TextSurface::Update(u32) {}

void TextSurface::Draw()
{
    if (!IsVisible() || m_runs.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_SHORT, 0, m_vertices.data());
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FIXED, 0, m_texCoords.data());
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);

    const Vector3& position = GetPosition();
    glPushMatrix();
    glTranslatex(SnapToPixel(position.x).GetRaw(), SnapToPixel(position.y).GetRaw(), position.z.GetRaw());
    for (const TextBlock& run : m_runs)
        DrawRun(run);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
}

void TextSurface::DrawRun(const TextBlock& run) const
{
    const TextProperties& p = run.properties;
    const GLsizei vertices = static_cast<GLsizei>(3 * run.triangleCount);
    run.font->GetTexture().Bind();
    glPushMatrix();
    // Run positions are relative to the surface translation that Draw pushed.
    glTranslatex(run.x.GetRaw(), run.y.GetRaw(), 0);
    if (p.shadowOn != 0)
    {
        const Fixed dx(static_cast<s32>(p.shadowOffsetX));
        const Fixed dy(static_cast<s32>(p.shadowOffsetY));
        TextColour(p.shadowColour, p.shadowAlpha);
        // The shadow is drawn first so the text covers it, and its offset is undone before the
        // main draw.
        glTranslatex(dx.GetRaw(), dy.GetRaw(), 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), vertices);
        glTranslatex(-dx.GetRaw(), -dy.GetRaw(), 0);
    }
    TextColour(p.colour, p.alpha);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), vertices);
    glPopMatrix();
}

bool TextSurface::HitTest(const Vector2& p) const
{
    const Vector3& pos = GetPosition();
    const Fixed right = pos.x + Fixed(static_cast<s32>(m_uWidth));
    const Fixed bottom = pos.y + Fixed(static_cast<s32>(m_uHeight));
    // The test is inclusive on all four edges and uses the size given to Initialise, not the
    // bounds of the text.
    return pos.x <= p.x && p.x <= right && pos.y <= p.y && p.y <= bottom;
}

bool TextSurface::HitTestBounds(const Vector2& p) const { return HitTest(p); }
} // namespace il
