/*
 * Starts the fade on the shared screen transition in Initialize; Update then follows that
 * transition or, without one, counts time.
 */
#include "framework/scenes/FaderSeqItem.h"

#include "framework/ui/ScreenTransition.h"

namespace ilfw
{
FaderSeqItem::FaderSeqItem(il::u16 durationMs, bool fadeIn, il::u32 id)
    : SequencerItem(id), m_uDuration(durationMs), m_bFadeIn(fadeIn), m_uElapsed(0)
{
}

void FaderSeqItem::Initialize()
{
    // Reset so that an item started again counts from zero.
    m_uElapsed = 0;
    ScreenTransition* transition = ScreenTransition::sm_pInstance;
    if (transition == nullptr)
        return;
    if (m_bFadeIn)
        transition->FadeIn(m_uDuration);
    else
        transition->FadeOut(m_uDuration);
}

bool FaderSeqItem::Update(il::u32 ms)
{
    const ScreenTransition* transition = ScreenTransition::sm_pInstance;
    // When a transition exists, it alone decides the end.
    if (transition != nullptr)
        return !transition->IsTransitionComplete();
    m_uElapsed += ms;
    // A 500 ms fade with 16 ms frames ends on the 32nd update, at 512 ms.
    return m_uElapsed < m_uDuration;
}
} // namespace ilfw
