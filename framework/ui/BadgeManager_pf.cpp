#include "framework/ui/BadgeManager_pf.h"

#include "VXN/PlayerProfile.h"
#include "VXN/System.h"

namespace ilfw
{
void BadgeManager_pf::AwardBadge(unsigned long, unsigned long achievementId)
{
    // Both platform objects live for this one report only.
    const VXN::CSystem system;
    VXN::CPlayerProfile profile(system.GetCurrentPlayerID());
    profile.AddBadge(achievementId);
}

unsigned long BadgeManager_pf::GetBadgeAchievementId(unsigned long) { return 99; }
} // namespace ilfw
