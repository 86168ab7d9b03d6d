// The framework's question manager: its level tables, answer sequences (counts, runs,
// the first-try rule, next states, exit reason, usage-log records), state changes
// queued on its sequencer, the end of a round and the tutorial launch.
#include "framework/scenes/QuestionManager.h"

#include "StandIn.h"
#include "StandInApp.h"
#include "StandInFiles.h"
#include "StandInProfile.h"
#include "SystemData.h"
#include "framework/scenes/ChangeStateSeqItem.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/ui/Logger.h"
#include "tests/framework/scenes/DoneRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ilfw::QuestionManager;
using Records = std::vector<standin::LogRecord>;

// Gives each question its id and texts, as an activity does.
class TextManager : public QuestionManager
{
public:
    void SetupQuestion() override
    {
        QuestionManager::SetupQuestion();
        const std::string n = std::to_string(GetQuestionCount());
        m_uQuestionId = GetQuestionCount();
        m_strQuestionText = "Qtext" + n;
        m_strAnswerText = "Atext" + n;
    }
};

class QuestionManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::SetPlayerID(1);
        ilfw::Logger::Create();
    }
    void TearDown() override { ilfw::Logger::Destroy(); }

    std::vector<std::string> m_journal;
    scenetest::DoneRecorder m_scenes{m_journal};
};

TEST_F(QuestionManagerTest, StartsWithTheDefaultsAndKeepsLevelsWithinTheTables)
{
    QuestionManager fresh;
    EXPECT_EQ(fresh.GetLevel(), 1u);
    EXPECT_EQ(fresh.GetSublevel(), 1u);
    EXPECT_EQ(fresh.GetMaxLevel(), 1u);
    EXPECT_EQ(fresh.GetQuestionsPerRound(), 2u);
    EXPECT_EQ(fresh.GetState(), 0u);
    for (il::u32 level = 1; level <= QuestionManager::LEVEL_COUNT; ++level)
        EXPECT_EQ(fresh.GetSublevelsPerLevel(level), 1u) << level;

    // One operation on a manager at a level and sublevel; maxLevel 0 means a
    // SetSublevelsPerLevel(tableLevel, count) instead of SetMaxLevel.
    struct Case
    {
        il::u32 level, sublevel, maxLevel, tableLevel, count;
        il::u32 wantLevel, wantSublevel, wantEntry;
        bool logged;
    };
    const Case cases[] = {
        {3, 1, 2, 0, 0, 2, 1, 0, false},    // max below the level lowers it
        {1, 1, 2, 0, 0, 1, 1, 0, false},    // max above leaves it
        {1, 5, 0, 1, 3, 1, 3, 3, false},    // the current level's count lowers the sublevel
        {1, 5, 0, 2, 3, 1, 5, 3, false},    // another level's count changes only its entry
        {40, 9, 0, 40, 4, 40, 4, 4, false}, // the last entry of the table
        {1, 1, 0, 41, 4, 1, 1, 1, true},    // beyond the table: ignored, read as 1
        {1, 1, 0, 0, 0, 1, 1, 1, true},     // level 0 likewise
    };
    for (const Case& c : cases)
    {
        standin::ClearDebugLines();
        QuestionManager manager;
        manager.SetLevel(c.level);
        manager.SetSublevel(c.sublevel);
        if (c.maxLevel != 0)
            manager.SetMaxLevel(c.maxLevel);
        else
            manager.SetSublevelsPerLevel(c.tableLevel, c.count);
        EXPECT_EQ(manager.GetLevel(), c.wantLevel) << c.level << " " << c.tableLevel;
        EXPECT_EQ(manager.GetSublevel(), c.wantSublevel) << c.level << " " << c.tableLevel;
        if (c.maxLevel == 0)
        {
            EXPECT_EQ(manager.GetSublevelsPerLevel(c.tableLevel), c.wantEntry) << c.tableLevel;
        }
        EXPECT_EQ(testsupport::LogContains("no sublevel count for level"), c.logged) << c.tableLevel;
    }
}

TEST_F(QuestionManagerTest, AnswerSequencesCountFirstTriesLogInOrderAndChooseTheExit)
{
    // Per question the events in order: c correct, w wrong, h hint.
    struct Case
    {
        il::u32 perRound;
        std::vector<std::string> questions;
        bool logging;
        il::u32 ca, wa, caRun, waRun, lastAnswers;
        std::vector<il::u32> nextStates; // after each question's FeedbackComplete
        Records records;
        std::string exit;
    };
    const Case cases[] = {
        {2,
         {"wc", "c"},
         true,
         1,
         1,
         1,
         0,
         1,
         {3, 11},
         {{"CWrongAnswer", {"1", "Qtext1", "Atext1"}, 0},
          {"CCorrectAnswer", {"1", "Qtext1", "Atext1"}, 0},
          {"CCorrectAnswer", {"2", "Qtext2", "Atext2"}, 0}},
         "done 2"},
        {2,
         {"ww", "hw"},
         true,
         0,
         2,
         0,
         2,
         1,
         {3, 11},
         {{"CWrongAnswer", {"1", "Qtext1", "Atext1"}, 0},
          {"CWrongAnswer", {"1", "Qtext1", "Atext1"}, 0},
          {"CHintRequest", {"2", "Qtext2"}, 0},
          {"CWrongAnswer", {"2", "Qtext2", "Atext2"}, 0}},
         "done 3"},
        {3,
         {"c", "c", "w"},
         true,
         2,
         1,
         0,
         1,
         1,
         {3, 3, 11},
         {{"CCorrectAnswer", {"1", "Qtext1", "Atext1"}, 0},
          {"CCorrectAnswer", {"2", "Qtext2", "Atext2"}, 0},
          {"CWrongAnswer", {"3", "Qtext3", "Atext3"}, 0}},
         "done 2"},
        // Logging off keeps the answers out of the log, never the hints.
        {1, {"hwc"}, false, 0, 1, 0, 1, 2, {11}, {{"CHintRequest", {"1", "Qtext1"}, 0}}, "done 2"},
    };
    for (const Case& c : cases)
    {
        standin::ClearLogRecords();
        standin::ClearDebugLines();
        m_journal.clear();
        TextManager manager;
        manager.SetQuestionsPerRound(c.perRound);
        manager.SetCaLoggingActive(c.logging);
        manager.SetWaLoggingActive(c.logging);
        std::vector<il::u32> nextStates;
        manager.SetState(QuestionManager::eSetupQuestion);
        for (const std::string& question : c.questions)
        {
            manager.SetState(QuestionManager::eAskQuestion);
            for (char event : question)
            {
                if (event == 'h')
                {
                    manager.SetState(QuestionManager::ePlayHint);
                    continue;
                }
                manager.SetState(QuestionManager::eProcessAnswer);
                manager.SetState(event == 'c' ? QuestionManager::eFeedbackCa : QuestionManager::eFeedbackWa);
            }
            manager.SetState(QuestionManager::eFeedbackComplete);
            nextStates.push_back(manager.GetState());
        }
        const std::string name = c.questions[0];
        EXPECT_EQ(manager.GetCaCount(), c.ca) << name;
        EXPECT_EQ(manager.GetWaCount(), c.wa) << name;
        EXPECT_EQ(manager.GetCaRun(), c.caRun) << name;
        EXPECT_EQ(manager.GetWaRun(), c.waRun) << name;
        EXPECT_EQ(manager.GetAnswerCount(), c.lastAnswers) << name;
        EXPECT_EQ(manager.GetQuestionCount(), c.questions.size()) << name;
        EXPECT_EQ(manager.GetRoundCount(), 1u) << name;
        EXPECT_EQ(nextStates, c.nextStates) << name;
        EXPECT_EQ(standin::LogRecords(), c.records) << name;
        manager.SetState(QuestionManager::eLeaving);
        EXPECT_EQ(m_journal, std::vector<std::string>{c.exit}) << name;
        // The texts are the usage log's alone.
        EXPECT_FALSE(testsupport::LogContains("Qtext")) << name;
        EXPECT_FALSE(testsupport::LogContains("Atext")) << name;
    }
}

// Writes down the handlers of a few states and what a queued call did.
class JournalManager : public QuestionManager
{
public:
    explicit JournalManager(std::vector<std::string>& journal) : m_journal(journal) {}
    void Introduction() override
    {
        m_journal.push_back("introduction");
        SeqWait(150);
        SeqState(eInstruction);
    }
    void Instruction() override { m_journal.push_back("instruction"); }
    void AskQuestion() override { m_journal.push_back("ask"); }
    void Called() { m_journal.push_back("called"); }

private:
    std::vector<std::string>& m_journal;
};

TEST_F(QuestionManagerTest, QueuedStateChangesAndCallsRunOnceWhenReached)
{
    JournalManager manager(m_journal);
    manager.SeqWait(250);
    manager.SeqState(QuestionManager::eIntroduction);
    manager.SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<JournalManager, &JournalManager::Called>,
                                                   static_cast<JournalManager*>(&manager)));
    manager.SeqState(QuestionManager::eAskQuestion, 5);
    // Which frame of 100 ms each saw what.
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 10; ++frame)
    {
        m_journal.clear();
        manager.Update(100);
        for (const std::string& entry : m_journal)
            frames.push_back(std::to_string(frame) + " " + entry);
        if (frame == 4)
            manager.GetSequencer().TerminateItemID(5, true);
    }
    // The wait ends in frame 3, the introduction runs in frame 4 and queues its own
    // wait and state behind the call; the cancelled ask never runs.
    EXPECT_EQ(frames, (std::vector<std::string>{"4 introduction", "5 called", "8 instruction"}));
    EXPECT_EQ(manager.GetState(), QuestionManager::eInstruction);
    EXPECT_TRUE(manager.GetSequencer().IsEmpty());

    m_journal.clear();
    manager.SetState(QuestionManager::eAskQuestion);
    manager.SetState(static_cast<QuestionManager::eState>(13)); // stored only
    EXPECT_EQ(m_journal, std::vector<std::string>{"ask"});
    EXPECT_EQ(manager.GetState(), 13u);
}

// Level checks that answer as the case says and count their calls.
class CheckingManager : public QuestionManager
{
public:
    bool SublevelUp() override
    {
        ++m_iUpCalls;
        return m_bUp;
    }
    bool SublevelDown() override
    {
        ++m_iDownCalls;
        return m_bDown;
    }
    bool m_bUp = false;
    bool m_bDown = false;
    int m_iUpCalls = 0;
    int m_iDownCalls = 0;
};

TEST_F(QuestionManagerTest, RoundCompleteCountsTheRoundAndRestartsItWhenALevelCheckActs)
{
    struct Case
    {
        bool up, down;
        il::u32 rounds;
        bool upFlag, downFlag;
        int downCalls;
    };
    const Case cases[] = {
        {false, false, 2, false, false, 1}, // the framework's own checks: the count goes on
        {true, true, 0, true, false, 0},    // up acted: down is not asked
        {false, true, 0, false, true, 1},
    };
    for (const Case& c : cases)
    {
        CheckingManager manager;
        manager.m_bUp = c.up;
        manager.m_bDown = c.down;
        manager.SetRoundCount(1);
        manager.SetState(QuestionManager::eRoundComplete);
        EXPECT_EQ(manager.GetRoundCount(), c.rounds) << c.up << c.down;
        EXPECT_EQ(manager.GetSubleveledUp(), c.upFlag) << c.up << c.down;
        EXPECT_EQ(manager.GetSubleveledDown(), c.downFlag) << c.up << c.down;
        EXPECT_EQ(manager.m_iUpCalls, 1);
        EXPECT_EQ(manager.m_iDownCalls, c.downCalls) << c.up << c.down;
        EXPECT_EQ(manager.GetState(), QuestionManager::eRoundComplete);
    }
}

TEST_F(QuestionManagerTest, StartTutorialHandsTheDeviceThePathAndTheWholeText)
{
    const std::string path = std::string(CSystemData::Instance()->GetBaseTutorialPath().raw()) + "MathsTutorial";
    struct Case
    {
        std::string id, vars, text;
    };
    const Case cases[] = {
        {"7", "", "tutorialId=7"}, {"7", "&level=2", "tutorialId=7&level=2"}, // no separator of our own
    };
    QuestionManager manager;
    std::vector<standin::TutorialRequest> expected;
    for (const Case& c : cases)
    {
        standin::ClearDebugLines();
        manager.StartTutorial(path, c.id, c.vars);
        expected.push_back({path, c.text});
        const std::string line = "QuestionManager::StartTutorial() path:" + path + "  vars:" + c.text + "\n";
        EXPECT_EQ(testsupport::LogLines(), std::vector<std::string>{line}) << c.text;
    }
    const std::vector<standin::TutorialRequest> requests = standin::TutorialRequests();
    ASSERT_EQ(requests.size(), expected.size());
    for (size_t i = 0; i < requests.size(); ++i)
    {
        EXPECT_EQ(requests[i].path, expected[i].path);
        EXPECT_EQ(requests[i].arguments, expected[i].arguments);
    }
}
} // namespace
