#pragma once
// The cue depth, sound ids and random draw that several of the painting activity's
// classes share, so each file does not keep its own copy.
#include "engine/core/FixedPoint.h"
#include "engine/core/GameHost.h"
#include "engine/core/Types.h"

namespace game::a3
{
const il::Fixed CUE_DEPTH = 190;
const il::u32 VOICE = 1;
const il::u32 SKIPPABLE = 1;

inline il::u32 Random(il::u32 n) { return il::GameHost::s_pGameHost->GetRandomU32(n); }
} // namespace game::a3
