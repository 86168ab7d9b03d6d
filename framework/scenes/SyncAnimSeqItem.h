#pragma once
// The sequencer item that plays a gesture list through a SyncAnimPlayer: talking
// characters queue it beside a clip's sound item so that gestures and sound start in
// the same frame. The player's time only runs in the item's Update, so nothing moves
// before the item reaches the head. Cancelling it leaves the animation on whatever
// frame it shows. The animation is the caller's and must outlive the item.
#include "framework/scenes/SequencerItem.h"
#include "framework/scenes/SyncAnimPlayer.h"

#include <vector>

namespace ilfw
{
class SyncAnimSeqItem : public SequencerItem
{
public:
    SyncAnimSeqItem(il::TileAnimation* animation, const std::vector<il::u32>& sequences, il::u32 id = 0);
    ~SyncAnimSeqItem() override = default;

    // Runs until the last sequence has been reached; a null animation ends at once.
    bool Update(il::u32 ms) override;

private:
    SyncAnimPlayer m_player;
    il::TileAnimation* m_pAnimation;
    std::vector<il::u32> m_sequences;
};
} // namespace ilfw
