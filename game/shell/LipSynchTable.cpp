#include "game/shell/LipSynchTable.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"

#include <cstdlib>
#include <sstream>

namespace game
{
namespace
{
// The plays a word stands for: 1 without a count; a count that is not digits only,
// or out of range, is a typo in a table and plays once rather than none or millions.
int Plays(const std::string& word, size_t star)
{
    if (star == std::string::npos)
        return 1;
    const std::string digits = word.substr(star + 1);
    // Three digits at most: enough to see a count beyond the limit, never an overflow.
    const bool wellFormed =
        !digits.empty() && digits.size() <= 3 && digits.find_first_not_of("0123456789") == std::string::npos;
    const int count = wellFormed ? std::atoi(digits.c_str()) : 0;
    if (count >= 1 && count <= MAX_GESTURE_REPEATS)
        return count;
    il::AutomationPrintf("LipSynchTable: bad count in gesture \"%s\", played once\n", word.c_str());
    return 1;
}
} // namespace

std::vector<il::u32> ParseGestureList(const char* words, const char* prefix)
{
    std::vector<il::u32> hashes;
    std::istringstream stream(words);
    std::string word;
    while (stream >> word)
    {
        const size_t star = word.find('*');
        const il::u32 hash = il::HashString(prefix + word.substr(0, star));
        hashes.insert(hashes.end(), static_cast<size_t>(Plays(word, star)), hash);
    }
    return hashes;
}

void AddLipSynchRows(LipSynchData& table, const LipSynchRow* rows, size_t count, const char* prefix)
{
    for (size_t i = 0; i < count; ++i)
        table[rows[i].clip] = ParseGestureList(rows[i].gestures, prefix);
}
} // namespace game
