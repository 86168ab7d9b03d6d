#pragma once
// The menus' award of an achievement: the game scene manager's own. Without a game
// scene manager nothing is awarded.
#include "engine/core/Types.h"

namespace game
{
struct MenuShell
{
    // Awards achievement n (1 to 22) through the scene manager; false without one.
    static bool AwardAchievement(il::u32 n);
};
} // namespace game
