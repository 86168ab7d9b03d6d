#pragma once
// The game's scene table: for every scene the game builds (for scene 20, every room
// and cut-scene of the story) the factory that makes it. It is the one place that
// knows every scene class; the application object hands it to the game title, whose
// scene manager builds through it.
#include "game/shell/SceneFactory.h"

namespace game
{
extern const SceneFactories GAME_SCENES;
} // namespace game
