#pragma once
// Control interface of the stand-in's display window. With DISPLAY set, the display
// configuration opens a real X11 window showing the 320x240 screen at an integer scale
// (QUILLA_WINDOW_SCALE, 1 to 6, default 2) and draws into it; without it the display
// stays headless. In the window the keyboard and the left mouse button feed the input
// services: arrows = d-pad, Z = A, X = B, A and S = left and right shoulder, H = hint,
// Home or Escape = home, P or Return = pause, the left button = the stylus.
#include <cstdint>

namespace standin
{
// Whether the live display configuration draws into a window.
bool HasWindow();
// Window pixels per screen pixel (0 without a window).
uint32_t WindowScale();
// What the window shows at window pixel (x, y), as 0xRRGGBBFF; 0 without a window.
uint32_t ReadWindowPixel(uint32_t x, uint32_t y);
// Sends the window a key press or release as the X server would (keyName as X names
// keysyms: "Left", "z", "Escape"); false without a window or for an unknown name.
bool SendWindowKey(const char* keyName, bool pressed);
// Moves the pointer to window pixel (x, y) with the left button down or up (a press
// or release when that changes); false without a window.
bool SendWindowPointer(int32_t x, int32_t y, bool pressed);
// Waits until the window's input thread has handled every event sent so far and the
// touches it made have been delivered; false without a window or after 5 s.
bool WaitForWindowEvents();
} // namespace standin
