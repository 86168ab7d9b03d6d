/*
 * Runs the game's scene flow on top of the framework's scene manager. CreateScene picks a factory
 * row by scene id and, for scene 20, by the story room that ChooseStoryScene reads from the save.
 * It then sets the scene, sets the view frame and enters the scene, and PlayScene starts that
 * scene's music. On the way out, DoneScene and LeaveScene record completions and counts, write the
 * save, log activities and advance the time of day; GetNextScene then overrides the table's
 * routing from menu selections and the game mode. The fade hooks choose between the framework's
 * fade and the dream-world capture transition, whose freeze flag Update honours until a sequencer
 * item queued last clears it.
 */
#include "game/shell/GameSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/DownloadManager.h"
#include "engine/core/GameHost.h"
#include "engine/core/Settings.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/WindowManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SimpleScene.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/Logger.h"
#include "framework/ui/Menu.h"
#include "framework/ui/ScreenTransition.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameTitle.h"
#include "game/shell/GameTitle_pf.h"
#include "game/shell/QuillaDelayScreenCaptureSeqItem.h"
#include "game/shell/QuillaScreenTransition.h"
#include "game/shell/QuillaScreenTransitionSeqItem.h"
#include "game/shell/ShellShared.h"

#include <cstring>
#include <vector>

namespace game
{
namespace
{
// Scenes 36 to 40 are all built by this id's factory, and their first-time and refusal flags are
// kept under this id too.
const il::u32 PLAY_AGAIN = 35;
// Activities are scenes 12 to 16; an activity's save index is its id minus this, so index 3 is
// scene 15.
const il::u32 FIRST_ACTIVITY = 12;
using shell::ACTIVITY_COUNT;
// Sound categories 1 to this count are paused and resumed together with the scene.
const il::u32 PAUSED_CATEGORY_COUNT = 10;
// Badges above this id are refused; this badge itself is only awarded automatically by AwardBadge.
const il::u32 LAST_BADGE = 29;
// Achievement n is logged as badge id ACHIEVEMENT_ID_BASE + n, so achievement 4 is logged as 34.
const il::u32 ACHIEVEMENT_ID_BASE = 30;
const il::u32 COOKING = 15;
// The check is for equality, so the achievement fires only on the cooking exit where the dish
// count is exactly 20.
const il::u32 DISHES_FOR_ACHIEVEMENT = 20;
const il::u32 DISHES_ACHIEVEMENT = 4;
// Value of the "Skip To Time Of Day" setting that means no skip; StoryTimeOfDay writes it back
// after using a skip.
const il::s32 NO_SKIP = -1;
// A change into or out of the dream world: the full updates that follow in its frame
// (leave, destroy, create, capture, start of the transition) and the transition.
const il::u32 DREAM_WORLD_EXTRA_UPDATES = 5;
// Name and length of the transition that QueueFadeInEffect queues for a dream-world change.
const char* const DREAM_WORLD_TRANSITION = "Flashback";
const il::u32 DREAM_WORLD_TRANSITION_MS = 5000;

// Pairs a scene id with the name of the view frame shown while that scene runs.
struct ViewFrame
{
    il::u32 id;
    const char* frame;
};

// The story scene 20 shares the "Stage" frame with scene 13.
const ViewFrame VIEW_FRAMES[] = {
    {12, "Surfing"}, {13, "Stage"}, {14, "Stage_Blue"}, {15, "Cooking"}, {16, "Skating"}, {20, "Stage"},
};

// Linear search where the first row wins; any unlisted id, such as the main menu 31, gets
// "Default".
const char* ViewFrameOf(il::u32 id)
{
    for (const ViewFrame& frame : VIEW_FRAMES)
        if (frame.id == id)
            return frame.frame;
    return "Default";
}

// Time-of-day steps made when a scene is left: by any scene, or by an activity of the
// story mode (those marked only when the last two story activities differed).
struct TimeStep
{
    // Time of day the step applies to and the time it sets; every from value in TIME_STEPS is
    // distinct, so at most one row matches.
    il::u8 from;
    il::u8 to;
    // Applies only when the scene left is an activity played in story mode.
    bool activityOnly;
    // Applies only when the save's story activity differs from its previous story activity.
    bool needsNewActivity;
};

// Times 5, 9 and 13 advance on leaving any scene; the others listed advance only on leaving a
// story activity. Times not listed (0 to 2, 10, 14, 15) never advance here.
const TimeStep TIME_STEPS[] = {
    {5, 6, false, false}, {9, 10, false, false}, {13, 14, false, false}, {3, 4, true, false},   {4, 5, true, true},
    {6, 7, true, false},  {7, 8, true, false},   {8, 9, true, true},     {11, 12, true, false}, {12, 13, true, true},
};

using shell::Save;
// The settings object can be absent, so every caller checks for null.
il::Settings* SettingsOrNull() { return il::Settings::s_pSettings; }

// Plays the clip in the given sound category; does nothing when no sound manager exists.
void PlayCopy(const char* clip, il::u32 category)
{
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    il::StreamingSound sound(clip, true);
    il::SoundManager::sm_pInstance->Play(&sound, category, true);
}

// count distinct values below n, in drawing order.
std::vector<il::u32> DrawDistinct(il::u32 count, il::u32 n)
{
    // Draws by rejection until count distinct values are held, so count must not exceed n or the
    // loop cannot end; both callers keep count at most n. A count of 0 returns empty without
    // drawing.
    std::vector<il::u32> drawn;
    while (drawn.size() < count)
    {
        const il::u32 value = il::GameHost::s_pGameHost->GetRandomU32(n);
        bool seen = false;
        for (il::u32 earlier : drawn)
            seen = seen || earlier == value;
        if (!seen)
            drawn.push_back(value);
    }
    return drawn;
}
} // namespace

// Only the first call builds the manager; later calls keep the existing one and ignore their
// factory table.
void GameSceneManager::Create(const SceneFactories& scenes)
{
    if (sm_pInstance == nullptr)
        sm_pInstance = new GameSceneManager(scenes);
}

// Clearing the pointer lets Create build a fresh manager later.
void GameSceneManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

// Static, so it keeps its value across Destroy and Create.
bool GameSceneManager::m_bFirstPlayThisPowerOn = true;

// The dynamic_cast gives null when the framework's instance is some other scene manager.
GameSceneManager* GameSceneManager::Get() { return dynamic_cast<GameSceneManager*>(sm_pInstance); }

// m_uLastLeft starts at SCENE_ID_COUNT, an id no scene has. m_lastViewFrame starts at "Default",
// so an early request for the default frame is skipped.
GameSceneManager::GameSceneManager(const SceneFactories& scenes)
    : m_factories(scenes), m_bFirstScene(true), m_uLastLeft(SCENE_ID_COUNT), m_pCurrentMenu(nullptr),
      m_gameMode(eStoryMode), m_uBadgeSnapshot(0), m_uExtraUpdates(0), m_bTransitionFreeze(false), m_bLeaveGuard(false),
      m_bEnteredStoryFromMenu(false), m_lastViewFrame("Default")
{
    // Indexes the music and log records by scene id; ids without a record are handled as missing
    // by PlayScene and LogActivityEnter.
    for (const SceneData& record : GameSceneData::GameData)
        m_sceneData[record.sceneId] = &record;
    // The manager starts in story mode, so the full story table is loaded; SetGameMode later swaps
    // only its first five records.
    for (const ilfw::SceneData& record : GameSceneData::StoryMode)
        SetTableEntry(&record);
    std::memset(m_bCreatedThisRun, 0, sizeof(m_bCreatedThisRun));
    std::memset(m_bRefusedLogged, 0, sizeof(m_bRefusedLogged));
    // The exit pop-up is drawn on the screen manager's screen.
    m_exitPopUp.SetScreen(il::ScreenManager::Get());
}

// Closes any pop-up that is still open before its member object is destroyed.
GameSceneManager::~GameSceneManager()
{
    if (il::WindowManager::sm_pInstance != nullptr && m_rewardPopUp.GetWindowState() != il::Window::STATE_CLOSED)
        il::WindowManager::sm_pInstance->CloseWindow(&m_rewardPopUp);
    if (il::WindowManager::sm_pInstance != nullptr && m_exitPopUp.GetWindowState() != il::Window::STATE_CLOSED)
        il::WindowManager::sm_pInstance->CloseWindow(&m_exitPopUp);
    // Queued steps point at the scene and the menu: drop them before either goes.
    GetSequencer().Empty();
    // Also deletes the current menu; see DestroyScene.
    DestroyScene();
}

// Freeze is set by a dream-world QueueFadeOutEffect and cleared by UnpauseAfterTransition. Extra
// updates are set to 5 by the same call and are run here within one frame, counting down to zero.
void GameSceneManager::Update(il::u32 ms)
{
    // During the capture transition the new scene stands still.
    if (m_bTransitionFreeze)
        GetSequencer().Update(ms);
    else
        ilfw::SceneManager::Update(ms);
    // A change into or out of the dream world leaves, destroys, creates and captures
    // within the frame of its end.
    for (; m_uExtraUpdates > 0; --m_uExtraUpdates)
        ilfw::SceneManager::Update(ms);
}

// Id 0 is treated like an id no table holds. For example, BoundedRecord(0, "scene table") logs and
// returns the main menu's record.
ilfw::SceneData GameSceneManager::BoundedRecord(il::u32 id, const char* source)
{
    if (id != 0 && GetTable().count(id) != 0)
        return GetSceneDataFromTable(id);
    il::AutomationPrintf("GameSceneManager: no scene %u (%s); going to the main menu\n", static_cast<unsigned>(id),
                         source);
    return GetSceneDataFromTable(MAIN_MENU);
}

// When the framework's own creation succeeds, none of the game's handling runs. Each fallback
// below recurses at most into MAIN_MENU, which refuses with false rather than recursing again.
bool GameSceneManager::CreateScene(il::u32 id)
{
    if (ilfw::SceneManager::CreateScene(id))
        return true;
    if (id >= SCENE_ID_COUNT)
    {
        il::AutomationPrintf("GameSceneManager: scene id %u out of range; going to the main menu\n",
                             static_cast<unsigned>(id));
        SetSceneData(GetSceneDataFromTable(MAIN_MENU));
        return CreateScene(MAIN_MENU);
    }
    // Runs on every creation until LeaveScene clears m_bFirstScene.
    if (m_bFirstScene)
        OnFirstScene();
    // The mode is set on entry to these two menus so that the swapped table records match the mode
    // before their choices are routed.
    if (id == MAIN_MENU)
        SetGameMode(eStoryMode);
    else if (id == ACTIVITY_PICKER)
        SetGameMode(eActivityMode);
    // A play-again menu counts as created once any of the five has been built.
    const il::u32 built = IsPlayAgainMenu(id) ? PLAY_AGAIN : id;
    const bool firstTime = !m_bCreatedThisRun[built];
    // Cleared before building so that only a menu factory, through BuildMenuScene, sets a current
    // menu.
    m_pCurrentMenu = nullptr;
    il::Scene* scene = BuildScene(built, firstTime);
    if (scene == nullptr)
    {
        // The flag is set even when already true, so a refused id logs only once per manager.
        if (!m_bRefusedLogged[built])
            il::AutomationPrintf("GameSceneManager: scene %u is not part of the game yet; going to the main menu\n",
                                 static_cast<unsigned>(built));
        m_bRefusedLogged[built] = true;
        // Refusing the main menu itself would recurse without end, so failure is reported instead.
        if (id == MAIN_MENU)
            return false;
        ilfw::SceneData menu = GetSceneDataFromTable(MAIN_MENU);
        // The main menu's record keeps the refused record's previous id.
        menu.previous = GetSceneData().previous;
        SetSceneData(menu);
        return CreateScene(MAIN_MENU);
    }
    m_bCreatedThisRun[built] = true;
    // The view frame is looked up by the requested id, so play-again menus 36 to 40 get "Default".
    ChangeViewFrame(ViewFrameOf(id));
    SetScene(scene);
    EnterScene();
    GameTitle::UnlockInput();
    return true;
}

// Takes the awarded-badge count as the baseline, so TakeNewBadges reports only badges awarded
// afterwards. Also opens the reward pop-up if it is closed.
void GameSceneManager::OnFirstScene()
{
    if (ilfw::BadgeManager::sm_pInstance != nullptr)
        m_uBadgeSnapshot = ilfw::BadgeManager::sm_pInstance->GetAwardedCount();
    if (m_rewardPopUp.GetWindowState() == il::Window::STATE_CLOSED)
        il::WindowManager::sm_pInstance->OpenWindow(&m_rewardPopUp, true);
}

// For scene 20, ChooseStoryScene runs on every build and writes the save's room and time of day.
// Other ids are matched with kind eNone. A row must match both id and kind; the first such row
// builds the scene.
il::Scene* GameSceneManager::BuildScene(il::u32 id, bool firstTime)
{
    // Scene 20 stands for the room or cut-scene that the time of day chooses.
    const StoryScene story = id == STORY ? ChooseStoryScene() : StoryScene{StoryScene::eNone, nullptr, 0, false, false};
    for (std::size_t i = 0; i < m_factories.count; ++i)
    {
        const SceneFactory& factory = m_factories.rows[i];
        if (factory.id == id && factory.story == story.kind)
            return factory.build({*this, firstTime, story});
    }
    return nullptr;
}

// Example: with a baseline of 3 and 5 badges awarded, this returns true and the baseline becomes
// 5, so an immediate second call returns false. Without a badge manager the count is 0.
bool GameSceneManager::TakeNewBadges()
{
    const unsigned long awarded =
        ilfw::BadgeManager::sm_pInstance != nullptr ? ilfw::BadgeManager::sm_pInstance->GetAwardedCount() : 0;
    const bool newBadges = m_uBadgeSnapshot < awarded;
    m_uBadgeSnapshot = awarded;
    return newBadges;
}

// The save's mod count is the baseline and is overwritten even when lower. For example, with no
// download manager it becomes 0.
bool GameSceneManager::TakeNewExtras()
{
    const il::u32 downloaded = il::DownloadManager::Get() != nullptr ? il::DownloadManager::Get()->GetEntryCount() : 0;
    const bool newExtras = Save().GetData_ModCount() < downloaded;
    Save().SetData_ModCount(downloaded);
    return newExtras;
}

// The manager owns the menu and deletes it in DestroyScene; the returned scene only shows it as
// its view.
il::Scene* GameSceneManager::BuildMenuScene(ilfw::Menu* menu)
{
    menu->SetScreen(il::ScreenManager::Get());
    m_pCurrentMenu = menu;
    ilfw::SimpleScene* scene = new ilfw::SimpleScene();
    scene->SetView(menu);
    return scene;
}

// The checks run in order. The settings record passes untouched, and missing ids become the main
// menu. The main menu's reasons from eDone to 6 and every picker exit except eBack follow the menu
// selection. The story's reason 6 goes to the save's story activity. An activity's exit with a
// reason up to eSettings returns to the picker or the story, according to the mode. Anything else
// keeps the table's record.
ilfw::SceneData GameSceneManager::GetNextScene(ilfw::ExitReason::eExitReason reason)
{
    ilfw::SceneData table = ilfw::SceneManager::GetNextScene(reason);
    if (table.id == ilfw::FrameworkSceneData::SETTINGS)
        return table;
    if (table.id == 0 || GetTable().count(table.id) == 0)
        table = BoundedRecord(table.id, "scene table");
    const il::u32 current = GetSceneId();
    if (current == MAIN_MENU && reason >= ilfw::ExitReason::eDone && reason <= 6)
        return NextFromMainMenu(table);
    if (current == ACTIVITY_PICKER && reason != ilfw::ExitReason::eBack)
        return NextFromPicker(table);
    if (current == STORY && reason == 6)
    {
        const il::s32 activity = Save().GetData_StoryActivity();
        if (activity < 0 || activity >= static_cast<il::s32>(ACTIVITY_COUNT))
        {
            il::AutomationPrintf("GameSceneManager: no story activity %d; going to the main menu\n",
                                 static_cast<int>(activity));
            return GetSceneDataFromTable(MAIN_MENU);
        }
        // Example: a story activity of 3 routes to scene 15.
        return GetSceneDataFromTable(FIRST_ACTIVITY + static_cast<il::u32>(activity));
    }
    if (IsActivity(current) && reason <= ilfw::ExitReason::eSettings)
        return GetSceneDataFromTable(m_gameMode == eActivityMode ? ACTIVITY_PICKER : STORY);
    return table;
}

ilfw::SceneData GameSceneManager::NextFromMainMenu(const ilfw::SceneData& table)
{
    // Indexed by menu selection: 1 goes to the picker, 2 to the story, 3 to scene 34 and 4 to
    // scene 33; entry 0 is never used.
    static const il::u32 MENU_TARGETS[] = {0, ACTIVITY_PICKER, STORY, 34, 33};
    const il::u32 selected = m_pCurrentMenu != nullptr ? m_pCurrentMenu->GetSelectedId() : 0;
    // The mode is switched before the record is returned, so the table is swapped before the next
    // scene is looked up.
    if (selected == 2)
        SetGameMode(eStoryMode);
    else if (selected == 1)
        SetGameMode(eActivityMode);
    if (selected >= 1 && selected <= 4)
        return GetSceneDataFromTable(MENU_TARGETS[selected]);
    return table;
}

ilfw::SceneData GameSceneManager::NextFromPicker(const ilfw::SceneData& table)
{
    // Selection s from 1 to ACTIVITY_COUNT routes to scene 11 + s, so selection 1 gives scene 12;
    // selection 6 gives the main menu. Other selections keep the table's record.
    const il::u32 selected = m_pCurrentMenu != nullptr ? m_pCurrentMenu->GetSelectedId() : 0;
    if (selected >= 1 && selected <= ACTIVITY_COUNT)
        return GetSceneDataFromTable(FIRST_ACTIVITY - 1 + selected);
    if (selected == 6)
        return GetSceneDataFromTable(MAIN_MENU);
    return table;
}

void GameSceneManager::DoneScene(ilfw::ExitReason::eExitReason reason)
{
    // The capture runs on every call, even one that the guard then ignores.
    if (QuillaScreenTransition::sm_pInstance != nullptr)
        QuillaScreenTransition::sm_pInstance->CaptureA();
    // Repeated calls before the next EnterScene are ignored; EnterScene clears the guard.
    if (m_bLeaveGuard)
        return;
    m_bLeaveGuard = true;
    const il::u32 id = GetSceneId();
    m_uLastLeft = id;
    // Completion and unlock are saved only for activities finished in story mode, for either done
    // reason.
    if (m_gameMode == eStoryMode && (reason == ilfw::ExitReason::eDone || reason == ilfw::ExitReason::eDoneWrong) &&
        IsActivity(id))
    {
        Save().SetData_SceneCompleted(static_cast<int>(id), true);
        Save().SetData_SceneUnlocked(static_cast<int>(id), true);
    }
    if (reason == ilfw::ExitReason::eDone && id == COOKING && Save().GetData_DishesMade() == DISHES_FOR_ACHIEVEMENT)
        AwardAchievement(DISHES_ACHIEVEMENT);
    ilfw::SceneManager::DoneScene(reason);
}

void GameSceneManager::LeaveScene(ilfw::ExitReason::eExitReason reason)
{
    const il::u32 id = GetSceneId();
    // The count is stored as 16 bits, so a count of 65535 becomes 0 on the next increment.
    if ((reason == ilfw::ExitReason::eDone || reason == ilfw::ExitReason::eDoneWrong) && id < SCENE_ID_COUNT)
        Save().SetData_SceneCount(static_cast<int>(id), static_cast<il::u16>(Save().GetData_SceneCount(id) + 1));
    il::Settings* settings = SettingsOrNull();
    // The "Erase Save Game" setting resets the save once and clears itself; the save is then
    // written on every leave.
    if (settings != nullptr && settings->GetBoolValue("Erase Save Game"))
    {
        settings->SetBoolValue("Erase Save Game", false);
        Save().ResetData();
    }
    Save().WriteAllData();
    if (IsActivity(id) && ilfw::Logger::sm_pInstance != nullptr)
    {
        ilfw::LeaveData data;
        data.m_uExitReason = reason;
        ilfw::Logger::sm_pInstance->LogLeave("Activity", data);
    }
    // On shutdown, or when the shutdown reason is 0, only the framework's leave runs: no time
    // step, no story-entry flag, and m_bFirstScene stays set.
    if (reason == ilfw::ExitReason::eShutdown || GetShutdownReason() == 0)
    {
        ilfw::SceneManager::LeaveScene(reason);
        return;
    }
    // Read from the pending record before the framework's leave runs.
    m_bEnteredStoryFromMenu = GetPendingSceneData().previous == MAIN_MENU && GetPendingSceneData().id == STORY;
    ilfw::SceneManager::LeaveScene(reason);
    // Uses the id of the scene just left; see AdvanceTimeOfDay.
    AdvanceTimeOfDay(id);
    m_bFirstScene = false;
}

// Example: 12 to 20 is a change, but 13 to 20 is not, because 13 is not a dream-world activity,
// and 12 to 12 is not either.
bool GameSceneManager::IsDreamWorldChange()
{
    const ilfw::SceneData& pending = GetPendingSceneData();
    return pending.previous != pending.id &&
           (IsDreamWorldActivity(pending.previous) || IsDreamWorldActivity(pending.id));
}

// A dream-world change skips the framework's fade. It stops the music, plays the transition sound,
// schedules the extra updates and freezes the scene with input locked. UnpauseAfterTransition
// later undoes the freeze and the lock.
void GameSceneManager::QueueFadeOutEffect(ilfw::ExitReason::eExitReason reason)
{
    if (IsDreamWorldChange())
    {
        if (il::SoundManager::sm_pInstance != nullptr)
            il::SoundManager::sm_pInstance->StopBackgroundMusic();
        PlayCopy("SFX_FantasyTransition", 7);
        m_uExtraUpdates = DREAM_WORLD_EXTRA_UPDATES;
        m_bTransitionFreeze = true;
        if (GetScene() != nullptr)
            GetScene()->LockInput();
        if (m_pCurrentMenu != nullptr)
            m_pCurrentMenu->LockInput();
        return;
    }
    ilfw::SceneManager::QueueFadeOutEffect(reason);
    const il::u8 t = Save().GetData_TimeOfDay();
    // Times 5, 9 and 13 are the times whose step applies on leaving any scene.
    if (GetPendingSceneData().id == STORY && (t == 5 || t == 9 || t == 13))
        PlayCopy("SFX_FootstepsTrans", 10);
}

// The unpause item is appended last in both branches, so input unlocks and the freeze ends only
// after the capture transition or the framework's fade has run.
void GameSceneManager::QueueFadeInEffect()
{
    if (IsDreamWorldChange())
    {
        GetSequencer().AppendItem(new QuillaDelayScreenCaptureSeqItem(0));
        GetSequencer().AppendItem(new QuillaScreenTransitionSeqItem(DREAM_WORLD_TRANSITION, DREAM_WORLD_TRANSITION_MS));
    }
    else
        ilfw::SceneManager::QueueFadeInEffect();
    GetSequencer().AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameSceneManager, &GameSceneManager::UnpauseAfterTransition>,
                                   static_cast<GameSceneManager*>(this)));
}

// Example: at time 4, leaving scene 13 in story mode with a story activity that differs from the
// previous one gives 5; with the same activity the time stays 4. At time 5, leaving any scene
// gives 6. With no matching row the time is unchanged.
void GameSceneManager::AdvanceTimeOfDay(il::u32 leftId)
{
    const il::u8 t = Save().GetData_TimeOfDay();
    const bool storyActivity = IsActivity(leftId) && m_gameMode == eStoryMode;
    const bool newActivity = Save().GetData_StoryActivity() != Save().GetData_PreviousStoryActivity();
    for (const TimeStep& step : TIME_STEPS)
    {
        if (step.from != t || (step.activityOnly && !storyActivity) || (step.needsNewActivity && !newActivity))
            continue;
        Save().SetData_TimeOfDay(step.to);
        return;
    }
}

// Clears DoneScene's guard so the next exit is handled. The scene is entered during a frozen
// transition, so its input is locked again here.
void GameSceneManager::EnterScene()
{
    m_bLeaveGuard = false;
    const il::u32 id = GetSceneId();
    if (IsActivity(id))
        LogActivityEnter(id);
    ilfw::SceneManager::EnterScene();
    if (m_exitPopUp.GetWindowState() == il::Window::STATE_OPEN)
        il::WindowManager::sm_pInstance->CloseWindow(&m_exitPopUp);
    if (m_bTransitionFreeze && GetScene() != nullptr)
        GetScene()->LockInput();
}

// The level is written as level and sublevel joined by a dot, so level 2, sublevel 1 is logged as
// "2.1". An activity without a record logs an empty id.
void GameSceneManager::LogActivityEnter(il::u32 id)
{
    if (ilfw::Logger::sm_pInstance == nullptr)
        return;
    const auto it = m_sceneData.find(id);
    const int activity = static_cast<int>(id - FIRST_ACTIVITY);
    const std::string level = std::to_string(Save().GetData_ActivityLevel(activity)) + "." +
                              std::to_string(Save().GetData_ActivitySublevel(activity));
    ilfw::EnterData data;
    data.m_pText1 = it != m_sceneData.end() ? it->second->logId : "";
    data.m_pText2 = "";
    data.m_pText3 = level.c_str();
    ilfw::Logger::sm_pInstance->LogEnter("Activity", data);
}

// A scene without a record is handled as "NONE" with restart true, which stops the music. "NONE"
// with restart false leaves the current music playing. The save's mod flags replace the music of
// scenes 14 and 12 without a restart.
void GameSceneManager::PlayScene()
{
    ilfw::SceneManager::PlayScene();
    const il::u32 id = GetSceneId();
    const auto it = m_sceneData.find(id);
    std::string music = it != m_sceneData.end() ? it->second->music : "NONE";
    bool restart = it != m_sceneData.end() ? it->second->restart : true;
    if (id == 14 && Save().GetData_ModArtistMusic())
    {
        music = "MUS_Quilla_Artist_MM";
        restart = false;
    }
    else if (id == 12 && Save().GetData_ModProSurferMusic())
    {
        music = "MUS_Quilla_HangFour_MM";
        restart = false;
    }
    il::SoundManager* sound = il::SoundManager::sm_pInstance;
    if (sound == nullptr)
        return;
    if (music != "NONE")
        sound->PlayBackgroundMusic(music, restart);
    else if (restart)
        sound->StopBackgroundMusic();
}

// The framework's destroy runs before the menu is deleted.
void GameSceneManager::DestroyScene()
{
    ilfw::SceneManager::DestroyScene();
    delete m_pCurrentMenu;
    m_pCurrentMenu = nullptr;
}

// When a menu is current, the menu is paused instead of the scene that shows it.
void GameSceneManager::PauseScene()
{
    il::SoundManager* sound = il::SoundManager::sm_pInstance;
    if (sound != nullptr)
    {
        if (sound->GetBackgroundMusic() != nullptr && sound->GetBackgroundMusic()->IsPlaying())
            sound->GetBackgroundMusic()->Pause();
        for (il::u32 category = 1; category <= PAUSED_CATEGORY_COUNT; ++category)
            sound->Pause(category);
    }
    if (m_pCurrentMenu != nullptr)
        m_pCurrentMenu->Pause();
    else if (GetScene() != nullptr)
        GetScene()->Pause();
}

void GameSceneManager::ResumeScene()
{
    il::SoundManager* sound = il::SoundManager::sm_pInstance;
    if (sound != nullptr)
    {
        il::StreamingSound* music = sound->GetBackgroundMusic();
        // Only music that is both playing and paused is resumed.
        if (music != nullptr && music->IsPlaying() && music->IsPaused())
            music->Resume();
        for (il::u32 category = 1; category <= PAUSED_CATEGORY_COUNT; ++category)
            sound->Resume(category);
    }
    if (m_pCurrentMenu != nullptr)
        m_pCurrentMenu->Resume();
    else if (GetScene() != nullptr)
        GetScene()->Resume();
}

// No scene counts as paused.
bool GameSceneManager::IsScenePaused()
{
    if (m_pCurrentMenu != nullptr)
        return m_pCurrentMenu->IsPaused();
    return GetScene() == nullptr || GetScene()->IsPaused();
}

void GameSceneManager::UnpauseAfterTransition()
{
    if (m_pCurrentMenu != nullptr)
        m_pCurrentMenu->UnlockInput();
    if (GetScene() != nullptr)
        GetScene()->UnlockInput();
    m_bTransitionFreeze = false;
}

// The table changes only on an actual switch; setting the same mode again leaves it alone. Leaving
// activity mode restores the first five story records, which GameSceneData keeps as the activity
// records.
void GameSceneManager::SetGameMode(GameMode mode)
{
    if (m_gameMode == eStoryMode && mode == eActivityMode)
        for (const ilfw::SceneData& record : GameSceneData::ActivityMode)
            SetTableEntry(&record);
    else if (m_gameMode == eActivityMode && mode == eStoryMode)
        for (il::u32 i = 0; i < GameSceneData::ACTIVITY_MODE_COUNT; ++i)
            SetTableEntry(&GameSceneData::StoryMode[i]);
    m_gameMode = mode;
}

// Skips the platform call when the frame is already the last one set.
void GameSceneManager::ChangeViewFrame(const std::string& name)
{
    if (name == m_lastViewFrame)
        return;
    GameTitle_pf::ChangeViewFrame(name, "Default");
    m_lastViewFrame = name;
}

// The "Award All Badges" setting suppresses the normal award but not the automatic last badge.
// Example: awarding 28 when it is the only one missing below 29 shows both badges and returns
// true. The result is true if either badge was awarded here.
bool GameSceneManager::AwardBadge(il::u32 badge)
{
    ilfw::BadgeManager* badges = ilfw::BadgeManager::sm_pInstance;
    if (badges == nullptr || badge > LAST_BADGE || badges->GetBadges() == nullptr || badge >= badges->GetBadgeCount())
        return false;
    const bool awardAll = SettingsOrNull() != nullptr && SettingsOrNull()->GetBoolValue("Award All Badges");
    bool result = false;
    if (!awardAll && !badges->GetBadges()[badge].awarded)
    {
        m_rewardPopUp.ShowBadge(static_cast<unsigned char>(badge));
        badges->AwardBadge(badge);
        Save().SetData_Badge(static_cast<int>(badge), true);
        result = true;
    }
    // The last badge comes by itself, once, when every other one is earned.
    bool othersEarned = badges->GetBadgeCount() > LAST_BADGE;
    for (il::u32 i = 0; othersEarned && i < LAST_BADGE; ++i)
        othersEarned = badges->GetBadges()[i].awarded != 0;
    if (othersEarned && !badges->GetBadges()[LAST_BADGE].awarded)
    {
        m_rewardPopUp.ShowBadge(static_cast<unsigned char>(LAST_BADGE));
        badges->AwardBadge(LAST_BADGE);
        Save().SetData_Badge(static_cast<int>(LAST_BADGE), true);
        result = true;
    }
    return result;
}

bool GameSceneManager::AwardAchievement(il::u32 achievement)
{
    // Each achievement from 1 to 22 is awarded once; later requests return false without logging.
    if (achievement < 1 || achievement > 22 || Save().GetData_AchievementAwarded(static_cast<int>(achievement)))
        return false;
    if (ilfw::Logger::sm_pInstance != nullptr)
        ilfw::Logger::sm_pInstance->LogBadge(ACHIEVEMENT_ID_BASE + achievement);
    Save().SetData_AchievementAwarded(static_cast<int>(achievement), true);
    return true;
}

void GameSceneManager::ShowLevelUp() { m_rewardPopUp.ShowLevelUp(); }

// No prompt appears during a fade, during a capture transition, or while the pop-up is open. The
// scene is paused before the window opens. The prompt receives the id that a back exit would route
// to.
void GameSceneManager::ExitPrompt()
{
    if (ilfw::ScreenTransition::sm_pInstance != nullptr &&
        ilfw::ScreenTransition::sm_pInstance->IsFadedOrTransitioning())
        return;
    if (QuillaScreenTransition::sm_pInstance != nullptr && QuillaScreenTransition::sm_pInstance->IsPlaying())
        return;
    if (m_exitPopUp.GetWindowState() != il::Window::STATE_CLOSED)
        return;
    PauseScene();
    il::WindowManager::sm_pInstance->OpenWindow(&m_exitPopUp, false);
    m_exitPopUp.ExitPrompt(GetNextScene(ilfw::ExitReason::eBack).id);
}

void GameSceneManager::SetupDressUpItemsToFind()
{
    std::vector<il::u32> candidates;
    const il::u32 found = Save().GetData_ItemsFound();
    // Candidates are the unset bits 9 to 30 of the found mask, in ascending order.
    for (il::u32 item = 9; item <= 30; ++item)
        if ((found & (1u << item)) == 0)
            candidates.push_back(item);
    const il::u32 n = static_cast<il::u32>(candidates.size());
    // k is at most 2, and at most the number of candidates. Example: if only item 17 remains, slot
    // 0 gets item 17 in a random room from 0 to 4, and slot 1 gets item 0 in room 0.
    const il::u32 k = n >= 2 ? 2 : n;
    const std::vector<il::u32> positions = DrawDistinct(k, n);
    const std::vector<il::u32> rooms = DrawDistinct(k, 5);
    for (il::u32 i = 0; i < 2; ++i)
    {
        Save().SetData_GiftBoxItem(static_cast<int>(i), i < k ? candidates[positions[i]] : 0);
        Save().SetData_GiftBoxRoom(static_cast<int>(i), i < k ? rooms[i] : 0);
    }
}

// The Find check restricts the skip to a setting that exists; the skip is stored in the save once,
// then reset to NO_SKIP.
il::u32 GameSceneManager::StoryTimeOfDay()
{
    il::Settings* settings = SettingsOrNull();
    const il::s32 skip = settings != nullptr ? settings->GetS32Value("Skip To Time Of Day") : NO_SKIP;
    if (settings != nullptr && skip != NO_SKIP && settings->Find("Skip To Time Of Day") != nullptr)
    {
        Save().SetData_TimeOfDay(static_cast<il::u8>(skip));
        settings->SetS32Value("Skip To Time Of Day", NO_SKIP);
    }
    return Save().GetData_TimeOfDay();
}

// Fixed times move the player to a set room: time 2 gives the bedroom, with the morning background
// until the first morning is done. Time 13 in the bedroom jumps to 14 and the bedtime cut-scene.
// Otherwise the current room is used, with right off at 13 and left off at times 5 and 9. Example:
// time 6 gives the kitchen with both flags true.
StoryScene GameSceneManager::ChooseStoryScene()
{
    const il::u32 t = StoryTimeOfDay();
    const il::u32 room = Save().GetData_CurrentRoom();
    const bool morningDone = Save().GetData_FirstMorningDone();
    struct Fixed
    {
        il::u32 time;
        il::u32 room;
    };
    static const Fixed FIXED_STEPS[] = {{0, 8}, {1, 0}, {2, 1}, {6, 4}, {10, 4}, {14, 6}, {15, 7}};
    for (const Fixed& step : FIXED_STEPS)
    {
        if (step.time != t)
            continue;
        Save().SetData_CurrentRoom(step.room);
        if (step.room == 1)
            return {StoryScene::eBedroom, morningDone ? "BG_Bedroom" : "BG_MorningNIS", 0, true, morningDone};
        return RoomScene(step.room, true, true, morningDone);
    }
    if (t == 13 && room == 1)
    {
        Save().SetData_TimeOfDay(14);
        Save().SetData_CurrentRoom(6);
        return RoomScene(6, false, false, morningDone);
    }
    if (t == 13)
        return RoomScene(room, true, false, morningDone);
    return RoomScene(room, t != 5 && t != 9, true, morningDone);
}

// The last parameter is unused. Several rooms fix the left and right flags regardless of the
// arguments. Rooms 2 and 3 share one kind and are told apart by index 0 or 1. An unknown room
// gives eNone, which BuildScene matches only to a factory row of that kind.
StoryScene GameSceneManager::RoomScene(il::u32 room, bool left, bool right, bool)
{
    switch (room)
    {
    case 0:
        return {StoryScene::eBathroom, "BG_Bathroom", 0, false, true};
    case 1:
        return {StoryScene::eBedroom, "BG_Bedroom", 0, left, right};
    case 2:
    case 3:
        return {StoryScene::eLivingRoom, nullptr, room - 2, left, right};
    case 4:
        return {StoryScene::eKitchen, "BG_Kitchen", 0, true, right};
    case 5:
        return {StoryScene::eBackyard, "BG_Backyard", 0, true, false};
    case 6:
        return {StoryScene::eBedtimeNis, "BG_BedroomNIS", 0, false, false};
    case 7:
        return {StoryScene::eNightToDay, "NIS_NightToDay", 0, false, false};
    case 8:
        return {StoryScene::eMorningNis, "BG_MorningNIS", 0, false, false};
    default:
        il::AutomationPrintf("GameSceneManager: no story location %u; going to the main menu\n",
                             static_cast<unsigned>(room));
        return {StoryScene::eNone, nullptr, 0, false, false};
    }
}
} // namespace game
