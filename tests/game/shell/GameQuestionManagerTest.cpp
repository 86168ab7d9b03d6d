// The game's question manager over the game's services on the placeholder title:
// levelling over rounds of answers (up within and across levels with the pop-up, down,
// held at the top and bottom, new periods, fast tracks, the skating percentages), what
// it reads and writes in the save record, the curriculum settings, the marker lines,
// the hint click and the exit; and the empty slots' managers.
#include "game/shell/GameQuestionManager.h"
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "StandInProfile.h"
#include "engine/core/PathRegistry.h"
#include "engine/core/Settings.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "framework/ui/Logger.h"
#include "game/shell/EmptyQuestionManagers.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameSoundManager.h"
#include "tests/framework/scenes/DoneRecorder.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/OggWriter.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using game::GameQuestionManager;
using ilfw::QuestionManager;
using Round = std::vector<std::string>; // per question its answers: c right, w wrong
using Records = std::vector<standin::LogRecord>;

const il::u32 HINT_CLICK_MS = 1000;

// An activity's manager as the test sets it: its id, fast tracks and levels; a round
// starts its question count afresh, and a hint goes back to waiting for the answer.
class TestQuestionManager : public GameQuestionManager
{
public:
    il::u32 GetActivityId() override { return m_uId; }
    bool GetFastTrackUp() override
    {
        ++m_iFastUpCalls;
        return m_bFastUp;
    }
    bool GetFastTrackDown() override
    {
        ++m_iFastDownCalls;
        return m_bFastDown;
    }
    void RoundComplete() override
    {
        GameQuestionManager::RoundComplete();
        SetQuestionCount(0);
    }
    void PlayHint() override
    {
        GameQuestionManager::PlayHint();
        SeqState(eWaitForAnswer);
    }
    bool NoWaYet() const { return m_bNoWaYet; }
    bool NoCaYet() const { return m_bNoCaYet; }

    il::u32 m_uId = 12;
    bool m_bFastUp = false;
    bool m_bFastDown = false;
    int m_iFastUpCalls = 0;
    int m_iFastDownCalls = 0;
};

// Plays one round: each question asked, its answers given, its feedback completed.
void PlayRound(QuestionManager& manager, const Round& round)
{
    manager.SetQuestionsPerRound(static_cast<il::u32>(round.size()));
    manager.SetState(QuestionManager::eSetupQuestion);
    for (const std::string& answers : round)
    {
        manager.SetState(QuestionManager::eAskQuestion);
        for (char answer : answers)
        {
            manager.SetState(QuestionManager::eProcessAnswer);
            manager.SetState(answer == 'c' ? QuestionManager::eFeedbackCa : QuestionManager::eFeedbackWa);
        }
        manager.SetState(QuestionManager::eFeedbackComplete);
    }
}

size_t LevelUpJingles()
{
    size_t count = 0;
    for (const standin::AudioStart& start : standin::AudioStarts())
        count += start.path.find("h_KROM_Level_Up_6") != std::string::npos ? 1 : 0;
    return count;
}

Records LevelRecords()
{
    Records records;
    for (const standin::LogRecord& record : standin::LogRecords())
        if (record.kind == "CLevelUp" || record.kind == "CLevelDown")
            records.push_back(record);
    return records;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : text)
    {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// "c,c|w": rounds split by "|", questions by ",".
std::vector<Round> Rounds(const std::string& text)
{
    std::vector<Round> rounds;
    for (const std::string& round : Split(text, '|'))
        rounds.push_back(Split(round, ','));
    return rounds;
}

// "CLevelUp 1.2" as the one record expected; "" none.
Records LevelRecord(const std::string& text)
{
    if (text.empty())
        return {};
    const std::vector<std::string> parts = Split(text, ' ');
    return {{parts[0], {parts[1]}, 0}};
}

// The services a question manager uses, as the game title makes them, on the
// placeholder title: settings, sound player and game sound manager, usage logger,
// save record and game scene manager (with its reward pop-up, stepped by the test).
// No scene runs and nothing is drawn, which keeps the tests quick under emulation.
class GameQuestionManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseManualClock(true);
        standin::UseFolderTree(m_folder.Path());
        standin::SetPlayerID(1);
        // The shared title with clips of the test's own.
        gametest::LinkTitleOwning(m_folder.Path(), {"Audio"});
        // A click long enough to see the flow wait for it, in place of the title's link.
        tools::OggClip click;
        click.frames = HINT_CLICK_MS * 16;
        const std::string clickPath = m_folder / "Title/Audio/h_KROM_HintButtonSfx_6.ogg";
        std::remove(clickPath.c_str());
        ASSERT_TRUE(tools::WriteOggClip(clickPath, click));
        il::PathRegistry::Create();
        il::Settings::Create();
        il::Settings::s_pSettings->RegisterU32("Background Music Level", 70, 0, 100, 5, "1.Global", nullptr);
        il::Settings::s_pSettings->RegisterU32("Curriculum Level", 0, 0, 3, 1, "2.Debug", nullptr);
        il::Settings::s_pSettings->RegisterU32("Curriculum Sublevel", 0, 0, 5, 1, "2.Debug", nullptr);
        il::SoundPlayer::Create(16, false);
        il::SoundPlayer::m_pSoundPlayer->Initialize("Audio/");
        game::GameSoundManager::Create();
        ilfw::Logger::Create();
        game::GameSaveGame::Create();
        Save().ReadAllData();
        game::GameSceneManager::Create();
    }

    void TearDown() override
    {
        game::GameSceneManager::Destroy();
        game::GameSaveGame::Destroy();
        ilfw::Logger::Destroy();
        il::SoundManager::Destroy();
        il::SoundPlayer::m_pSoundPlayer->Shutdown();
        il::SoundPlayer::Destroy();
        il::Settings::Destroy();
        il::PathRegistry::Destroy();
    }

    // A frame of what the manager leans on: the clock, ended sounds, the pop-up.
    void Frame()
    {
        standin::AdvanceClock(100);
        il::SoundPlayer::m_pSoundPlayer->Update(100);
        il::SoundManager::sm_pInstance->Update(100);
        Scenes().GetRewardPopUp().Update(100);
    }

    // Lets a level-up pop-up play out: its text shows until the end.
    void SettlePopUp()
    {
        for (int i = 0; i < 200 && Scenes().GetRewardPopUp().GetLevelUpTextAnimation()->IsVisible(); ++i)
            Frame();
    }

    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    static game::GameSceneManager& Scenes() { return *game::GameSceneManager::Get(); }
    static void SetCurriculum(il::u32 level, il::u32 sublevel)
    {
        il::Settings::s_pSettings->SetU32Value("Curriculum Level", level);
        il::Settings::s_pSettings->SetU32Value("Curriculum Sublevel", sublevel);
    }

    testsupport::TempFolder m_folder;
};

TEST_F(GameQuestionManagerTest, RoundsMoveTheLevelByTheShareOfCorrectFirstAnswers)
{
    // Rounds are separated by "|", a round's questions by ","; a question's answers
    // are c (right) and w (wrong); an empty question had no answer. Saved and wanted
    // progress: level, sublevel, round count, CA, WA. The records are the level
    // changes logged ("" none).
    struct Case
    {
        const char* what;
        il::u32 id;
        bool fastUp, fastDown;
        il::u8 level, sublevel;
        il::u16 round, ca, wa;
        const char* rounds;
        il::u8 wantLevel, wantSublevel;
        il::u16 wantRound, wantCa, wantWa;
        bool reshuffled, popUp;
        const char* record;
    };
    // clang-format off
    const Case cases[] = {
        {"5 of 6 is 83: up",                     12, false, false, 1, 1, 0, 0, 0, "c,c,c|c,c,w", 1, 2, 0, 0, 0, true, true, "CLevelUp 1.2"},
        {"4 of 6 is 66: a new period",           12, false, false, 2, 1, 0, 0, 0, "c,c,w|c,w,c", 2, 1, 0, 0, 0, false, false, ""},
        {"3 of 6 is 50: down to the last below", 12, false, false, 2, 1, 0, 0, 0, "c,w,w|c,w,c", 1, 3, 0, 0, 0, true, false, "CLevelDown 1.3"},
        {"8 of 10 is 80: up",                    12, false, false, 1, 1, 1, 7, 2, "c", 1, 2, 0, 0, 0, true, true, "CLevelUp 1.2"},
        {"59 of 100 is 59: down",                12, false, false, 1, 2, 1, 58, 41, "c", 1, 1, 0, 0, 0, true, false, "CLevelDown 1.1"},
        {"399 of 500 is 79, truncated",          12, false, false, 1, 1, 1, 398, 101, "c", 1, 1, 0, 0, 0, false, false, ""},
        {"first round: nothing moves",           12, false, false, 1, 1, 0, 0, 0, "c,c", 1, 1, 1, 2, 0, false, false, ""},
        {"wrong then right counts one wrong",    12, false, false, 1, 1, 0, 0, 0, "wc,c", 1, 1, 1, 1, 1, false, false, ""},
        {"fast track up in the first round",     12, true, false, 1, 1, 0, 0, 0, "w,w", 1, 2, 0, 0, 0, true, true, "CLevelUp 1.2"},
        {"fast track down in the first round",   12, false, true, 1, 2, 0, 0, 0, "c,c", 1, 1, 0, 0, 0, true, false, "CLevelDown 1.1"},
        {"up across levels",                     12, false, false, 1, 3, 0, 0, 0, "c,c,c|c,c,c", 2, 1, 0, 0, 0, true, true, "CLevelUp 2.1"},
        {"held at the top",                      12, false, false, 3, 3, 0, 0, 0, "c,c,c|c,c,c", 3, 3, 0, 0, 0, false, false, ""},
        {"held at the bottom",                   12, false, false, 1, 1, 0, 0, 0, "w,w,w|w,w,w", 1, 1, 0, 0, 0, false, false, ""},
        {"skating: 3 of 4 is 75: up",            16, false, false, 1, 1, 0, 0, 0, "c,w|c,c", 1, 2, 0, 0, 0, true, true, "CLevelUp 1.2"},
        {"skating: 2 of 4 is 50: a new period",  16, false, false, 1, 2, 0, 0, 0, "c,w|c,w", 1, 2, 0, 0, 0, false, false, ""},
        {"skating: 1 of 4 is 25: down",          16, false, false, 1, 2, 0, 0, 0, "c,w|w,w", 1, 1, 0, 0, 0, true, false, "CLevelDown 1.1"},
        {"no first answer: a new period",        12, false, false, 2, 2, 0, 0, 0, "|", 2, 2, 0, 0, 0, false, false, ""},
        {"no first answer, fast track down",     12, false, true, 2, 2, 0, 0, 0, "", 2, 1, 0, 0, 0, true, false, "CLevelDown 2.1"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SettlePopUp();
        standin::ClearLogRecords();
        const int i = static_cast<int>(c.id - 12);
        Save().SetData_ActivityLevel(i, c.level);
        Save().SetData_ActivitySublevel(i, c.sublevel);
        Save().SetData_ActivityRound(i, c.round);
        Save().SetData_ActivityCa(i, c.ca);
        Save().SetData_ActivityWa(i, c.wa);
        Save().SetData_ListPosition(i, 7);
        Save().SetData_RoundsCompleted(i, 10);
        TestQuestionManager manager;
        manager.m_uId = c.id;
        manager.m_bFastUp = c.fastUp;
        manager.m_bFastDown = c.fastDown;
        manager.SetMaxLevel(3);
        for (il::u32 level = 1; level <= 3; ++level)
            manager.SetSublevelsPerLevel(level, 3);
        manager.SetState(QuestionManager::eSetup);
        const std::vector<Round> rounds = Rounds(c.rounds);
        for (const Round& round : rounds)
            PlayRound(manager, round);

        EXPECT_EQ(manager.GetLevel(), c.wantLevel) << c.what;
        EXPECT_EQ(manager.GetSublevel(), c.wantSublevel) << c.what;
        EXPECT_EQ(Save().GetData_ActivityLevel(i), c.wantLevel) << c.what;
        EXPECT_EQ(Save().GetData_ActivitySublevel(i), c.wantSublevel) << c.what;
        EXPECT_EQ(Save().GetData_ActivityRound(i), c.wantRound) << c.what;
        EXPECT_EQ(Save().GetData_ActivityCa(i), c.wantCa) << c.what;
        EXPECT_EQ(Save().GetData_ActivityWa(i), c.wantWa) << c.what;
        EXPECT_EQ(Save().GetData_ListPosition(i), c.reshuffled ? 999u : 7u) << c.what;
        EXPECT_EQ(Save().GetData_RoundsCompleted(i), 10u + rounds.size()) << c.what;
        const size_t jingles = LevelUpJingles();
        for (int frame = 0; frame < 10 && LevelUpJingles() == jingles; ++frame)
            Frame();
        EXPECT_EQ(LevelUpJingles() > jingles, c.popUp) << c.what;
        EXPECT_EQ(LevelRecords(), LevelRecord(c.record)) << c.what;
        // Each check asks its fast track once per round; down only when up did not act.
        EXPECT_EQ(manager.m_iFastUpCalls, static_cast<int>(rounds.size())) << c.what;
    }
}

TEST_F(GameQuestionManagerTest, SetupReadsTheSaveRecordAndTheCurriculumSettingsOverrideTheStart)
{
    struct Case
    {
        il::u32 id;
        il::u32 curriculumLevel, curriculumSublevel;
        il::u32 wantLevel, wantSublevel;
        const char* name; // the marker line, or null
    };
    const Case cases[] = {
        {12, 0, 0, 3, 2, "Name=A1"}, {13, 2, 0, 2, 2, "Name=A2"}, {14, 0, 4, 3, 4, "Name=A3"},
        {15, 2, 4, 2, 4, "Name=A4"}, {16, 0, 0, 3, 2, "Name=A5"}, {17, 0, 0, 3, 2, nullptr},
    };
    for (const Case& c : cases)
    {
        const int i = static_cast<int>(c.id - 12);
        Save().SetData_ActivityLevel(i, 3);
        Save().SetData_ActivitySublevel(i, 2);
        Save().SetData_ActivityRound(i, 1);
        Save().SetData_ActivityCa(i, 4);
        Save().SetData_ActivityWa(i, 5);
        SetCurriculum(c.curriculumLevel, c.curriculumSublevel);
        standin::ClearDebugLines();
        TestQuestionManager manager;
        manager.m_uId = c.id;
        manager.SetState(QuestionManager::eSetup);
        EXPECT_EQ(manager.GetLevel(), c.wantLevel) << c.id;
        EXPECT_EQ(manager.GetSublevel(), c.wantSublevel) << c.id;
        EXPECT_EQ(manager.GetRoundCount(), 1u) << c.id;
        EXPECT_EQ(manager.GetCaCount(), 4u) << c.id;
        EXPECT_EQ(manager.GetWaCount(), 5u) << c.id;
        // The override is not saved.
        EXPECT_EQ(Save().GetData_ActivityLevel(i), 3) << c.id;
        EXPECT_EQ(Save().GetData_ActivitySublevel(i), 2) << c.id;
        const std::vector<std::string> names = {c.name == nullptr ? std::string() : std::string(c.name) + "\n"};
        EXPECT_EQ(testsupport::LogLines(), c.name == nullptr ? std::vector<std::string>() : names) << c.id;
    }
}

TEST_F(GameQuestionManagerTest, AnswersWriteMarkerLinesAndClearTheNoAnswerYetFlagsOnFirstTriesOnly)
{
    SetCurriculum(2, 3);
    TestQuestionManager manager;
    manager.SetState(QuestionManager::eSetup);
    manager.SetState(QuestionManager::eSetupQuestion);
    standin::ClearDebugLines();
    manager.SetState(QuestionManager::eAskQuestion);
    manager.SetState(QuestionManager::eFeedbackCa);
    manager.SetState(QuestionManager::eFeedbackWa); // a second try: not counted
    EXPECT_EQ(testsupport::LogLines(),
              (std::vector<std::string>{"Level=[2],Sublevel=[3]\n", "[Correct Answer]\n", "[Wrong Answer]\n"}));
    EXPECT_FALSE(manager.NoCaYet());
    EXPECT_TRUE(manager.NoWaYet());
    EXPECT_EQ(manager.GetWaCount(), 0u);
    manager.SetState(QuestionManager::eSetupQuestion);
    manager.SetState(QuestionManager::eFeedbackWa);
    EXPECT_FALSE(manager.NoWaYet());
    EXPECT_EQ(manager.GetWaCount(), 1u);
}

TEST_F(GameQuestionManagerTest, TheStateAfterAHintWaitsForTheHintClicksEnd)
{
    TestQuestionManager manager;
    manager.SetState(QuestionManager::eSetupQuestion);
    standin::ClearLogRecords();
    manager.SetState(QuestionManager::ePlayHint);
    EXPECT_EQ(standin::LogRecords(), (Records{{"CHintRequest", {"0", ""}, 0}}));
    il::u32 elapsed = 0;
    while (manager.GetState() == QuestionManager::ePlayHint && elapsed < 5000)
    {
        Frame();
        manager.Update(100);
        elapsed += 100;
    }
    EXPECT_EQ(manager.GetState(), QuestionManager::eWaitForAnswer);
    EXPECT_GE(elapsed, HINT_CLICK_MS);
    EXPECT_LE(elapsed, HINT_CLICK_MS + 400);
}

TEST_F(GameQuestionManagerTest, LeavingAlwaysEndsWithReasonTwoAndAchievementsGoToTheUsageLog)
{
    TestQuestionManager manager;
    manager.SetState(QuestionManager::eSetupQuestion);
    manager.SetState(QuestionManager::eFeedbackWa);
    std::vector<std::string> journal;
    ilfw::SceneManager* scenes = ilfw::SceneManager::sm_pInstance;
    {
        scenetest::DoneRecorder recorder(journal);
        manager.SetState(QuestionManager::eLeaving);
    }
    // The recorder took the music slot over for its life; the game's manager gets it back.
    ilfw::SceneManager::sm_pInstance = scenes;
    il::SoundManager::sm_pInstance->SetBackgroundMusic(scenes->GetMusic());
    EXPECT_EQ(journal, std::vector<std::string>{"done 2"});

    standin::ClearLogRecords();
    manager.AwardAchievement(9);
    EXPECT_EQ(standin::LogRecords(), (Records{{"CAchievementEarned", {"9"}, 0}}));
}

TEST_F(GameQuestionManagerTest, IdsWithoutSaveSlotsSkipThoseFieldsWithALogLine)
{
    struct Case
    {
        il::u32 id;
        bool progressSaved; // the 8-entry arrays, ids 12 to 19
    };
    const Case cases[] = {{17, true}, {19, true}, {20, false}, {11, false}};
    for (const Case& c : cases)
    {
        SetCurriculum(0, 0);
        standin::ClearDebugLines();
        const game::GameSaveGameData before = Save().GetRecord();
        TestQuestionManager manager;
        manager.m_uId = c.id;
        manager.SetMaxLevel(2);
        manager.SetSublevelsPerLevel(1, 3);
        manager.SetState(QuestionManager::eSetup);
        manager.SetLevel(1);
        manager.SetSublevel(1);
        manager.m_bFastUp = true; // moves the level, so the list position would be due
        PlayRound(manager, {"c"});
        const game::GameSaveGameData& after = Save().GetRecord();
        // The game part holds the rounds completed and list positions: never touched.
        EXPECT_EQ(std::memcmp(&before.m_game, &after.m_game, sizeof(before.m_game)), 0) << c.id;
        const bool frameworkChanged = std::memcmp(&before.m_framework, &after.m_framework, sizeof(before.m_framework));
        EXPECT_EQ(frameworkChanged, c.progressSaved) << c.id;
        if (c.progressSaved)
        {
            EXPECT_EQ(Save().GetData_ActivitySublevel(static_cast<int>(c.id - 12)), 2) << c.id;
        }
        EXPECT_TRUE(testsupport::LogContains("has no rounds-completed counter")) << c.id;
        EXPECT_TRUE(testsupport::LogContains("has no question-list position")) << c.id;
        EXPECT_EQ(testsupport::LogContains("has no progress"), !c.progressSaved) << c.id;
    }
}

TEST_F(GameQuestionManagerTest, EmptySlotsTakeTheDefaultsUnderTheirOwnIds)
{
    game::A6QuestionManager a6;
    game::A7QuestionManager a7;
    game::A8QuestionManager a8;
    EXPECT_EQ(a6.GetActivityId(), 17u);
    EXPECT_EQ(a7.GetActivityId(), 18u);
    EXPECT_EQ(a8.GetActivityId(), 19u);
    EXPECT_EQ(a7.GetAssessmentPeriod(), 2u);
    EXPECT_EQ(a7.GetPercentToLevelUp(), 80u);
    EXPECT_EQ(a7.GetPercentToLevelDown(), 59u);
    SetCurriculum(0, 0);
    Save().SetData_ActivityLevel(6, 4);
    Save().SetData_ActivitySublevel(6, 3);
    a7.SetState(QuestionManager::eSetup);
    EXPECT_EQ(a7.GetLevel(), 4u);
    EXPECT_EQ(a7.GetSublevel(), 3u);
}
} // namespace
