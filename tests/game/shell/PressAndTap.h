#pragma once
// The game tests' input through the stand-in: a press or a tap is down for one frame
// and up for the next, each frame run by the test's own frame step.
#include "StandInInput.h"

#include <cstdint>

namespace shelltest
{
// Frames a test lets the game take to get somewhere before it fails.
const uint32_t MAX_FRAMES = 400;

template <typename FrameStep>
void Press(uint32_t buttons, FrameStep frame)
{
    standin::PressButtons(buttons);
    frame();
    standin::ReleaseButtons(buttons);
    frame();
}

template <typename FrameStep>
void Tap(int x, int y, FrameStep frame)
{
    standin::TouchDown(static_cast<int16_t>(x), static_cast<int16_t>(y));
    standin::FlushEvents();
    frame();
    standin::TouchUp(static_cast<int16_t>(x), static_cast<int16_t>(y));
    standin::FlushEvents();
    frame();
}
} // namespace shelltest
