#pragma once
// Device half of il::RenderTarget: the changed area of the frame buffer and the copy
// of that area into the bound texture, in pieces this device's GL copies well.
#include "engine/graphics/Rectangle.h"

namespace il
{
class RenderTarget_pf
{
public:
    RenderTarget_pf();
    virtual ~RenderTarget_pf() = default;

    const Rectangle& GetDirtyRect() const { return m_dirtyRect; }
    bool IsDirty() const { return m_dirtyRect.left != m_dirtyRect.right && m_dirtyRect.top != m_dirtyRect.bottom; }

protected:
    // Copies the dirty area from the frame buffer into the texture bound now.
    void CopyDirtyArea() const;

    Rectangle m_dirtyRect;
};
} // namespace il
