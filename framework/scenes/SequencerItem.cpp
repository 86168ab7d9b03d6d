/*
 * Base hooks: Initialize does nothing, Update reports done at once, and Terminate only zeroes the
 * id.
 */
#include "framework/scenes/SequencerItem.h"

namespace ilfw
{
SequencerItem::~SequencerItem()
{
    if (!m_bActive)
        return;
    m_bActive = false;
    SequencerItem::Terminate();
}

void SequencerItem::Initialize() {}

bool SequencerItem::Update(il::u32) { return false; }

void SequencerItem::Terminate() { m_uID = 0; }

il::u32 SequencerItem::GetID() { return m_uID; }
} // namespace ilfw
