#include "Kesto/ButtonMPI.h"

#include "StandInInput.h"
#include "StandInState.h"

#include <atomic>

namespace
{
// The buttons down now: written by tests and by the window's keyboard thread, read by
// the polling service.
std::atomic<uint32_t> s_buttons{0};
// How often each button went down: a poll that finds a count moved reports the button
// down even when it was let go again before that poll (a quick key press in the
// window), so no press is lost between two frames. The counts only grow.
std::atomic<uint32_t> s_presses[32];

void CountPresses(uint32_t mask)
{
    for (uint32_t bit = 0; bit < 32; ++bit)
        if ((mask >> bit & 1u) != 0)
            ++s_presses[bit];
}

standin::detail::ResetHook s_buttonReset([] { s_buttons = 0; });
} // namespace

namespace standin
{
void SetButtons(uint32_t mask) { CountPresses(mask & ~s_buttons.exchange(mask)); }
void PressButtons(uint32_t mask) { CountPresses(mask & ~s_buttons.fetch_or(mask)); }
void ReleaseButtons(uint32_t mask) { s_buttons &= ~mask; }
uint32_t Buttons() { return s_buttons; }
} // namespace standin

namespace Vantrel
{
namespace Kesto
{
CButtonMPI::CButtonMPI() : m_lastState(s_buttons)
{
    for (U32 bit = 0; bit < 32; ++bit)
        m_pressesSeen[bit] = s_presses[bit];
}
CButtonMPI::~CButtonMPI() = default;

tButtonData2 CButtonMPI::GetButtonState2()
{
    tButtonData2 data;
    data.buttonState = s_buttons;
    for (U32 bit = 0; bit < 32; ++bit)
    {
        const U32 presses = s_presses[bit];
        if (presses != m_pressesSeen[bit])
            data.buttonState |= 1u << bit;
        m_pressesSeen[bit] = presses;
    }
    data.buttonTransition = data.buttonState ^ m_lastState;
    m_lastState = data.buttonState;
    return data;
}
} // namespace Kesto
} // namespace Vantrel
