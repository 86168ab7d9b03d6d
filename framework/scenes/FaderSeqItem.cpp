#include "framework/scenes/FaderSeqItem.h"

#include "framework/ui/ScreenTransition.h"

namespace ilfw
{
FaderSeqItem::FaderSeqItem(il::u16 durationMs, bool fadeIn, il::u32 id)
    : SequencerItem(id), m_uDuration(durationMs), m_bFadeIn(fadeIn)
{
}

void FaderSeqItem::Initialize()
{
    ScreenTransition* transition = ScreenTransition::sm_pInstance;
    if (transition == nullptr)
        return;
    if (m_bFadeIn)
        transition->FadeIn(m_uDuration);
    else
        transition->FadeOut(m_uDuration);
}

// Without a transition there is nothing to wait for.
bool FaderSeqItem::Update(il::u32)
{
    const ScreenTransition* transition = ScreenTransition::sm_pInstance;
    return transition != nullptr && !transition->IsTransitionComplete();
}
} // namespace ilfw
