#pragma once
// Depths, sequence names, sound categories and the save-game accessor that several of
// the cooking activity's classes share, so each file does not keep its own copy.
#include "engine/core/FixedPoint.h"
#include "engine/core/Hash.h"
#include "engine/core/Types.h"
#include "game/shell/GameSaveGame.h"

namespace game::a4
{
const il::Fixed HUD_DEPTH = 100;
const il::Fixed LAYOUT_DEPTH = 100;
const il::Fixed FOOD_DEPTH = 199;
const il::Fixed BOWL_DEPTH = 200;
const il::Fixed BOARD_DEPTH = 600;
const il::Fixed SCREEN_H = 240;
const il::u32 SLIDE_MS = 800;

const il::u32 CURRENT = il::HashLiteral("CurrentSequence");
const il::u32 IDLE = il::HashLiteral("Idle");
const il::u32 ORIGIN = il::HashLiteral("Origin");

const il::u32 VOICE = 1;
const il::u32 EFFECTS = 10;
const il::u32 HINT_CATEGORY = 12;
const il::u32 PRIORITY = 100;
const il::u32 VOICE_PRIORITY = 100;
const il::u32 SKIPPABLE = 1;
const char* const HINT_CLICK = "h_KROM_HintButtonSfx_6";

const char* const KIND_NAMES[] = {"Need", "Most", "Least", "Middle"};

inline GameSaveGame* Save() { return GameSaveGame::s_pSaveGame; }
} // namespace game::a4
