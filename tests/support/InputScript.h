#pragma once
// One frame's input for tests of windows and scenes, set as the input singleton
// leaves it after its update: controller 0's triggered buttons and one touch sample
// on a screen of 320x240 virtual pixels. The input singleton must exist.
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"

namespace testsupport
{
// A touch sample at a screen pixel, pressed or released.
inline il::TouchStateData TouchAt(int x, int y, bool pressed)
{
    il::TouchStateData sample;
    sample.m_x = il::Fixed(x) / il::Fixed(160) - il::Fixed(1);
    sample.m_y = il::Fixed(1) - il::Fixed(y) / il::Fixed(120);
    sample.m_bPressed = pressed ? 1 : 0;
    sample.m_uTapCount = 1;
    return sample;
}

inline void ScriptInput(il::Screen& screen, il::u32 triggered, const il::TouchStateData& touch)
{
    il::Input::s_pInput->GetController(0)->m_uTriggered = triggered;
    screen.UpdateTouchState(touch);
}
} // namespace testsupport
