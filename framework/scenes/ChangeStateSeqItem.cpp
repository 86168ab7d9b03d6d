/*
 * Hands the stored state to the manager in Initialize, when the sequencer reaches the item.
 */
#include "framework/scenes/ChangeStateSeqItem.h"

namespace ilfw
{
ChangeStateSeqItem::ChangeStateSeqItem(QuestionManager* manager, QuestionManager::eState state, il::u32 id)
    : SequencerItem(id), m_pManager(manager), m_state(state)
{
}

void ChangeStateSeqItem::Initialize() { m_pManager->SetState(m_state); }
} // namespace ilfw
