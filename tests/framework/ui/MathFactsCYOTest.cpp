#include "framework/ui/MathFactsCYO.h"

#include "StandIn.h"
#include "StandInCyo.h"
#include "StandInFiles.h"
#include "StandInProfile.h"
#include "framework/ui/Logger.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ilfw::MathFactsCYO;
using standin::LogRecord;
typedef std::vector<LogRecord> Records;
typedef std::vector<std::string> Lines;

// Sets the maths-facts list "MF" of these values and statuses.
void Facts(const std::vector<std::pair<std::string, int32_t>>& entries)
{
    // The list is named "MF" with a second field of 0; each entry stores its value, an empty text
    // and the given status.
    standin::CyoList list{"MF", 0, {}};
    for (const auto& entry : entries)
        list.entries.push_back({entry.first, "", entry.second});
    standin::SetCyoList(2, list);
}

// The debug lines printed since the last clear, without their line ends.
Lines Printed()
{
    // Captured lines end in a newline; removing a single trailing one lets the expected lines be
    // written without it.
    Lines lines = testsupport::LogLines();
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
    return lines;
}

class MathFactsCYOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::SetPlayerID(1);
        ilfw::Logger::Create();
    }
    void TearDown() override { ilfw::Logger::Destroy(); }
};

// Traced: with statuses {1,0,0} the last 1 is at index 0, giving index 1, value "1.2", level 1 and
// sublevel 2. With {0,1,0} the last 1 is at index 1, giving index 2 and "2.1". Value "7" gives
// level 7 and sublevel 0.
TEST_F(MathFactsCYOTest, StartsOnePastTheLastMasteredEntry)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> entries;
        il::u32 index, status;
        int level, sublevel;
    } cases[] = {
        {"a mastered prefix", {{"1.1", 1}, {"1.2", 0}, {"2.1", 0}}, 1, MathFactsCYO::eInProgress, 1, 2},
        {"mastered not a prefix", {{"1.1", 0}, {"1.2", 1}, {"2.1", 0}}, 2, MathFactsCYO::eInProgress, 2, 1},
        {"none mastered", {{"3.4", 0}, {"4.1", 0}}, 0, MathFactsCYO::eInProgress, 3, 4},
        // Another status counts as done for the whole list.
        {"all done", {{"1.1", 1}, {"1.2", 5}}, 1, MathFactsCYO::eAllMastered, 1, 2},
        {"empty list", {}, 0, MathFactsCYO::eAllMastered, 0, 0},
        // Too short for a sublevel: 0; empty: level 0 too.
        {"short values", {{"7", 0}, {"", 0}}, 0, MathFactsCYO::eInProgress, 7, 0},
    };
    for (const auto& c : cases)
    {
        Facts(c.entries);
        MathFactsCYO facts;
        EXPECT_EQ(facts.GetCurrentIndex(), c.index) << c.name;
        EXPECT_EQ(facts.GetStatus(), c.status) << c.name;
        EXPECT_EQ(facts.GetLevel(), c.level) << c.name;
        EXPECT_EQ(facts.GetSublevel(), c.sublevel) << c.name;
    }
    // With no list in slot 2 the status is eNoList and the current value is empty.
    standin::RemoveCyoList(2);
    MathFactsCYO none;
    EXPECT_EQ(none.GetStatus(), MathFactsCYO::eNoList);
    EXPECT_EQ(none.GetCurrentValue(), "");
}

// The stored status 7 is kept as eOther and printed as "mastered:2"; the expected lines include
// the spelling printed by the constructor.
TEST_F(MathFactsCYOTest, ConstructionPrintsItsListExactly)
{
    Facts({{"1.1", 1}, {"2.3", 7}});
    standin::ClearDebugLines();
    MathFactsCYO facts;
    const Lines expected = {"MathFactsCYO_pf::MathFactsCYO_pf ctor()", "  m_bMathFactsCYOFileAvaialble=1",
                            "MathFactsCYO::ConstructLevelList()", "   index:0 level:1.1 exists in cyo, mastered:1",
                            "   index:1 level:2.3 exists in cyo, mastered:2"};
    EXPECT_EQ(Printed(), expected);
    EXPECT_EQ(facts.GetLevels()[1].m_status, ilfw::CYOStatus::eOther);
}

// Starting at index 1 ("1.2"). The first LevelUp masters entry 1, logs its exit and a level-up to
// "2.1". The second masters entry 2 and logs its exit, but returns false because no entry follows.
// The level then reads 0, and a third call changes nothing.
TEST_F(MathFactsCYOTest, LevelUpMastersAndLogsUntilTheEnd)
{
    Facts({{"1.1", 1}, {"1.2", 0}, {"2.1", 0}});
    MathFactsCYO facts;
    standin::ClearLogRecords();
    standin::ClearDebugLines();

    EXPECT_TRUE(facts.LevelUp());
    EXPECT_EQ(facts.GetCurrentValue(), "2.1");
    EXPECT_FALSE(facts.LevelUp()) << "past the last entry";
    EXPECT_EQ(facts.GetStatus(), MathFactsCYO::eAllMastered);
    EXPECT_EQ(facts.GetLevel(), 0) << "read past the list";
    EXPECT_FALSE(facts.LevelUp()) << "nothing left: nothing changes";

    const std::vector<standin::CyoStatusChange> statuses = {{2, 1, 1}, {2, 2, 1}};
    EXPECT_EQ(standin::CyoStatusChanges(), statuses);
    const Records records = {{"CCyoExit", {"MF", "1.2"}, 1}, {"CLevelUp", {"2.1"}, 1}, {"CCyoExit", {"MF", "2.1"}, 1}};
    EXPECT_EQ(standin::LogRecords(), records);
    const Lines lines = {"Logging LogCYOExit ID:MF Level:1.2", "MathFactsCYO::LevelUp to index: 2  Level: 2.1",
                         "Logging LogCYOExit ID:MF Level:2.1", "MathFactsCYO all complete"};
    EXPECT_EQ(Printed(), lines);
}

// LevelDown logs the new entry's value, writes no status, and at index 0 returns false with a "not
// possible" line.
TEST_F(MathFactsCYOTest, LevelDownStopsAtTheFirstEntryAndKeepsStatuses)
{
    Facts({{"1.1", 1}, {"1.2", 0}});
    MathFactsCYO facts;
    standin::ClearLogRecords();
    standin::ClearDebugLines();
    EXPECT_TRUE(facts.LevelDown());
    EXPECT_EQ(facts.GetCurrentIndex(), 0u);
    EXPECT_FALSE(facts.LevelDown());
    EXPECT_TRUE(standin::CyoStatusChanges().empty());
    EXPECT_EQ(standin::LogRecords(), (Records{{"CLevelDown", {"1.1"}, 1}}));
    const Lines lines = {"MathFactsCYO::LevelDown to index: 0   Level: 1.1",
                         "MathFactsCYO::LevelDown index: 0  not possible"};
    EXPECT_EQ(Printed(), lines);
}

// GetMasteredUpTo reports the last index with status 1 (3 here). SetMasteredUpTo(1) writes 1 to
// entries 0 and 1 and 0 to the rest, then moves the current index to 2.
TEST_F(MathFactsCYOTest, SetMasteredUpToMarksAPrefix)
{
    Facts({{"1.1", 0}, {"1.2", 5}, {"2.1", 1}, {"2.2", 1}});
    MathFactsCYO facts;
    EXPECT_EQ(facts.GetMasteredUpTo(), 3);
    facts.SetMasteredUpTo(1);
    EXPECT_EQ(facts.GetCurrentIndex(), 2u);
    std::vector<int32_t> statuses;
    for (const standin::CyoEntry& entry : standin::GetCyoList(2).entries)
        statuses.push_back(entry.status);
    EXPECT_EQ(statuses, (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(facts.GetMasteredUpTo(), 1);

    // A negative index clears everything and leaves the current index.
    facts.SetMasteredUpTo(-1);
    EXPECT_EQ(facts.GetCurrentIndex(), 2u);
    standin::ClearDebugLines();
    EXPECT_EQ(facts.GetMasteredUpTo(), -1);
    EXPECT_EQ(Printed(), (Lines{"MathFactsCYO::GetMasteredUpTo index: -1"}));

    // Only 0 and 1 reach the platform.
    standin::ClearCyoStatusChanges();
    // Only statuses 0 and 1 are sent to storage, so setting eOther records no change.
    facts.SetStatus(0, ilfw::CYOStatus::eOther);
    EXPECT_TRUE(standin::CyoStatusChanges().empty());
}
} // namespace
