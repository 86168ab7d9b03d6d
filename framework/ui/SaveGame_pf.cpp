/*
 * Asks the VXN system and player profile for the current player's id and grade, and tells which
 * ids mean no profile.
 */
#include "framework/ui/SaveGame_pf.h"

#include "VXN/PlayerProfile.h"
#include "VXN/System.h"

namespace ilfw
{
il::s32 SaveGame_pf::CurrentPlayerID() { return VXN::CSystem().GetCurrentPlayerID(); }

bool SaveGame_pf::IsNoProfilePlayer(il::s32 player) { return player == -1 || player == 3; }

il::u8 SaveGame_pf::ProfileGrade() { return VXN::CPlayerProfile(CurrentPlayerID()).GetGrade(); }
} // namespace ilfw
