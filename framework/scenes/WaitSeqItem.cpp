/*
 * Sums frame times from zero, and Initialize sets the sum back to zero again; the item keeps
 * running while the sum stays below the duration.
 */
#include "framework/scenes/WaitSeqItem.h"

namespace ilfw
{
WaitSeqItem::WaitSeqItem(il::u32 durationMs, il::u32 id) : SequencerItem(id), m_uElapsed(0), m_uDuration(durationMs) {}

void WaitSeqItem::Initialize() { m_uElapsed = 0; }

bool WaitSeqItem::Update(il::u32 ms)
{
    m_uElapsed += ms;
    return m_uElapsed < m_uDuration;
}
} // namespace ilfw
