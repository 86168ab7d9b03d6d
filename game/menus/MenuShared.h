#pragma once
// The button depth and save-game accessor that several menus share, so each file does
// not keep its own copy.
#include "engine/core/FixedPoint.h"
#include "game/shell/GameSaveGame.h"

namespace game::menus
{
const il::Fixed BUTTON_DEPTH = il::Fixed(10);

inline GameSaveGame* Save() { return GameSaveGame::s_pSaveGame; }
} // namespace game::menus
