#pragma once
// Title manager: a player's profile, made for one query or one badge and dropped
// after it. The player ids -1 and 3 have no profile: the grade is then 255 (none)
// and badges are not kept.
#include "PlayerTypes.h"

#include <cstdint>

namespace VXN
{
class CPlayerProfile
{
public:
    explicit CPlayerProfile(tPlayerID player) : m_player(player) {}

    // The child's grade code: 0 to 8 for the school grades, 255 when none is set.
    uint8_t GetGrade() const;
    // Records an earned achievement in the profile.
    void AddBadge(unsigned long achievementId);

private:
    tPlayerID m_player;
};
} // namespace VXN
