#pragma once
// The sequencer item that ends the current scene: when it reaches the head of its
// sequencer it asks the scene manager to end the scene with its exit reason and is
// done in that frame. Menus, pop-ups and rooms queue it after the sounds and lines
// that must finish first; every creator gives it the item id 666.
#include "framework/scenes/SceneData.h"
#include "framework/scenes/SequencerItem.h"

namespace game
{
class DoneSceneSeqItem : public ilfw::SequencerItem
{
public:
    static constexpr il::u32 ITEM_ID = 666;

    DoneSceneSeqItem(il::u32 id, ilfw::ExitReason::eExitReason reason);
    ~DoneSceneSeqItem() override = default;

    // Without a scene manager nothing happens.
    void Initialize() override;

private:
    ilfw::ExitReason::eExitReason m_eReason;
};
} // namespace game
