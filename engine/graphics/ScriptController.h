#pragma once
// A controller whose presses come from code: scripted raw bits are mapped like real
// ones and kept in masks of their own, and either replace the real buttons or are
// merged with them. Code that plays input (demos, tests of scenes) pushes one onto a
// player's controller stack.
#include "engine/graphics/Controller.h"

namespace il
{
class ScriptController : public Controller
{
public:
    explicit ScriptController(bool mergeRealInput);

    void Clear() override;
    void Update(ControllerState& state) override;
    u32 GetTriggeredButtons(u32 mask) override;
    u32 GetHeldButtons(u32 mask) override;
    u32 GetReleasedButtons(u32 mask) override;

    // Sets or clears raw bits of the scripted word.
    void SetButtonPressed(u32 rawBits, bool pressed);
    void SetState(const ControllerState& state);
    void UpdateScriptButtons(u32 raw);

    ControllerState m_scriptedState;
    u8 m_bMergeRealInput;
    u32 m_uScriptCurrent;
    u32 m_uScriptPrevious;
    u32 m_uScriptTriggered;
    u32 m_uScriptReleased;
    u32 m_uScriptHeld;
};
} // namespace il
