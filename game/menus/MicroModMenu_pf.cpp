// Device-specific member of the micro-mod menu: the device's locale.
#include "game/menus/MicroModMenu.h"

#include "VXN/System.h"

namespace game
{
// Compared exactly: any other spelling, or no locale, picks the other lines.
bool MicroModMenu::IsBritishLocale() { return VXN::CSystem().GetLocale() == "en-gb"; }
} // namespace game
