// The assertion screen: the handler that failed Boost-style assertions call. It logs
// the failed expression with its location, shows the same lines on the debug overlay
// and waits for the pause button or a touch held for 2 seconds. No code path of the
// system reaches it in normal play.
#define BOOST_ENABLE_ASSERT_HANDLER
#include <boost/assert.hpp>

#include "engine/graphics/ErrorScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/ScreenManager.h"

namespace
{
// The hold is counted in polls of this many milliseconds, not measured on the clock.
const il::u32 POLL_MS = 17;
const il::u32 HOLD_MS = 2000;

bool IsScreenHeld()
{
    const il::Screen::TouchList& touches = il::ScreenManager::Get()->GetTouchStates();
    return !touches.empty() && touches.front().m_bPressed != 0;
}

void WaitForDismissal()
{
    il::u32 held = 0;
    for (;;)
    {
        il::Input::s_pInput->Update(0);
        held += POLL_MS;
        if (il::Input::s_pInput->GetController(0)->GetTriggeredButtons(il::EngineButton::ePause) != 0)
            return;
        if (IsScreenHeld())
        {
            if (held > HOLD_MS)
                return;
        }
        else
            held = 0;
        il::GameHost::s_pGameHost->Sleep(POLL_MS);
    }
}
} // namespace

namespace boost
{
void assertion_failed(char const* expression, char const* function, char const* file, long line)
{
    static const char* const HEADLINE = "ERROR: Assertion failed. Please report this message to a programmer.";
    static const char* const FOOTLINE = "Press pause button or hold screen for 2 seconds to continue...";
    il::AutomationPrintf("%s", HEADLINE);
    il::AutomationPrintf("Expression: %s", expression);
    il::AutomationPrintf("Function: %s", function);
    il::AutomationPrintf("File: %s", file);
    il::AutomationPrintf("Line: %ld", line);
    il::AutomationPrintf("%s", FOOTLINE);

    il::DebugOverlay& overlay = *il::DebugOverlay::sm_pInstance;
    const il::Vector3 red(il::Fixed(1), il::Fixed(), il::Fixed());
    overlay.AddString(false, red, "%s", HEADLINE);
    overlay.AddString(false, red, "Expression: %s", expression);
    overlay.AddString(false, red, "Function: %s", function);
    overlay.AddString(false, red, "File: %s", file);
    overlay.AddString(false, red, "Line: %ld", line);
    overlay.AddString(false, red, "%s", FOOTLINE);

    // Drawn once: the screen is not redrawn while waiting.
    overlay.Draw();
    il::ScreenManager::GetPtr()->SwapBuffers(0);
    WaitForDismissal();
}
} // namespace boost
