#pragma once
// Drawing into a texture without frame-buffer objects: Bind draws the texture's image
// into the frame buffer, the caller draws on top and marks what it touched, and
// UnBind copies the marked area back into the texture. Used by the paint canvas and
// the screen transitions, which own both the target and the texture.
#include "engine/graphics/RenderTarget_pf.h"

namespace il
{
class GLTexture;

class RenderTarget : public RenderTarget_pf
{
public:
    RenderTarget();
    ~RenderTarget() override = default;

    // The texture must have storage (GLTexture::Update) and stay alive until UnBind.
    void Bind(GLTexture* texture, bool depthTest);
    void Invalidate(const Rectangle& rect);
    void UnBind();

    GLTexture* GetBoundTexture() const { return m_pBoundTexture; }

private:
    GLTexture* m_pBoundTexture;
};
} // namespace il
