#pragma once
// The scene manager's step between creating a scene and starting the capture
// transition: it updates and draws every window for a number of frames (none as the
// game queues it: one draw), so that the new scene is on screen, then takes that
// picture as the transition's capture B.
#include "framework/scenes/SequencerItem.h"

namespace game
{
class QuillaDelayScreenCaptureSeqItem : public ilfw::SequencerItem
{
public:
    explicit QuillaDelayScreenCaptureSeqItem(il::u32 frameCount = 0);
    ~QuillaDelayScreenCaptureSeqItem() override = default;

    bool Update(il::u32 ms) override;

private:
    il::u32 m_uFramesDone;
    il::u32 m_uFrameCount;
};
} // namespace game
