#include "engine/graphics/Accelerometer.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"

namespace il
{
namespace
{
const Fixed HALF_G(0.5);

// One row per orientation test, in the order they are made: the orientation is
// reported when the axis passes the threshold on the given side and it is not the
// one reported already.
struct TiltRule
{
    bool m_bUseY;
    bool m_bBelow; // below -0.5 when true, above +0.5 otherwise
    u32 m_uOrientation;
};
const TiltRule TILT_RULES[] = {
    {true, true, 0},
    {true, false, 3},
    {false, true, 1},
    {false, false, 2},
};
} // namespace

Accelerometer::Accelerometer() : m_uReportedOrientation(0) { ReadPlatformState(m_lastSample); }

Accelerometer::~Accelerometer() = default;

void Accelerometer::UpdateAccelerometerState(const AccelerometerState& sample)
{
    m_lastSample = sample;
    for (const TiltRule& rule : TILT_RULES)
    {
        const Fixed value = rule.m_bUseY ? sample.m_y : sample.m_x;
        const bool passed = rule.m_bBelow ? value < -HALF_G : value > HALF_G;
        if (passed && m_uReportedOrientation != rule.m_uOrientation)
            ReportOrientation(rule.m_uOrientation);
    }

    const Screen* screen = ScreenManager::Get();
    const u32 orientation = screen != nullptr ? screen->GetOrientation() : 0;
    const Fixed x = m_lastSample.m_x;
    const Fixed y = m_lastSample.m_y;
    switch (orientation)
    {
    case 1:
        m_lastSample.m_x = -y;
        m_lastSample.m_y = x;
        break;
    case 2:
        m_lastSample.m_x = y;
        m_lastSample.m_y = -x;
        break;
    case 3:
        // The half turn, as the projection and the d-pad take it.
        m_lastSample.m_x = -x;
        m_lastSample.m_y = -y;
        break;
    default:
        break;
    }
}

void Accelerometer::FireAccelerometerEvent(const AccelerometerState& sample)
{
    UpdateAccelerometerState(sample);
    FireEvent(this, sample);
}

void Accelerometer::ReportOrientation(u32 orientation)
{
    AccelerometerState event;
    event.m_uType = ORIENTATION_EVENT;
    event.m_x = Fixed::FromRaw(static_cast<s32>(orientation));
    FireEvent(this, event);
    m_uReportedOrientation = orientation;
}
} // namespace il
