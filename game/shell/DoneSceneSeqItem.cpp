/*
 * Ends the current scene from a sequencer: Initialize passes the stored exit reason to the scene
 * manager when the item starts.
 */
#include "game/shell/DoneSceneSeqItem.h"

#include "framework/scenes/SceneManager.h"

namespace game
{
DoneSceneSeqItem::DoneSceneSeqItem(il::u32 id, ilfw::ExitReason::eExitReason reason)
    : ilfw::SequencerItem(id), m_eReason(reason)
{
}

void DoneSceneSeqItem::Initialize()
{
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(m_eReason);
}
} // namespace game
