#pragma once
// Control interface of the stand-in's input services: the button service
// (Vantrel::Kesto::CButtonMPI), the touch records that the event thread dispatches to
// the registered listeners (Vantrel::Kesto::CEventMPI, CTouchEventQueue) and the tilt
// sensor (Vantrel::Kesto::CAccelerometerMPI). In a window the keyboard and mouse feed
// the same state (StandInWindow.h).
#include <cstdint>

namespace standin
{
// --- Buttons (raw bits as Kesto/ButtonMPI.h numbers them) ------------------------
void SetButtons(uint32_t mask);
void PressButtons(uint32_t mask);
void ReleaseButtons(uint32_t mask);
uint32_t Buttons();

// --- Touches -------------------------------------------------------------------
// Hands one record to the event thread, which delivers it to every registered
// listener; returns once it has been delivered. state 0 = not touching, otherwise the
// pressure times 100; x, y in device pixels.
void SendTouch(uint16_t state, int16_t x, int16_t y);
// Convenience: a press at (x, y) with pressure 1.0, and a release at (x, y).
inline void TouchDown(int16_t x, int16_t y) { SendTouch(100, x, y); }
inline void TouchUp(int16_t x, int16_t y) { SendTouch(0, x, y); }
// Waits until every record handed to the event thread so far has been delivered.
void FlushEvents();
// Listeners registered with the event service now.
uint32_t RegisteredEventListeners();

// --- Tilt sensor ----------------------------------------------------------------
// Scripts the sensor: whether it is present and its reading (16.16 g). Reset: absent,
// level (0, 0, -1.0).
void SetAccelerometer(bool present, int32_t x, int32_t y, int32_t z);
} // namespace standin
