#pragma once
// The device half of the badge manager: reports an earned badge's achievement id to
// the current child's player profile on the platform.
namespace ilfw
{
class BadgeManager_pf
{
public:
    virtual ~BadgeManager_pf() = default;

    // The index is not used; nothing comes back, so a failed report goes unnoticed.
    virtual void AwardBadge(unsigned long index, unsigned long achievementId);
    // 99 for every index.
    virtual unsigned long GetBadgeAchievementId(unsigned long index);
};
} // namespace ilfw
