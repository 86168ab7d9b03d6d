/*
 * Runs the framework's frame loop and the lifetime of its services. Enter creates the singletons,
 * finds the transition model, opens the transition window and registers the framework settings;
 * Leave shuts the sound player down, closes that window and destroys the services. Each frame,
 * HandleInput samples frame times and input and, in developer mode, watches for the settings
 * gesture. Update then advances the services by a frame time capped through FrameMilliseconds,
 * Draw renders the windows and any developer statistics, and Throttle sleeps toward the target
 * rate. The anonymous Host helper is usable only between GameHost creation in Enter and its
 * destruction in Leave.
 */
#include "framework/ui/Title.h"

#include "engine/core/DownloadManager.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/WindowManager.h"
#include "engine/render3d/ModelManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/ScreenTransition.h"
#include "framework/ui/SettingRow.h"

#include <VXN/System.h>

namespace ilfw
{
namespace
{
const char SOUND_ROOT[] = "Audio/";
const char TRANSITION_MODEL[] = "ScreenTransition.mmd";
const char THROTTLE_SETTING[] = "Throttle Framerate";
const char PRINT_FPS_SETTING[] = "Print FPS";
const int SOUND_CHANNELS = 16;
const il::u32 LONGEST_FRAME_MS = 1000;
// A touch counts as the corner gesture only when held strictly longer than this and released
// within CORNER_PIXELS of both the right and bottom edges of the virtual pixel mapping.
const il::u32 CORNER_TOUCH_HELD_MS = 3000;
const il::s32 CORNER_PIXELS = 15;
// IsSettingsGesture compares the held result with this whole mask, so one shoulder alone does not
// match.
const il::u32 SETTINGS_CHORD_HELD = il::EngineButton::eLeftShoulder | il::EngineButton::eRightShoulder;

// In registration order; a game registers its own first and may change these defaults.
const SettingRow FRAMEWORK_SETTINGS[] = {
    {"Sound Duck Amount", SettingRow::eU32, 10, 0, 100, 5, "1.Global"},
    {"Sound Duck Step", SettingRow::eU32, 4, 1, 10, 1, "1.Global"},
    {"Background Music Level", SettingRow::eU32, 60, 0, 100, 5, "1.Global"},
    {THROTTLE_SETTING, SettingRow::eBool, 0, 0, 0, 0, "2.Debug"},
    {"Erase Save Game", SettingRow::eBool, 0, 0, 0, 0, "2.Debug"},
    {"Award All Badges", SettingRow::eBool, 0, 0, 0, 0, "1.Global"},
    // Registered for the settings editor; nothing reads it.
    {"Disable Random Exhaustive Shuffling", SettingRow::eBool, 0, 0, 0, 0, "1.Global"},
    {PRINT_FPS_SETTING, SettingRow::eBool, 0, 0, 0, 0, "2.Debug"},
};

struct FpsColour
{
    // Inclusive lower bound. Rows run from the highest minimum down to zero, so the search in
    // PrintStatistics always stops by the last row; for 25 FPS it passes the 30 row and stops at
    // the 20 row.
    il::u32 minimum;
    il::Vector3 colour;
};

// First row whose minimum the value reaches.
const FpsColour FPS_COLOURS[] = {
    {30, il::Vector3(il::Fixed(), il::Fixed(1), il::Fixed())},
    {20, il::Vector3(il::Fixed(1), il::Fixed(1), il::Fixed())},
    {0, il::Vector3(il::Fixed(1), il::Fixed(1), il::Fixed(1))},
};

// Dereferences the host singleton without a check.
il::GameHost& Host() { return *il::GameHost::s_pGameHost; }
} // namespace

Title::Title()
    : m_uThrottleMark(0), m_soundRoot(SOUND_ROOT), m_statistics("Title"), m_uShownFramesPerSecond(0),
      m_uTouchDownTime(0), m_uTouchHeldTime(0)
{
}

Title::~Title() = default;

void Title::Enter()
{
    // Later steps use earlier services: the path registry must exist before FindFile below, and
    // the window manager before the transition window is opened.
    il::GameHost::Create();
    il::PathRegistry::Create();
    il::ScreenManager::Create();
    il::Settings::Create();
    il::WindowManager::Create();
    il::Input::Create(1);
    il::FontManager::Create();
    il::DebugOverlay::Create();
    il::DownloadManager::Create();
    il::SoundPlayer::Create(SOUND_CHANNELS, false);
    BadgeManager::Create();
    il::ModelManager::Create();

    // A missing model leaves the path empty; the transition then only fades.
    std::string modelPath;
    il::PathRegistry::sm_pInstance->FindFile(il::PathRegistry::sm_pInstance->m_vModelsPaths, TRANSITION_MODEL,
                                             modelPath);
    ScreenTransition::Create(modelPath);
    // The transition stays open in the window manager for the title's whole life; Leave closes it
    // before destroying the singleton.
    il::WindowManager::sm_pInstance->OpenWindow(ScreenTransition::sm_pInstance, true);

    il::SoundPlayer::m_pSoundPlayer->Initialize(m_soundRoot);
    RegisterSettings();
    il::Input::s_pInput->Update(0);
}

void Title::Leave()
{
    il::SoundPlayer::m_pSoundPlayer->Shutdown();
    il::WindowManager::sm_pInstance->CloseWindow(ScreenTransition::sm_pInstance);
    // The sound manager is the derived title's, but goes here, before the player.
    BadgeManager::Destroy();
    il::SoundManager::Destroy();
    il::SoundPlayer::Destroy();
    il::DownloadManager::Destroy();
    il::DebugOverlay::Destroy();
    il::FontManager::Destroy();
    // From here on, Host() must not be called.
    il::GameHost::Destroy();
    ScreenTransition::Destroy();
    il::ModelManager::Destroy();
    il::WindowManager::Destroy();
    il::Settings::Destroy();
    il::ScreenManager::Destroy();
    il::Input::Destroy();
    il::PathRegistry::Destroy();
}

void Title::HandleInput()
{
    // Sampled first, so the interval between successive calls measures whole frames.
    UpdateStatistics();
    Host().Update();
    // Input is still updated during a transition; only window dispatch and the gesture check are
    // skipped, so windows receive no presses while fading.
    il::Input::s_pInput->Update(0);
    if (ScreenTransition::sm_pInstance->IsFadedOrTransitioning())
        return;
    il::WindowManager::sm_pInstance->HandleInput();
    // The gesture is checked only in developer mode, so the corner touch timing is tracked only
    // then.
    if (IsDeveloperMode() && IsSettingsGesture())
        ShowSettingsScene();
}

void Title::UpdateStatistics()
{
    const il::u32 now = Host().GetCurrentMilliseconds();
    // Unsigned subtraction keeps the interval right across host-time wraparound. The interval is
    // added before the window check, so the frame that completes the window is counted in it.
    m_statistics.m_uAccumulatedInterval += now - m_statistics.m_uCurrentSampleTime;
    if (m_statistics.m_uSamples == STATISTICS_FRAMES)
    {
        const il::u32 sum = m_statistics.m_uAccumulatedInterval;
        // Frames times 1000 over the summed milliseconds, in fixed point, truncated. For example,
        // 20 frames taking 400 ms give 20000 / 400 = 50; a zero sum gives 0 instead of dividing.
        m_statistics.m_uFramesPerSecond =
            sum == 0 ? 0
                     : static_cast<il::u32>((il::Fixed(static_cast<il::s32>(STATISTICS_FRAMES * 1000)) /
                                             il::Fixed(static_cast<il::s32>(sum)))
                                                .ToInt());
        m_statistics.m_uAccumulatedInterval = 0;
        m_statistics.m_uSamples = 0;
    }
    // Copied every frame, so the shown value changes only when a window completes.
    m_uShownFramesPerSecond = m_statistics.m_uFramesPerSecond;
    // Read again instead of reusing now, so time spent in this method is not charged to the next
    // interval.
    m_statistics.m_uCurrentSampleTime = Host().GetCurrentMilliseconds();
    ++m_statistics.m_uSamples;
}

bool Title::IsSettingsGesture()
{
    // Both evaluated every frame: the touch times must follow every press and release.
    const bool corner = IsCornerTouchGesture();
    // Without player 0's controller only the corner gesture can match.
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    const bool chord = controller != nullptr &&
                       controller->GetHeldButtons(SETTINGS_CHORD_HELD) == SETTINGS_CHORD_HELD &&
                       controller->GetTriggeredButtons(il::EngineButton::eHint) != 0;
    return chord || corner;
}

bool Title::IsCornerTouchGesture()
{
    const il::Screen* screen = il::ScreenManager::Get();
    if (screen == nullptr || screen->GetTouchStates().empty())
        return false;
    const il::Screen::MultiTouchState& touch = screen->GetTouchStates().front();
    const il::u32 now = Host().GetCurrentFrameTime();
    // Only the first touch is tracked; a press restarts the timer and clears the last held time.
    if (touch.m_bJustPressed)
    {
        m_uTouchDownTime = now;
        m_uTouchHeldTime = 0;
        return false;
    }
    if (!touch.m_bJustReleased)
        return false;
    // Example: down at 10000 ms and up at 13500 ms gives 3500, which exceeds 3000; the release
    // point must also satisfy x > right - 15 and y > bottom - 15.
    m_uTouchHeldTime = now - m_uTouchDownTime;
    il::Rectangle mapping;
    screen->GetVirtualPixelMapping(mapping);
    return m_uTouchHeldTime > CORNER_TOUCH_HELD_MS && touch.m_upPosition.x > mapping.right - il::Fixed(CORNER_PIXELS) &&
           touch.m_upPosition.y > mapping.bottom - il::Fixed(CORNER_PIXELS);
}

il::u32 Title::FrameMilliseconds(il::u32 delta, il::u8 frameMultiplier)
{
    // A stall longer than a second is replaced by multiplier sixtieths of a second in integer ms:
    // multiplier 1 gives 16 and 2 gives 33. Exactly 1000 ms passes through unchanged.
    if (delta > LONGEST_FRAME_MS)
        return frameMultiplier * 1000u / 60u;
    return delta;
}

il::u32 Title::Update()
{
    const il::u32 dt = FrameMilliseconds(Host().GetFrameDelta(), Host().GetFrameMultiplier());
    il::SoundPlayer::m_pSoundPlayer->Update(dt);
    // The derived title creates the scene and sound managers, so both are checked for null; the
    // other services come from Enter.
    if (SceneManager::sm_pInstance != nullptr)
        SceneManager::sm_pInstance->Update(dt);
    il::WindowManager::sm_pInstance->Update(dt);
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Update(dt);
    if (IsDeveloperMode())
        il::DebugOverlay::sm_pInstance->Update(dt);
    return dt;
}

void Title::Draw()
{
    il::WindowManager::sm_pInstance->Clear();
    il::WindowManager::sm_pInstance->Draw();
    if (IsDeveloperMode())
    {
        PrintStatistics();
        il::DebugOverlay::sm_pInstance->Draw();
    }
    // Swapped last, so the debug overlay drawn above appears in the same frame.
    il::ScreenManager::sm_pInstance->SwapBuffers(0);
}

void Title::Throttle()
{
    if (!il::Settings::s_pSettings->GetBoolValue(THROTTLE_SETTING))
        return;
    const il::u32 now = Host().GetCurrentMilliseconds();
    // A zero mark means there was no previous frame, so the first throttled frame only records the
    // time.
    if (m_uThrottleMark == 0)
    {
        m_uThrottleMark = now;
        return;
    }
    // Integer period: a 30 FPS target gives 33 ms, and if 20 ms have passed the host sleeps 13.
    // The mark is re-read after the sleep so the next period counts from the actual wake time; a
    // frame already past its period does not sleep.
    const il::u32 period = 1000u / Host().GetTargetFPS();
    const il::u32 elapsed = now - m_uThrottleMark;
    if (elapsed < period)
    {
        Host().Sleep(period - elapsed);
        m_uThrottleMark = Host().GetCurrentMilliseconds();
    }
    else
        m_uThrottleMark = now;
}

void Title::PrintStatistics()
{
    if (!il::Settings::s_pSettings->GetBoolValue(PRINT_FPS_SETTING))
        return;
    const FpsColour* row = FPS_COLOURS;
    while (m_uShownFramesPerSecond < row->minimum)
        ++row;
    il::DebugOverlay::sm_pInstance->AddString(false, row->colour, "FPS: %u", m_uShownFramesPerSecond);
}

void Title::ShowSettingsScene()
{
    SceneManager* scenes = SceneManager::sm_pInstance;
    SceneData data = scenes->GetSceneData();
    // A gesture made inside the settings scene does nothing.
    if (data.id == FrameworkSceneData::SETTINGS)
        return;
    // Only this record changes: the settings scene returns to the scene it came from.
    data.next[ExitReason::eSettings] = FrameworkSceneData::SETTINGS;
    scenes->SetSceneData(data);
    // Ends the current scene with the settings exit reason, which the record just stored maps to
    // the settings scene.
    scenes->DoneScene(ExitReason::eSettings);
}

void Title::RegisterSettings() { RegisterSettingRows(*il::Settings::s_pSettings, FRAMEWORK_SETTINGS); }

// Builds a system object on each call and asks whether cheats are enabled; every developer-only
// path goes through this.
bool Title::IsDeveloperMode() { return VXN::CSystem().AreCheatsEnabled(); }
} // namespace ilfw
