#pragma once
// Fades the screen through the framework's screen transition and runs until the fade
// is complete: the scene manager's fades around a scene change, the question
// manager's fades. Without a transition it waits the fade's duration instead, so a
// flow keeps its pace.
#include "framework/scenes/SequencerItem.h"

namespace ilfw
{
class FaderSeqItem : public SequencerItem
{
public:
    FaderSeqItem(il::u16 durationMs, bool fadeIn, il::u32 id = 0);

    void Initialize() override;
    bool Update(il::u32 ms) override;

private:
    il::u16 m_uDuration;
    bool m_bFadeIn;
    il::u32 m_uElapsed;
};
} // namespace ilfw
