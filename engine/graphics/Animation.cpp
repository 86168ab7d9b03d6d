/*
 * Animations start visible; default batched drawing flushes the batch, then draws immediately.
 */
#include "engine/graphics/Animation.h"

#include "engine/graphics/RenderBuffer2D.h"

namespace il
{
Animation::Animation() : m_bVisible(1) {}

void Animation::DrawBuffered(RenderBuffer2D& batch)
{
    batch.Flush();
    Draw();
}
} // namespace il
