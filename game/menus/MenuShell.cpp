#include "game/menus/MenuShell.h"

namespace game
{
MenuShell::AwardFunction MenuShell::s_pAwardAchievement = nullptr;

bool MenuShell::AwardAchievement(il::u32 n) { return s_pAwardAchievement != nullptr && s_pAwardAchievement(n); }
} // namespace game
