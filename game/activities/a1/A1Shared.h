#pragma once
// Sound categories and the random draw that several of the matching activity's classes
// share, so each file does not keep its own copy.
#include "engine/core/GameHost.h"
#include "engine/core/Types.h"

namespace game::a1
{
const il::u32 VOICE = 1;
const il::u32 EFFECTS = 10;
const il::u32 PRIORITY = 100;

inline il::u32 Random(il::u32 n) { return il::GameHost::s_pGameHost->GetRandomU32(n); }
} // namespace game::a1
