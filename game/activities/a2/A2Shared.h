#pragma once
// Depths, hotspot and sound categories that several of the dress-up activity's classes
// share, so each file does not keep its own copy.
#include "engine/core/Hash.h"
#include "engine/core/Types.h"

namespace game::a2
{
const il::s32 BODY_DEPTH = 600;
const il::u32 HOTSPOT = il::HashLiteral("Hotspot0");
const il::u32 VOICE_CATEGORY = 1;
const il::u32 SFX_CATEGORY = 10;
const il::u32 SFX_PRIORITY = 100;
} // namespace game::a2
