/*
 * Holds the dirty rectangle and copies that area from the frame buffer into the bound texture. It
 * converts the edges and size to whole pixels of a 320 by 240 capture.
 */
#include "engine/graphics/RenderTarget_pf.h"

#include "engine/graphics/FrameBufferCopy.h"

namespace il
{
namespace
{
const s32 CAPTURE_WIDTH = 320;
const s32 CAPTURE_HEIGHT = 240;
} // namespace

RenderTarget_pf::RenderTarget_pf() : m_dirtyRect(0, 0, 0, 0) {}

void RenderTarget_pf::CopyDirtyArea() const
{
    CopyFrameBufferArea(m_dirtyRect.left.ToInt(), m_dirtyRect.top.ToInt(),
                        (m_dirtyRect.right - m_dirtyRect.left).ToInt(), (m_dirtyRect.bottom - m_dirtyRect.top).ToInt(),
                        CAPTURE_WIDTH, CAPTURE_HEIGHT);
}
} // namespace il
