#pragma once
// Moves a question manager into a state when the item is reached, so that a state
// change waits behind the sounds and animations queued before it. Done at once. The
// manager owns the sequencer the item sits on, so it outlives the item.
#include "framework/scenes/QuestionManager.h"
#include "framework/scenes/SequencerItem.h"

namespace ilfw
{
class ChangeStateSeqItem : public SequencerItem
{
public:
    ChangeStateSeqItem(QuestionManager* manager, QuestionManager::eState state, il::u32 id = 0);

    // The manager's SetState, which runs the state's handler in this frame.
    void Initialize() override;

private:
    QuestionManager* m_pManager;
    QuestionManager::eState m_state;
};
} // namespace ilfw
