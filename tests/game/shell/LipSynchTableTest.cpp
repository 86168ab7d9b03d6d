/*
 * Checks how gesture text becomes a list of animation hashes, and how lip-synch rows are merged
 * into a table. Expand builds expected lists from name-and-count runs, and CountLogged lets each
 * case check that exactly one "bad count" message was added when the count is rejected.
 */
#include "game/shell/LipSynchTable.h"

#include "engine/core/Hash.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using game::LipSynchData;
using game::LipSynchRow;
using il::u32;

// A name and how often it plays in a row.
typedef std::vector<std::pair<const char*, int>> Runs;

// {"Idle1", 9} becomes nine copies of HashString("Idle1"), and runs keep their order.
std::vector<u32> Expand(const Runs& runs)
{
    std::vector<u32> hashes;
    for (const auto& run : runs)
        hashes.insert(hashes.end(), static_cast<size_t>(run.second), il::HashString(run.first));
    return hashes;
}

size_t CountLogged(const std::string& needle)
{
    size_t count = 0;
    // Counts matching lines, not matches, so a line with two hits counts once.
    for (const std::string& line : testsupport::LogLines())
        count += line.find(needle) != std::string::npos ? 1 : 0;
    return count;
}

TEST(LipSynchTable, GestureWordsReadAsHashesInPlayingOrder)
{
    const struct
    {
        const char* words;
        const char* prefix;
        Runs expected;
        bool logged;
    } cases[] = {
        {"Idle6Talk Nod3 Idle1", "", {{"Idle6Talk", 1}, {"Nod3", 1}, {"Idle1", 1}}, false},
        {"Nod3 Idle1*9 Stretch Idle1*2", "", {{"Nod3", 1}, {"Idle1", 9}, {"Stretch", 1}, {"Idle1", 2}}, false},
        {"  Talk16\tIdle1*2  ", "", {{"Talk16", 1}, {"Idle1", 2}}, false},
        {"Idle_1*2 Listen", "Dinner_Table_", {{"Dinner_Table_Idle_1", 2}, {"Dinner_Table_Listen", 1}}, false},
        {"Idle1*99", "", {{"Idle1", 99}}, false},
        {"", "", {}, false},
        {"   ", "", {}, false},
        // A count that cannot be read plays the gesture once, so the line keeps its
        // length roughly, and says so.
        {"Idle6Talk Idle1*", "", {{"Idle6Talk", 1}, {"Idle1", 1}}, true},
        {"Idle1*x Nod3", "", {{"Idle1", 1}, {"Nod3", 1}}, true},
        {"Idle1*2x", "", {{"Idle1", 1}}, true},
        {"Idle1*0", "", {{"Idle1", 1}}, true},
        {"Idle1*-3", "", {{"Idle1", 1}}, true},
        {"Idle1*100", "", {{"Idle1", 1}}, true},
        {"Idle1*4294967297", "", {{"Idle1", 1}}, true},
    };
    for (const auto& c : cases)
    {
        // Taken per case, so the check below sees only the message this parse added.
        const size_t before = CountLogged("LipSynchTable: bad count");
        // Counts 1 to 99 repeat the gesture. A missing count, 0, 100, a negative number, trailing
        // text or an overflowing value gives one play. The prefix is joined to each name before
        // hashing.
        EXPECT_EQ(game::ParseGestureList(c.words, c.prefix), Expand(c.expected)) << '"' << c.words << '"';
        EXPECT_EQ(CountLogged("LipSynchTable: bad count"), before + (c.logged ? 1 : 0)) << '"' << c.words << '"';
    }
}

TEST(LipSynchTable, RowsReplaceEarlierEntriesOfTheirClip)
{
    LipSynchData table;
    table["QUQU0001"] = {1, 2, 3};
    table["QUQU0009"] = {7};
    const LipSynchRow rows[] = {
        {"QUQU0001", "Talk6"},
        {"QUQU0002", "Talk24 Idle1*2"},
        {"QUQU0003", ""},
        {"QUQU0002", "Talk12"},
    };
    // The later "QUQU0002" row replaces the earlier one, so only Talk12 remains. "QUQU0001" loses
    // its old hashes, empty text stores an empty list, and "QUQU0009", which no row names, is
    // kept.
    game::AddLipSynchRows(table, rows, "Front_");

    const LipSynchData expected = {
        {"QUQU0001", Expand({{"Front_Talk6", 1}})},
        {"QUQU0002", Expand({{"Front_Talk12", 1}})},
        {"QUQU0003", {}},
        {"QUQU0009", {7}},
    };
    EXPECT_EQ(table, expected);
}
} // namespace
