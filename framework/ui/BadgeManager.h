#pragma once
// Holds the game's badge table while the title runs: which badges exist, the
// achievement id each reports, which are earned and how many. Earning a badge reports
// it to the player profile and marks it; the save record keeps the flags between runs
// and the game title hands them over once at start-up. With the setting "Award All
// Badges" on, every badge counts as earned without any being marked. A singleton made
// by the title's Enter and destroyed by its Leave; the table stays the game's.
#include "engine/core/Types.h"
#include "framework/ui/BadgeManager_pf.h"

namespace ilfw
{
class BadgeManager : public BadgeManager_pf
{
public:
    struct Badge
    {
        il::u32 index;
        il::u32 achievementId; // reported to the profile
        il::u8 awarded;        // 1 when earned
    };

    static BadgeManager* sm_pInstance;

    // Makes the singleton unless there is one.
    static void Create();
    static void Destroy();

    ~BadgeManager() override = default;

    // Adopts the table (not owned) and adds its earned records to the awarded count.
    void SetBadges(Badge* badges, unsigned long count);
    // Reports the badge at the index and, unless every badge counts anyway, marks and
    // counts it once.
    void AwardBadge(unsigned long index);
    // Reports an id without touching the table.
    void AwardAchievement(unsigned long achievementId);
    using BadgeManager_pf::AwardBadge;

    Badge* GetBadges() const { return m_pBadges; }
    unsigned long GetBadgeCount() const { return m_uBadgeCount; }
    unsigned long GetAwardedCount() const { return m_uAwardedCount; }

protected:
    BadgeManager() = default;

private:
    BadgeManager(const BadgeManager&) = delete;
    BadgeManager& operator=(const BadgeManager&) = delete;

    static bool AwardAll();

    Badge* m_pBadges = nullptr;
    unsigned long m_uBadgeCount = 0;
    unsigned long m_uAwardedCount = 0;
};
} // namespace ilfw
