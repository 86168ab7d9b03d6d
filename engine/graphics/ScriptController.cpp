/*
 * Runs scripted input next to the base controller's real input. Each Update maps the scripted raw
 * word into its own current, previous, triggered, released and held masks. Without merging, the
 * scripted word alone also drives the base masks. With merging, the scripted bits are ORed into
 * the real state for the base update, and the caller's state is then restored. The Get methods
 * report the scripted masks plus the masked base ones.
 */
#include "engine/graphics/ScriptController.h"

namespace il
{
ScriptController::ScriptController(bool mergeRealInput)
    : m_bMergeRealInput(mergeRealInput ? 1 : 0), m_uScriptCurrent(0), m_uScriptPrevious(0), m_uScriptTriggered(0),
      m_uScriptReleased(0), m_uScriptHeld(0)
{
}

void ScriptController::Clear()
{
    m_scriptedState = ControllerState();
    UpdateScriptButtons(0);
    m_uScriptCurrent = 0;
    m_uScriptPrevious = 0;
    m_uScriptTriggered = 0;
    m_uScriptReleased = 0;
    m_uScriptHeld = 0;
    if (m_bMergeRealInput != 0)
        Controller::Clear();
}

void ScriptController::SetButtonPressed(u32 rawBits, bool pressed)
{
    if (pressed)
        m_scriptedState.m_uRaw |= rawBits;
    else
        m_scriptedState.m_uRaw &= ~rawBits;
}

void ScriptController::SetState(const ControllerState& state)
{
    m_scriptedState = state;
    UpdateScriptButtons(m_scriptedState.m_uRaw);
    // The update steps the script once more, leaving its triggered and released masks
    // empty and its held mask holding the scripted buttons.
    Update(m_scriptedState);
}

void ScriptController::UpdateScriptButtons(u32 raw)
{
    m_uScriptPrevious = m_uScriptCurrent;
    m_uScriptCurrent = MapUnrotated(raw);
    // Edge masks from two frames. Example: previous 0b01 and current 0b11 give triggered 0b10,
    // released 0 and held 0b01.
    m_uScriptTriggered = m_uScriptCurrent & ~m_uScriptPrevious;
    m_uScriptReleased = m_uScriptPrevious & ~m_uScriptCurrent;
    m_uScriptHeld = m_uScriptCurrent & m_uScriptPrevious;
}

void ScriptController::Update(ControllerState& state)
{
    if (m_bMergeRealInput == 0)
    {
        UpdateScriptButtons(m_scriptedState.m_uRaw);
        // The base masks follow the scripted word alone, so real presses are ignored in this mode.
        UpdateButtons(m_scriptedState.m_uRaw, false);
        return;
    }
    // This copy restores the caller's state after the merged update, so only the base controller
    // ever sees the combined bits.
    const ControllerState real = state;
    state.m_uRaw |= m_scriptedState.m_uRaw;
    state.m_uSecond |= m_scriptedState.m_uSecond;
    UpdateScriptButtons(m_scriptedState.m_uRaw);
    Controller::Update(state);
    state = real;
}

// Scripted edges are reported whatever the mask; the mask filters only the base controller's bits.
u32 ScriptController::GetTriggeredButtons(u32 mask) { return m_uScriptTriggered | (mask & m_uTriggered); }
u32 ScriptController::GetHeldButtons(u32 mask) { return m_uScriptHeld | (mask & m_uHeld); }
u32 ScriptController::GetReleasedButtons(u32 mask) { return m_uScriptReleased | (mask & m_uReleased); }
} // namespace il
