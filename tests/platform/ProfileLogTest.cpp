/*
 * Checks that CPlayerProfile grades and badges come from what the standin helpers scripted, but
 * only for ids that count as real profiles. It also checks that each Append to the usage log is
 * kept as a record with its player, while a log file is written only for a player who has a
 * profile.
 */
#include "LogData/Halvorn.h"
#include "StandInFiles.h"
#include "StandInProfile.h"
#include "VXN/PlayerProfile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using testsupport::TempFolder;

TEST(PlayerProfile, ReportsTheScriptedGradeAndKeepsBadgesOfRealProfilesOnly)
{
    standin::SetPlayerGrade(1, 4);
    standin::SetPlayerGrade(3, 4);
    EXPECT_EQ(VXN::CPlayerProfile(1).GetGrade(), 4);
    // 255 is the grade reported for an id with no scripted grade or no profile.
    EXPECT_EQ(VXN::CPlayerProfile(2).GetGrade(), 255);
    // -1 and 3 are no profile, whatever was scripted.
    EXPECT_EQ(VXN::CPlayerProfile(3).GetGrade(), 255);
    EXPECT_EQ(VXN::CPlayerProfile(-1).GetGrade(), 255);

    for (tPlayerID player : {1, 3, -1})
    {
        VXN::CPlayerProfile(player).AddBadge(7);
        VXN::CPlayerProfile(player).AddBadge(31);
    }
    EXPECT_EQ(standin::ProfileBadges(1), (std::vector<uint32_t>{7, 31}));
    EXPECT_TRUE(standin::ProfileBadges(3).empty());
    EXPECT_TRUE(standin::ProfileBadges(-1).empty());
}

TEST(UsageLog, KeepsRecordsInOrderAndWritesThePlayersLogFile)
{
    TempFolder temp;
    standin::UseFolderTree(temp.Path());
    standin::SetPlayerID(2);
    EXPECT_TRUE(CLogFile::Instance()->IsProfileSet());
    LogData::Halvorn::CTitleStart start(1234, "PN-1", nullptr, 0x01);
    CLogFile::Instance()->Append(start);
    LogData::Halvorn::CCorrectAnswer answer(9, "2\t+\n2", "4\\");
    CLogFile::Instance()->Append(answer);

    // The null third argument of CTitleStart becomes an empty field, and 0x01 becomes "1".
    const std::vector<standin::LogRecord> expected = {{"CTitleStart", {"1234", "PN-1", "", "1"}, 2},
                                                      {"CCorrectAnswer", {"9", "2\t+\n2", "4\\"}, 2}};
    EXPECT_EQ(standin::LogRecords(), expected);
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(standin::UsageLogPath(2));
    // In the file each record is one line of tab-separated fields; a tab, newline or backslash
    // inside a value is written as \t, \n or \\.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "CTitleStart\t1234\tPN-1\t\t1\nCCorrectAnswer\t9\t2\\t+\\n2\t4\\\\\n");

    // Without a profile the record is kept for tests, but no player folder gets it.
    standin::SetPlayerID(3);
    EXPECT_FALSE(CLogFile::Instance()->IsProfileSet());
    LogData::Halvorn::CTitleExit exit(1);
    CLogFile::Instance()->Append(exit);
    EXPECT_EQ(standin::LogRecords().size(), 3u);
    EXPECT_EQ(standin::LogRecords().back().player, 3);
    // Player 3 has no profile, so no log file is made for it.
    EXPECT_FALSE(testsupport::PathExists(standin::UsageLogPath(3)));
}
} // namespace
