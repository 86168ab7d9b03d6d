#include "framework/ui/Logger.h"

#include "StandInFiles.h"
#include "StandInProfile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
using ilfw::Logger;
using standin::LogRecord;
using Records = std::vector<LogRecord>;

// SetUp selects player 1, whose profile lets start records through, and creates a fresh singleton;
// TearDown destroys it, so the open-kind list never carries over between tests.
class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::SetPlayerID(1);
        Logger::Create();
        m_pLogger = Logger::sm_pInstance;
    }
    void TearDown() override { Logger::Destroy(); }

    // Builds the LeaveData from the exit reason and the value; the value appears only in activity
    // exit records, as their first field.
    void Leave(const std::string& kind, il::u32 reason, il::s32 value = 0)
    {
        ilfw::LeaveData data;
        data.m_uExitReason = reason;
        data.m_iValue = value;
        m_pLogger->LogLeave(kind, data);
    }

    Logger* m_pLogger = nullptr;
};

// Traced: product id 0x1234 is logged in decimal as "4660", flag 0x301 keeps its low byte "1", and
// a null text becomes "". Activity reason 2 maps to code "1", and title reason 0 also maps to "1".
TEST_F(LoggerTest, StartRecordsNeedAProfileAndExitRecordsDoNot)
{
    ilfw::EnterData title;
    title.m_uProductId = 0x1234;
    title.m_uFlag = 0x301; // only the low byte is logged
    title.m_pText2 = "PN-7";
    title.m_pText3 = "1.0.2";
    ilfw::EnterData activity;
    activity.m_pText1 = "A1";
    activity.m_pText2 = nullptr;
    activity.m_pText3 = "3.1";
    m_pLogger->LogEnter("Title", title);
    m_pLogger->LogEnter("Activity", activity);
    EXPECT_EQ(m_pLogger->GetOpenKinds(), (std::list<std::string>{"Title", "Activity"}));
    Leave("Activity", 2, -5);
    Leave("Title", 0);
    EXPECT_EQ(standin::LogRecords(), (Records{{"CTitleStart", {"4660", "PN-7", "1.0.2", "1"}, 1},
                                              {"CActivityStart", {"A1", "", "3.1"}, 1},
                                              {"CActivityExit", {"-5", "1"}, 1},
                                              {"CTitleExit", {"1"}, 1}}));
    EXPECT_TRUE(m_pLogger->GetOpenKinds().empty());

    // Player 3 has no profile: the kinds are kept, only the exits are logged.
    standin::ClearLogRecords();
    // Activity reason 7 maps to code "5", and the defaulted value gives "0"; the player id 3 is
    // carried on each record.
    standin::SetPlayerID(3);
    m_pLogger->LogEnter("Title", title);
    m_pLogger->LogEnter("Activity", activity);
    Leave("Activity", 7);
    Leave("Title", 0);
    EXPECT_EQ(standin::LogRecords(), (Records{{"CActivityExit", {"0", "5"}, 3}, {"CTitleExit", {"1"}, 3}}));
}

// Read from the tables: the title code is "2" for reason 4, "1" for reason 0 and "3" otherwise.
// The activity code is "1" for reasons 2 and 3, "4" for 4, "5" for 7 and "3" otherwise, including
// reason 8. Game and Area leaves add no record.
TEST_F(LoggerTest, ExitCodesFollowTheExitReason)
{
    // Exit reasons 0 to 7 and one beyond them.
    const char* const titleCodes[] = {"1", "3", "3", "3", "2", "3", "3", "3", "3"};
    const char* const activityCodes[] = {"3", "3", "1", "1", "4", "3", "3", "5", "3"};
    for (il::u32 reason = 0; reason < 9; ++reason)
    {
        standin::ClearLogRecords();
        Leave("Title", reason);
        Leave("Activity", reason, 12);
        Leave("Game", reason);
        Leave("Area", reason);
        EXPECT_EQ(standin::LogRecords(), (Records{{"CTitleExit", {titleCodes[reason]}, 1},
                                                  {"CActivityExit", {"12", activityCodes[reason]}, 1}}))
            << "reason " << reason;
    }
}

// The third Area leave has nothing left to pop and must not fail; the Title exit with reason 4 is
// still written, with code "2".
TEST_F(LoggerTest, OtherKindsOnlyChangeTheOpenListAndLeavingPopsTheLastOne)
{
    ilfw::EnterData data;
    m_pLogger->LogEnter("Game", data);
    m_pLogger->LogEnter("Area", data);
    m_pLogger->LogEnter("Chapter", data);
    EXPECT_TRUE(standin::LogRecords().empty());
    Leave("Game", 2); // pops "Chapter", whatever kind is named
    EXPECT_EQ(m_pLogger->GetOpenKinds(), (std::list<std::string>{"Game", "Area"}));
    Leave("Area", 2);
    Leave("Area", 2);
    // Nothing open: the exit is logged all the same.
    Leave("Title", 4);
    EXPECT_TRUE(m_pLogger->GetOpenKinds().empty());
    EXPECT_EQ(standin::LogRecords(), (Records{{"CTitleExit", {"2"}, 1}}));
}

// The numeric form drops a sublevel of 0 ("2", not "2.0"). The string form drops only the exact
// text "0", so "00" is kept as "1.00".
TEST_F(LoggerTest, LevelTextsHoldEveryLevelAndSublevel)
{
    struct Case
    {
        il::u8 level;
        il::u8 sublevel;
        const char* text;
    };
    for (const Case& c : {Case{2, 0, "2"}, Case{2, 3, "2.3"}, Case{40, 99, "40.99"}, Case{255, 255, "255.255"}})
        EXPECT_EQ(Logger::LevelText(c.level, c.sublevel), c.text);
    struct TextCase
    {
        il::u8 level;
        const char* sublevel;
        const char* text;
    };
    for (const TextCase& c : {TextCase{1, "0", "1"}, TextCase{1, "4", "1.4"}, TextCase{1, "00", "1.00"},
                              TextCase{200, "a-rather-long-sublevel", "200.a-rather-long-sublevel"}})
        EXPECT_EQ(Logger::LevelText(c.level, c.sublevel), c.text);

    // The level-up and level-down records carry the same text as LevelText for both overloads.
    m_pLogger->LogLevelUp(2, 3);
    m_pLogger->LogLevelDown(1, 0);
    m_pLogger->LogLevelUp(3, std::string("0"));
    m_pLogger->LogLevelDown(1, std::string("4"));
    EXPECT_EQ(
        standin::LogRecords(),
        (Records{
            {"CLevelUp", {"2.3"}, 1}, {"CLevelDown", {"1"}, 1}, {"CLevelUp", {"3"}, 1}, {"CLevelDown", {"1.4"}, 1}}));
}

// Badge 65537 keeps its low 16 bits, giving "1". Pause, resume, power status, debug and error
// calls add nothing to the captured records, which is why the expected list ends at the CYO exit.
TEST_F(LoggerTest, AnswersHintsAchievementsTutorialsAndCurriculumLists)
{
    m_pLogger->LogAnswer(7, "3 + 4", "7", true);
    m_pLogger->LogAnswer(8, "3 + 5", "9", false);
    m_pLogger->LogHint(8, "3 + 5");
    m_pLogger->LogBadge(65537); // the low 16 bits
    m_pLogger->LogTutorialStart("Counting");
    m_pLogger->LogCYOStart("MF1", "2");
    m_pLogger->LogCYOExit("MF1", "3");
    m_pLogger->LogPause();
    m_pLogger->LogResume();
    m_pLogger->LogPowerStatus("low");
    m_pLogger->LogDebug(ilfw::DebugData());
    m_pLogger->LogError(ilfw::ErrorData());
    EXPECT_EQ(standin::LogRecords(), (Records{{"CCorrectAnswer", {"7", "3 + 4", "7"}, 1},
                                              {"CWrongAnswer", {"8", "3 + 5", "9"}, 1},
                                              {"CHintRequest", {"8", "3 + 5"}, 1},
                                              {"CAchievementEarned", {"1"}, 1},
                                              {"CTutorialStart", {"Counting"}, 1},
                                              {"CCyoStart", {"MF1", "2"}, 1},
                                              {"CCyoExit", {"MF1", "3"}, 1}}));
    // The CYO calls also print debug lines; the texts checked differ between start and exit
    // ("CCyoStart" against "LogCYOExit").
    EXPECT_TRUE(testsupport::LogContains("Logging CCyoStart ID:MF1 Level:2"));
    EXPECT_TRUE(testsupport::LogContains("Logging LogCYOExit ID:MF1 Level:3"));
}

// A second Create leaves the first instance and its open kinds in place; a second Destroy, after
// the pointer is already null, must not fail.
TEST(LoggerSingleton, CreateKeepsTheFirstAndDestroyClears)
{
    Logger::Create();
    Logger* first = Logger::sm_pInstance;
    ilfw::EnterData data;
    first->LogEnter("Game", data);
    Logger::Create();
    EXPECT_EQ(Logger::sm_pInstance, first);
    EXPECT_EQ(first->GetOpenKinds().size(), 1u);
    Logger::Destroy();
    EXPECT_EQ(Logger::sm_pInstance, nullptr);
    Logger::Destroy();
}
} // namespace
