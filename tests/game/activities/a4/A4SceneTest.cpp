// The cooking activity in the whole game on the placeholder title: reached from the
// main menu through the picker and played to its end by a script that taps the tray;
// the kept recipe order, the debug chooser, the badges, and the counting stage's
// questions, taps, drags, judging and stored answers against the save record and the
// stand-in's sounds.
#include "game/activities/a4/A4Scene.h"
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/Settings.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/BadgeManager.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4Chop.h"
#include "game/activities/a4/A4Count.h"
#include "game/activities/a4/A4CountHud.h"
#include "game/activities/a4/A4CountPlacements.h"
#include "game/activities/a4/A4CountQuestionSet.h"
#include "game/activities/a4/A4Final.h"
#include "game/activities/a4/A4Measure.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameUtil.h"
#include "tests/game/activities/a4/A4FinalRoundFixture.h"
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
using game::A4Count;
using game::A4CountQuestionData;
using game::A4QuestionManager;
using game::A4Scene;
using game::GameSceneManager;
namespace R = game::Recipes;

// Upper bound on frames for every loop that waits on the game, so a stage that never reaches the
// awaited state fails the test instead of hanging it; the same value is handed to the whole-game
// base through MaxFrames.
const int MAX_FRAMES = 1200;
using a4test::COOKING;
using gametest::PICKER;

// Each test drives the whole game, or a directly built A4Scene, and looks up the current scene,
// its question manager and its counting stage afresh each time through the static helpers, each of
// which yields null once that object is gone.
class CookingGame : public gametest::WholeGame
{
protected:
    // The base set-up runs first; the static once-per-run flag is then forced back to true, since
    // it outlives a test and a wrong answer in one test would otherwise silence the once-per-run
    // line in the next.
    void SetUp() override
    {
        WholeGame::SetUp();
        A4Count::m_bFirstPlayThisPoweron = true;
    }
    // No test reads the screen; one that taps a piece draws, since hit tests look at
    // the tiles of the frame a draw decodes.
    bool Draws() const override { return m_draws; }
    int MaxFrames() const override { return MAX_FRAMES; }

    // Written to the save before entering, so the scene reads this level and sublevel when it
    // starts; out-of-range values are clamped by the scene, as the out-of-range test shows for
    // 9.0.
    static void Level(il::u8 level, il::u8 sublevel)
    {
        Save().SetData_ActivityLevel(COOKING, level);
        Save().SetData_ActivitySublevel(COOKING, sublevel);
    }

    // Main menu, activity button, picker, cooking button.
    A4Scene* EnterCooking()
    {
        // Returns null when the scene reached is not an A4Scene, which each caller asserts against
        // before going on.
        EnterActivity(4, A4Scene::SCENE_ID);
        return Cooking();
    }
    static A4Scene* Cooking() { return dynamic_cast<A4Scene*>(Scenes().GetScene()); }
    // The null checks chain so that Stage is null both when the scene has gone and when a later
    // stage than counting is running, since the dynamic_cast then fails.
    static A4QuestionManager* Round() { return Cooking() != nullptr ? Cooking()->GetQuestionManager() : nullptr; }
    static A4Count* Stage() { return Round() != nullptr ? dynamic_cast<A4Count*>(Round()->GetStage()) : nullptr; }
    // Frames until the counting stage takes taps with nothing queued; false when
    // there is no counting stage any more.
    bool Waiting()
    {
        // The checks come before each Frame, so a stage already waiting costs no frame; Cooking is
        // tested first so that Round is never called on a missing scene.
        for (int i = 0; i < MAX_FRAMES; ++i)
        {
            A4Count* stage = Stage();
            // A stage index above zero means counting is over, which ends tap loops such as the
            // one in the first test.
            if (Cooking() == nullptr || (Round()->GetStageIndex() > 0))
                return false;
            // All four conditions are needed: a tap made while input is locked or while the
            // stage's or the round's sequencer still holds clips could be dropped or change what
            // is heard.
            if (stage != nullptr && Round()->GetState() == A4QuestionManager::eWaitForAnswer &&
                !stage->IsInputLocked() && stage->SeqIsEmpty() && Round()->GetSequencer().IsEmpty())
                return true;
            Frame();
        }
        // The failure is recorded here but false is still returned, so the caller's ASSERT_TRUE
        // stops the test at once.
        ADD_FAILURE() << "the counting stage never waited";
        return false;
    }
    void Tap(placeholder::ScreenPoint point) { WholeGame::Tap(point.x, point.y); }
    // The tray layout depends on the question: two-ingredient questions pass 2 to the slot lookup
    // and all others pass 1.
    static placeholder::ScreenPoint Slot(int slot)
    {
        return placeholder::A4SlotPoint(Stage()->GetQuestionData().m_bTwoIngredients ? 2 : 1, slot);
    }
    // Counts pieces of the question's index-th ingredient now placed, including any that were in
    // the bowl from the start.
    static il::u16 Placed(int index)
    {
        return Stage()->GetPlacementsObject()->GetNumberPlaced(Stage()->GetIngredient(index));
    }
    // Keeps only the file stem of each clip started since the mark, dropping folder and extension,
    // so expectations name clips as bare strings.
    static std::vector<std::string> ClipsSince(size_t mark)
    {
        std::vector<std::string> clips;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            clips.push_back(std::filesystem::path(starts[i].path).stem().string());
        return clips;
    }
    // Taken before an action and passed to ClipsSince so that only sounds started by that action
    // are checked.
    static size_t Mark() { return standin::AudioStarts().size(); }
    // True only when wanted appears as one unbroken run in the same order: {"a","b"} is found in
    // {"x","a","b"} but not in {"a","x","b"}.
    static bool Contains(const std::vector<std::string>& clips, const std::vector<std::string>& wanted)
    {
        return std::search(clips.begin(), clips.end(), wanted.begin(), wanted.end()) != clips.end();
    }
    // The clip that follows a spoken count; the wrong-answer sequence expects it after each of the
    // two numbers.
    static std::string End(il::u16 n) { return game::GameUtil::NumberEndInflection(n); }

    // False by default so frames skip drawing; a test that hit-tests pieces sets it after entering
    // the scene.
    bool m_draws = false;
};

// Level 1.1 from the story kitchen: the script taps the tray until the stage judges.
TEST_F(CookingGame, AScriptTappingTheTrayFinishesTheRoundAndThePickerFollows)
{
    // The story flag is set before entry and must be cleared by the time the picker follows.
    Level(1, 1);
    Save().SetData_CookingFromStory(true);
    // Badges and visits are read before the round so the later checks compare increments rather
    // than totals.
    const unsigned long badgesBefore = ilfw::BadgeManager::sm_pInstance->GetAwardedCount();
    const il::u16 visitsBefore = Save().GetData_SceneCount(A4Scene::SCENE_ID);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    const R::eRecipe recipe = Round()->GetRecipe()->GetRecipeType();
    const il::u16 target = Stage()->GetQuestionData().m_uTargets[0];
    EXPECT_EQ(Stage()->GetQuestionData().m_uLogQuestionId, 4u);
    // Marked after the stage first waits, so the question prompt is left out and only clips
    // started by the taps are compared.
    const size_t mark = Mark();
    // Each tap waits until the stage is idle again; the loop ends when Waiting reports the
    // counting stage gone.
    while (Waiting())
        Tap(Slot(0));
    // Counted aloud; only the piece that reaches the limit is not skippable.
    std::vector<std::string> counts;
    // Expected names come from the count: n = 1 gives "QUQU0182" and a target of 3 ends at
    // "QUQU0184".
    for (il::u16 n = 1; n <= target; ++n)
        counts.push_back("QUQU0" + std::to_string(181 + n));
    // Other sounds are filtered out, keeping names that start with "QUQU018" or are the two exact
    // names listed, which covers counts 1 to 10 under the 181 + n rule; the filtered list must
    // equal the expected one in order.
    std::vector<std::string> heard;
    for (const std::string& clip : ClipsSince(mark))
        if (clip.compare(0, 7, "QUQU018") == 0 || clip == "QUQU0190" || clip == "QUQU0191")
            heard.push_back(clip);
    EXPECT_EQ(heard, counts);
    // The later stages, undrawn: taps on the cut line, the right answer and the first extra.
    const auto tapLaterStage = []()
    {
        game::A4Question* stage = Round()->GetStage();
        il::TileAnimation* target = nullptr;
        if (stage == nullptr || stage->IsInputLocked() || !stage->SeqIsEmpty())
            return;
        if (game::A4Chop* chop = dynamic_cast<game::A4Chop*>(stage))
            target = chop->GetCutLine();
        else if (game::A4Measure* measure = dynamic_cast<game::A4Measure*>(stage))
            target = measure->GetAnswer(0);
        else if (game::A4Final* final = dynamic_cast<game::A4Final*>(stage))
            target = final->GetPicture(0);
        if (target == nullptr)
            return;
        const il::Vector2 point(target->GetPosition().x, target->GetPosition().y);
        Cooking()->StylusDown(point);
        Cooking()->StylusUp(point);
    };
    // The title is driven by hand, input then update then 100 ms of clock, with no draw; the loop
    // stops when the round completes or leaves, or the manager is gone.
    for (int i = 0; i < MAX_FRAMES && Round() != nullptr && Round()->GetState() != A4QuestionManager::eRoundComplete &&
                    Round()->GetState() != A4QuestionManager::eLeaving;
         ++i)
    {
        tapLaterStage();
        m_app->GetTitle().HandleInput();
        m_app->GetTitle().Update();
        standin::AdvanceClock(100);
    }
    // The round completes while the scene is still current, so the bowl and finished food can be
    // checked before leaving.
    ASSERT_NE(Cooking(), nullptr);
    // One step of fullness from each of counting, chopping and measuring.
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), 3);
    EXPECT_TRUE(Cooking()->GetFinishedFood()->IsVisible());
    // Leaving stores the visit, the recipe and the positions checked below.
    ASSERT_TRUE(RunToScene(PICKER));
    EXPECT_EQ(Scenes().GetLastLeft(), A4Scene::SCENE_ID);
    EXPECT_EQ(Save().GetData_SceneCount(A4Scene::SCENE_ID), visitsBefore + 1);
    // Recipes made is a bit set with one bit per recipe value: recipe 3 gives 1u << 3, which is 8.
    EXPECT_EQ(Save().GetData_RecipesMade(), 1u << recipe);
    // The kitchen dish is stored one below the recipe value, so recipe 3 is stored as 2.
    EXPECT_EQ(Save().GetData_KitchenDish(), recipe - 1u);
    EXPECT_FALSE(Save().GetData_CookingFromStory());
    // One recipe and one counting question were dealt, so each kept position has moved to 1.
    EXPECT_EQ(Save().GetData_ItemListPosition(COOKING), 1u);
    EXPECT_EQ(Save().GetData_ListPosition(COOKING), 1u);
    // The counting and the measuring stage's right first answers.
    EXPECT_EQ(Save().GetData_ActivityCa(COOKING), 2u);
    // Badge 23 for the first recipe.
    EXPECT_TRUE(Save().GetData_Badge(23));
    // Exactly one badge is awarded for the round.
    EXPECT_EQ(ilfw::BadgeManager::sm_pInstance->GetAwardedCount(), badgesBefore + 1);
}

TEST_F(CookingGame, RecipesComeInAKeptOrderThatSurvivesRestarts)
{
    // The scene is built directly, without the menus; each switch to eSetup deals the next recipe
    // of the order the seed fixes.
    Save().SetData_ItemListPosition(COOKING, 0);
    Save().SetData_ItemListSeed(COOKING, 4242);
    std::unique_ptr<A4Scene> scene(new A4Scene(false));
    scene->Enter();
    std::vector<R::eRecipe> order;
    for (int round = 0; round < 5; ++round)
    {
        scene->GetQuestionManager()->SetState(A4QuestionManager::eSetup);
        order.push_back(scene->GetQuestionManager()->GetRecipe()->GetRecipeType());
        EXPECT_EQ(Save().GetData_ItemListPosition(COOKING), round + 1u);
    }
    // Five deals give five different recipes, so the order has no repeat.
    EXPECT_EQ(std::set<R::eRecipe>(order.begin(), order.end()).size(), 5u);
    // A sixth deal is past the end: a new order is dealt from a new seed and the position restarts
    // at 1.
    scene->GetQuestionManager()->SetState(A4QuestionManager::eSetup);
    EXPECT_EQ(Save().GetData_ItemListPosition(COOKING), 1u);
    EXPECT_NE(Save().GetData_ItemListSeed(COOKING), 4242u);
    // Another run of the program: the same seed and position, the same recipe.
    for (il::u32 position : {0u, 2u, 4u})
    {
        Save().SetData_ItemListPosition(COOKING, position);
        Save().SetData_ItemListSeed(COOKING, 4242);
        scene.reset(new A4Scene(false));
        scene->Enter();
        scene->Play();
        EXPECT_EQ(scene->GetQuestionManager()->GetRecipe()->GetRecipeType(), order[position]) << position;
    }
    // A position beyond the order is not used: a new order is dealt, the position becomes 1 and a
    // log line is written.
    Save().SetData_ItemListPosition(COOKING, 77);
    scene->GetQuestionManager()->SetState(A4QuestionManager::eSetup);
    EXPECT_EQ(Save().GetData_ItemListPosition(COOKING), 1u);
    EXPECT_TRUE(testsupport::LogContains("recipe position 77 out of range"));
}

TEST_F(CookingGame, TheChooserPicksARecipeWithoutTouchingTheKeptOrder)
{
    // With the setting on, Play shows the chooser text instead of dealing, so there is no recipe
    // yet.
    il::Settings::s_pSettings->SetBoolValue("Choose Recipe", true);
    Save().SetData_ItemListPosition(COOKING, 3);
    Save().SetData_ItemListSeed(COOKING, 99);
    std::unique_ptr<A4Scene> scene(new A4Scene(false));
    scene->Enter();
    scene->Play();
    EXPECT_EQ(scene->GetQuestionManager()->GetRecipe(), nullptr);
    EXPECT_EQ(scene->GetCheatText().GetRuns().size(), 1u);
    // Traced from the start: right gives eFruitSalad, left eAny, left again eSalad, so eAny wraps
    // to eSalad going left; both at once leaves eSalad unchanged; then right runs eAny,
    // eFruitSalad, eSmoothie. The text keeps one run throughout.
    const struct
    {
        bool left, right;
        R::eRecipe chosen;
    } presses[] = {{false, true, R::eFruitSalad}, {true, false, R::eAny}, {true, false, R::eSalad},
                   {true, true, R::eSalad},       {false, true, R::eAny}, {false, true, R::eFruitSalad},
                   {false, true, R::eSmoothie}};
    for (const auto& press : presses)
    {
        scene->PressedDpad(press.left, press.right, false, false);
        EXPECT_EQ(scene->GetChosenRecipe(), press.chosen);
        EXPECT_EQ(scene->GetCheatText().GetRuns().size(), 1u);
    }
    // Pressing A plays the chosen recipe and hides the chooser; the kept position and seed stay as
    // set.
    scene->PressedA();
    EXPECT_EQ(scene->GetQuestionManager()->GetRecipe()->GetRecipeType(), R::eSmoothie);
    EXPECT_FALSE(scene->GetCheatText().IsVisible());
    EXPECT_EQ(Save().GetData_ItemListPosition(COOKING), 3u);
    EXPECT_EQ(Save().GetData_ItemListSeed(COOKING), 99u);

    // A press while the counting stage runs starts again: the stage and everything
    // queued for the old recipe go first.
    A4QuestionManager& round = *scene->GetQuestionManager();
    // Updated with no drawing until the first stage exists, bounded by MAX_FRAMES.
    for (int i = 0; i < MAX_FRAMES && round.GetStage() == nullptr; ++i)
        scene->Update(100);
    ASSERT_NE(round.GetStage(), nullptr);
    // One right from eSmoothie chooses ePizza; A replaces the running stage at once, which is why
    // the stage is null right after.
    scene->PressedDpad(false, true, false, false);
    scene->PressedA();
    EXPECT_EQ(round.GetStage(), nullptr);
    EXPECT_EQ(round.GetRecipe()->GetRecipeType(), R::ePizza);
    for (int i = 0; i < MAX_FRAMES && round.GetStage() == nullptr; ++i)
        scene->Update(100);
    ASSERT_NE(dynamic_cast<A4Count*>(round.GetStage()), nullptr);
    // Settings are shared across tests, so the chooser is switched off again.
    il::Settings::s_pSettings->SetBoolValue("Choose Recipe", false);
}

TEST_F(CookingGame, RecipeBadgesComeForTheFirstThirdAndFifthDifferentRecipeOnce)
{
    std::unique_ptr<A4Scene> scene(new A4Scene(false));
    scene->Enter();
    A4QuestionManager& round = *scene->GetQuestionManager();
    const struct
    {
        R::eRecipe made;
        il::u8 count;
        std::vector<int> badges;
    } steps[] = {
        {R::ePizza, 1, {23}},     {R::ePizza, 1, {23}},        {R::eSoup, 2, {23}},
        {R::eSalad, 3, {23, 24}}, {R::eSmoothie, 4, {23, 24}}, {R::eFruitSalad, 5, {23, 24, 25}},
    };
    // Recording and awarding run per step; a repeated recipe does not raise the count, and badge
    // 23 comes at one recipe, 24 at three and 25 at five; each badge from 23 to 25 must be held
    // exactly when the list names it.
    for (const auto& step : steps)
    {
        round.RecordRecipeMade(step.made);
        round.AwardBadges();
        EXPECT_EQ(round.GetNumberOfRecipesMade(), step.count);
        for (int badge = 23; badge <= 25; ++badge)
            EXPECT_EQ(Save().GetData_Badge(badge), std::count(step.badges.begin(), step.badges.end(), badge) == 1)
                << "badge " << badge << " after " << int(step.count);
    }
}

// Each row lists what the first question of a level and sublevel must be: set size, kind, flags,
// log id, the two targets and the starting pieces of the first ingredient; sublevel 0 of level 1
// matches 1.5 and level 4.1 matches 3.1.
TEST_F(CookingGame, EachLevelAndSublevelAsksItsFamilyOfCountingQuestions)
{
    Level(1, 1);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    A4Count* stage = Stage();
    const struct
    {
        il::u32 level, sublevel;
        il::u32 size, kind;
        bool two, limits, done, vanish, show;
        il::u32 logId;
        il::u16 x, y, existing;
    } cases[] = {
        {1, 1, 3, 0, false, true, false, false, false, 4, 1, 0, 0},
        {1, 2, 6, 0, false, true, false, false, false, 26, 3, 0, 0},
        {1, 3, 4, 1, true, true, false, false, false, 27, 1, 1, 0},
        {1, 4, 6, 1, true, true, false, false, false, 28, 1, 3, 0},
        {1, 5, 4, 1, true, true, false, false, false, 29, 1, 4, 0},
        {1, 0, 4, 1, true, true, false, false, false, 29, 1, 4, 0},
        {2, 1, 5, 0, false, false, true, false, false, 30, 1, 0, 0},
        {2, 2, 7, 2, false, false, true, false, true, 31, 1, 0, 0},
        {2, 3, 6, 3, false, false, true, false, false, 32, 2, 0, 1},
        {2, 4, 21, 3, false, false, true, false, false, 33, 2, 0, 1},
        {3, 1, 10, 0, false, false, true, true, false, 34, 1, 0, 0},
        {3, 2, 45, 3, false, false, true, true, false, 35, 2, 0, 1},
        {4, 1, 10, 0, false, false, true, true, false, 34, 1, 0, 0},
    };
    // Shuffling is off so the first question of each set is always the same; it is switched on
    // again after the table.
    il::RandomExhaustiveBase::SetAllShufflingEnabled(false);
    for (const auto& c : cases)
    {
        // One counting stage is reused: changing its level and sublevel changes what a newly built
        // question set deals on Initialize.
        stage->SetLevel(c.level);
        stage->SetSublevel(c.sublevel);
        game::A4CountQuestionSet set(stage);
        set.Initialize();
        ASSERT_EQ(set.GetCount(), c.size) << c.level << "." << c.sublevel;
        const A4CountQuestionData first = set.GetQuestions().front();
        EXPECT_EQ(first.m_uKind, c.kind) << c.level << "." << c.sublevel;
        EXPECT_EQ(first.m_bTwoIngredients, c.two);
        EXPECT_EQ(first.m_bLimits, c.limits);
        EXPECT_EQ(first.m_bDoneButton, c.done);
        EXPECT_EQ(first.m_bVanish, c.vanish);
        EXPECT_EQ(first.m_bShowNumber, c.show);
        EXPECT_EQ(first.m_uLogQuestionId, c.logId);
        EXPECT_EQ(first.m_uTargets[0], c.x);
        EXPECT_EQ(first.m_uTargets[1], c.y);
        EXPECT_EQ(first.m_uExisting[0], c.existing);
        for (const A4CountQuestionData& q : set.GetQuestions())
        {
            // Two different targets in 1.4; the bowl never holds the whole target.
            if (c.level == 1 && c.sublevel == 4)
            {
                EXPECT_NE(q.m_uTargets[0], q.m_uTargets[1]);
            }
            // Checked over every question, not only the first.
            EXPECT_LT(q.m_uExisting[0], q.m_uTargets[0]);
            EXPECT_EQ(q.m_uExisting[1], 0);
        }
    }
    il::RandomExhaustiveBase::SetAllShufflingEnabled(true);

    // The kept order: a forced new order stores a new seed; a saved position deals on
    // in the order of the saved seed; the end of the order makes a new one.
    stage->SetLevel(1);
    stage->SetSublevel(1);
    // Position 999 is past the three questions of 1.1, so Initialize deals a new order and stores
    // a seed other than 5.
    Save().SetData_ListPosition(COOKING, 999);
    Save().SetData_ListSeed(COOKING, 5);
    game::A4CountQuestionSet fresh(stage);
    fresh.Initialize();
    const il::u32 seed = Save().GetData_ListSeed(COOKING);
    EXPECT_NE(seed, 5u);
    const std::vector<A4CountQuestionData> order = fresh.GetQuestions();
    std::set<il::u16> targets;
    for (const A4CountQuestionData& q : order)
        targets.insert(q.m_uTargets[0]);
    // The three questions of 1.1 have first targets 1, 2 and 3, in some order.
    EXPECT_EQ(targets, (std::set<il::u16>{1, 2, 3}));
    // Dealing one question stores position 1.
    fresh.GetNext();
    EXPECT_EQ(Save().GetData_ListPosition(COOKING), 1u);
    // Resuming at position 2 with the stored seed deals the same question as order[2] and moves
    // the position to 3.
    Save().SetData_ListPosition(COOKING, 2);
    game::A4CountQuestionSet resumed(stage);
    resumed.Initialize();
    EXPECT_EQ(resumed.GetNext().m_uTargets[0], order[2].m_uTargets[0]);
    EXPECT_EQ(Save().GetData_ListPosition(COOKING), 3u);
    EXPECT_EQ(Save().GetData_ListSeed(COOKING), seed);
    // The clock's seed may be the same second's: mark the stored one.
    Save().SetData_ListSeed(COOKING, 5);
    game::A4CountQuestionSet renewed(stage);
    renewed.Initialize();
    EXPECT_EQ(Save().GetData_ListPosition(COOKING), 3u);
    EXPECT_NE(Save().GetData_ListSeed(COOKING), 5u);
}

TEST_F(CookingGame, ASaveOutOfRangeIsClampedOrDealtAfreshAndLogged)
{
    // Level 9.0 is played as 3.1, whose set has 10 questions, so position 77 is dealt afresh to 1;
    // recipe position 300 also restarts at 1; each case writes its own log line.
    Level(9, 0);
    Save().SetData_ListPosition(COOKING, 77);
    Save().SetData_ItemListPosition(COOKING, 300);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(Stage()->GetLevel(), 3u);
    EXPECT_EQ(Stage()->GetSublevel(), 1u);
    EXPECT_EQ(Stage()->GetQuestionData().m_uLogQuestionId, 34u);
    EXPECT_EQ(Save().GetData_ListPosition(COOKING), 1u);
    EXPECT_EQ(Save().GetData_ItemListPosition(COOKING), 1u);
    EXPECT_TRUE(testsupport::LogContains("out of range; playing 3.1"));
    EXPECT_TRUE(testsupport::LogContains("position 77 beyond 10 questions"));
    EXPECT_TRUE(testsupport::LogContains("recipe position 300 out of range"));
}

// Level 2.1: too many pieces, Done, the wrong answer explained and the added pieces
// taken away; then the right count; the once-per-run line only once.
TEST_F(CookingGame, DoneJudgesTheCountsAndAWrongAnswerSpeaksBothCountsAndStartsAgain)
{
    Level(2, 1);
    // Both answer counts start at zero so the values stored at the end come from this round only.
    Save().SetData_ActivityCa(COOKING, 0);
    Save().SetData_ActivityWa(COOKING, 0);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    const il::u16 x = Stage()->GetQuestionData().m_uTargets[0];
    ASSERT_TRUE(Stage()->GetQuestionData().m_bDoneButton);
    // The loop runs x + 1 times, one piece past the target.
    for (int i = 0; i <= x; ++i)
        Tap(Slot(0));
    EXPECT_EQ(Placed(0), x + 1);
    size_t mark = Mark();
    // Pressing Done locks input at once, before any clip has been played.
    Tap(placeholder::A4DonePoint());
    EXPECT_TRUE(Stage()->IsInputLocked());
    ASSERT_TRUE(Waiting());
    // The sounds must come in this order: the two effects, the once-per-run line, then both
    // counts, each followed by its ending clip.
    EXPECT_TRUE(Contains(ClipsSince(mark), {"h_KROM_MenuSelectSfx_6", "h_KROM_WrongAnswerSfx_6", "QUNA0278c",
                                            "QUNA0279", End(x + 1), "QUNA0280", End(x)}));
    EXPECT_TRUE(Contains(ClipsSince(mark), {"QUQU0197"}));
    // The wrong answer removes every piece this question added, so the stage starts again from
    // zero.
    EXPECT_EQ(Placed(0), 0);
    EXPECT_FALSE(A4Count::m_bFirstPlayThisPoweron);
    EXPECT_EQ(Stage()->GetWaCount(), 1u);

    // The same mistake again: no once-per-run line.
    for (int i = 0; i <= x; ++i)
        Tap(Slot(0));
    // The static flag is now false, so the once-per-run clip must not play a second time.
    mark = Mark();
    Tap(placeholder::A4DonePoint());
    ASSERT_TRUE(Waiting());
    EXPECT_TRUE(Contains(ClipsSince(mark), {"h_KROM_WrongAnswerSfx_6", "QUNA0279"}));
    EXPECT_FALSE(Contains(ClipsSince(mark), {"QUNA0278c"}));

    // Right: the pieces fly into the bowl; the counts are stored, the later right
    // answer not counted as a first one.
    for (int i = 0; i < x; ++i)
        Tap(Slot(0));
    Tap(placeholder::A4DonePoint());
    // Frames until the stage index moves on, which happens once the pieces are in the bowl.
    for (int i = 0; i < MAX_FRAMES && Round()->GetStageIndex() == 0; ++i)
        Frame();
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), 1);
    // Only the first answer to a question is stored: wrong twice and then right gives 0 right and
    // 1 wrong.
    EXPECT_EQ(Save().GetData_ActivityCa(COOKING), 0u);
    EXPECT_EQ(Save().GetData_ActivityWa(COOKING), 1u);
}

TEST_F(CookingGame, TapsWithinTheTapDelayAreDropped)
{
    Level(2, 1);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    A4Count* stage = Stage();
    const il::Vector2 slot(Slot(0).x, Slot(0).y);
    const struct
    {
        il::u32 delay, gapMs;
        il::u16 counted;
    } cases[] = {{150, 100, 1}, {150, 150, 2}, {0, 0, 2}, {500, 400, 1}};
    for (const auto& c : cases)
    {
        il::Settings::s_pSettings->SetU32Value("Count Tap Delay", c.delay);
        // Stage methods are called directly with no frames, so only the delay decides; clearing
        // the tray and updating 1000 ms first puts the last counted tap far enough back for the
        // case's first tap to count.
        stage->GetPlacementsObject()->ClearPlacements();
        // A counted tap long ago: the first tap of the case counts.
        stage->Update(1000);
        const il::u16 before = Placed(0);
        stage->StylusUp(slot);
        stage->Update(c.gapMs);
        stage->StylusUp(slot);
        EXPECT_EQ(Placed(0) - before, c.counted) << c.delay << " " << c.gapMs;
    }
    // The delay is restored to 150 because settings outlive the test.
    il::Settings::s_pSettings->SetU32Value("Count Tap Delay", 150);
}

// Level 2.3: pieces in the bowl from the start stay; added ones drag back to the tray.
TEST_F(CookingGame, AddedPiecesDragBackToTheTrayWhilePiecesThereFromTheStartStay)
{
    Level(2, 3);
    ASSERT_NE(EnterCooking(), nullptr);
    // From here drawn: a piece is hit where it was last drawn, and the count label
    // sets its text when drawn.
    m_draws = true;
    ASSERT_TRUE(Waiting());
    const il::u16 existing = Stage()->GetQuestionData().m_uExisting[0];
    ASSERT_GE(existing, 1);
    EXPECT_EQ(Placed(0), existing);
    game::A4CountPlacements& placements = *Stage()->GetPlacementsObject();
    const auto at = [](il::TileAnimation* piece) {
        return placeholder::ScreenPoint{piece->GetPosition().x.ToInt(), piece->GetPosition().y.ToInt()};
    };
    size_t mark = Mark();
    // Tapping a piece that was in the bowl from the start plays a clip and leaves the count as it
    // was.
    Tap(at(placements.GetPiece(0, 0)));
    ASSERT_TRUE(Waiting());
    EXPECT_TRUE(Contains(ClipsSince(mark), {"QUNA0278b"}));
    EXPECT_EQ(Placed(0), existing);

    Tap(Slot(0));
    Tap(Slot(0));
    ASSERT_TRUE(Waiting());
    EXPECT_FALSE(placements.GetCountLabel(0).GetRuns().empty());
    // Starting pieces take indexes 0 to existing - 1, so existing + 1 is the second of the two
    // added pieces.
    il::TileAnimation* added = placements.GetPiece(0, existing + 1);
    ASSERT_NE(added, nullptr);
    const placeholder::ScreenPoint from = at(added);
    // Released beside the tray: back where it was.
    standin::TouchDown(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y));
    standin::FlushEvents();
    Frame();
    standin::TouchUp(200, 200);
    standin::FlushEvents();
    Frame();
    EXPECT_EQ(at(added).x, from.x);
    EXPECT_EQ(Placed(0), existing + 2);
    // Released over the tray: taken away; the next piece takes its place.
    standin::TouchDown(static_cast<int16_t>(from.x), static_cast<int16_t>(from.y));
    standin::FlushEvents();
    Frame();
    // Released over tray slot 2: the piece is removed, so its index is empty until the next tap
    // places a piece there.
    standin::TouchUp(static_cast<int16_t>(Slot(2).x), static_cast<int16_t>(Slot(2).y));
    standin::FlushEvents();
    Frame();
    EXPECT_EQ(Placed(0), existing + 1);
    EXPECT_EQ(placements.GetPiece(0, existing + 1), nullptr);
    Tap(Slot(0));
    ASSERT_NE(placements.GetPiece(0, existing + 1), nullptr);
    // An ingredient outside the question has no row.
    EXPECT_EQ(placements.GetIngredientIndex(R::eBroth), game::A4CountPlacements::NOT_IN_ROUND);
    EXPECT_TRUE(placements.AtLimit(R::eBroth));
    EXPECT_EQ(placements.GetNumberPlaced(R::eBroth), 0);
    EXPECT_EQ(placements.PlaceIngredient(R::eBroth, false, true), nullptr);
    EXPECT_EQ(at(placements.GetPiece(0, existing + 1)).x, placeholder::A4PlacePoint(existing + 1).x);
}

// A Done button over a tray slot: the press that freezes the answer counts no piece.
TEST_F(CookingGame, TheTapThatPressesDoneCountsNoPiece)
{
    Level(2, 1);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    // The Done button is moved over slot 0 so one tap reaches both; Done takes it, input locks and
    // no piece or first count is recorded.
    Stage()->GetDoneButton()->SetPosition(il::Vector2(Slot(0).x, Slot(0).y));
    Tap(Slot(0));
    EXPECT_TRUE(Stage()->IsInputLocked());
    EXPECT_EQ(Placed(0), 0);
    EXPECT_EQ(Stage()->GetAnswer().m_uFirstCount, 0);
}

TEST_F(CookingGame, TheHintCutsTheQuestionAndAsksItAgainWithTheReminder)
{
    Level(2, 1);
    ASSERT_NE(EnterCooking(), nullptr);
    ASSERT_TRUE(Waiting());
    Tap(Slot(0));
    ASSERT_TRUE(Waiting());
    // The question is restarted so the hint arrives while its clips are playing.
    Stage()->PlayQuestion();
    size_t mark = Mark();
    // The hint cuts the question, plays its effect once, and asks again with the reminder clip;
    // the expected name is "QUNA0" + (175 + x), so a target of 1 gives "QUNA0176".
    Cooking()->PressedHint();
    ASSERT_TRUE(Waiting());
    const std::vector<std::string> clips = ClipsSince(mark);
    EXPECT_TRUE(Contains(clips, {"h_KROM_HintButtonSfx_6"}));
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "h_KROM_HintButtonSfx_6"), 1);
    EXPECT_TRUE(Contains(clips, {"QUQU0181"}));
    const il::u16 x = Stage()->GetQuestionData().m_uTargets[0];
    EXPECT_TRUE(Contains(clips, {"QUNA0" + std::to_string(175 + x)}));
}
} // namespace
