#include "engine/graphics/RenderTarget.h"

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
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DITHER);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    // The texture's previous image goes into the frame buffer first, so the caller's
    // drawing lands on top of it. Under the 320x240 y-down projection, texture row r
    // lies on frame-buffer row r counted from the bottom, where UnBind reads it back.
    const GLfixed w = static_cast<GLfixed>(static_cast<u32>(texture->GetWidth()) << 16);
    const GLfixed h = static_cast<GLfixed>(static_cast<u32>(texture->GetHeight()) << 16);
    const GLfixed one = 0x10000;
    const GLfixed top = -16 * one;
    const GLfixed bottom = h - 16 * one;
    const GLfixed depth = 10 * one;
    const GLfixed vertices[] = {0, top, depth, 0, bottom, depth, w, bottom, depth, w, top, depth};
    const GLfixed texCoords[] = {0, one, 0, 0, one, 0, one, one};
    static const GLubyte INDICES[] = {0, 1, 2, 0, 2, 3};
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glTexCoordPointer(2, GL_FIXED, 0, texCoords);
    glColor4x(one, one, one, one);
    texture->Bind();
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, INDICES);

    GLTexture::UnBind();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DITHER);
}

void RenderTarget::Invalidate(const Rectangle& rect)
{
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
