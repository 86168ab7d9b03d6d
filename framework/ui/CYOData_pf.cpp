/*
 * Asks the platform system for the current player afresh on every call; nothing is cached between
 * calls.
 */
#include "framework/ui/CYOData_pf.h"

#include "VXN/System.h"

namespace ilfw
{
bool CYOData_pf::HasPlayerProfile()
{
    const tPlayerID player = VXN::CSystem().GetCurrentPlayerID();
    return player != -1 && player != 3;
}
} // namespace ilfw
