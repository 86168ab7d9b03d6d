#pragma once
// The menus' way to the game scene manager's award of an achievement. The game scene
// manager points it at its own AwardAchievement when it is created, and the menu tests
// at a recorder, so that they run without the whole game. Without an award function
// nothing is awarded.
#include "engine/core/Types.h"

namespace game
{
struct MenuShell
{
    typedef bool (*AwardFunction)(il::u32 achievement);

    static AwardFunction s_pAwardAchievement;

    // Awards achievement n (1 to 22) through the scene manager; false without one.
    static bool AwardAchievement(il::u32 n);
};
} // namespace game
