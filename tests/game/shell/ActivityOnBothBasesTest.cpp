// An activity put together from the game's two bases, as the five activities are: the
// activity scene takes the child's taps, the question manager runs the questions,
// rounds and levels and ends the scene. Played headless under a scene manager through
// the title's frame loop, with the save record and the usage log; and the empty slots'
// scenes, which hold their managers and never start them.
#include "ActivityFixture.h"

#include "StandInProfile.h"
#include "framework/ui/Logger.h"
#include "game/shell/EmptyActivityScenes.h"
#include "game/shell/GameQuestionManager.h"
#include "game/shell/GameSaveGame.h"

#include <string>
#include <vector>

namespace
{
using namespace activitytest;
using ilfw::QuestionManager;

const il::u32 QUESTIONS_PER_ROUND = 2;
const il::u32 ROUNDS = 2;
const int QUESTION_MS = 300;

// The questions: each is asked (a short wait), then answered by a tap; a wrong answer
// is asked again, a right one ends the question. The round's end levels and either
// starts the next round or leaves.
class QuizQuestionManager : public game::GameQuestionManager
{
public:
    // Two levels of three sublevels, as an activity sets them up when it is made.
    QuizQuestionManager()
    {
        SetMaxLevel(2);
        SetSublevelsPerLevel(1, 3);
        SetSublevelsPerLevel(2, 3);
    }

    il::u32 GetActivityId() override { return 12; }

    void Setup() override
    {
        game::GameQuestionManager::Setup();
        SetQuestionsPerRound(QUESTIONS_PER_ROUND);
        SeqState(eSetupQuestion);
    }
    void SetupQuestion() override
    {
        game::GameQuestionManager::SetupQuestion();
        m_uQuestionId = GetQuestionCount();
        m_strQuestionText = "question " + std::to_string(GetQuestionCount());
        SeqState(eAskQuestion);
    }
    void AskQuestion() override
    {
        game::GameQuestionManager::AskQuestion();
        SeqWait(QUESTION_MS);
        SeqState(eWaitForAnswer);
    }
    void ProcessAnswer() override
    {
        game::GameQuestionManager::ProcessAnswer();
        m_strAnswerText = m_bRight ? "right" : "wrong";
        SeqState(m_bRight ? eFeedbackCa : eFeedbackWa);
    }
    void FeedbackCa() override
    {
        game::GameQuestionManager::FeedbackCa();
        SeqState(eFeedbackComplete);
    }
    void FeedbackWa() override
    {
        game::GameQuestionManager::FeedbackWa();
        SeqState(eWaitForAnswer);
    }
    void RoundComplete() override
    {
        game::GameQuestionManager::RoundComplete();
        SetQuestionCount(0);
        SeqState(++m_uRoundsPlayed < ROUNDS ? eSetupQuestion : eLeaving);
    }

    bool m_bRight = false;

private:
    il::u32 m_uRoundsPlayed = 0;
};

// Taps on the left half answer right, on the right half wrong, while the manager waits.
class QuizActivity : public game::GameActivityScene
{
public:
    QuizActivity() : game::GameActivityScene(true) {}

    void Play() override { m_quiz.SetState(QuestionManager::eSetup); }
    void Update(il::u32 ms) override
    {
        game::GameActivityScene::Update(ms);
        m_quiz.Update(ms);
    }
    void StylusDown(il::Vector2 point) override
    {
        game::GameActivityScene::StylusDown(point);
        if (m_quiz.GetState() != QuestionManager::eWaitForAnswer)
            return;
        m_quiz.m_bRight = point.x < il::Fixed(160);
        m_quiz.SetState(QuestionManager::eProcessAnswer);
    }
    QuizQuestionManager& Quiz() { return m_quiz; }

private:
    QuizQuestionManager m_quiz;
};

class ActivityOnBothBasesTest : public ActivityFixture
{
protected:
    void CreateServices() override
    {
        standin::SetPlayerID(1);
        ilfw::Logger::Create();
        game::GameSaveGame::Create();
        Save().ReadAllData();
        Save().SetData_ActivityLevel(0, 1);
        Save().SetData_ActivitySublevel(0, 1);
        standin::ClearLogRecords();
    }
    void DestroyServices() override
    {
        game::GameSaveGame::Destroy();
        ilfw::Logger::Destroy();
    }
    il::Scene* MakeActivity() override { return new QuizActivity(); }

    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    QuizActivity* Quiz() { return dynamic_cast<QuizActivity*>(m_manager->GetScene()); }

    // Runs frames until the quiz waits for an answer (or the scene is gone).
    bool RunToQuestion()
    {
        for (int i = 0; i < 50; ++i)
        {
            if (Quiz() == nullptr)
                return false;
            if (Quiz()->Quiz().GetState() == QuestionManager::eWaitForAnswer)
                return true;
            Frame();
        }
        return false;
    }
    void Answer(bool right)
    {
        ASSERT_TRUE(RunToQuestion());
        Tap(right ? 80 : 240, 160);
    }
};

// Two rounds of two questions, every first answer right but one wrong try on the
// first question: the first tries decide (3 of 4 right is 75 %, short of 80), so the
// level holds; the save record keeps the counts and the rounds, the usage log has
// every answer in order, and the last round's end leaves the scene with exit reason 2.
TEST_F(ActivityOnBothBasesTest, TapsAnswerQuestionsOverRoundsAndTheLastRoundLeavesTheScene)
{
    Answer(false);
    Answer(true);
    for (int i = 0; i < 3; ++i)
        Answer(true);
    for (int i = 0; i < 60 && m_manager->GetSceneId() == ACTIVITY; ++i)
        Frame();

    ASSERT_EQ(m_journal.size(), 1u);
    EXPECT_EQ(m_journal[0].substr(0, 7), "done 2@");
    EXPECT_EQ(m_manager->GetSceneId(), AFTER);
    std::vector<std::string> answers;
    for (const standin::LogRecord& record : standin::LogRecords())
        if (record.kind == "CCorrectAnswer" || record.kind == "CWrongAnswer")
            answers.push_back(record.kind + " " + record.fields.at(1) + " " + record.fields.at(2));
    const std::vector<std::string> expected = {"CWrongAnswer question 1 wrong", "CCorrectAnswer question 1 right",
                                               "CCorrectAnswer question 2 right", "CCorrectAnswer question 1 right",
                                               "CCorrectAnswer question 2 right"};
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(Save().GetData_RoundsCompleted(0), ROUNDS);
    EXPECT_EQ(Save().GetData_ActivityLevel(0), 1u);
    EXPECT_EQ(Save().GetData_ActivitySublevel(0), 1u);
}

// Every first answer right over the assessment period moves the sublevel up, and the
// save record keeps it.
TEST_F(ActivityOnBothBasesTest, AllFirstAnswersRightMoveTheSublevelUp)
{
    for (il::u32 i = 0; i < ROUNDS * QUESTIONS_PER_ROUND; ++i)
        Answer(true);
    for (int i = 0; i < 60 && m_manager->GetSceneId() == ACTIVITY; ++i)
        Frame();
    EXPECT_EQ(m_manager->GetSceneId(), AFTER);
    EXPECT_EQ(Save().GetData_ActivityLevel(0), 1u);
    EXPECT_EQ(Save().GetData_ActivitySublevel(0), 2u);
}

// The empty slots' scenes hold their own managers under ids 17 to 19; nothing starts
// them, and they go as quietly as they came.
TEST_F(ActivityOnBothBasesTest, EmptySlotsHoldTheirManagersAndNeverStartThem)
{
    game::A6Scene a6(true);
    game::A7Scene a7(false);
    game::A8Scene a8(true);
    const struct
    {
        game::GameQuestionManager& manager;
        il::u32 id;
    } slots[] = {{a6.GetQuestionManager(), 17}, {a7.GetQuestionManager(), 18}, {a8.GetQuestionManager(), 19}};
    for (const auto& slot : slots)
    {
        EXPECT_EQ(slot.manager.GetActivityId(), slot.id);
        EXPECT_EQ(slot.manager.GetAssessmentPeriod(), 2u);
        EXPECT_EQ(slot.manager.GetState(), static_cast<il::u32>(QuestionManager::eSetup));
        EXPECT_TRUE(slot.manager.GetSequencer().IsEmpty());
    }
    a7.Play();
    a7.Update(100);
    EXPECT_TRUE(a7.GetQuestionManager().GetSequencer().IsEmpty());
}
} // namespace
