#pragma once
// The clip-to-gesture table of a talking character (its lip-sync table) and the one
// way it is filled: rows that give a clip and its gesture names as words, hashed in
// playing order. The activities' heroines, the story-mode characters and the
// day-cycle cut-scenes keep such a table, each filled from rows of its own.
#include "engine/core/Types.h"

#include <cstddef>

#include <map>
#include <string>
#include <vector>

namespace game
{
// Clip id -> gesture sequences of the lip-flap animation, in playing order; a "#" key
// is the heroine's cat-carrying variant of the clip after it.
typedef std::map<std::string, std::vector<il::u32>> LipSynchData;

// One clip's gestures as words: "Idle6Talk Idle1*3 Nod3" (a "*n" after a name stands
// for n plays in a row).
struct LipSynchRow
{
    const char* clip;
    const char* gestures;
};

// The most plays one word may stand for.
const int MAX_GESTURE_REPEATS = 99;

// The hashes of gesture words, each name hashed with the prefix in front. A count
// that is not a whole number from 1 to MAX_GESTURE_REPEATS is logged and read as one
// play.
std::vector<il::u32> ParseGestureList(const char* words, const char* prefix = "");

// Each row's list under its clip; a clip already in the table (or listed twice) keeps
// the last list given.
void AddLipSynchRows(LipSynchData& table, const LipSynchRow* rows, size_t count, const char* prefix = "");
template <size_t N>
void AddLipSynchRows(LipSynchData& table, const LipSynchRow (&rows)[N], const char* prefix = "")
{
    AddLipSynchRows(table, rows, N, prefix);
}
} // namespace game
