#pragma once
// The heroine's squash and stretch when an item goes on: drives her invisible sploink
// animation and scales body, lip flap and item layers by how its "Hotspot0" has grown
// against its size when the item was queued. Queued on the heroine's sploink
// sequencer, which owns it.
#include "engine/core/FixedPoint.h"
#include "framework/scenes/SequencerItem.h"

namespace il
{
class TileAnimation;
}

namespace game
{
class A2Quilla;

class A2QuillaSploinker : public ilfw::SequencerItem
{
public:
    explicit A2QuillaSploinker(A2Quilla* heroine);
    ~A2QuillaSploinker() override = default;

    void Initialize() override;
    bool Update(il::u32 ms) override;
    void Terminate() override;

    static const int TARGET_COUNT = 5;

private:
    void ScaleTargets(il::Fixed hScale, il::Fixed vScale);

    il::TileAnimation* m_pDriver;
    il::TileAnimation* m_pTargets[TARGET_COUNT];
    il::Fixed m_referenceWidth;
    il::Fixed m_referenceHeight;
};
} // namespace game
