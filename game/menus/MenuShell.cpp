/*
 * Forwards achievement awards to the game scene manager, returning false without one.
 */
#include "game/menus/MenuShell.h"

#include "game/shell/GameSceneManager.h"

namespace game
{
bool MenuShell::AwardAchievement(il::u32 n)
{
    GameSceneManager* scenes = GameSceneManager::Get();
    return scenes != nullptr && scenes->AwardAchievement(n);
}
} // namespace game
