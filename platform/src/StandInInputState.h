#pragma once
// Shared state of the stand-in's input services, for the sources that feed them
// (the control interface and the display window's event thread).
#include "Kesto/TouchEventQueue.h"

#include <cstdint>

namespace standin
{
namespace detail
{
// Hands a touch record to the event thread without waiting for its delivery.
void PostTouch(const Vantrel::Kesto::tTouchData& record);
// A touch record stamped with the kernel clock's current time.
Vantrel::Kesto::tTouchData MakeTouchRecord(uint16_t state, int16_t x, int16_t y);
} // namespace detail
} // namespace standin
