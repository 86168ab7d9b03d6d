/*
 * Each update runs one window-manager update and draw; when the frame count is reached, it copies
 * the screen into the transition's capture B and ends.
 */
#include "game/shell/QuillaDelayScreenCaptureSeqItem.h"

#include "engine/graphics/WindowManager.h"
#include "game/shell/QuillaScreenTransition.h"

namespace game
{
QuillaDelayScreenCaptureSeqItem::QuillaDelayScreenCaptureSeqItem(il::u32 frameCount)
    : m_uFramesDone(0), m_uFrameCount(frameCount)
{
}

bool QuillaDelayScreenCaptureSeqItem::Update(il::u32 ms)
{
    il::WindowManager::sm_pInstance->Update(ms);
    il::WindowManager::sm_pInstance->Draw();
    ++m_uFramesDone;
    if (m_uFramesDone < m_uFrameCount)
        return true;
    // Without a transition the frames are still drawn, but no capture is taken.
    if (QuillaScreenTransition::sm_pInstance != nullptr)
        QuillaScreenTransition::sm_pInstance->CaptureB();
    return false;
}
} // namespace game
