#pragma once
// The skating activity's debug settings (category "7.Skating", registered by the game
// title), read where they are used. Without a settings registry (a test without a
// title) each answers its registered default.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace game
{
bool A5SettingBool(const char* name, bool fallback);
il::u16 A5SettingU16(const char* name, il::u16 fallback);
il::u32 A5SettingU32(const char* name, il::u32 fallback);

// "Tracing Backwards Tolerance" in pixels.
il::Fixed A5BackwardsTolerance();
// "Quilla Skate Speed", or "Quilla Free Skate Speed" in the free skate, in pixels.
il::Fixed A5SkateSpeed(bool freeSkate);
} // namespace game
