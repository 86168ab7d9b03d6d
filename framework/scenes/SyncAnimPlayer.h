#pragma once
// Plays a list of gesture sequences back to back on a character's animation in step
// with a clip: the sequence and frame shown are set from the time elapsed, not left to
// the animation's own stepping, so the gestures keep their timing with the sound when
// frames are long or uneven. A talking character (through SyncAnimSeqItem) owns one;
// the animation is the caller's and must outlive the play.
#include "engine/core/FixedPoint.h"
#include "engine/core/NoCopy.h"

#include <vector>

namespace il
{
class TileAnimation;
}

namespace ilfw
{
class SyncAnimPlayer : public il::NoCopy
{
public:
    SyncAnimPlayer();
    ~SyncAnimPlayer() override = default;

    // Copies the list and starts it at 0 ms on the next Update. A null animation
    // leaves the playing flag as it was.
    void Play(il::TileAnimation* animation, const std::vector<il::u32>& sequences);
    void Update(il::u32 ms);
    // The animation keeps whatever it shows.
    void Stop();

    bool IsPlaying() const { return m_bPlaying; }
    // Frames of the current sequence; 0 past the end of the list.
    il::u16 GetSequenceFrameCount() const;
    // Whole milliseconds of the current sequence at the period fixed at construction.
    il::u32 GetSequenceDuration() const;

private:
    // Shows the frame with the animation's flips kept; the animation runs on from it.
    void ShowFrame(il::s32 frame);
    // The last sequence shows its last frame and the play ends.
    void Finish();
    il::s32 FrameAt(il::u32 duration) const;

    il::u32 m_uElapsed;
    il::u32 m_uIndex;
    std::vector<il::u32> m_sequences;
    il::TileAnimation* m_pAnimation;
    il::Fixed m_framePeriod;
    bool m_bPlaying;
};
} // namespace ilfw
