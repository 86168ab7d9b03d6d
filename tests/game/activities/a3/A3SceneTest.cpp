// The painting activity in the whole game on the placeholder title: reached from the
// main menu through the picker, played to its end by a script that knows nothing of
// the deal, and its kept painting order, taps, hints and tutorials against the save
// record and the stand-in's sounds and tutorial requests.
#include "game/activities/a3/A3Scene.h"
#include "StandIn.h"
#include "StandInApp.h"
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/Settings.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/BadgeManager.h"
#include "game/activities/a3/A3Area.h"
#include "game/activities/a3/A3AreaSet.h"
#include "game/activities/a3/A3PaintPot.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameUtil.h"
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
using game::A3Painting;
using game::A3QuestionManager;
using game::A3Scene;
using game::GameSceneManager;

const int MAX_FRAMES = 800;
using gametest::PICKER;

class PaintingGame : public gametest::WholeGame
{
protected:
    // Nothing here reads the screen.
    bool Draws() const override { return false; }
    // Main menu, activity button, picker, painting button.
    A3Scene* EnterPainting()
    {
        EnterActivity(3, A3Scene::SCENE_ID);
        return Painting();
    }
    static A3Scene* Painting() { return dynamic_cast<A3Scene*>(Scenes().GetScene()); }
    // Frames until the round waits for an answer with nothing queued; false when the
    // scene has gone.
    bool Idle()
    {
        for (int i = 0; i < MAX_FRAMES; ++i)
        {
            A3Scene* scene = Painting();
            if (scene == nullptr)
                return false;
            A3QuestionManager& manager = scene->GetQuestionManager();
            if (manager.GetState() == A3QuestionManager::eWaitForAnswer && manager.GetSequencer().IsEmpty() &&
                !scene->IsInputLocked())
                return true;
            Frame();
        }
        ADD_FAILURE() << "the painting never waited for an answer";
        return false;
    }
    void Tap(placeholder::ScreenPoint point) { WholeGame::Tap(point.x, point.y); }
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
};

// The script tries every pot on every unpainted area, whatever the deal.
TEST_F(PaintingGame, AScriptTryingEveryPotOnEveryAreaFinishesThePaintingAndThePickerFollows)
{
    ASSERT_TRUE(Save().GetData_A3FirstInstruction());
    const unsigned long badgesBefore = ilfw::BadgeManager::sm_pInstance->GetAwardedCount();
    A3Scene* scene = EnterPainting();
    ASSERT_NE(scene, nullptr);
    const il::u16 painting = scene->GetPaintingIndex();
    const il::u16 areas = scene->GetAreaSet()->Size();
    EXPECT_EQ(areas, placeholder::A3AreaCount(painting));
    ASSERT_TRUE(Idle());
    // The first visit's demonstration painted one area and counted a correct answer.
    EXPECT_FALSE(Save().GetData_A3FirstInstruction());
    EXPECT_EQ(scene->GetTotalFilledCount(), 1);
    EXPECT_EQ(scene->GetQuestionManager().GetCaCount(), 1u);

    bool left = false;
    for (il::u16 k = 0; k < areas && !left; ++k)
        for (int pot = 0; pot < 5 && !left && scene->GetAreaSet()->GetArea(k)->IsActive(); ++pot)
        {
            Tap(placeholder::A3PotPoint(pot));
            left = !Idle();
            if (!left)
            {
                Tap(placeholder::A3AreaPoint(k));
                left = !Idle();
            }
        }
    ASSERT_TRUE(left);
    EXPECT_EQ(Scenes().GetLastLeft(), A3Scene::SCENE_ID);
    ASSERT_TRUE(RunToScene(PICKER));
    EXPECT_EQ(Save().GetData_RoundsCompleted(2), 1u);
    EXPECT_EQ(Save().GetData_ItemListPosition(2), 1u);
    const il::u16 frame = Save().GetData_LastPictureFrame();
    ASSERT_LT(frame, 3);
    EXPECT_EQ(Save().GetData_PictureFrame(frame), painting + 1);
    // Badge 14 for the first round.
    EXPECT_EQ(ilfw::BadgeManager::sm_pInstance->GetAwardedCount(), badgesBefore + 1);
}

TEST_F(PaintingGame, TenVisitsDealEveryPaintingOnceAndTheEleventhANewOrder)
{
    Save().SetData_ItemListPosition(2, 0);
    Save().SetData_ItemListSeed(2, 4242);
    std::unique_ptr<A3Scene> scene(new A3Scene(false));
    std::set<il::u16> dealt;
    std::vector<il::u16> order;
    for (int visit = 0; visit < 10; ++visit)
    {
        scene->Enter();
        order.push_back(scene->GetPaintingIndex());
        dealt.insert(scene->GetPaintingIndex());
        EXPECT_EQ(Save().GetData_ItemListPosition(2), visit + 1u);
        EXPECT_EQ(scene->GetAreaSet()->Size(), placeholder::A3AreaCount(scene->GetPaintingIndex()));
    }
    EXPECT_EQ(dealt.size(), 10u);
    scene->Enter();
    EXPECT_EQ(Save().GetData_ItemListPosition(2), 1u);
    EXPECT_NE(Save().GetData_ItemListSeed(2), 4242u);

    // The same seed and position deal the same painting, in another scene too; a
    // damaged position starts a new order with a log line.
    for (il::u32 position : {0u, 3u, 9u})
    {
        Save().SetData_ItemListPosition(2, position);
        Save().SetData_ItemListSeed(2, 4242);
        scene.reset(new A3Scene(false));
        scene->Enter();
        EXPECT_EQ(scene->GetPaintingIndex(), order[position]) << position;
    }
    Save().SetData_ItemListPosition(2, 77);
    scene->Enter();
    EXPECT_EQ(Save().GetData_ItemListPosition(2), 1u);
    EXPECT_TRUE(testsupport::LogContains("painting position 77 out of range"));
}
// Levels 1.2: numerals on pots and areas. The flow's answers to pots, wrong groups,
// painted areas, pot-less taps and the hint cycle with its tutorial.
TEST_F(PaintingGame, PotsAreasAndHintsAnswerAsTheFlowSays)
{
    Save().SetData_A3FirstInstruction(false);
    Save().SetData_ActivityLevel(2, 1);
    Save().SetData_ActivitySublevel(2, 2);
    A3Scene* scene = EnterPainting();
    ASSERT_NE(scene, nullptr);
    A3QuestionManager& manager = scene->GetQuestionManager();
    ASSERT_TRUE(Idle());
    game::A3Area* area = scene->GetAreaSet()->GetArea(0);
    int right = -1, wrong = -1;
    for (int i = 0; i < 5; ++i)
        (scene->GetPaintPot(static_cast<il::u16>(i))->m_uGroup == area->m_uGroup ? right : wrong) = i;
    const il::u16 value = scene->GetPaintPot(static_cast<il::u16>(right))->m_uValue;
    const il::u16 other = scene->GetPaintPot(static_cast<il::u16>(wrong))->m_uValue;
    const auto mid = [](il::u16 n) { return game::GameUtil::NumberMiddleInflection(n); };
    const auto end = [](il::u16 n) { return game::GameUtil::NumberEndInflection(n); };

    // Without a pot: a nudge for the area, prompts for the hint button.
    size_t mark = Mark();
    Tap(placeholder::A3AreaPoint(0));
    Idle();
    EXPECT_EQ(ClipsSince(mark), std::vector<std::string>{"QUNA0157"});
    mark = Mark();
    scene->PressedHint();
    Idle();
    EXPECT_TRUE(Contains(ClipsSince(mark), {"QUQU0168", "QUNA0169"}));
    mark = Mark();
    scene->PressedHint();
    Idle();
    EXPECT_TRUE(Contains(ClipsSince(mark), {"QUQU0169", "QUNA0170"}));

    // A pot of another group: its number, then two wrong answers (the second
    // highlights an area of that pot's group); each a wrong first try on an area
    // not yet answered.
    mark = Mark();
    Tap(placeholder::A3PotPoint(wrong));
    Idle();
    EXPECT_TRUE(Contains(ClipsSince(mark), {end(other), "QUNA0159", mid(other), "QUNA0160"}));
    Tap(placeholder::A3AreaPoint(0));
    Idle();
    EXPECT_EQ(manager.GetWaCount(), 1u);
    mark = Mark();
    Tap(placeholder::A3AreaPoint(0));
    Idle();
    EXPECT_TRUE(Contains(ClipsSince(mark), {"h_KROM_WrongAnswerSfx_6", "QUNA0167"}));
    EXPECT_EQ(manager.GetWaCount(), 1u);
    EXPECT_TRUE(area->IsActive());

    // The right pot: the hint cycle, its second press the numeral tutorial.
    Tap(placeholder::A3PotPoint(right));
    Idle();
    mark = Mark();
    scene->PressedHint();
    Idle();
    EXPECT_TRUE(Contains(ClipsSince(mark), {"h_KROM_HintButtonSfx_6", "QUNA0159", mid(value), "QUNA0160"}));
    EXPECT_FALSE(area->GetHighlight()->IsVisible());
    scene->PressedHint();
    Idle();
    const std::vector<standin::TutorialRequest> tutorials = standin::TutorialRequests();
    ASSERT_EQ(tutorials.size(), 1u);
    EXPECT_EQ(tutorials[0].path, standin::GetFolders().tutorials + "/MN_Tutorials.swf");
    EXPECT_EQ(tutorials[0].arguments, "tutorialId=MN.1.1&myNum=" + std::to_string(value));
    scene->PressedHint();
    EXPECT_TRUE(area->GetHighlight()->IsVisible());
    Idle();

    // Right: the area's question is said and it is painted; a painted area is then
    // wrong but no first try any more.
    mark = Mark();
    Tap(placeholder::A3AreaPoint(0));
    Idle();
    EXPECT_TRUE(Contains(ClipsSince(mark), {"h_KROM_CorrectAnswerSfx_6", end(value)}));
    EXPECT_FALSE(area->IsActive());
    EXPECT_FALSE(area->GetHighlight()->IsVisible());
    const il::u32 wrongs = manager.GetWaCount();
    if (!manager.IsPotReady())
    {
        Tap(placeholder::A3PotPoint(wrong));
        Idle();
    }
    Tap(placeholder::A3AreaPoint(0));
    Idle();
    EXPECT_FALSE(area->IsActive());
    EXPECT_EQ(manager.GetWaCount(), wrongs);
}

// Every row of the level table, and saved levels out of range clamped to a row.
TEST_F(PaintingGame, EachLevelDealsItsValuesInItsLooksAndOutOfRangeLevelsAreClamped)
{
    const struct
    {
        il::u8 level, sublevel;
        il::u32 wantLevel, wantSublevel;
        il::u16 first, last, step;
        A3Painting::VisualTypes pots, areas;
        il::u32 questionId;
    } cases[] = {
        {1, 1, 1, 1, 1, 5, 1, A3Painting::eDots, A3Painting::eDots, 3},
        {1, 2, 1, 2, 1, 5, 1, A3Painting::eNumeral, A3Painting::eNumeral, 17},
        {1, 3, 1, 3, 1, 10, 1, A3Painting::eNumeral, A3Painting::eNumeral, 18},
        {2, 1, 2, 1, 11, 20, 1, A3Painting::eNumeral, A3Painting::eNumeral, 19},
        {2, 2, 2, 2, 1, 10, 1, A3Painting::eDots, A3Painting::eNumeral, 20},
        {2, 3, 2, 3, 1, 10, 1, A3Painting::eNumeral, A3Painting::eDots, 21},
        {3, 1, 3, 1, 1, 10, 1, A3Painting::eNumeral, A3Painting::eAddition, 22},
        {3, 2, 3, 2, 1, 9, 1, A3Painting::eNumeral, A3Painting::eSubtraction, 23},
        {3, 3, 3, 3, 2, 20, 2, A3Painting::eNumeral, A3Painting::eDoubles, 24},
        {3, 4, 3, 4, 1, 10, 1, A3Painting::eNumeral, A3Painting::eThreeTerm, 25},
        {3, 9, 3, 4, 1, 10, 1, A3Painting::eNumeral, A3Painting::eThreeTerm, 25},
        {0, 0, 1, 1, 1, 5, 1, A3Painting::eDots, A3Painting::eDots, 3},
        {7, 2, 3, 2, 1, 9, 1, A3Painting::eNumeral, A3Painting::eSubtraction, 23},
    };
    for (const auto& c : cases)
    {
        Save().SetData_ActivityLevel(2, c.level);
        Save().SetData_ActivitySublevel(2, c.sublevel);
        std::unique_ptr<A3Scene> scene(new A3Scene(false));
        scene->Enter();
        scene->Play();
        const A3QuestionManager& manager = scene->GetQuestionManager();
        const std::string where = std::to_string(c.level) + "." + std::to_string(c.sublevel);
        EXPECT_EQ(manager.GetLevel(), c.wantLevel) << where;
        EXPECT_EQ(manager.GetSublevel(), c.wantSublevel) << where;
        EXPECT_EQ(manager.GetPotVisualType(), c.pots) << where;
        EXPECT_EQ(manager.GetAreaVisualType(), c.areas) << where;
        EXPECT_EQ(manager.GetQuestionId(), c.questionId) << where;
        ASSERT_EQ(scene->GetPotCount(), 5) << where;
        std::set<il::u16> values, groups;
        for (il::u16 i = 0; i < 5; ++i)
        {
            const game::A3PaintPot& pot = *scene->GetPaintPot(i);
            values.insert(pot.m_uValue);
            groups.insert(pot.m_uGroup);
            EXPECT_GE(pot.m_uValue, c.first) << where;
            EXPECT_LE(pot.m_uValue, c.last) << where;
            EXPECT_EQ((pot.m_uValue - c.first) % c.step, 0) << where;
            EXPECT_EQ(pot.m_visualType, c.pots) << where;
        }
        // Five values at least: every pot its own value and group.
        EXPECT_EQ(values.size(), 5u) << where;
        EXPECT_EQ(groups.size(), 5u) << where;
        for (il::u16 k = 0; k < scene->GetAreaSet()->Size(); ++k)
        {
            const game::A3Area& area = *scene->GetAreaSet()->GetArea(k);
            EXPECT_EQ(area.m_visualType, c.areas) << where;
            for (il::u16 i = 0; i < 5; ++i)
            {
                if (scene->GetPaintPot(i)->m_uGroup == area.m_uGroup)
                {
                    EXPECT_EQ(area.m_uValue, scene->GetPaintPot(i)->m_uValue) << where;
                }
            }
        }
    }
    EXPECT_TRUE(testsupport::LogContains("level 3.9 out of range; playing 3.4"));
}

// Ten idle seconds in a waiting round prompt for a pot (first the first-prompt pair),
// or, with a pot ready, for an area. The debug skip deals the next painting into the
// same scene with nothing of the old one current.
TEST_F(PaintingGame, IdlePromptsFollowThePotAndTheDebugSkipStartsTheNextPaintingClean)
{
    Save().SetData_A3FirstInstruction(false);
    A3Scene* scene = EnterPainting();
    ASSERT_NE(scene, nullptr);
    A3QuestionManager& manager = scene->GetQuestionManager();
    const auto idleFor = [this](int frames)
    {
        const size_t mark = Mark();
        for (int i = 0; i < frames; ++i)
            Frame();
        Idle();
        return ClipsSince(mark);
    };
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(idleFor(95).empty());
    EXPECT_TRUE(Contains(idleFor(10), {"QUQU0168", "QUNA0169"}));
    EXPECT_TRUE(Contains(idleFor(105), {"QUQU0169", "QUNA0170"}));
    Tap(placeholder::A3PotPoint(0));
    Idle();
    EXPECT_TRUE(Contains(idleFor(105), {"QUQU0170", "QUNA0173"}));
    ASSERT_TRUE(manager.IsPotReady());

    const il::u32 position = Save().GetData_ItemListPosition(2);
    scene->PressedA();
    EXPECT_EQ(Save().GetData_ItemListPosition(2), position);
    il::Settings::s_pSettings->SetBoolValue("Can Skip To Next Content", true);
    scene->PressedA();
    EXPECT_EQ(Save().GetData_ItemListPosition(2), position + 1);
    EXPECT_FALSE(manager.IsPotReady());
    EXPECT_EQ(manager.GetCurrentPot(), nullptr);
    EXPECT_EQ(manager.GetCurrentArea(), nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(scene->GetTotalFilledCount(), 0);
    Tap(placeholder::A3AreaPoint(0));
    EXPECT_TRUE(Idle());
    il::Settings::s_pSettings->SetBoolValue("Can Skip To Next Content", false);
}
// The hint's second press by the areas' looks: the facts' tutorials get the first
// unpainted area of the pot's group, three-term facts none (that press speaks and
// highlights). A scene of its own, driven frame by frame.
TEST_F(PaintingGame, TheSecondHintStartsTheTutorialOfTheAreasFactType)
{
    const struct
    {
        il::u8 sublevel;
        const char* file; // "": no tutorial
        const char* id;
    } cases[] = {
        {1, "EnglishMathFactsTutorial.so", "MF.1.1"},
        {2, "EnglishMathFactsTutorial.so", "MF.1.2"},
        {3, "EnglishMathFactsTutorial.so", "MF.1.1"},
        {4, "", ""},
    };
    Save().SetData_A3FirstInstruction(false);
    for (const auto& c : cases)
    {
        Save().SetData_ActivityLevel(2, 3);
        Save().SetData_ActivitySublevel(2, c.sublevel);
        std::unique_ptr<A3Scene> scene(new A3Scene(false));
        scene->Enter();
        scene->Play();
        A3QuestionManager& manager = scene->GetQuestionManager();
        for (int i = 0; i < MAX_FRAMES &&
                        !(manager.GetState() == A3QuestionManager::eWaitForAnswer && manager.GetSequencer().IsEmpty());
             ++i)
        {
            // The game's frame plays the sounds the scene waits for.
            scene->Update(100);
            Frame();
        }
        ASSERT_EQ(manager.GetState(), A3QuestionManager::eWaitForAnswer);
        game::A3PaintPot* pot = scene->GetPaintPot(0);
        manager.PaintPotPressed(pot);
        game::A3Area* first = scene->GetAnArea(pot);
        ASSERT_NE(first, nullptr);
        const size_t before = standin::TutorialRequests().size();
        manager.PlayHint();
        EXPECT_FALSE(first->GetHighlight()->IsVisible());
        manager.PlayHint();
        const std::vector<standin::TutorialRequest> requests = standin::TutorialRequests();
        if (*c.file == '\0')
        {
            EXPECT_EQ(requests.size(), before);
            EXPECT_TRUE(first->GetHighlight()->IsVisible());
            continue;
        }
        ASSERT_EQ(requests.size(), before + 1) << c.id;
        EXPECT_EQ(requests.back().path, standin::GetFolders().tutorials + "/" + c.file);
        EXPECT_FALSE(first->GetTutorialVariables().empty());
        EXPECT_EQ(requests.back().arguments, std::string("tutorialId=") + c.id + first->GetTutorialVariables());
    }
}
// The round's end: the painting hangs in an empty frame (any frame when none is
// empty), the milestones of rounds completed give their badge or achievement once,
// and a second end on the same manager does nothing.
TEST_F(PaintingGame, TheRoundsEndHangsThePaintingAndAwardsItsMilestonesOnce)
{
    const struct
    {
        il::u16 frames[3];
        std::set<il::u16> candidates;
        il::u32 roundsBefore;
        int badges;       // new badges
        bool achievement; // achievement 5 awarded
    } cases[] = {
        {{100, 3, 100}, {0, 2}, 4, 1, false},
        {{4, 10, 7}, {0, 1, 2}, 15, 0, true},
        {{100, 100, 100}, {0, 1, 2}, 7, 0, false},
    };
    for (const auto& c : cases)
    {
        for (int i = 0; i < 3; ++i)
            Save().SetData_PictureFrame(i, c.frames[i]);
        Save().SetData_RoundsCompleted(2, c.roundsBefore);
        Save().SetData_AchievementAwarded(5, false);
        std::unique_ptr<A3Scene> scene(new A3Scene(false));
        scene->Enter();
        const unsigned long badges = ilfw::BadgeManager::sm_pInstance->GetAwardedCount();
        A3QuestionManager& manager = scene->GetQuestionManager();
        manager.RoundComplete();
        const il::u16 frame = Save().GetData_LastPictureFrame();
        EXPECT_EQ(c.candidates.count(frame), 1u) << c.roundsBefore;
        EXPECT_EQ(Save().GetData_PictureFrame(frame), scene->GetPaintingIndex() + 1);
        for (il::u16 i = 0; i < 3; ++i)
        {
            if (i != frame)
            {
                EXPECT_EQ(Save().GetData_PictureFrame(i), c.frames[i]);
            }
        }
        EXPECT_EQ(Save().GetData_RoundsCompleted(2), c.roundsBefore + 1);
        EXPECT_EQ(ilfw::BadgeManager::sm_pInstance->GetAwardedCount(), badges + c.badges);
        EXPECT_EQ(Save().GetData_AchievementAwarded(5), c.achievement);
        manager.RoundComplete();
        EXPECT_EQ(Save().GetData_RoundsCompleted(2), c.roundsBefore + 1);
    }
}
} // namespace
