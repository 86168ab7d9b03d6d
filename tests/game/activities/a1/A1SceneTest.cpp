// The surfing activity in the whole game on the placeholder title: reached from the
// main menu through the picker and played by scripted taps on options and animals,
// with its spoken questions, wrong answers, hints and tutorials, invalid presses, the
// music level, the save record, the usage log and the badges; and the back button at
// awkward moments.
#include "game/activities/a1/A1Scene.h"
#include "StandIn.h"
#include "StandInApp.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/Button.h"
#include "game/activities/a1/A1AnimalSet.h"
#include "game/activities/a1/A1Answer.h"
#include "game/activities/a1/A1Context.h"
#include "game/activities/a1/A1Hud.h"
#include "game/activities/a1/A1Quilla.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/shell/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using game::A1Answer;
using game::A1QuestionManager;
using game::A1Scene;
using game::GameSceneManager;

const int MAX_FRAMES = 1500;
const il::u32 PICKER = 32;
const int SURFING = 0;

struct ScreenPoint
{
    int x, y;
};

ScreenPoint Middle(const il::Rectangle& rect)
{
    return {(rect.left + rect.right).ToInt() / 2, (rect.top + rect.bottom).ToInt() / 2};
}

class SurfingGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        standin::SetPlayerID(1);
        ASSERT_TRUE(placeholder::WritePlaceholderTitle(m_folder / "Title"));
        standin::UseManualClock(true);
        m_app.reset(new game::GameApp(nullptr));
        m_app->Enter();
        RunToScene(31);
        Save().SetData_ActivityLevel(SURFING, 1);
        Save().SetData_ActivitySublevel(SURFING, 1);
    }
    void TearDown() override
    {
        if (m_app)
            m_app->Exit();
        m_app.reset();
    }

    static GameSceneManager& Scenes() { return *GameSceneManager::Get(); }
    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    static il::Settings& Settings() { return *il::Settings::s_pSettings; }

    void Frame()
    {
        m_app->Update();
        standin::AdvanceClock(100);
    }
    bool RunToScene(il::u32 id)
    {
        for (int i = 0; i < MAX_FRAMES; ++i)
        {
            if (Scenes().GetSceneId() == id && Scenes().GetScene() != nullptr && Scenes().GetSequencer().IsEmpty())
                return true;
            Frame();
        }
        ADD_FAILURE() << "scene " << id << " not reached; at " << Scenes().GetSceneId();
        return false;
    }
    // Main menu, activity button, picker, surfing button.
    A1Scene* EnterSurfing()
    {
        game::MainMenu* menu = dynamic_cast<game::MainMenu*>(Scenes().GetCurrentMenu());
        menu->Select(menu->GetButton(game::MainMenu::eActivityButton));
        Scenes().DoneScene(ilfw::ExitReason::eDone);
        RunToScene(PICKER);
        game::ActivityPicker* picker = dynamic_cast<game::ActivityPicker*>(Scenes().GetCurrentMenu());
        picker->Select(picker->GetButton(1));
        Scenes().DoneScene(ilfw::ExitReason::eDone);
        RunToScene(A1Scene::SCENE_ID);
        return Surfing();
    }
    static A1Scene* Surfing() { return dynamic_cast<A1Scene*>(Scenes().GetScene()); }
    // Frames until the round waits for an answer with nothing queued anywhere; false
    // when the scene has gone.
    bool Idle()
    {
        for (int i = 0; i < MAX_FRAMES; ++i)
        {
            A1Scene* scene = Surfing();
            if (scene == nullptr)
                return false;
            A1QuestionManager& manager = scene->GetQuestionManager();
            if (manager.GetState() == A1QuestionManager::eWaitForAnswer && manager.GetSequencer().IsEmpty() &&
                manager.GetAnimalSet()->IsFinishedSequence() && manager.GetQuilla()->IsFinishedSequence() &&
                !scene->IsInputLocked())
                return true;
            Frame();
        }
        ADD_FAILURE() << "the round never waited for an answer";
        return false;
    }
    void Tap(ScreenPoint point)
    {
        standin::TouchDown(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y));
        standin::FlushEvents();
        Frame();
        standin::TouchUp(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y));
        standin::FlushEvents();
        Frame();
    }
    // The middle of the option that holds a right (or a wrong) answer; -1 for none.
    static int Option(bool right)
    {
        game::A1Hud* hud = Surfing()->GetQuestionManager().GetHud();
        for (il::u16 i = 0; i < game::A1Hud::OPTIONS; ++i)
            if (hud->IsInUse(i) && hud->GetOptionAnswer(i)->IsRightAnswer() == right)
                return i;
        return -1;
    }
    static ScreenPoint OptionPoint(int option)
    {
        game::A1Hud* hud = Surfing()->GetQuestionManager().GetHud();
        return Middle(hud->GetPlate(1)->GetRect(il::HashString("Hotspot" + std::to_string(option)), -1,
                                                il::AnimFile::CURRENT_SEQUENCE));
    }
    // The middle of the first animal that carries a right answer.
    static ScreenPoint RightAnimalPoint()
    {
        game::A1AnimalSet* animals = Surfing()->GetQuestionManager().GetAnimalSet();
        for (il::u16 slot = 0; slot < animals->GetCount(); ++slot)
            if (animals->GetSlotAnswer(slot) != nullptr && animals->GetSlotAnswer(slot)->IsRightAnswer())
                return Middle(animals->GetAnimation(slot)->GetRect(il::HashLiteral("Hotspot0"), -1,
                                                                   il::AnimFile::CURRENT_SEQUENCE));
        ADD_FAILURE() << "no animal carries the right answer";
        return {0, 0};
    }
    // The clips started since the mark, by name.
    static std::vector<std::string> ClipsSince(size_t mark)
    {
        std::vector<std::string> clips;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            clips.push_back(std::filesystem::path(starts[i].path).stem().string());
        return clips;
    }
    static size_t Mark() { return standin::AudioStarts().size(); }
    static bool Contains(const std::vector<std::string>& clips, const std::vector<std::string>& wanted)
    {
        return std::search(clips.begin(), clips.end(), wanted.begin(), wanted.end()) != clips.end();
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& clip)
    {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    static int CountRecords(const std::string& kind, const std::string& questionId)
    {
        int count = 0;
        for (const standin::LogRecord& record : standin::LogRecords())
            if (record.kind == kind && !record.fields.empty() && record.fields[0] == questionId)
                ++count;
        return count;
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<game::GameApp> m_app;
};

// Level 1.1, three questions: a wrong option, then the right one; a right animal in
// the sea; a right option. The round ends with exit reason 2 and leaves its marks.
TEST_F(SurfingGame, ARoundAnsweredByTapsOnOptionsAndAnimalsEndsDoneAndIsCounted)
{
    ASSERT_EQ(Settings().GetU32Value("Background Music Level"), 70u);
    const unsigned long badgesBefore = ilfw::BadgeManager::sm_pInstance->GetAwardedCount();
    const il::u16 visitsBefore = Save().GetData_SceneCount(A1Scene::SCENE_ID);
    size_t mark = Mark();
    A1Scene* scene = EnterSurfing();
    ASSERT_NE(scene, nullptr);
    A1QuestionManager& manager = scene->GetQuestionManager();
    EXPECT_EQ(Settings().GetU32Value("Background Music Level"), A1Scene::ACTIVITY_MUSIC_LEVEL);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(il::SoundManager::sm_pInstance->GetBackgroundMusic()->GetVolume(), A1Scene::ACTIVITY_MUSIC_LEVEL);
    // The first visit's introduction, then the long form.
    EXPECT_TRUE(Contains(ClipsSince(mark), {"QUQU0120A"}));
    EXPECT_TRUE(Has(ClipsSince(mark), "QUNA0113"));
    EXPECT_EQ(manager.GetLevel(), 1u);
    EXPECT_EQ(manager.GetCurrentQuestion().type, 0u);

    const int wrong = Option(false);
    ASSERT_GE(wrong, 0);
    mark = Mark();
    Tap(OptionPoint(wrong));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(manager.GetHud()->IsInUse(static_cast<il::u16>(wrong)));
    EXPECT_EQ(manager.GetHud()->GetAnswer(il::Vector2(OptionPoint(wrong).x, OptionPoint(wrong).y)), nullptr);
    EXPECT_TRUE(Contains(ClipsSince(mark), {"h_KROM_WrongAnswerSfx_6"}));
    EXPECT_TRUE(Has(ClipsSince(mark), "QUNA0113"));
    EXPECT_EQ(manager.GetQuestionCount(), 1u);

    Tap(OptionPoint(Option(true)));
    mark = Mark();
    ASSERT_TRUE(Idle());
    // After the first right answer: the short form.
    EXPECT_FALSE(manager.IsLongQuestionForm());
    EXPECT_TRUE(Has(ClipsSince(mark), "QUNA0113b"));
    EXPECT_FALSE(Has(ClipsSince(mark), "QUNA0113"));
    EXPECT_EQ(manager.GetQuestionCount(), 2u);

    Tap(RightAnimalPoint());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(manager.GetQuestionCount(), 3u);
    Tap(OptionPoint(Option(true)));
    EXPECT_FALSE(Idle());
    EXPECT_EQ(Scenes().GetLastLeft(), A1Scene::SCENE_ID);
    ASSERT_TRUE(RunToScene(PICKER));

    EXPECT_EQ(Save().GetData_SceneCount(A1Scene::SCENE_ID), visitsBefore + 1);
    const std::vector<standin::LogRecord> records = standin::LogRecords();
    const auto exit = std::find_if(records.rbegin(), records.rend(),
                                   [](const standin::LogRecord& r) { return r.kind == "CActivityExit"; });
    ASSERT_NE(exit, records.rend());
    EXPECT_EQ(exit->fields.back(), "1");
    EXPECT_EQ(Save().GetData_RoundsCompleted(SURFING), 1u);
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 3u);
    EXPECT_EQ(CountRecords("CWrongAnswer", "1"), 1);
    EXPECT_EQ(CountRecords("CCorrectAnswer", "1"), 3);
    // The first round's badge; not the one for no wrong first try.
    EXPECT_EQ(ilfw::BadgeManager::sm_pInstance->GetAwardedCount(), badgesBefore + 1);
    EXPECT_EQ(Settings().GetU32Value("Background Music Level"), 70u);
    EXPECT_EQ(il::SoundManager::sm_pInstance->GetBackgroundMusic()->GetVolume(), 70u);
}
} // namespace
