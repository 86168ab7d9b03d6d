#pragma once
// The sequencer items that drive a caller's tile animation: play a sequence (and wait
// for its end unless told not to), hold one frame, or only wait for the end of what
// plays. The animation belongs to the caller and must outlive the item.
#include "framework/scenes/SequencerItem.h"

namespace il
{
class TileAnimation;
}

namespace ilfw
{
class PlayAnimSequenceSeqItem : public SequencerItem
{
public:
    PlayAnimSequenceSeqItem(il::TileAnimation* animation, il::u32 sequence, il::s32 startFrame, bool noWait,
                            il::u32 id = 0);

    void Initialize() override;
    // With no-wait done at once, the sequence playing on; else runs until it ends.
    bool Update(il::u32 ms) override;

private:
    il::TileAnimation* m_pAnimation;
    il::u32 m_uSequence;
    il::s32 m_iStartFrame;
    bool m_bNoWait;
};

// Shows one frame of a sequence without advancing, both flips cleared; done at once.
class HoldAnimSequenceSeqItem : public SequencerItem
{
public:
    HoldAnimSequenceSeqItem(il::TileAnimation* animation, il::u32 sequence, il::s32 frame, il::u32 id = 0);

    void Initialize() override;

private:
    il::TileAnimation* m_pAnimation;
    il::u32 m_uSequence;
    il::s32 m_iFrame;
};

// Starts nothing; runs until the animation's current play has ended.
class WaitOnAnimSeqItem : public SequencerItem
{
public:
    explicit WaitOnAnimSeqItem(il::TileAnimation* animation, il::u32 id = 0);

    bool Update(il::u32 ms) override;

private:
    il::TileAnimation* m_pAnimation;
};
} // namespace ilfw
