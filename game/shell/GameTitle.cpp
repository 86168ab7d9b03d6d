/*
 * Runs the game title around the framework title. Enter creates the game's services, reads the
 * save into the badge table, checks the profile grade and opens the first scene. On each frame,
 * HandleInput watches the home button, and Update feeds the elapsed time to the title's own
 * sequencer, which plays the home sound and then pops the application. Leave records the save,
 * empties the sequencer and destroys the services before the framework's Leave. Save() and
 * GameSceneManager::Get are only usable between these two calls.
 */
#include "game/shell/GameTitle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/WindowManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/StyleManager.h"
#include "framework/ui/Logger.h"
#include "framework/ui/SettingRow.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameSoundManager.h"
#include "game/shell/GameTitle_pf.h"
#include "game/shell/QuillaScreenTransition.h"
#include "game/shell/ShellShared.h"

namespace game
{
namespace
{
// The home sound plays in category 11 when leaving a scene and in category 7 when quitting from
// the main menu.
const char HOME_SFX[] = "h_KROM_HomeSfx_6";
const il::u32 HOME_CATEGORY_IN_SCENE = 11;
const il::u32 HOME_CATEGORY_IN_MENU = 7;
const il::u32 HOME_PRIORITY = 100;
const il::u32 STORY = 20;
// 255 marks a missing grade, both in the profile and in the save.
const il::u8 NO_GRADE = 255;

using Setting = ilfw::SettingRow;

// In registration order, before the framework's.
const ilfw::SettingRow GAME_SETTINGS[] = {
    {"Unlock All Games", Setting::eBool, 1, 0, 0, 0, "1.Global"},
    {"Unlock All Unlockables", Setting::eBool, 0, 0, 0, 0, "1.Global"},
    {"Curriculum Level", Setting::eU32, 0, 0, 3, 1, "2.Debug"},
    {"Curriculum Sublevel", Setting::eU32, 0, 0, 5, 1, "2.Debug"},
    {"Can Skip To Next Content", Setting::eBool, 0, 0, 0, 0, "2.Debug"},
    {"Skip To Time Of Day", Setting::eS32, -1, -1, 14, 1, "2.Debug"},
    {"Surfing Questions Per Round", Setting::eU16, 3, 1, 5, 1, "3.Surfing"},
    {"Quilla Trick Percentage", Setting::eU16, 60, 0, 100, 5, "3.Surfing"},
    {"All Dress Up Items Found", Setting::eBool, 0, 0, 0, 0, "4.Dress Up"},
    {"Choose Recipe", Setting::eBool, 0, 0, 0, 0, "6.Cooking"},
    {"Count Tap Delay", Setting::eU32, 150, 0, 500, 25, "6.Cooking"},
    {"Skip To Free Skate", Setting::eBool, 0, 0, 0, 0, "7.Skating"},
    {"Free Skate Ends", Setting::eBool, 1, 0, 0, 0, "7.Skating"},
    {"Show Figure Trace Zone", Setting::eBool, 0, 0, 0, 0, "7.Skating"},
    {"Trace Lift Tolerance", Setting::eU16, 250, 0, 1000, 50, "7.Skating"},
    {"Tracing Backwards Tolerance", Setting::eU16, 30, 0, 100, 1, "7.Skating"},
    {"Quilla Skate Speed", Setting::eU16, 5, 1, 20, 1, "7.Skating"},
    {"Quilla Free Skate Speed", Setting::eU16, 7, 1, 20, 1, "7.Skating"},
    {"Quilla Skate Line Length", Setting::eU16, 300, 0, 1000, 50, "7.Skating"},
    {"Quilla Skate Line Thickness", Setting::eU16, 15, 5, 30, 5, "7.Skating"},
    {"Rose Cutoff Time", Setting::eU16, 2, 0, 20, 1, "7.Skating"},
};

// Each badge record is built from its index alone; for example, index 4 gives {4, 5, 1}.
ilfw::BadgeManager::Badge BadgeRecord(il::u32 n) { return {n, n + 1, 1}; }

using shell::Save;
} // namespace

// This flag is static, so the scene manager can clear it through UnlockInput without a title
// pointer.
bool GameTitle::m_bInputLocked = false;

ilfw::BadgeManager::Badge GameTitle::s_Badges[BADGE_COUNT] = {
    BadgeRecord(0),  BadgeRecord(1),  BadgeRecord(2),  BadgeRecord(3),  BadgeRecord(4),  BadgeRecord(5),
    BadgeRecord(6),  BadgeRecord(7),  BadgeRecord(8),  BadgeRecord(9),  BadgeRecord(10), BadgeRecord(11),
    BadgeRecord(12), BadgeRecord(13), BadgeRecord(14), BadgeRecord(15), BadgeRecord(16), BadgeRecord(17),
    BadgeRecord(18), BadgeRecord(19), BadgeRecord(20), BadgeRecord(21), BadgeRecord(22), BadgeRecord(23),
    BadgeRecord(24), BadgeRecord(25), BadgeRecord(26), BadgeRecord(27), BadgeRecord(28), BadgeRecord(29),
};

GameTitle::GameTitle(const SceneFactories& scenes) : m_scenes(scenes), m_bLeftByHome(false) {}

// Emptying the sequencer drops any queued items, such as the home sound or the pop request, before
// the title goes away.
GameTitle::~GameTitle() { m_sequencer.Empty(); }

void GameTitle::Enter()
{
    // The framework's Enter runs first, so its services exist before the game's are created on top
    // of them.
    ilfw::Title::Enter();
    CreateGameServices();
    // The save must be read before the badge flags are copied from it and before CheckGrade
    // compares the stored grade.
    Save().ReadAllData();
    for (il::u32 n = 0; n < BADGE_COUNT; ++n)
        s_Badges[n].awarded = Save().GetData_Badge(static_cast<int>(n)) ? 1 : 0;
    ilfw::BadgeManager::sm_pInstance->SetBadges(s_Badges, BADGE_COUNT);
    il::TileAnimation::SetDefaultFramesPerSecond(il::Fixed(12));
    LogTitleStart();
    GameSceneManager* scenes = GameSceneManager::Get();
    // The scene manager starts at scene 9, the FIRST_SCENE entry of its table.
    scenes->SetSceneData(scenes->GetSceneDataFromTable(FIRST_SCENE));
    scenes->CreateCurrScene();
    CheckGrade();
}

void GameTitle::CreateGameServices()
{
    GameSoundManager::Create();
    GameSceneManager::Create(m_scenes);
    GameSaveGame::Create();
    ilfw::StyleManager::Create();
    ilfw::Logger::Create();
    QuillaScreenTransition::Create();
    // On top, after the framework's transition, so that it draws above it.
    il::WindowManager::sm_pInstance->OpenWindow(QuillaScreenTransition::sm_pInstance, true);
}

void GameTitle::CloseAndDestroyTransition()
{
    QuillaScreenTransition* transition = QuillaScreenTransition::sm_pInstance;
    // The window is closed only if it is still open, and Destroy runs either way; with no
    // instance, only Destroy runs.
    if (transition != nullptr && transition->GetWindowState() != il::Window::STATE_CLOSED)
        il::WindowManager::sm_pInstance->CloseWindow(transition);
    QuillaScreenTransition::Destroy();
}

void GameTitle::LogTitleStart()
{
    const GameTitle_pf::TitleInfo info = GameTitle_pf::ReadTitleInfo();
    ilfw::EnterData data;
    data.m_uProductId = info.productId;
    data.m_uFlag = 1;
    // These pointers point into info's strings, so LogEnter must be done with them before the
    // function returns.
    data.m_pText2 = info.partNumber.c_str();
    data.m_pText3 = info.packageVersion.c_str();
    ilfw::Logger::sm_pInstance->LogEnter("Title", data);
}

void GameTitle::CheckGrade()
{
    const il::u8 grade = GameTitle_pf::ProfileGrade();
    const il::u8 stored = Save().GetData_Grade();
    // If the stored grade is 2 and the profile says 3, the level data is reset; if stored is 255
    // and profile is 1, it is reset too. A profile of 255 never resets. The second clause is
    // needed because no u8 grade can exceed a stored 255.
    if ((grade != NO_GRADE && grade > stored) || (stored == NO_GRADE && grade != NO_GRADE))
        Save().ResetLevelData();
}

void GameTitle::HandleInput()
{
    ilfw::Title::HandleInput();
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    // Only controller 0 is checked, and a locked title ignores the button entirely.
    if (!m_bInputLocked && controller != nullptr && controller->GetTriggeredButtons(il::EngineButton::eMenu) != 0)
        HandleHomeButton();
}

void GameTitle::HandleHomeButton()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    const il::u32 id = scenes->GetSceneId();
    // In an activity or the story scene (20), home locks input against repeated presses, plays the
    // home sound and ends the scene with the back reason.
    if (GameSceneManager::IsActivity(id) || id == STORY)
    {
        LockInput();
        il::StreamingSound home(HOME_SFX, true);
        il::SoundManager::sm_pInstance->Play(&home, HOME_CATEGORY_IN_SCENE, true);
        il::AutomationPrintf("GameTitle::HandleInput() -> MENU Button Triggered.\n");
        scenes->DoneScene(ilfw::ExitReason::eBack);
    }
    // The scene id is read again after DoneScene. Home quits the application only when the current
    // scene is the main menu.
    if (scenes->GetSceneId() != MAIN_MENU)
        return;
    m_bLeftByHome = true;
    // Emptying first means the home sound and the pop request run alone, in that order.
    m_sequencer.Empty();
    m_sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(HOME_SFX, HOME_CATEGORY_IN_MENU, 0, false, HOME_PRIORITY));
    // The pop request is queued after the sound item, so the sequencer reaches it only once the
    // sound item has finished.
    GameTitle_pf::QueuePopApp(m_sequencer);
}

il::u32 GameTitle::Update()
{
    // The framework's Update returns the elapsed milliseconds, which both drive the sequencer and
    // become the return value.
    const il::u32 ms = ilfw::Title::Update();
    m_sequencer.Update(ms);
    return ms;
}

void GameTitle::Draw() { ilfw::Title::Draw(); }

void GameTitle::Leave()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    scenes->DoneScene(static_cast<ilfw::ExitReason::eExitReason>(scenes->GetShutdownReason()));
    Save().SetData_FirstActivation(false);
    // Play time is stored in whole seconds; for example, 125400 ms gives 125.
    Save().SetData_PlayTime(il::GameHost::s_pGameHost->GetCurrentMilliseconds() / 1000);
    Save().WriteAllData();
    // The shutdown reason is read again here, before GameSceneManager::Destroy makes the manager
    // unreachable.
    const il::u32 shutdownReason = scenes->GetShutdownReason();
    // The title's own sequencer may hold the home sound; it goes before the sounds do.
    m_sequencer.Empty();
    CloseAndDestroyTransition();
    GameSceneManager::Destroy();
    ilfw::StyleManager::Destroy();
    GameSaveGame::Destroy();
    ilfw::LeaveData data;
    // Leaving through the home button always logs reason 0, whatever the scene manager reports.
    data.m_uExitReason = m_bLeftByHome ? 0 : shutdownReason;
    ilfw::Logger::sm_pInstance->LogLeave("Title", data);
    // The logger is destroyed only after the leave record is written.
    ilfw::Logger::Destroy();
    // The framework's Leave comes last, so the services it owns outlive the game's.
    ilfw::Title::Leave();
}

void GameTitle::RegisterSettings()
{
    RegisterGameSettings();
    ilfw::Title::RegisterSettings();
    il::Settings* settings = il::Settings::s_pSettings;
    // These values are set after both registrations, so they replace the defaults the framework
    // just registered.
    settings->SetBoolValue("Throttle Framerate", true);
    il::GameHost::s_pGameHost->SetFrameMultiplier(2);
    il::GameHost::s_pGameHost->SetTargetFPS(30);
    settings->SetU32Value("Background Music Level", 70);
    settings->SetU32Value("Sound Duck Amount", 30);
    settings->SetU32Value("Sound Duck Step", 8);
}

void GameTitle::RegisterGameSettings() { ilfw::RegisterSettingRows(*il::Settings::s_pSettings, GAME_SETTINGS); }
} // namespace game
