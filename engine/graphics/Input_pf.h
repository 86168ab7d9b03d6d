#pragma once
// Device-specific half of il::Input: the platform's button service and the touch queue
// that the platform's event thread fills, the touch sample being built and the records
// taken from the platform but not yet applied.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"
#include "engine/graphics/Screen.h"

#include "Kesto/ButtonMPI.h"
#include "Kesto/TouchEventQueue.h"

#include <deque>

namespace il
{
class Input_pf : public NoCopy
{
public:
    void Suspend();
    // Releases a touch that was down and drops the touches made while suspended.
    void Resume();

    // The touch sample as last built from a platform record.
    const TouchStateData& GetTouchSample() const { return m_sample; }

protected:
    Input_pf();
    ~Input_pf() override;

    // The raw button word of the platform (bit set = button down).
    u32 PollButtons();
    // Takes the platform's new touch records into the pending queue and applies them to
    // the active screen: at most one change between touching and not touching per frame.
    void DrainTouchQueue();

private:
    void CollectTouches();
    void BuildSample(const Vantrel::Kesto::tTouchData& record, const Screen& screen);

    Vantrel::Kesto::CTouchEventQueue m_touchQueue;
    Vantrel::Kesto::CButtonMPI m_buttons;
    TouchStateData m_sample;
    u32 m_uLastReleaseTime;
    std::deque<Vantrel::Kesto::tTouchData> m_pendingTouches;
};
} // namespace il
