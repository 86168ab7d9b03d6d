#pragma once
// What the two level scenes share: the level's tile size and the buttons that scroll.
#include "engine/core/Types.h"

namespace ilfw::levels
{
const il::u16 TILE_SIZE = 32;
const il::u32 LEFT_SHOULDER = 0x40;
const il::u32 DPAD_RIGHT = 0x04;
} // namespace ilfw::levels
