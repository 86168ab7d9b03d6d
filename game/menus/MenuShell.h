#pragma once
// What the menus need of the game scene manager beyond the framework's scene manager:
// the once-per-run introduction flag and the award of an achievement. Kept in one
// place so that the menus do not depend on the whole game scene manager; the game
// scene manager points the award at its own AwardAchievement when it is created,
// and tests point it at a recorder. Without an award function nothing is awarded.
#include "engine/core/Types.h"

namespace game
{
struct MenuShell
{
    typedef bool (*AwardFunction)(il::u32 achievement);

    // True when the module is loaded; only the main menu's introduction clears it.
    static bool s_bFirstPlayThisPowerOn;
    static AwardFunction s_pAwardAchievement;

    // Awards achievement n (1 to 22) through the scene manager; false without one.
    static bool AwardAchievement(il::u32 n);
};
} // namespace game
