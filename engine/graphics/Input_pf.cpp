/*
 * Turns the platform's button word and touch records into the engine's input. Touch records move
 * from the platform queue into m_pendingTouches, and each is converted into m_sample and applied
 * to the active screen. Draining stops at the first record that changes between touching and not
 * touching. Release times raise the sample's tap count for double taps.
 */
#include "engine/graphics/Input_pf.h"

#include "engine/graphics/FrameTime.h"
#include "engine/graphics/ScreenManager.h"

#include "Kesto/EventMPI.h"

namespace il
{
namespace
{
// A release this soon after the previous applied release makes a double tap.
const u32 DOUBLE_TAP_MS = 499;
// touchState is divided by this to give the pressure, so a state of 100 gives 1.
const u16 PRESSURE_SCALE = 100;
} // namespace

Input_pf::Input_pf() : m_uLastReleaseTime(0) { Vantrel::Kesto::CEventMPI().RegisterEventListener(&m_touchQueue, 0); }

Input_pf::~Input_pf() { Vantrel::Kesto::CEventMPI().UnregisterEventListener(&m_touchQueue); }

u32 Input_pf::PollButtons() { return m_buttons.GetButtonState2().buttonState; }

void Input_pf::Suspend() {}

void Input_pf::Resume()
{
    m_sample.m_bPressed = 0;
    if (Screen* screen = ScreenManager::Get())
        screen->UpdateTouchState(m_sample);
    m_touchQueue.GetQueue();
}

void Input_pf::CollectTouches()
{
    for (const Vantrel::Kesto::tTouchData& record : m_touchQueue.GetQueue())
    {
        // A run of touching records at the front collapses to the newest (a drag);
        // records behind a release stay.
        if (!m_pendingTouches.empty() && record.touchState != 0 && m_pendingTouches.front().touchState != 0)
            m_pendingTouches.pop_front();
        m_pendingTouches.push_back(record);
    }
}

void Input_pf::BuildSample(const Vantrel::Kesto::tTouchData& record, const Screen& screen)
{
    const Fixed halfWidth(screen.GetDeviceWidth() / 2);
    const Fixed halfHeight(screen.GetDeviceHeight() / 2);
    const Fixed half(0.5);
    m_sample.m_iRawX = record.x;
    m_sample.m_iRawY = record.y;
    // Maps pixel centres to -1..1 with y upward: on a 320-wide device, x 0 gives (0.5 - 160) / 160
    // = -0.997 and x 319 gives 0.997.
    m_sample.m_x = (Fixed(record.x) + half - halfWidth) / halfWidth;
    m_sample.m_y = (halfHeight - Fixed(record.y) - half) / halfHeight;
    m_sample.m_bPressed = record.touchState != 0 ? 1 : 0;
    m_sample.m_pressure = Fixed(record.touchState) / Fixed(PRESSURE_SCALE);
    m_sample.m_uCarried0 = record.timeSeconds;
    m_sample.m_uCarried1 = record.timeMicroseconds;
    // Id and tap count are reset for every record; a quick release raises the count to 2 below.
    m_sample.m_uTouchId = 0;
    m_sample.m_uTapCount = 1;
}

void Input_pf::DrainTouchQueue()
{
    CollectTouches();
    Screen* screen = ScreenManager::Get();
    // With no active screen, collected records wait in the pending queue.
    if (screen == nullptr)
        return;
    // The press state before this frame; a record that differs from it ends the loop.
    const u8 wasPressed = m_sample.m_bPressed;
    while (!m_pendingTouches.empty())
    {
        BuildSample(m_pendingTouches.front(), *screen);
        if (m_sample.m_bPressed == 0)
        {
            const u32 now = FrameMilliseconds();
            // Unsigned subtraction stays correct when the millisecond clock wraps. Example:
            // releases at 1000 and 1450 give 450, which is within the limit, so this is a double
            // tap.
            if (now - m_uLastReleaseTime <= DOUBLE_TAP_MS)
                m_sample.m_uTapCount = 2;
            m_uLastReleaseTime = now;
        }
        screen->UpdateTouchState(m_sample);
        // The record that changed the touch stays, to be applied again next frame.
        if (m_sample.m_bPressed != wasPressed)
            return;
        m_pendingTouches.pop_front();
    }
}
} // namespace il
