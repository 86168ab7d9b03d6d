#pragma once
// Waits a number of milliseconds. It ends in the first frame in which the summed
// frame times, its first frame included, reach the duration; a wait of 0 ends in its
// first frame.
#include "framework/scenes/SequencerItem.h"

namespace ilfw
{
class WaitSeqItem : public SequencerItem
{
public:
    WaitSeqItem(il::u32 durationMs, il::u32 id = 0);

    void Initialize() override;
    bool Update(il::u32 ms) override;

private:
    il::u32 m_uElapsed;
    il::u32 m_uDuration;
};
} // namespace ilfw
