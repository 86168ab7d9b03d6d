/*
 * Each item acts on the caller's animation in Initialize, when the sequencer reaches it, and
 * answers in Update whether it still runs (true) or is done (false).
 */
#include "framework/scenes/AnimSeqItems.h"

#include "engine/graphics/TileAnimation.h"

namespace ilfw
{
PlayAnimSequenceSeqItem::PlayAnimSequenceSeqItem(il::TileAnimation* animation, il::u32 sequence, il::s32 startFrame,
                                                 bool noWait, il::u32 id)
    : SequencerItem(id), m_pAnimation(animation), m_uSequence(sequence), m_iStartFrame(startFrame), m_bNoWait(noWait)
{
}

// Playback starts when the item is reached, not when it is built, so earlier items finish first.
void PlayAnimSequenceSeqItem::Initialize() { m_pAnimation->Play(m_uSequence, m_iStartFrame); }

bool PlayAnimSequenceSeqItem::Update(il::u32)
{
    if (m_bNoWait)
        return false;
    // Keeps the sequencer waiting on this item until the played sequence reports its end.
    return !m_pAnimation->IsAnimEnded();
}

HoldAnimSequenceSeqItem::HoldAnimSequenceSeqItem(il::TileAnimation* animation, il::u32 sequence, il::s32 frame,
                                                 il::u32 id)
    : SequencerItem(id), m_pAnimation(animation), m_uSequence(sequence), m_iFrame(frame)
{
}

void HoldAnimSequenceSeqItem::Initialize() { m_pAnimation->Hold(m_uSequence, m_iFrame, false, false); }

WaitOnAnimSeqItem::WaitOnAnimSeqItem(il::TileAnimation* animation, il::u32 id)
    : SequencerItem(id), m_pAnimation(animation)
{
}

// Checks whatever plays at each call, so a play started elsewhere after this item began is the one
// it waits on.
bool WaitOnAnimSeqItem::Update(il::u32) { return !m_pAnimation->IsAnimEnded(); }
} // namespace ilfw
