/*
 * Paints into the current GL texture through the render target, between BeginPaint and EndPaint,
 * in texel coordinates. Each draw calls Touch, which marks the changed rectangle and makes the
 * canvas stale. CaptureBuffer reads the picture back into the CPU buffer only when it is stale and
 * no painting is in progress, then packs it to 16-bit pixels; colour queries and flood fills work
 * on that buffer. Undo swaps the two texture pointers after CacheUndo has copied the current
 * texture into the backup. Initialize must come first, because every method that checks IsReady
 * waits for a filled pixel buffer.
 */
#include "framework/ui/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TileAnimation.h"

#include <GLES/gl.h>

#include <algorithm>
#include <utility>

namespace ilfw
{
using il::Fixed;
using il::s32;
using il::u16;
using il::u32;
using il::Vector3;

namespace
{
const Fixed ONE = Fixed(1);
// The far plane shared by the screen projection and the painting projection.
const Fixed FAR_PLANE = Fixed(-1000);
// About 1/sqrt(2): the diagonal corners of a stroke's half-octagon ends.
const Fixed HALF_DIAGONAL = Fixed::FromRaw(46333);
// The alpha test of a stamp passes texels above about 0.01.
const Fixed STAMP_ALPHA_REFERENCE = Fixed::FromRaw(655);
// Opaque black in 4-4-4-4 needs its alpha nibble set; in 5-6-5, black is zero.
const u16 BLACK_4444 = 0x000F;

// A stroke's eight triangles over its ten outline vertices.
const GLubyte STROKE_INDICES[] = {0, 1, 2, 2, 3, 4, 0, 2, 4, 0, 4, 5, 0, 5, 9, 5, 7, 9, 5, 6, 7, 7, 8, 9};
const u32 STROKE_VERTICES = 10;

// A neighbour's offset, in the order the flood fill visits them.
const s32 FILL_NEIGHBOURS[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// Only these two 16-bit packings match the read-back packing and VectorToColor.
bool IsSupported(il::PixelFormat::ePixelFormat format)
{
    return format == il::PixelFormat::eRGBA4444 || format == il::PixelFormat::eRGB565;
}

void SetColour(const Vector3& colour, Fixed alpha)
{
    glColor4x(colour.x.GetRaw(), colour.y.GetRaw(), colour.z.GetRaw(), alpha.GetRaw());
}

// Opaque paint replaces; otherwise it blends in, or replaces with colour x alpha.
void BeginBlend(Fixed alpha, bool replace)
{
    // Full alpha draws opaquely and ignores the replace flag.
    if (alpha == ONE)
    {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // With replace, the destination becomes colour x alpha. For example, red 1 at alpha 0.5 leaves
    // 0.5, whatever was underneath.
    glBlendFunc(GL_SRC_ALPHA, replace ? GL_ZERO : GL_ONE_MINUS_SRC_ALPHA);
}

// floor(component x max), the component held to 0..1 so it cannot spill into its
// neighbour's bits.
u32 Quantise(Fixed component, u32 max)
{
    // For example, 0.5 with a max of 15 gives floor(7.5) = 7, 1 gives 15, and anything above 1
    // also gives 15.
    if (component < 0)
        return 0;
    if (component > ONE)
        return max;
    return static_cast<u32>((component * Fixed(max)).ToInt());
}

// Maps back onto the range 0 to 1, so 7 of 15 becomes about 0.467. A round trip through Quantise
// does not return 0.5.
Fixed Unquantise(u32 value, u32 max) { return Fixed(value) / Fixed(max); }

Fixed Min(Fixed a, Fixed b) { return a < b ? a : b; }
Fixed Max(Fixed a, Fixed b) { return a > b ? a : b; }

// The render target and the texture copy draw a texture's image under the window
// manager's projection and viewport; painting and read-back may come at any time, so
// they are set here for the call and put back afterwards.
template <typename Draw>
void UnderScreenProjection(const il::Screen& screen, Draw draw)
{
    // The caller's viewport, put back once the draw is done.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    il::Rectangle mapping;
    screen.GetVirtualPixelMapping(mapping);
    glViewport(0, 0, mapping.WholeWidth().ToInt(), mapping.WholeHeight().ToInt());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    il::ApplyOrthographicProjection(&screen, Fixed(), FAR_PLANE);
    // The draw runs with an identity matrix on top; both pushes are popped after it, model-view
    // first, so no matrix change outlasts the call.
    glPushMatrix();
    glLoadIdentity();
    draw();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}
} // namespace

// Allocates nothing: the canvas is not ready until Initialize fills the pixel buffer.
Canvas::Canvas(il::PixelFormat::ePixelFormat pixelFormat, il::TextureFormat::eTextureFormat textureFormat)
    : m_ePixelFormat(pixelFormat), m_eTextureFormat(textureFormat), m_textureA(textureFormat),
      m_textureB(textureFormat), m_pCurrentTexture(nullptr), m_pBackupTexture(nullptr), m_uWidth(0), m_uHeight(0),
      m_brushTexture(textureFormat), m_bStale(false), m_bPainting(false), m_savedViewport{0, 0, 0, 0}
{
}

Canvas::~Canvas()
{
    // Pops the painting matrices and restores the viewport that an unfinished paint left in place.
    if (m_bPainting)
        EndPaint();
}

bool Canvas::Initialize(unsigned long textureWidth, unsigned long textureHeight)
{
    const il::Screen* screen = il::ScreenManager::Get();
    // A ready canvas means a second call. Sizes above 0xFFFF would not fit the 16-bit size that
    // texture updates take.
    if (IsReady() || screen == nullptr || !IsSupported(m_ePixelFormat) || textureWidth == 0 || textureHeight == 0 ||
        textureWidth > 0xFFFFu || textureHeight > 0xFFFFu)
    {
        il::AutomationPrintf("Canvas::Initialize: refused (pixel format %u, texture %lu x %lu)\n",
                             static_cast<u32>(m_ePixelFormat), textureWidth, textureHeight);
        return false;
    }
    il::Rectangle mapping;
    screen->GetVirtualPixelMapping(mapping);
    // The painted area is the smaller of the screen and the texture. A screen 320 wide with a
    // 512-wide texture paints 320 texels; with a 256-wide texture it paints 256.
    m_uWidth = std::min<u32>(static_cast<u32>(mapping.WholeWidth().ToInt()), static_cast<u32>(textureWidth));
    m_uHeight = std::min<u32>(static_cast<u32>(mapping.WholeHeight().ToInt()), static_cast<u32>(textureHeight));
    const u16 black = m_ePixelFormat == il::PixelFormat::eRGBA4444 ? BLACK_4444 : 0;
    // Two 16-bit words per pixel, which is room for the 4-byte RGBA read-back.
    m_vPixels.assign(size_t(m_uWidth) * m_uHeight * 2u, 0);
    // Only the first half holds packed pixels, so only that half is blackened.
    std::fill(m_vPixels.begin(), m_vPixels.begin() + size_t(m_uWidth) * m_uHeight, black);
    for (il::GLTexture* texture : {&m_textureA, &m_textureB})
    {
        // Update with no data sizes the whole texture. SendBuffer then uploads the black area into
        // its corner, which works only because the pixel buffer was filled above and IsReady now
        // holds.
        texture->Allocate();
        texture->Update(static_cast<u16>(textureWidth), static_cast<u16>(textureHeight), m_ePixelFormat, nullptr);
        SendBuffer(texture);
    }
    // A starts as the picture and B as the undo copy.
    m_pCurrentTexture = &m_textureA;
    m_pBackupTexture = &m_textureB;
    m_bStale = false;
    return true;
}

void Canvas::BindTarget()
{
    UnderScreenProjection(*il::ScreenManager::Get(), [this] { m_renderTarget.Bind(m_pCurrentTexture, false); });
}

void Canvas::BeginPaint()
{
    // A nested BeginPaint would push the matrices twice, while EndPaint pops them only once.
    if (!IsReady() || m_bPainting)
        return;
    // Saved before BindTarget, so this is the caller's viewport. BindTarget restores its own.
    glGetIntegerv(GL_VIEWPORT, m_savedViewport);
    BindTarget();
    // The arrays below come from memory, not from whatever buffer objects were bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    const GLfixed width = Fixed(m_pCurrentTexture->GetWidth()).GetRaw();
    const GLfixed height = Fixed(m_pCurrentTexture->GetHeight()).GetRaw();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The x axis runs from 0 to the width and the y axis from 0 up to the height. Together with
    // the texture-sized viewport below, one unit is one texel.
    glOrthox(0, width, 0, height, 0, FAR_PLANE.GetRaw());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, m_pCurrentTexture->GetWidth(), m_pCurrentTexture->GetHeight());
    m_bPainting = true;
}

void Canvas::EndPaint()
{
    if (!m_bPainting)
        return;
    // Undoes BeginPaint in reverse order.
    glDisableClientState(GL_VERTEX_ARRAY);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // The texture-sized viewport must not outlive the painting: the next read-back or
    // frame would draw through it.
    glViewport(m_savedViewport[0], m_savedViewport[1], m_savedViewport[2], m_savedViewport[3]);
    m_renderTarget.UnBind();
    il::GLTexture::UnBind();
    m_bPainting = false;
}

void Canvas::Touch(Fixed left, Fixed top, Fixed right, Fixed bottom)
{
    // The stale flag makes the next CaptureBuffer read back from GL.
    m_renderTarget.Invalidate(il::Rectangle(left, top, right, bottom));
    m_bStale = true;
}

void Canvas::Clear(const Vector3& colour, Fixed alpha)
{
    if (!m_bPainting)
        return;
    const GLfixed w = Fixed(m_pCurrentTexture->GetWidth()).GetRaw();
    const GLfixed h = Fixed(m_pCurrentTexture->GetHeight()).GetRaw();
    const GLfixed z = ONE.GetRaw();
    // Two triangles over the whole texture at z = 1.
    const GLfixed vertices[] = {0, 0, z, 0, h, z, w, h, z, 0, 0, z, w, h, z, w, 0, z};
    glLoadIdentity();
    // Blending is off, so the alpha is written rather than blended, even below 1.
    glDisable(GL_BLEND);
    SetColour(colour, alpha);
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Marks the whole texture, not just the painted area.
    Touch(Fixed(), Fixed(), Fixed(m_pCurrentTexture->GetWidth() - 1), Fixed(m_pCurrentTexture->GetHeight() - 1));
}

void Canvas::DrawLine(const Vector3& start, const Vector3& end, s32 thickness, const Vector3& colour, Fixed alpha,
                      bool replace)
{
    DrawStroke(start, end, thickness, nullptr, colour, alpha, replace);
}

void Canvas::DrawTexturedLine(const Vector3& start, const Vector3& end, s32 thickness, il::GLTexture& texture,
                              Fixed alpha, bool replace)
{
    // White colour, so the stroke's tint comes only from the alpha and the texture.
    DrawStroke(start, end, thickness, &texture, Vector3(ONE, ONE, ONE), alpha, replace);
}

void Canvas::DrawTexturedLine(const Vector3& start, const Vector3& end, s32 thickness, Fixed alpha, bool replace)
{
    DrawStroke(start, end, thickness, &m_brushTexture, Vector3(ONE, ONE, ONE), alpha, replace);
}

// A band from start to end closed by half an octagon at each end, laid out along the
// x axis from the origin and turned into place by the model-view. A textured stroke's
// texture matrix makes the same turn, so consecutive strokes continue one pattern.
void Canvas::DrawStroke(const Vector3& start, const Vector3& end, s32 thickness, il::GLTexture* texture,
                        const Vector3& colour, Fixed alpha, bool replace)
{
    if (!m_bPainting)
        return;
    // Integer halving: a thickness of 5 gives h = 2 and k of about 1.41. A stroke of length 10
    // then reaches from x = -2 to 12.
    const Fixed h = Fixed(thickness / 2);
    const Fixed k = h * HALF_DIAGONAL;
    const Vector3 delta = end - start;
    const Fixed length = delta.magnitude();
    // In degrees, because glRotatex takes degrees.
    const Fixed angle = il::atan2(delta.y, delta.x) * il::RADIANS_TO_DEGREES;
    const Fixed outline[STROKE_VERTICES][2] = {
        {length, h},   {length + k, k}, {length + h, Fixed()}, {length + k, -k}, {length, -h},
        {Fixed(), -h}, {-k, -k},        {-h, Fixed()},         {-k, k},          {Fixed(), h}};
    GLfixed vertices[STROKE_VERTICES * 3];
    GLfixed texCoords[STROKE_VERTICES * 2];
    // An empty brush has no size; its coordinates then stay in texel units.
    const Fixed texWidth = Fixed(texture != nullptr && texture->GetWidth() != 0 ? texture->GetWidth() : 1);
    const Fixed texHeight = Fixed(texture != nullptr && texture->GetHeight() != 0 ? texture->GetHeight() : 1);
    for (u32 i = 0; i < STROKE_VERTICES; ++i)
    {
        vertices[i * 3] = outline[i][0].GetRaw();
        vertices[i * 3 + 1] = outline[i][1].GetRaw();
        vertices[i * 3 + 2] = start.z.GetRaw();
        // Texel positions divided by the texture size, so the pattern repeats every texture width.
        // With a 32-wide brush, a point 64 along the stroke gets s = 2.
        texCoords[i * 2] = (outline[i][0] / texWidth).GetRaw();
        texCoords[i * 2 + 1] = (outline[i][1] / texHeight).GetRaw();
    }

    glLoadIdentity();
    // Translate, then rotate: the outline along +x is turned by the stroke's angle and then moved
    // to the start.
    glTranslatex(start.x.GetRaw(), start.y.GetRaw(), 0);
    glRotatex(angle.GetRaw(), 0, 0, ONE.GetRaw());
    BeginBlend(alpha, replace);
    SetColour(colour, alpha);
    if (texture != nullptr)
    {
        glEnable(GL_TEXTURE_2D);
        texture->Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FIXED, 0, texCoords);
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glLoadIdentity();
        // Applied to each coordinate in reverse order: it is rotated by the stroke's angle,
        // shifted by the start in texture units, then t is negated. A coordinate so follows its
        // vertex to the canvas, and the pattern depends on canvas position, not on the stroke.
        glScalex(ONE.GetRaw(), -ONE.GetRaw(), ONE.GetRaw());
        glTranslatex((start.x / texWidth).GetRaw(), (start.y / texHeight).GetRaw(), 0);
        glRotatex(angle.GetRaw(), 0, 0, ONE.GetRaw());
        glMatrixMode(GL_MODELVIEW);
    }
    glVertexPointer(3, GL_FIXED, 0, vertices);
    // The sizeof of a GLubyte array counts its 24 indices, which make eight triangles.
    glDrawElements(GL_TRIANGLES, sizeof(STROKE_INDICES), GL_UNSIGNED_BYTE, STROKE_INDICES);
    if (texture != nullptr)
    {
        // Later drawing expects the identity texture matrix.
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
        il::GLTexture::UnBind();
    }
    glDisable(GL_BLEND);

    // A full thickness beyond the endpoints' box, which covers the caps reaching h, at most half
    // of it.
    const Fixed reach = Fixed(thickness);
    Touch(Min(start.x, end.x) - reach, Min(start.y, end.y) - reach, Max(start.x, end.x) + reach,
          Max(start.y, end.y) + reach);
}

void Canvas::DrawPoint(const Vector3& position, s32 size, const Vector3& colour, Fixed alpha, bool replace)
{
    if (!m_bPainting)
        return;
    const GLfixed vertex[] = {position.x.GetRaw(), position.y.GetRaw(), ONE.GetRaw()};
    glLoadIdentity();
    BeginBlend(alpha, replace);
    SetColour(colour, alpha);
    // The size is in pixels, so the touched square extends that far on every side.
    glPointSizex(Fixed(size).GetRaw());
    glVertexPointer(3, GL_FIXED, 0, vertex);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_BLEND);
    const Fixed reach = Fixed(size);
    Touch(position.x - reach, position.y - reach, position.x + reach, position.y + reach);
}

void Canvas::DrawSolidTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& colour, Fixed alpha,
                               bool replace)
{
    if (!m_bPainting)
        return;
    const GLfixed vertices[] = {a.x.GetRaw(), a.y.GetRaw(), a.z.GetRaw(), b.x.GetRaw(), b.y.GetRaw(),
                                b.z.GetRaw(), c.x.GetRaw(), c.y.GetRaw(), c.z.GetRaw()};
    glLoadIdentity();
    BeginBlend(alpha, replace);
    SetColour(colour, alpha);
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    // Widened by one texel so that edge pixels rasterised outside the exact vertex box count as
    // changed.
    Touch(Min(a.x, Min(b.x, c.x)) - ONE, Min(a.y, Min(b.y, c.y)) - ONE, Max(a.x, Max(b.x, c.x)) + ONE,
          Max(a.y, Max(b.y, c.y)) + ONE);
}

void Canvas::DrawAnimation(const Vector3& position, il::TileAnimation* animation, Fixed alpha)
{
    if (!m_bPainting || animation == nullptr)
        return;
    glLoadIdentity();
    animation->SetPosition(position);
    // Discards nearly transparent texels, so the frame's empty surround leaves the canvas
    // untouched.
    glEnable(GL_ALPHA_TEST);
    glAlphaFuncx(GL_GREATER, STAMP_ALPHA_REFERENCE.GetRaw());
    SetColour(Vector3(ONE, ONE, ONE), alpha);
    // The stamp keeps its texels exactly: no quarter-texel inset for this draw.
    animation->SetQuarterTexelInset(false);
    animation->Draw();
    // Restored so that other draws of this animation keep the inset.
    animation->SetQuarterTexelInset(true);
    glDisable(GL_ALPHA_TEST);
    // The animation leaves blending and texturing on and the vertex array off.
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    // BeginPaint enabled the vertex array, and the later draws of this paint rely on it.
    glEnableClientState(GL_VERTEX_ARRAY);
    // The bounds of the current sequence's frame, as the touched rectangle.
    const il::Rectangle bounds = animation->GetRect(il::AnimFile::BOUNDS_RECT, -1, il::AnimFile::CURRENT_SEQUENCE);
    Touch(bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void Canvas::SetDrawTexture(const std::string& name)
{
    std::string path;
    const il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    // Looks for name + ".tex" among the registry's texture folders.
    if (registry == nullptr || !registry->FindFile(registry->m_vTexturesPaths, name + ".tex", path))
    {
        il::AutomationPrintf("Canvas::SetDrawTexture: no texture %s.tex; the brush stays\n", name.c_str());
        return;
    }
    m_brushFile.Load(path);
    // A damaged file leaves the file empty (and logged); the brush stays as it was.
    if (m_brushFile.GetPixels() != nullptr)
        m_brushFile.UpdateTexture(m_brushTexture);
}

void Canvas::CacheUndo()
{
    // While painting, the render target is bound, so the copy waits.
    if (!IsReady() || m_bPainting)
        return;
    UnderScreenProjection(*il::ScreenManager::Get(),
                          [this] { il::CopyTexture(*m_pCurrentTexture, *m_pBackupTexture); });
}

void Canvas::Undo()
{
    if (!IsReady() || m_bPainting)
        return;
    // Swapping rather than copying makes a second Undo return the undone picture. A CacheUndo
    // after an Undo overwrites the other one.
    std::swap(m_pCurrentTexture, m_pBackupTexture);
    // The next read-back must come from the texture that is now current.
    m_bStale = true;
}

void Canvas::CaptureBuffer()
{
    // While painting, the frame buffer holds the unfinished picture and the render
    // target is bound: the read-back waits for EndPaint.
    if (!IsReady() || !m_bStale || m_bPainting)
        return;
    BindTarget();
    // RGBA rows are 4 x width bytes, always a multiple of 4, so no row padding enters the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Width x height x 4 bytes, which is exactly the whole pixel buffer.
    glReadPixels(0, 0, static_cast<GLsizei>(m_uWidth), static_cast<GLsizei>(m_uHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                 m_vPixels.data());
    m_renderTarget.UnBind();
    ConvertReadBack();
    m_bStale = false;
}

// Packs the read-back's 8-bit RGBA pixels into 16-bit ones at the same index, in
// place: pixel i's four bytes lie at or beyond the two it becomes, so going forward
// never overwrites a pixel not yet packed.
void Canvas::ConvertReadBack()
{
    const il::u8* rgba = reinterpret_cast<const il::u8*>(m_vPixels.data());
    const size_t count = size_t(m_uWidth) * m_uHeight;
    const bool is565 = m_ePixelFormat == il::PixelFormat::eRGB565;
    for (size_t i = 0; i < count; ++i)
    {
        const u32 r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
        // For example, RGBA (255, 128, 0, 255) packs in 5-6-5 to red 31, green 128 x 63 / 255 = 31
        // and blue 0. In 4-4-4-4 it becomes 15, 7, 0, 15.
        m_vPixels[i] =
            is565 ? static_cast<u16>((r * 31 / 255) << 11 | (g * 63 / 255) << 5 | (b * 31 / 255))
                  : static_cast<u16>((r * 15 / 255) << 12 | (g * 15 / 255) << 8 | (b * 15 / 255) << 4 | (a * 15 / 255));
    }
}

void Canvas::SendBuffer(il::GLTexture* texture)
{
    if (!IsReady() || texture == nullptr)
        return;
    // Only the painted area, at the texture's origin; a larger texture keeps its other texels.
    texture->UpdateSubRegion(0, 0, static_cast<u16>(m_uWidth), static_cast<u16>(m_uHeight), m_ePixelFormat,
                             m_vPixels.data());
}

u16 Canvas::VectorToColor(const Vector3& colour) const
{
    // The alpha nibble is always 0xF, which is opaque. For example, (1, 0.5, 0) in 5-6-5 gives 31
    // << 11 | 31 << 5 = 0xFBE0.
    if (m_ePixelFormat == il::PixelFormat::eRGBA4444)
        return static_cast<u16>(Quantise(colour.x, 15) << 12 | Quantise(colour.y, 15) << 8 |
                                Quantise(colour.z, 15) << 4 | 0xF);
    if (m_ePixelFormat == il::PixelFormat::eRGB565)
        return static_cast<u16>(Quantise(colour.x, 31) << 11 | Quantise(colour.y, 63) << 5 | Quantise(colour.z, 31));
    // Unreached once the canvas is ready, because Initialize accepts only the two packings.
    return 0;
}

Vector3 Canvas::GetBufferColor(u16 x, u16 y)
{
    if (!IsReady() || x >= m_uWidth || y >= m_uHeight)
        return Vector3();
    // Reads back first if painting changed the picture; the alpha is dropped.
    CaptureBuffer();
    const u32 pixel = m_vPixels[x + size_t(y) * m_uWidth];
    if (m_ePixelFormat == il::PixelFormat::eRGBA4444)
        return Vector3(Unquantise(pixel >> 12, 15), Unquantise((pixel >> 8) & 0xF, 15),
                       Unquantise((pixel >> 4) & 0xF, 15));
    // For example, 0xFBE0 gives (1, 31/63, 0), about (1, 0.49, 0).
    return Vector3(Unquantise(pixel >> 11, 31), Unquantise((pixel >> 5) & 0x3F, 63), Unquantise(pixel & 0x1F, 31));
}

// Breadth first from the seed; a pixel is set as it is queued, so none is queued
// twice and the queue never holds more than the area.
void Canvas::FloodFill(const il::Vector2& point, const Vector3& colour)
{
    if (!IsReady())
        return;
    const s32 seedX = point.x.ToInt();
    const s32 seedY = point.y.ToInt();
    if (seedX < 0 || seedY < 0 || u32(seedX) >= m_uWidth || u32(seedY) >= m_uHeight)
        return;
    CaptureBuffer();
    const s32 width = static_cast<s32>(m_uWidth);
    const s32 height = static_cast<s32>(m_uHeight);
    // Colours are compared exactly, as packed 16-bit values.
    const u16 target = m_vPixels[seedX + size_t(seedY) * m_uWidth];
    const u16 fill = VectorToColor(colour);
    // Without this return, pixels set to a fill equal to the target would still match the target
    // and be queued again without end.
    if (target == fill)
        return;
    std::vector<u32> queue;
    // Only a first guess: the queue grows as needed.
    queue.reserve(size_t(width + height) * 2u);
    m_vPixels[seedX + size_t(seedY) * m_uWidth] = fill;
    // x in the low 16 bits and y in the high 16 bits, which fit because Initialize keeps both
    // sizes at or below 0xFFFF.
    queue.push_back(u32(seedX) | u32(seedY) << 16);
    for (size_t head = 0; head < queue.size(); ++head)
    {
        const s32 x = static_cast<s32>(queue[head] & 0xFFFF);
        const s32 y = static_cast<s32>(queue[head] >> 16);
        for (const s32* step : FILL_NEIGHBOURS)
        {
            const s32 nx = x + step[0];
            const s32 ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                continue;
            u16& pixel = m_vPixels[nx + size_t(ny) * m_uWidth];
            if (pixel != target)
                continue;
            pixel = fill;
            queue.push_back(u32(nx) | u32(ny) << 16);
        }
    }
}

void Canvas::FloodFillSolid(const Vector3& point, const Vector3& colour)
{
    if (!IsReady())
        return;
    CaptureBuffer();
    FloodFill(point.xy(), colour);
    // Until this upload the fill lives only in the pixel buffer, and a read-back after further
    // painting would replace it. The backup texture is not updated.
    SendBuffer(m_pCurrentTexture);
}
} // namespace ilfw
