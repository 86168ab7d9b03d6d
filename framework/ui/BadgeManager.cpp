/*
 * Implements the badge singleton over a table the game keeps. SetBadges adopts the table and
 * counts its earned records. AwardBadge checks the index, reports through the platform base, and
 * then marks and counts the badge.
 */
#include "framework/ui/BadgeManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Settings.h"

namespace ilfw
{
BadgeManager* BadgeManager::sm_pInstance = nullptr;

void BadgeManager::Create()
{
    if (sm_pInstance == nullptr)
        sm_pInstance = new BadgeManager();
}

void BadgeManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

bool BadgeManager::AwardAll()
{
    return il::Settings::s_pSettings != nullptr && il::Settings::s_pSettings->GetBoolValue("Award All Badges");
}

void BadgeManager::SetBadges(Badge* badges, unsigned long count)
{
    m_pBadges = badges;
    m_uBadgeCount = count;
    // Added to, not reset: the count starts at 0 with the manager.
    const bool all = AwardAll();
    for (unsigned long i = 0; i < count; ++i)
    {
        // With the setting on, every record counts whatever its flag says, which matches
        // AwardBadge leaving the flags alone.
        if (all || badges[i].awarded != 0)
            ++m_uAwardedCount;
    }
}

void BadgeManager::AwardBadge(unsigned long index)
{
    if (index >= m_uBadgeCount)
    {
        // An index outside the table is only logged, and nothing is reported.
        il::AutomationPrintf("BadgeManager: badge %lu is not in the table of %lu\n", index, m_uBadgeCount);
        return;
    }
    Badge& badge = m_pBadges[index];
    // Reported every time, earned before or not.
    AwardBadge(index, badge.achievementId);
    // This is skipped when the setting already counts every badge, or when the badge is already
    // marked. So the count can grow at most once per badge and never past the table size.
    if (AwardAll() || badge.awarded != 0)
        return;
    badge.awarded = 1;
    ++m_uAwardedCount;
}

// The id is also passed as the index, which the two-argument overload does not use.
void BadgeManager::AwardAchievement(unsigned long achievementId) { AwardBadge(achievementId, achievementId); }
} // namespace ilfw
