#pragma once
// One line of the cooking heroine: her clip on the voice category, fire and forget,
// and in step with it the clip's gestures on the animation of the pose she had when
// the line was queued; then her idle. The item lasts as long as the gestures; cutting
// it stops them while the voice plays on. A clip without gestures ends at once. The
// round flow and the stages queue it; she must outlive it.
#include "framework/scenes/SequencerItem.h"

#include <string>

namespace ilfw
{
class PlayStreamingSoundSeqItem;
class SyncAnimSeqItem;
} // namespace ilfw

namespace game
{
class A4Quilla;

class A4QuillaVOSeqItem : public ilfw::SequencerItem
{
public:
    A4QuillaVOSeqItem(A4Quilla* quilla, const std::string& clip, il::u32 id);
    ~A4QuillaVOSeqItem() override;

    void Initialize() override;
    bool Update(il::u32 ms) override;
    void Terminate() override;

private:
    A4Quilla* m_pQuilla;
    // Null for a clip without gestures.
    ilfw::SyncAnimSeqItem* m_pGestures;
    ilfw::PlayStreamingSoundSeqItem* m_pClip;
    bool m_bGesturesRunning;
};
} // namespace game
