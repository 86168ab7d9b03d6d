#pragma once
// Small sequencer items that several activities queue: an act sequence followed by an
// idle one, sequences started on several animations at once, the "Body" layer faded
// out, and an animation placed. The animations are the queueing code's and must
// outlive the items. (Moving animations is MoveAnimsSeqItem.)
#include "engine/core/Vector2.h"
#include "framework/scenes/SequencerItem.h"

#include <map>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace game
{
// Plays the act sequence once, then, when it ends or the item is cancelled, the idle
// sequence with the stored loop flag.
class ActAndIdleSeqItem : public ilfw::SequencerItem
{
public:
    ActAndIdleSeqItem(il::TileAnimation* animation, il::u32 act, il::u32 idle, bool loopIdle, il::u32 id = 0);

    void Initialize() override;
    bool Update(il::u32 ms) override;
    void Terminate() override;

private:
    il::TileAnimation* m_pAnimation;
    il::u32 m_uAct;
    il::u32 m_uIdle;
    bool m_bLoopIdle;
};

// Starts each animation's sequence from the start frame; unless told not to wait,
// runs until every one of them has ended.
class PlayMultipleAnimSequencesSeqItem : public ilfw::SequencerItem
{
public:
    PlayMultipleAnimSequencesSeqItem(const std::map<il::TileAnimation*, il::u32>& sequences, il::s32 startFrame,
                                     bool noWait, il::u32 id = 0);

    void Initialize() override;
    bool Update(il::u32 ms) override;

private:
    std::map<il::TileAnimation*, il::u32> m_sequences;
    il::s32 m_iStartFrame;
    bool m_bNoWait;
};

// Fades the "Body" layer of every animation from opaque to invisible over the
// duration (below 32768 ms); a duration of 0 hides it in the first update.
class FadeOutAnimSeqItem : public ilfw::SequencerItem
{
public:
    FadeOutAnimSeqItem(const std::vector<il::TileAnimation*>& animations, il::u32 durationMs, il::u32 id = 0);

    bool Update(il::u32 ms) override;

private:
    std::vector<il::TileAnimation*> m_animations;
    il::u32 m_uDuration;
    il::u32 m_uElapsed;
};

// Moves the animation to x and y (its depth kept) in its first update.
class SetTileAnimPosition : public ilfw::SequencerItem
{
public:
    SetTileAnimPosition(il::TileAnimation* animation, const il::Vector2& position, il::u32 id = 0);

    bool Update(il::u32 ms) override;

private:
    il::TileAnimation* m_pAnimation;
    il::Vector2 m_position;
};
} // namespace game
