#pragma once
// The activity count, click sound and engine accessors that several of the game's shell
// classes share, so each file does not keep its own copy.
#include "engine/core/Types.h"
#include "engine/sound/SoundManager.h"
#include "game/shell/GameSaveGame.h"

namespace game::shell
{
const il::u32 ACTIVITY_COUNT = 5;
const char* const CLICK = "h_KROM_DefaultClickSfx_6";

inline il::SoundManager* Sounds() { return il::SoundManager::sm_pInstance; }

inline GameSaveGame& Save() { return *GameSaveGame::s_pSaveGame; }
} // namespace game::shell
