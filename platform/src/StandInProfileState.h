#pragma once
// Shared state behind the stand-in's player profiles and usage log.
#include "StandInProfile.h"
#include "StandInState.h"

#include <map>
#include <mutex>

namespace standin
{
namespace detail
{
const uint8_t NO_GRADE = 255;

struct ProfileState
{
    std::mutex mutex;
    std::map<int32_t, uint8_t> grades;
    std::map<int32_t, std::vector<uint32_t>> badges;
    std::vector<LogRecord> records;
};
ProfileState& Profiles();

// False for the player ids that mean no child profile is active.
bool HasProfile(int32_t player);
} // namespace detail
} // namespace standin
