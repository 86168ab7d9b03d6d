#include "game/shell/QuillaScreenTransitionSeqItem.h"

#include "game/shell/QuillaScreenTransition.h"

namespace game
{
QuillaScreenTransitionSeqItem::QuillaScreenTransitionSeqItem(const std::string& transitionName, il::u32 ms)
    : m_uDuration(ms), m_transitionName(transitionName)
{
}

void QuillaScreenTransitionSeqItem::Initialize()
{
    if (QuillaScreenTransition::sm_pInstance != nullptr)
        QuillaScreenTransition::sm_pInstance->Play(m_transitionName, m_uDuration);
}

bool QuillaScreenTransitionSeqItem::Update(il::u32)
{
    return QuillaScreenTransition::sm_pInstance != nullptr && QuillaScreenTransition::sm_pInstance->IsPlaying();
}
} // namespace game
