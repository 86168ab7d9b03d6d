/*
 * Routes drawing into a texture by way of the frame buffer. Bind resets the dirty area and paints
 * the texture's image, Invalidate grows that area as the caller draws, and UnBind copies it back
 * into the same texture. The three calls must come in that order.
 */
#include "engine/graphics/RenderTarget.h"

#include "engine/graphics/FrameBufferCopy.h"
#include "engine/graphics/GLTexture.h"

#include <GLES/gl.h>

namespace il
{
namespace
{
const Fixed SCREEN_RIGHT = Fixed(320);
const Fixed SCREEN_BOTTOM = Fixed(240);

void SetCapability(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

Fixed Min(Fixed a, Fixed b) { return a < b ? a : b; }
Fixed Max(Fixed a, Fixed b) { return a > b ? a : b; }
} // namespace

RenderTarget::RenderTarget() : m_pBoundTexture(nullptr) {}

void RenderTarget::Bind(GLTexture* texture, bool depthTest)
{
    m_dirtyRect = Rectangle(0, 0, 0, 0);
    m_pBoundTexture = texture;

    SetCapability(GL_DEPTH_TEST, depthTest);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Dithering is switched off only while the stored image is redrawn.
    glDisable(GL_DITHER);
    // The texture's previous image goes into the frame buffer first, so the caller's
    // drawing lands on top of it where UnBind reads it back.
    DrawTextureImage(*texture, SCREEN_BOTTOM.ToInt());
    glEnable(GL_DITHER);
}

void RenderTarget::Invalidate(const Rectangle& rect)
{
    // A dirty area with no width or height counts as empty, so the first rectangle replaces it
    // instead of being joined with the zero rectangle at the origin.
    if (IsDirty())
    {
        m_dirtyRect.left = Min(m_dirtyRect.left, rect.left);
        m_dirtyRect.top = Min(m_dirtyRect.top, rect.top);
        m_dirtyRect.right = Max(m_dirtyRect.right, rect.right);
        m_dirtyRect.bottom = Max(m_dirtyRect.bottom, rect.bottom);
    }
    else
    {
        m_dirtyRect = rect;
    }
    // The result is clamped to the 320 by 240 screen: {10,10,20,20} joined with {300,-5,340,15}
    // gives {10,0,320,20}.
    m_dirtyRect.left = Max(m_dirtyRect.left, 0);
    m_dirtyRect.top = Max(m_dirtyRect.top, 0);
    m_dirtyRect.right = Min(m_dirtyRect.right, SCREEN_RIGHT);
    m_dirtyRect.bottom = Min(m_dirtyRect.bottom, SCREEN_BOTTOM);
}

void RenderTarget::UnBind()
{
    if (IsDirty() && m_pBoundTexture != nullptr)
    {
        m_pBoundTexture->Bind();
        CopyDirtyArea();
        GLTexture::UnBind();
    }
    m_pBoundTexture = nullptr;
}
} // namespace il
