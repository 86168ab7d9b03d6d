/*
 * Answers the current player, locale and cheat flag from the state that standin::detail::Files()
 * returns.
 */
#include "VXN/System.h"

#include "StandInFilesState.h"

namespace VXN
{
tPlayerID CSystem::GetCurrentPlayerID() const { return standin::detail::Files().player; }
Glib::ustring CSystem::GetLocale() const { return Glib::ustring(standin::detail::Files().locale); }
bool CSystem::AreCheatsEnabled() const { return standin::detail::Files().cheats; }
} // namespace VXN
