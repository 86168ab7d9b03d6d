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
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/activities/a1/A1TestSupport.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using a1test::ClipsSince;
using a1test::Contains;
using a1test::Has;
using a1test::Mark;
using game::A1Answer;
using game::A1QuestionManager;
using game::A1Scene;
using game::GameSceneManager;

const int MAX_FRAMES = 1500;
using a1test::SURFING;
using gametest::PICKER;

struct ScreenPoint
{
    int x, y;
};

ScreenPoint Middle(const il::Rectangle& rect)
{
    return {(rect.left + rect.right).ToInt() / 2, (rect.top + rect.bottom).ToInt() / 2};
}

class SurfingGame : public gametest::WholeGame
{
protected:
    void SetUp() override
    {
        WholeGame::SetUp();
        Save().SetData_ActivityLevel(SURFING, 1);
        Save().SetData_ActivitySublevel(SURFING, 1);
    }
    // Nothing here reads the screen.
    bool Draws() const override { return false; }
    int MaxFrames() const override { return MAX_FRAMES; }

    // Main menu (unless at the picker), activity button, picker, surfing button.
    A1Scene* EnterSurfing()
    {
        EnterActivity(1, A1Scene::SCENE_ID);
        return Surfing();
    }
    A1Scene* EnterFromPicker() { return EnterSurfing(); }
    // The back button, then the picker.
    void Back()
    {
        Tap({16, 16});
        ASSERT_TRUE(RunToScene(PICKER));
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
    void Tap(ScreenPoint point) { WholeGame::Tap(point.x, point.y); }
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
    // The first clip of the question's long form.
    static bool OpensTheQuestion(const std::vector<std::string>& clips, il::u32 type)
    {
        static const char* const OPENINGS[] = {"QUNA0113", "QUNA0114", "QUNA0115", "QUNA0115",
                                               "QUNA0117", "QUNA0119", "QUNA0121", "QUNA0121"};
        const std::string opening = OPENINGS[type];
        // The number questions open with "QUNA0122" for any number but 1.
        return Has(clips, opening) || (type >= 6 && Has(clips, "QUNA0122"));
    }
    static int CountRecords(const std::string& kind, const std::string& questionId)
    {
        int count = 0;
        for (const standin::LogRecord& record : standin::LogRecords())
            if (record.kind == kind && !record.fields.empty() && record.fields[0] == questionId)
                ++count;
        return count;
    }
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

// Hints alternate a replay and a hint; at 3.1 and 3.2 the hint is the maths tutorial
// (no hint clip), at 3.3 the spoken hint with the right option lit until it ends.
struct HintCase
{
    il::u8 sublevel;
    const char* tutorial;
    const char* logId;
};

class SurfingHints : public SurfingGame, public ::testing::WithParamInterface<HintCase>
{
};

TEST_P(SurfingHints, HintPressesAlternateReplayAndHintOrTheTutorial)
{
    const HintCase& c = GetParam();
    Save().SetData_ActivityLevel(SURFING, 3);
    Save().SetData_ActivitySublevel(SURFING, c.sublevel);
    A1Scene* scene = EnterSurfing();
    ASSERT_NE(scene, nullptr);
    A1QuestionManager& manager = scene->GetQuestionManager();
    ASSERT_TRUE(Idle());
    const il::u16 count = manager.GetCurrentQuestion().counts[0];
    const il::u32 type = manager.GetCurrentQuestion().type;

    size_t mark = Mark();
    scene->PressedHint();
    ASSERT_TRUE(Idle());
    std::vector<std::string> clips = ClipsSince(mark);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front(), "h_KROM_HintButtonSfx_6");
    EXPECT_TRUE(OpensTheQuestion(clips, type));

    mark = Mark();
    scene->PressedHint();
    if (c.tutorial == nullptr)
    {
        EXPECT_TRUE(manager.GetHud()->GetRightHighlight()->IsVisible());
    }
    ASSERT_TRUE(Idle());
    clips = ClipsSince(mark);
    const std::vector<standin::TutorialRequest> tutorials = standin::TutorialRequests();
    if (c.tutorial != nullptr)
    {
        ASSERT_EQ(tutorials.size(), 1u);
        EXPECT_EQ(tutorials.back().path, standin::GetFolders().tutorials + "/MN_Tutorials.swf");
        EXPECT_EQ(tutorials.back().arguments,
                  std::string("tutorialId=") + c.tutorial + "&myNum=" + std::to_string(count));
        EXPECT_FALSE(Has(clips, "QUNA0143"));
    }
    else
    {
        EXPECT_TRUE(tutorials.empty());
        EXPECT_TRUE(Contains(clips, {"h_KROM_HintButtonSfx_6", "QUNA0143"}));
        EXPECT_FALSE(manager.GetHud()->GetRightHighlight()->IsVisible());
    }

    mark = Mark();
    scene->PressedHint();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(OpensTheQuestion(ClipsSince(mark), type));
    EXPECT_EQ(CountRecords("CHintRequest", c.logId), 3);
}

INSTANTIATE_TEST_SUITE_P(Sublevels, SurfingHints,
                         ::testing::Values(HintCase{1, "MN.1.2", "14"}, HintCase{2, "MN.1.3", "15"},
                                           HintCase{3, nullptr, "16"}));

// A release on nothing: the first explained, with the options lit, later ones only
// click. Ten quiet seconds replay the question. The back button while the question is
// spoken and while the animals slide in touches nothing freed, and leaving before
// the first round of a period starts a new order.
TEST_F(SurfingGame, InvalidPressesIdleReplaysAndTheBackButtonAtAwkwardMoments)
{
    A1Scene* scene = EnterSurfing();
    ASSERT_NE(scene, nullptr);
    A1QuestionManager& manager = scene->GetQuestionManager();
    ASSERT_TRUE(Idle());
    size_t mark = Mark();
    Tap({300, 150});
    EXPECT_TRUE(manager.GetHud()->GetHighlight(0)->IsVisible());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ClipsSince(mark), std::vector<std::string>({"h_KROM_DefaultClickSfx_6", "QUNA0140"}));
    EXPECT_FALSE(manager.GetHud()->GetHighlight(0)->IsVisible());
    mark = Mark();
    Tap({300, 150});
    ASSERT_TRUE(Idle());
    EXPECT_EQ(ClipsSince(mark), std::vector<std::string>({"h_KROM_DefaultClickSfx_6"}));
    EXPECT_EQ(manager.GetState(), A1QuestionManager::eWaitForAnswer);

    mark = Mark();
    for (int i = 0; i < 105; ++i)
        Frame();
    EXPECT_TRUE(Has(ClipsSince(mark), "QUNA0113"));

    // Back while the question is spoken again.
    ASSERT_TRUE(Idle());
    scene->PressedHint();
    Frame();
    EXPECT_FALSE(manager.GetSequencer().IsEmpty());
    Back();
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 0u);

    // Back while the animals slide in.
    Save().SetData_ActivityRound(SURFING, 1);
    scene = EnterFromPicker();
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < MAX_FRAMES && scene->GetQuestionManager().GetState() != A1QuestionManager::eSetupQuestion; ++i)
        Frame();
    Frame();
    EXPECT_FALSE(scene->GetQuestionManager().GetAnimalSet()->IsFinishedSequence());
    Back();
    // Within a period the order is kept.
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 1u);
}

// A kept seed and position deal the same next question in the scene; a round that
// ends an assessment period starts a new order, and its first round earns both badges.
TEST_F(SurfingGame, TheKeptOrderResumesAndAPeriodsEndStartsANewOne)
{
    Save().SetData_ListSeed(SURFING, 4242);
    Save().SetData_ListPosition(SURFING, 3);
    game::A1Question expected;
    {
        A1QuestionManager order(nullptr);
        order.SetLevel(1);
        order.SetSublevel(1);
        order.SetRoundCount(1);
        order.GetQuestionSet().Initialize();
        order.GetQuestionSet().SetupNextQuestion();
        expected = order.GetCurrentQuestion();
    }
    Save().SetData_ListPosition(SURFING, 3);
    Save().SetData_ActivityRound(SURFING, 1);
    const unsigned long badgesBefore = ilfw::BadgeManager::sm_pInstance->GetAwardedCount();
    A1Scene* scene = EnterSurfing();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Idle());
    const game::A1Question& dealt = scene->GetQuestionManager().GetCurrentQuestion();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dealt.animals[i], expected.animals[i]);
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 4u);
    for (int question = 0; question < 3; ++question)
    {
        ASSERT_TRUE(Idle());
        Tap(OptionPoint(Option(true)));
    }
    ASSERT_TRUE(RunToScene(PICKER));
    // Three right first answers end the period: up to 1.2, and a new order.
    EXPECT_EQ(Save().GetData_ActivitySublevel(SURFING), 2);
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 0u);
    EXPECT_NE(Save().GetData_ListSeed(SURFING), 4242u);
    EXPECT_EQ(ilfw::BadgeManager::sm_pInstance->GetAwardedCount(), badgesBefore + 2);
}

// The fifth round, right at every first try, at the end of a period at 1.4: badges 18
// and 19 and the level-up come together. Each is seen whole over the activity: the
// scene ends once the last has gone, and the change of screen carries none of them.
TEST_F(SurfingGame, BadgesAndALevelUpAtTheRoundsEndAreSeenBeforeTheSceneEnds)
{
    Save().SetData_RoundsCompleted(SURFING, 4);
    A1Scene* scene = EnterSurfing();
    ASSERT_NE(scene, nullptr);
    A1QuestionManager& manager = scene->GetQuestionManager();
    ASSERT_TRUE(Idle());
    manager.SetQuestionCount(manager.GetQuestionsPerRound());
    manager.SetLevel(1);
    manager.SetSublevel(4);
    manager.SetRoundCount(1);
    manager.SetCaCount(5);
    manager.SetWaCount(0);
    Tap(OptionPoint(Option(true)));
    game::GameRewardPopUp& popUp = Scenes().GetRewardPopUp();
    std::set<std::string> seen;
    for (int i = 0; i < MAX_FRAMES && Scenes().GetLastLeft() != A1Scene::SCENE_ID; ++i)
    {
        // A notice is on the screen while its frame moves (off its rest frame 0).
        if (popUp.GetBadgeAnimation()->GetCurrentFrame() > 0 && popUp.GetBadgeTextAnimation()->IsVisible())
            seen.insert("badge " + std::to_string(popUp.GetBadgeTextAnimation()->GetCurrentFrame()));
        if (popUp.GetBadgeAnimation()->GetCurrentFrame() > 0 && popUp.GetLevelUpTextAnimation()->IsVisible())
            seen.insert("level up");
        Frame();
    }
    ASSERT_EQ(Scenes().GetLastLeft(), A1Scene::SCENE_ID);
    EXPECT_EQ(seen, (std::set<std::string>{"badge 18", "badge 19", "level up"}));
    EXPECT_FALSE(popUp.HasNotices());
    EXPECT_EQ(Save().GetData_ActivitySublevel(SURFING), 5u);
    ASSERT_TRUE(RunToScene(PICKER));
}

// The round's badges and achievements by the rounds played before, a wrong first try,
// and the level before and after the round's levelling.
TEST_F(SurfingGame, ARoundEarnsItsBadgesAndAchievements)
{
    const struct
    {
        il::u32 roundsBefore;
        il::u32 level, sublevel, roundCount, rightFirst;
        bool wrongFirst;
        std::set<il::u32> badges, achievements;
    } cases[] = {
        {0, 1, 1, 0, 0, false, {17, 18}, {}},
        {0, 1, 1, 0, 0, true, {17}, {}},
        {4, 1, 1, 0, 0, false, {18, 19}, {}},
        {19, 1, 1, 0, 0, true, {}, {3}},
        // Kept at 1.5, or reached from 1.4; not when 1.5 levels up to 2.1.
        {7, 1, 5, 0, 0, true, {}, {15}},
        {7, 1, 4, 1, 5, true, {}, {15}},
        {7, 1, 5, 1, 5, true, {}, {}},
        // The top sublevel played, or reached.
        {7, 3, 3, 0, 0, true, {}, {16}},
        {7, 3, 2, 1, 5, true, {}, {16}},
    };
    ilfw::BadgeManager& badges = *ilfw::BadgeManager::sm_pInstance;
    for (const auto& c : cases)
    {
        const std::string where = std::to_string(c.roundsBefore) + " rounds, " + std::to_string(c.level) + "." +
                                  std::to_string(c.sublevel) + (c.wrongFirst ? ", a wrong first try" : "");
        for (il::u32 badge : {17u, 18u, 19u})
        {
            badges.GetBadges()[badge].awarded = false;
            Save().SetData_Badge(static_cast<int>(badge), false);
        }
        for (il::u32 achievement : {3u, 15u, 16u})
            Save().SetData_AchievementAwarded(static_cast<int>(achievement), false);
        Save().SetData_RoundsCompleted(SURFING, c.roundsBefore);
        std::unique_ptr<A1Scene> scene(new A1Scene(false));
        A1QuestionManager& manager = scene->GetQuestionManager();
        manager.SetLevel(c.level);
        manager.SetSublevel(c.sublevel);
        manager.SetRoundCount(c.roundCount);
        manager.SetCaCount(c.rightFirst);
        manager.SetWaCount(0);
        if (c.wrongFirst)
            manager.IncrementWaCount(0);
        manager.RoundComplete();
        std::set<il::u32> badgesGot, achievementsGot;
        for (il::u32 badge : {17u, 18u, 19u})
            if (badges.GetBadges()[badge].awarded)
                badgesGot.insert(badge);
        for (il::u32 achievement : {3u, 15u, 16u})
            if (Save().GetData_AchievementAwarded(static_cast<int>(achievement)))
                achievementsGot.insert(achievement);
        EXPECT_EQ(badgesGot, c.badges) << where;
        EXPECT_EQ(achievementsGot, c.achievements) << where;
        EXPECT_EQ(Save().GetData_RoundsCompleted(SURFING), c.roundsBefore + 1) << where;
    }
}
} // namespace
