/*
 * True only when the platform system reports the locale "en-gb".
 */
#include "game/activities/a3/A3Area.h"

#include "VXN/System.h"

namespace game
{
bool A3Area::IsBritishLocale() { return VXN::CSystem().GetLocale() == "en-gb"; }
} // namespace game
