/*
 * Gives the animation and its sequence list to the player as soon as it is built; each Update
 * advances the player, and the item stays in its sequencer for exactly as long as the player
 * reports that it is playing.
 */
#include "framework/scenes/SyncAnimSeqItem.h"

namespace ilfw
{
SyncAnimSeqItem::SyncAnimSeqItem(il::TileAnimation* animation, const std::vector<il::u32>& sequences, il::u32 id)
    : SequencerItem(id), m_pAnimation(animation), m_sequences(sequences)
{
    m_player.Play(m_pAnimation, m_sequences);
}

bool SyncAnimSeqItem::Update(il::u32 ms)
{
    m_player.Update(ms);
    return m_player.IsPlaying();
}
} // namespace ilfw
