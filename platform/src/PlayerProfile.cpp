/*
 * Holds the shared profile state (grades, badges and log records) behind one mutex. CPlayerProfile
 * uses it to read its player's grade and add badges; tests set grades with SetPlayerGrade and read
 * badges with ProfileBadges. The reset hook empties all three collections under the lock.
 */
#include "VXN/PlayerProfile.h"

#include "StandInProfile.h"
#include "StandInProfileState.h"

#include <mutex>

namespace standin
{
namespace detail
{
ProfileState& Profiles()
{
    static ProfileState s_profiles;
    return s_profiles;
}

// Only the ids -1 and 3 count as having no profile; every other id does, including ids that no
// test has set up.
bool HasProfile(int32_t player) { return player != -1 && player != 3; }

namespace
{

void ResetProfiles()
{
    std::lock_guard<std::mutex> lock(Profiles().mutex);
    Profiles().grades.clear();
    Profiles().badges.clear();
    Profiles().records.clear();
}

ResetHook s_resetProfiles(ResetProfiles);
} // namespace
} // namespace detail

void SetPlayerGrade(int32_t player, uint8_t grade)
{
    std::lock_guard<std::mutex> lock(detail::Profiles().mutex);
    detail::Profiles().grades[player] = grade;
}

std::vector<uint32_t> ProfileBadges(int32_t player)
{
    std::lock_guard<std::mutex> lock(detail::Profiles().mutex);
    // operator[] inserts an empty list for an unknown player, so this read can add a key; the
    // caller gets a copy.
    return detail::Profiles().badges[player];
}
} // namespace standin

namespace VXN
{
uint8_t CPlayerProfile::GetGrade() const
{
    using standin::detail::Profiles;
    std::lock_guard<std::mutex> lock(Profiles().mutex);
    // A player without a profile and a player without a set grade both return NO_GRADE (255).
    if (!standin::detail::HasProfile(m_player))
        return standin::detail::NO_GRADE;
    const auto grade = Profiles().grades.find(m_player);
    return grade == Profiles().grades.end() ? standin::detail::NO_GRADE : grade->second;
}

void CPlayerProfile::AddBadge(unsigned long achievementId)
{
    using standin::detail::Profiles;
    // HasProfile reads no shared state, so it is checked before taking the lock.
    if (!standin::detail::HasProfile(m_player))
        return;
    std::lock_guard<std::mutex> lock(Profiles().mutex);
    Profiles().badges[m_player].push_back(static_cast<uint32_t>(achievementId));
}
} // namespace VXN
