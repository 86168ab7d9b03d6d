// The whole game in this process on the placeholder title: boot to the main menu and
// out through home, suspend and resume, and the game scene manager's routing, time of
// day and gift boxes against the running game's save record.
#include "game/module/GameApp.h"
#include "StandIn.h"
#include "StandInApp.h"
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/Settings.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/NisScene.h"
#include "framework/ui/Menu.h"
#include "framework/ui/ScreenTransition.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuShell.h"
#include "game/shell/GameExitPopUp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/QuillaScreenTransition.h"
#include "tests/game/shell/GameFrame.h"
#include "tests/game/shell/NearColour.h"
#include "tests/game/shell/PressAndTap.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

#include <Kesto/ButtonMPI.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using game::GameSceneManager;

using shelltest::MAX_FRAMES;

using shelltest::Near;

bool Started(const std::string& clip)
{
    for (const standin::AudioStart& start : standin::AudioStarts())
        if (start.path.find(clip) != std::string::npos)
            return true;
    return false;
}

// Each test starts a fresh game in its own temporary folder tree; a test may exit and drop the app
// itself, which TearDown allows for.
class RunningGame : public ::testing::Test
{
protected:
    // Folders, player, linked title, manual clock and kept screen are all set before the app is
    // made and entered, so the boot already runs on them; with the manual clock, time moves only
    // by the 100 ms each frame helper adds.
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        standin::SetPlayerID(1);
        gametest::LinkTitle(m_folder.Path(), false);
        standin::UseManualClock(true);
        standin::KeepSwappedScreen(true);
        m_app.reset(new game::GameApp(nullptr));
        m_app->Enter();
    }

    void TearDown() override
    {
        // The app is null here when a test has already exited and reset it, as the home-button
        // test does.
        if (m_app)
            m_app->Exit();
        m_app.reset();
        standin::KeepSwappedScreen(false);
    }

    static GameSceneManager& Scenes() { return *GameSceneManager::Get(); }
    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }

    // Long frames keep the runs short under the ARM emulator; the waits and fades
    // still take several frames each. A frame not drawn is only updated.
    void Frame(bool drawn = true) { shelltest::GameFrame(*m_app, drawn); }

    // Runs frames, not drawn (a drawn frame is slow under the emulator), until the scene
    // is current with its fade in done, then three drawn ones; the screen's centre then.
    uint32_t RunTo(il::u32 id)
    {
        // Frames run until the id matches, the scene object exists and the sequencer is empty, all
        // three together; if MAX_FRAMES runs out, the EXPECT below records the failure and the
        // three drawn frames still run.
        for (uint32_t i = 0; i < MAX_FRAMES; ++i)
        {
            Frame(false);
            if (Scenes().GetSceneId() == id && Scenes().GetScene() != nullptr && Scenes().GetSequencer().IsEmpty())
                break;
        }
        EXPECT_EQ(Scenes().GetSceneId(), id);
        for (int i = 0; i < 3; ++i)
            Frame();
        // Index 120 * 320 + 160 = 38560 is x 160, y 120 of a 320-wide buffer, the middle of a 320
        // by 240 screen; an empty buffer gives 0.
        const std::vector<uint32_t> screen = standin::SwappedScreen();
        return screen.empty() ? 0 : screen[120 * 320 + 160];
    }

    void Press(uint32_t button)
    {
        // The lambda is the frame Press runs; here it is a drawn one, a full Update of the app.
        shelltest::Press(button, [this] { Frame(); });
    }

    // Selects a button of the main menu.
    void Select(game::MainMenu::eButtonId id)
    {
        // dynamic_cast gives null when the current menu is not the main menu, and the ASSERT then
        // leaves only this helper, not the test that called it.
        game::MainMenu* menu = dynamic_cast<game::MainMenu*>(Scenes().GetCurrentMenu());
        ASSERT_NE(menu, nullptr);
        // Only selects the button; the tests then read the choice back through GetNextScene or end
        // the scene with DoneScene.
        menu->Select(menu->GetButton(id));
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<game::GameApp> m_app;
};

TEST_F(RunningGame, BootsThroughLogoAndTitleCardToTheMainMenuAndLeavesByHome)
{
    // Each boot scene is checked by its centre colour once its fade in is done: the logo (9), the
    // title card (10), then the main menu (31); the two cut scenes must also be unskippable while
    // current.
    EXPECT_TRUE(Near(RunTo(9), placeholder::LOGO_COLOUR.rgba));
    EXPECT_FALSE(static_cast<ilfw::NisScene*>(Scenes().GetScene())->IsSkippable());
    EXPECT_TRUE(Near(RunTo(10), placeholder::TITLE_CARD_COLOUR.rgba));
    EXPECT_FALSE(static_cast<ilfw::NisScene*>(Scenes().GetScene())->IsSkippable());
    EXPECT_TRUE(Near(RunTo(31), placeholder::MAIN_MENU_COLOUR.rgba));
    EXPECT_EQ(Save().GetData_SceneCount(9), 1);
    EXPECT_EQ(Save().GetData_SceneCount(10), 1);
    // The file on disk holds them too: written at the change into the menu.
    game::GameSaveGame::Destroy();
    game::GameSaveGame::Create();
    Save().ReadAllData();
    EXPECT_EQ(Save().GetData_SceneCount(9), 1);
    EXPECT_EQ(Save().GetData_SceneCount(10), 1);
    EXPECT_TRUE(Started("MUS_Quilla_Menu"));
    // Besides the menu music, no view frame changes are recorded and the first usage record logged
    // is the title start.
    EXPECT_TRUE(standin::ViewFrameChanges().empty());
    ASSERT_FALSE(standin::LogRecords().empty());
    EXPECT_EQ(standin::LogRecords().front().kind, "CTitleStart");

    standin::PressButtons(Vantrel::Kesto::kButtonMenu);
    Frame();
    standin::ReleaseButtons(Vantrel::Kesto::kButtonMenu);
    for (uint32_t i = 0; i < MAX_FRAMES && standin::PopRequestCount() == 0; ++i)
        Frame();
    EXPECT_EQ(standin::PopRequestCount(), 1u);
    EXPECT_TRUE(Started("h_KROM_HomeSfx_6"));
    // The exit record is written when the app exits, so the test exits and drops the app itself;
    // TearDown then skips Exit.
    m_app->Exit();
    m_app.reset();
    const standin::LogRecord last = standin::LogRecords().back();
    EXPECT_EQ(last.kind, "CTitleExit");
    EXPECT_EQ(last.fields, std::vector<std::string>({"1"}));
}

TEST_F(RunningGame, SuspendPausesTheMusicAndResumeDropsTheTouchesMadeMeanwhile)
{
    RunTo(31);
    // The same music pointer is read before Suspend and after Resume, so both calls are expected
    // to act on that one stream.
    il::StreamingSound* music = il::SoundManager::sm_pInstance->GetBackgroundMusic();
    ASSERT_TRUE(music != nullptr && music->IsPlaying());
    m_app->Suspend();
    EXPECT_TRUE(music->IsPaused());
    standin::TouchDown(160, 120);
    standin::FlushEvents();
    m_app->Resume();
    EXPECT_FALSE(music->IsPaused());
    Frame();
    const il::Screen::TouchList& touches = il::ScreenManager::Get()->GetTouchStates();
    // After one drawn frame the touch made while suspended must not show as a fresh press: the
    // list is either empty or its first touch is not just pressed.
    EXPECT_TRUE(touches.empty() || !touches.front().m_bJustPressed);
}

TEST_F(RunningGame, RoutesMenuChoicesStoryExitsAndActivities)
{
    RunTo(31);
    // Each row selects a main-menu button in story mode, then asks where an exit with the reason
    // leads and which mode that leaves: the activity button with reason 2 gives 32 and activity
    // mode, with reason 0 it gives 1 and story mode stays.
    const struct
    {
        game::MainMenu::eButtonId button;
        il::u32 reason;
        il::u32 next;
        GameSceneManager::GameMode mode;
    } menuCases[] = {
        {game::MainMenu::eActivityButton, 2, 32, GameSceneManager::eActivityMode},
        {game::MainMenu::eStoryButton, 2, 20, GameSceneManager::eStoryMode},
        {game::MainMenu::eMicroModButton, 3, 34, GameSceneManager::eStoryMode},
        {game::MainMenu::eBadgeButton, 6, 33, GameSceneManager::eStoryMode},
        // Reason 0 keeps the table's way.
        {game::MainMenu::eActivityButton, 0, 1, GameSceneManager::eStoryMode},
    };
    for (const auto& c : menuCases)
    {
        // The mode is set back to story for each row, since a row can leave activity mode behind.
        Scenes().SetGameMode(GameSceneManager::eStoryMode);
        Select(c.button);
        EXPECT_EQ(Scenes().GetNextScene(static_cast<ilfw::ExitReason::eExitReason>(c.reason)).id, c.next)
            << "button " << c.button << " reason " << c.reason;
        EXPECT_EQ(Scenes().GetGameMode(), c.mode);
    }

    // Scene, mode, story activity, exit reason, next scene. The main menu's
    // selection (badge book, id 4) stands in for the picker's.
    const struct
    {
        il::u32 scene;
        GameSceneManager::GameMode mode;
        il::s32 storyActivity;
        il::u32 reason;
        il::u32 next;
    } cases[] = {
        {32, GameSceneManager::eActivityMode, 0, 2, 15},
        {32, GameSceneManager::eActivityMode, 0, 0, 31},
        {20, GameSceneManager::eStoryMode, 2, 6, 14},
        {20, GameSceneManager::eStoryMode, 2, 2, 20},
        {20, GameSceneManager::eStoryMode, 2, 0, 31},
        {12, GameSceneManager::eActivityMode, 0, 0, 32},
        {12, GameSceneManager::eStoryMode, 0, 0, 20},
        {12, GameSceneManager::eActivityMode, 0, 2, 32},
        {12, GameSceneManager::eStoryMode, 0, 5, 31},
        {21, GameSceneManager::eStoryMode, 0, 2, 12},
        {22, GameSceneManager::eStoryMode, 0, 2, 23},
        {36, GameSceneManager::eStoryMode, 0, 2, 32},
        {9, GameSceneManager::eStoryMode, 0, 7, 1},
        {10, GameSceneManager::eStoryMode, 0, 2, 31},
        // A story activity no table holds goes to the main menu.
        {20, GameSceneManager::eStoryMode, 9, 6, 31},
        {20, GameSceneManager::eStoryMode, -3, 6, 31},
    };
    // Selected once, so every row below routes with the badge book as the menu's choice.
    Select(game::MainMenu::eBadgeButton);
    for (const auto& c : cases)
    {
        Scenes().SetGameMode(c.mode);
        Save().SetData_StoryActivity(c.storyActivity);
        // The scene data is set straight from the table, so routing is asked from that scene
        // without entering it; scene 20 with story activity 2 goes to 14 on reason 6, back to 20
        // on reason 2 and to 31 on reason 0.
        Scenes().SetSceneData(Scenes().GetSceneDataFromTable(c.scene));
        EXPECT_EQ(Scenes().GetNextScene(static_cast<ilfw::ExitReason::eExitReason>(c.reason)).id, c.next)
            << "scene " << c.scene << " reason " << c.reason;
    }
}

TEST_F(RunningGame, RefusedScenesGoBackToTheMainMenu)
{
    RunTo(31);
    Scenes().SetSceneData(Scenes().GetSceneDataFromTable(31));
    Save().SetData_StoryActivity(1);
    Scenes().SetGameMode(GameSceneManager::eStoryMode);
    // A story location the game has no room for: the change lands in the menu.
    Save().SetData_TimeOfDay(3);
    Save().SetData_CurrentRoom(9);
    Select(game::MainMenu::eStoryButton);
    // Ending the menu scene with the story button selected starts the change; RunTo then checks
    // that it ended on 31 again.
    Scenes().DoneScene(ilfw::ExitReason::eDone);
    // RunTo checks the id itself; the != 0 only checks that a screen was swapped to read.
    EXPECT_EQ(RunTo(31) != 0, true);
    EXPECT_TRUE(Scenes().GetCurrentMenu() != nullptr);
}

// The picker's cooking button leads into the dream world: no fade, the fantasy sound,
// and the new scene (the cooking kitchen) frozen under the capture transition, which
// starts on the picker's picture and ends on the new scene's.
TEST_F(RunningGame, ChangesIntoTheDreamWorldPlayTheCaptureTransitionInsteadOfAFade)
{
    const uint32_t menuColour = RunTo(31);
    Select(game::MainMenu::eActivityButton);
    Scenes().DoneScene(ilfw::ExitReason::eDone);
    const uint32_t pickerColour = RunTo(32);
    // The picker's centre colour must differ from the menu's, or the check that the transition's
    // first picture is the picker's could not tell the two apart.
    ASSERT_FALSE(Near(menuColour, pickerColour));
    ilfw::Menu* picker = Scenes().GetCurrentMenu();
    picker->Select(static_cast<game::ActivityPicker*>(picker)->GetButton(4));
    Scenes().DoneScene(ilfw::ExitReason::eDone);
    Frame();

    game::QuillaScreenTransition* transition = game::QuillaScreenTransition::sm_pInstance;
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(transition->HasModel());
    EXPECT_TRUE(Started("SFX_FantasyTransition"));
    EXPECT_TRUE(transition->IsPlaying());
    // The ordinary screen transition must be neither faded nor running: the capture transition
    // takes the fade's place rather than running beside it.
    EXPECT_FALSE(ilfw::ScreenTransition::sm_pInstance->IsFadedOrTransitioning());
    // By now the scene is already 15 and built, but its input stays locked while the transition
    // plays.
    EXPECT_EQ(Scenes().GetSceneId(), 15u);
    ASSERT_NE(Scenes().GetScene(), nullptr);
    EXPECT_TRUE(Scenes().GetScene()->IsInputLocked());
    Frame();
    EXPECT_TRUE(Near(standin::SwappedScreen()[120 * 320 + 160], pickerColour));

    // Counting starts at 1 for the frame already drawn; 5000 / 100 gives 50 frames, and 49 to 52
    // leaves a frame or two either way for where the start and end fall between frames.
    uint32_t frames = 1;
    for (; frames < MAX_FRAMES && transition->IsPlaying(); ++frames)
        Frame();
    // 100 ms frames over the 5000 ms transition.
    EXPECT_GE(frames, 49u);
    EXPECT_LE(frames, 52u);
    // Once the transition has ended, the kitchen shows at the centre and the scene takes input
    // again.
    EXPECT_TRUE(Near(RunTo(15), placeholder::A4_KITCHEN_COLOUR.rgba));
    EXPECT_FALSE(Scenes().GetScene()->IsInputLocked());
}

TEST_F(RunningGame, AdvancesTheTimeOfDayWhenScenesAreLeft)
{
    RunTo(31);
    // Time before, scene left, mode, story activity and previous one, time after.
    const struct
    {
        il::u8 before;
        il::u32 left;
        GameSceneManager::GameMode mode;
        il::s32 activity, previous;
        il::u8 after;
    } cases[] = {
        {5, 31, GameSceneManager::eStoryMode, 0, 0, 6},    {9, 31, GameSceneManager::eStoryMode, 0, 0, 10},
        {13, 20, GameSceneManager::eStoryMode, 0, 0, 14},  {3, 12, GameSceneManager::eStoryMode, 0, 0, 4},
        {4, 12, GameSceneManager::eStoryMode, 1, 1, 4},    {4, 12, GameSceneManager::eStoryMode, 1, 2, 5},
        {6, 13, GameSceneManager::eStoryMode, 0, 0, 7},    {7, 14, GameSceneManager::eStoryMode, 0, 0, 8},
        {8, 15, GameSceneManager::eStoryMode, 2, 2, 8},    {8, 15, GameSceneManager::eStoryMode, 2, 3, 9},
        {11, 16, GameSceneManager::eStoryMode, 0, 0, 12},  {12, 16, GameSceneManager::eStoryMode, 0, 4, 13},
        {3, 12, GameSceneManager::eActivityMode, 0, 0, 3}, {3, 31, GameSceneManager::eStoryMode, 0, 0, 3},
        {2, 12, GameSceneManager::eStoryMode, 0, 1, 2},
    };
    // Each row sets time, activities and mode, then leaves the scene: leaving 12 at time 4 with
    // activity 1 keeps 4 when the previous activity is also 1 and gives 5 when it is 2; in
    // activity mode leaving 12 keeps 3.
    for (const auto& c : cases)
    {
        Save().SetData_TimeOfDay(c.before);
        Save().SetData_StoryActivity(c.activity);
        Save().SetData_PreviousStoryActivity(c.previous);
        Scenes().SetGameMode(c.mode);
        Scenes().AdvanceTimeOfDay(c.left);
        EXPECT_EQ(Save().GetData_TimeOfDay(), c.after) << int(c.before) << " leaving " << c.left;
    }
}

TEST_F(RunningGame, ChoosesTheStorySceneFromTheTimeOfDayAndRoom)
{
    RunTo(31);
    const struct
    {
        il::u8 time;
        il::u32 room;
        bool morningDone;
        game::StoryScene::eKind kind;
        const char* background;
        bool left, right;
        il::u8 timeAfter;
        il::u32 roomAfter;
    } cases[] = {
        {0, 4, true, game::StoryScene::eMorningNis, "BG_MorningNIS", false, false, 0, 8},
        {2, 4, false, game::StoryScene::eBedroom, "BG_MorningNIS", true, false, 2, 1},
        {2, 4, true, game::StoryScene::eBedroom, "BG_Bedroom", true, true, 2, 1},
        {13, 4, true, game::StoryScene::eKitchen, "BG_Kitchen", true, false, 13, 4},
        {13, 1, true, game::StoryScene::eBedtimeNis, "BG_BedroomNIS", false, false, 14, 6},
        {5, 1, true, game::StoryScene::eBedroom, "BG_Bedroom", false, true, 5, 1},
        {7, 3, true, game::StoryScene::eLivingRoom, nullptr, true, true, 7, 3},
        {15, 0, true, game::StoryScene::eNightToDay, "NIS_NightToDay", false, false, 15, 7},
    };
    // Choosing can move the time and the room, so both are checked after each row: at time 13 in
    // room 1 the bedtime cut scene is chosen and the record moves on to time 14 and room 6.
    for (const auto& c : cases)
    {
        Save().SetData_TimeOfDay(c.time);
        Save().SetData_CurrentRoom(c.room);
        Save().SetData_FirstMorningDone(c.morningDone);
        const game::StoryScene scene = Scenes().ChooseStoryScene();
        EXPECT_EQ(scene.kind, c.kind) << int(c.time) << " in " << c.room;
        // EXPECT_STREQ treats two null pointers as equal, so the living-room row expects no
        // background at all.
        EXPECT_STREQ(scene.background, c.background);
        EXPECT_EQ(scene.leftArrow, c.left);
        EXPECT_EQ(scene.rightArrow, c.right);
        EXPECT_EQ(Save().GetData_TimeOfDay(), c.timeAfter);
        EXPECT_EQ(Save().GetData_CurrentRoom(), c.roomAfter);
    }
    // The developer's jump happens once.
    il::Settings::s_pSettings->SetS32Value("Skip To Time Of Day", 10);
    Save().SetData_CurrentRoom(0);
    EXPECT_EQ(Scenes().ChooseStoryScene().kind, game::StoryScene::eKitchen);
    EXPECT_EQ(Save().GetData_TimeOfDay(), 10);
    EXPECT_EQ(il::Settings::s_pSettings->GetS32Value("Skip To Time Of Day"), -1);
}

TEST_F(RunningGame, ChoosesTwoGiftBoxesAmongTheItemsNotFound)
{
    RunTo(31);
    // Repeated 20 times, each run clearing the found items first: every run needs two different
    // items between 9 and 30 and two different rooms, the first below 5.
    for (int run = 0; run < 20; ++run)
    {
        Save().SetData_ItemsFound(0);
        Scenes().SetupDressUpItemsToFind();
        const il::u32 a = Save().GetData_GiftBoxItem(0), b = Save().GetData_GiftBoxItem(1);
        EXPECT_TRUE(a >= 9 && a <= 30 && b >= 9 && b <= 30 && a != b);
        EXPECT_LT(Save().GetData_GiftBoxRoom(0), 5u);
        EXPECT_NE(Save().GetData_GiftBoxRoom(0), Save().GetData_GiftBoxRoom(1));
    }
    // 0x7FFFFE00 has bits 9 to 30 set, one per item in that range; clearing bit 17 leaves item 17
    // the only one not found, so it fills the first box and the second stays at item 0 in room 0.
    const il::u32 allFound = 0x7FFFFE00u;
    Save().SetData_ItemsFound(allFound & ~(1u << 17));
    Scenes().SetupDressUpItemsToFind();
    EXPECT_EQ(Save().GetData_GiftBoxItem(0), 17u);
    EXPECT_LT(Save().GetData_GiftBoxRoom(0), 5u);
    EXPECT_EQ(Save().GetData_GiftBoxItem(1), 0u);
    EXPECT_EQ(Save().GetData_GiftBoxRoom(1), 0u);
    Save().SetData_ItemsFound(allFound);
    Scenes().SetupDressUpItemsToFind();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Save().GetData_GiftBoxItem(i), 0u);
        EXPECT_EQ(Save().GetData_GiftBoxRoom(i), 0u);
    }
}

TEST_F(RunningGame, AwardsTheLastBadgeOnceWhenEveryOtherIsEarned)
{
    RunTo(31);
    // Badges 0 to 27 are each new; awarding 28 then also sets badge 29, which was still unset.
    for (il::u32 badge = 0; badge < 28; ++badge)
        EXPECT_TRUE(Scenes().AwardBadge(badge));
    EXPECT_FALSE(Save().GetData_Badge(29));
    EXPECT_TRUE(Scenes().AwardBadge(28));
    EXPECT_TRUE(Save().GetData_Badge(29));
    // Everything earned: later awards change nothing and say so.
    EXPECT_FALSE(Scenes().AwardBadge(3));
    EXPECT_FALSE(Scenes().AwardBadge(29));
    // An achievement is awarded once: true the first time, false when repeated.
    EXPECT_TRUE(Scenes().AwardAchievement(3));
    EXPECT_FALSE(Scenes().AwardAchievement(3));
    // The menus' play-time and end-of-game awards reach the same record.
    EXPECT_TRUE(game::MenuShell::AwardAchievement(4));
    EXPECT_TRUE(Save().GetData_AchievementAwarded(4));
    EXPECT_FALSE(game::MenuShell::AwardAchievement(4));
}
TEST_F(RunningGame, ExitPromptSelectsFirstAnswersNoWithBAndResumesTheScene)
{
    RunTo(31);
    il::StreamingSound* music = il::SoundManager::sm_pInstance->GetBackgroundMusic();
    Scenes().ExitPrompt();
    game::GameExitPopUp& popUp = Scenes().GetExitPopUp();
    ASSERT_EQ(popUp.GetWindowState(), static_cast<il::u32>(il::Window::STATE_OPEN));
    // From the main menu the way back leaves the game.
    EXPECT_EQ(popUp.GetTarget(), game::GameExitPopUp::EXIT_TARGET);
    // The prompt's chosen clip has started, while the music and the scene are paused under the
    // open prompt.
    EXPECT_EQ(popUp.GetChosenClip(), "CANA0058");
    EXPECT_TRUE(Started("CANA0058"));
    EXPECT_TRUE(music->IsPaused());
    EXPECT_TRUE(Scenes().IsScenePaused());
    // Suspend and resume leave the sounds alone while the prompt is open.
    m_app->Suspend();
    m_app->Resume();
    EXPECT_TRUE(music->IsPaused());

    // The first Right lands on Yes and the second on No; B then answers no.
    Press(Vantrel::Kesto::kButtonRight);
    EXPECT_EQ(popUp.GetSelected(), popUp.GetYesButton());
    Press(Vantrel::Kesto::kButtonRight);
    EXPECT_EQ(popUp.GetSelected(), popUp.GetNoButton());
    Press(Vantrel::Kesto::kButtonB);
    // Up to 30 frames for the window to finish closing; then the scene and music run again, the
    // back sound has started and no pop request was made.
    for (int i = 0; i < 30 && popUp.GetWindowState() != il::Window::STATE_CLOSED; ++i)
        Frame();
    EXPECT_EQ(popUp.GetWindowState(), static_cast<il::u32>(il::Window::STATE_CLOSED));
    EXPECT_FALSE(Scenes().IsScenePaused());
    EXPECT_FALSE(music->IsPaused());
    EXPECT_TRUE(Started("h_KROM_BackSfx_6"));
    EXPECT_EQ(standin::PopRequestCount(), 0u);
}

TEST_F(RunningGame, ExitPromptYesLeavesTheGameAfterTheClick)
{
    RunTo(31);
    Scenes().ExitPrompt();
    game::GameExitPopUp& popUp = Scenes().GetExitPopUp();
    popUp.Select(popUp.GetYesButton());
    popUp.Activate();
    // Activating Yes sets no shutdown reason at once; the pop request comes only after further
    // frames, up to 60, with the select sound started and the window still reported open.
    EXPECT_EQ(Scenes().GetShutdownReason(), 0u);
    for (int i = 0; i < 60 && standin::PopRequestCount() == 0; ++i)
        Frame();
    EXPECT_EQ(standin::PopRequestCount(), 1u);
    EXPECT_TRUE(Started("h_KROM_MenuSelectSfx_6"));
    EXPECT_EQ(popUp.GetWindowState(), static_cast<il::u32>(il::Window::STATE_OPEN));
}
} // namespace
