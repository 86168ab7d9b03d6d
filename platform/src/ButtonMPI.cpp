#include "Kesto/ButtonMPI.h"

#include "StandInInput.h"
#include "StandInState.h"

#include <atomic>

namespace
{
// The buttons down now: written by tests and by the window's keyboard thread, read by
// the polling service.
std::atomic<uint32_t> s_buttons{0};

standin::detail::ResetHook s_buttonReset([] { s_buttons = 0; });
} // namespace

namespace standin
{
void SetButtons(uint32_t mask) { s_buttons = mask; }
void PressButtons(uint32_t mask) { s_buttons |= mask; }
void ReleaseButtons(uint32_t mask) { s_buttons &= ~mask; }
uint32_t Buttons() { return s_buttons; }
} // namespace standin

namespace Vantrel
{
namespace Kesto
{
CButtonMPI::CButtonMPI() : m_lastState(s_buttons) {}
CButtonMPI::~CButtonMPI() = default;

tButtonData2 CButtonMPI::GetButtonState2()
{
    tButtonData2 data;
    data.buttonState = s_buttons;
    data.buttonTransition = data.buttonState ^ m_lastState;
    m_lastState = data.buttonState;
    return data;
}
} // namespace Kesto
} // namespace Vantrel
