/*
 * Carries out small one-step jobs for the sequencer. Initialize does the setup. Update returns
 * true while the item still needs frames. Terminate, where there is one, runs before the base
 * class's. Each item only drives TileAnimation objects that it reaches through stored pointers,
 * including those in its copied map or vector.
 */
#include "game/shell/GameSeqItems.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"

namespace game
{
ActAndIdleSeqItem::ActAndIdleSeqItem(il::TileAnimation* animation, il::u32 act, il::u32 idle, bool loopIdle, il::u32 id)
    : SequencerItem(id), m_pAnimation(animation), m_uAct(act), m_uIdle(idle), m_bLoopIdle(loopIdle)
{
}

void ActAndIdleSeqItem::Initialize()
{
    // The act must end for the item to end.
    m_pAnimation->SetLoop(false);
    // Frame 0 makes the act start from its beginning even if the animation was partway through
    // another sequence.
    m_pAnimation->Play(m_uAct, 0);
}

// IsAnimEnded can only become true here because Initialize turned looping off; with looping left
// on this item would never finish.
bool ActAndIdleSeqItem::Update(il::u32) { return !m_pAnimation->IsAnimEnded(); }

void ActAndIdleSeqItem::Terminate()
{
    // The idle sequence and its loop flag are applied before the base Terminate, so the animation
    // is left in idle however the item finishes.
    m_pAnimation->SetLoop(m_bLoopIdle);
    m_pAnimation->Play(m_uIdle, 0);
    SequencerItem::Terminate();
}

PlayMultipleAnimSequencesSeqItem::PlayMultipleAnimSequencesSeqItem(
    const std::map<il::TileAnimation*, il::u32>& sequences, il::s32 startFrame, bool noWait, il::u32 id)
    : SequencerItem(id), m_sequences(sequences), m_iStartFrame(startFrame), m_bNoWait(noWait)
{
}

void PlayMultipleAnimSequencesSeqItem::Initialize()
{
    // All sequences start in the same call, so the animations begin in step; keying the map by
    // animation allows one sequence per animation.
    for (const auto& entry : m_sequences)
        entry.first->Play(entry.second, m_iStartFrame);
}

bool PlayMultipleAnimSequencesSeqItem::Update(il::u32)
{
    // With noWait the item finishes in its first update and leaves the sequences playing on their
    // own.
    if (m_bNoWait)
        return false;
    // The item keeps running while any single animation has not ended.
    for (const auto& entry : m_sequences)
        if (!entry.first->IsAnimEnded())
            return true;
    return false;
}

FadeOutAnimSeqItem::FadeOutAnimSeqItem(const std::vector<il::TileAnimation*>& animations, il::u32 durationMs,
                                       il::u32 id)
    : SequencerItem(id), m_animations(animations), m_uDuration(durationMs), m_uElapsed(0)
{
}

bool FadeOutAnimSeqItem::Update(il::u32 ms)
{
    static const il::u32 BODY = il::HashLiteral("Body");
    m_uElapsed += ms;
    // Clamping keeps the fraction at most 1, so the alpha never drops below 0 however large a
    // frame's step is.
    if (m_uElapsed > m_uDuration)
        m_uElapsed = m_uDuration;
    // Example: 250 ms elapsed of 1000 gives 0.25 done and alpha 0.75. A zero duration counts as
    // fully done at once rather than dividing by zero.
    const il::Fixed done = m_uDuration == 0 ? il::Fixed(1) : il::Fixed(m_uElapsed) / il::Fixed(m_uDuration);
    for (il::TileAnimation* animation : m_animations)
        animation->SetLayerAlpha(BODY, il::Fixed(1) - done);
    return m_uElapsed < m_uDuration;
}

SetTileAnimPosition::SetTileAnimPosition(il::TileAnimation* animation, const il::Vector2& position, il::u32 id)
    : SequencerItem(id), m_pAnimation(animation), m_position(position)
{
}

bool SetTileAnimPosition::Update(il::u32)
{
    // The position is applied once, and the item finishes in the same update.
    m_pAnimation->SetPosition(m_position);
    return false;
}
} // namespace game
