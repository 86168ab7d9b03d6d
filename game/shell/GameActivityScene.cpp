/*
 * Base of the game's activity scenes. The constructor builds the two input-help pictures, binds
 * the pop-up to them and adds a Back button. The destructor closes the pop-up and empties its
 * queue before deleting the pictures. Update drives an idle timer that calls PlayIdle after
 * IDLE_MS without input while the scene is neither paused nor input-locked. Face, shoulder and
 * hint buttons only click, while the d-pad pauses the scene and opens the pop-up, which later
 * calls CloseActivityInvalidInputWindow to close itself and resume the scene. A touch on Back ends
 * the scene with the back exit reason.
 */
#include "game/shell/GameActivityScene.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/WindowManager.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ViewScreen.h"
#include "framework/ui/Button.h"
#include "game/shell/ShellShared.h"

namespace game
{
namespace
{
using shell::CLICK;
const char* const BACK_SELECT = "h_KROM_MenuSelectSfx_6";
const il::u32 SCENE_CLICK_CATEGORY = 6;
const il::u32 SYSTEM_BUTTON_CATEGORY = 11;
// Voice, cut-scene click and effects, stopped in this order when the activity is left.
const il::u32 STOPPED_ON_LEAVE[] = {1, 0, 10};
// Any of the eleven buttons triggered, or a d-pad direction held, is input.
const il::u32 INPUT_BUTTONS = 0x7FF;
// These are the low four bits of INPUT_BUTTONS; only those count while merely held.
const il::u32 DPAD_BUTTONS = 0x00F;

using shell::Sounds;

il::WindowManager* Windows() { return il::WindowManager::sm_pInstance; }
} // namespace

void GameActivityScene::PlayClip(const char* clip, il::u32 category)
{
    // Without a sound manager the clip does not play.
    if (Sounds() == nullptr)
        return;
    il::StreamingSound sound(clip, true);
    Sounds()->Play(&sound, category, true);
}

GameActivityScene::GameActivityScene(bool firstTime)
    : ilfw::ActivityScene(firstTime), m_pBackButton(nullptr), m_pDPadPrompt(nullptr), m_pStylusPrompt(nullptr)
{
    // The d-pad picture rests on "Idle" and the stylus picture on "Show", and both start hidden.
    m_pDPadPrompt = MakePrompt("DPad", "Idle");
    m_pStylusPrompt = MakePrompt("Stylus", "Show");
    m_invalidInputWindow.Bind(m_pDPadPrompt, m_pStylusPrompt, this);
    // The Back button is built from the "BackButton" data at x 0, y 0, z 1 in the world engine and
    // enabled at once.
    m_pBackButton = new ilfw::Button(GetAnimDataMap().GetAnimData("BackButton"), GetWorldEngine(),
                                     il::Vector3(il::Fixed(), il::Fixed(), il::Fixed(1)));
    m_pBackButton->Enable();
}

GameActivityScene::~GameActivityScene()
{
    // The pop-up's queued items point at the pictures deleted below.
    CloseInvalidInputWindowIfOpen();
    m_invalidInputWindow.GetSequencer().Empty();
    // Once unbound, the window has no scene to call and no pictures to touch.
    m_invalidInputWindow.Bind(nullptr, nullptr, nullptr);
    for (il::TileAnimation* prompt : {m_pDPadPrompt, m_pStylusPrompt})
    {
        // Each picture is taken out of the engine before it is deleted, so the engine keeps no
        // pointer to freed memory.
        GetWorldEngine().RemoveAnimation(prompt);
        delete prompt;
    }
    delete m_pBackButton;
}

il::TileAnimation* GameActivityScene::MakePrompt(const char* name, const char* heldSequence)
{
    // Every picture is anchored at its origin at (160, 120) at depth 1.
    il::TileAnimation* prompt = GetAnimDataMap().GetAnimData(name)->CreateCellAnimation();
    GetWorldEngine().AddAnimation(prompt);
    prompt->SetVisible(false);
    prompt->SetDepth(il::Fixed(1));
    prompt->SetAnchor(il::HashLiteral("Origin"));
    prompt->SetPosition(il::Fixed(160), il::Fixed(120));
    // Holding frame 0 with the current flips keeps the picture on the first frame of the named
    // sequence.
    prompt->Hold(il::HashString(heldSequence), 0, prompt->GetHFlip(), prompt->GetVFlip());
    return prompt;
}

void GameActivityScene::Update(il::u32 ms)
{
    // The base update runs first, then the idle timer with the same elapsed time.
    ilfw::ActivityScene::Update(ms);
    UpdateIdleTimer(ms);
}

void GameActivityScene::UpdateIdleTimer(il::u32 ms)
{
    if (!IdleTimerIsActive())
    {
        // The elapsed time stays: the next start clears it.
        m_IdleTimer.Stop();
        return;
    }
    // The first active frame after a stop starts the count afresh.
    if (!m_IdleTimer.m_bRunning)
        m_IdleTimer.Start();
    m_IdleTimer.Update(ms);
    // The check fires on the first frame whose elapsed time reaches IDLE_MS. Restarting before
    // PlayIdle drops any overshoot, so the next idle call comes a full IDLE_MS later unless input
    // restarts the timer sooner.
    if (m_IdleTimer.m_uElapsedMs >= IDLE_MS)
    {
        m_IdleTimer.Start();
        PlayIdle();
    }
}

void GameActivityScene::Enter() { ilfw::ActivityScene::Enter(); }

void GameActivityScene::Leave()
{
    ilfw::ActivityScene::Leave();
    // Closing the pop-up first lets it resume what it paused before voice, click and effects are
    // stopped.
    CloseInvalidInputWindowIfOpen();
    if (Sounds() != nullptr)
        for (il::u32 category : STOPPED_ON_LEAVE)
            Sounds()->Stop(category);
}

void GameActivityScene::Pause()
{
    ilfw::ActivityScene::Pause();
    // Pausing always closes an open pop-up. Because DPadIsInvalid and StylusIsInvalid pause first,
    // a running prompt is cut before the next one is queued.
    CloseInvalidInputWindowIfOpen();
}

void GameActivityScene::Resume()
{
    // The Back button is set to "Active" before the base resume.
    m_pBackButton->SetState("Active");
    ilfw::ActivityScene::Resume();
}

bool GameActivityScene::HandleInput(ilfw::ActivityView& view)
{
    // When the base does not handle the input, the idle timer is not restarted.
    if (!ilfw::ActivityScene::HandleInput(view))
        return false;
    if (HadInput(view))
        m_IdleTimer.Start();
    return true;
}

bool GameActivityScene::HadInput(const ilfw::ActivityView& view) const
{
    // Only controller 0 is read, and without an input system only touches count.
    il::Controller* controller = il::Input::s_pInput != nullptr ? il::Input::s_pInput->GetController(0) : nullptr;
    if (controller != nullptr &&
        (controller->GetTriggeredButtons(INPUT_BUTTONS) != 0 || controller->GetHeldButtons(DPAD_BUTTONS) != 0))
        return true;
    const il::Screen* screen = ilfw::ViewScreen(view);
    // Only the first touch state is looked at.
    if (screen == nullptr || screen->GetTouchStates().empty())
        return false;
    const il::Screen::MultiTouchState& touch = screen->GetTouchStates().front();
    // A touch that is held, just pressed or just released counts as input.
    return touch.m_bPressed != 0 || touch.m_bJustPressed != 0 || touch.m_bJustReleased != 0;
}

// None of these buttons does anything in an activity besides the click.
void GameActivityScene::PressedA() { NothingWasPressed(); }

void GameActivityScene::PressedB() { NothingWasPressed(); }

void GameActivityScene::PressedLeftShoulder() { NothingWasPressed(); }

void GameActivityScene::PressedRightShoulder() { NothingWasPressed(); }

void GameActivityScene::PressedHint() { NothingWasPressed(); }

// Every d-pad press, whatever its directions, leads to the use-the-stylus prompt.
void GameActivityScene::PressedDpad(bool, bool, bool, bool) { DPadIsInvalid(); }

void GameActivityScene::StylusDown(il::Vector2 point)
{
    // Touches off the Back button are ignored here.
    if (!m_pBackButton->HitTest(point, true, true))
        return;
    // The select sound and the "Trigger" state come before the scene end is requested.
    PlayClip(BACK_SELECT, SYSTEM_BUTTON_CATEGORY);
    m_pBackButton->SetState("Trigger");
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eBack);
}

void GameActivityScene::DPadIsInvalid()
{
    // Pausing before queuing makes sure any pop-up still open is closed and its queue emptied, so
    // the new prompt is not refused.
    Pause();
    m_invalidInputWindow.DPadIsInvalid();
    OpenInvalidInputWindow();
}

void GameActivityScene::StylusIsInvalid()
{
    Pause();
    m_invalidInputWindow.StylusIsInvalid();
    OpenInvalidInputWindow();
}

void GameActivityScene::OpenInvalidInputWindow()
{
    // Listed twice, the window would stay in the manager's list after one close.
    if (Windows() != nullptr && m_invalidInputWindow.GetWindowState() == il::Window::STATE_CLOSED)
        Windows()->OpenWindow(&m_invalidInputWindow, false);
}

void GameActivityScene::CloseInvalidInputWindowIfOpen()
{
    if (m_invalidInputWindow.GetWindowState() == il::Window::STATE_CLOSED)
        return;
    // Without a window manager the window is closed directly, so its sounds are still resumed.
    if (Windows() != nullptr)
        Windows()->CloseWindow(&m_invalidInputWindow);
    else
        m_invalidInputWindow.Close();
}

void GameActivityScene::CloseActivityInvalidInputWindow()
{
    // A window already closed, for example by Pause or Leave, leaves the scene as it is, without a
    // Resume.
    if (m_invalidInputWindow.GetWindowState() == il::Window::STATE_CLOSED)
        return;
    CloseInvalidInputWindowIfOpen();
    Resume();
}

// The idle timer runs only while the input is unlocked and the scene is not paused.
bool GameActivityScene::IdleTimerIsActive() { return !IsInputLocked() && !IsPaused(); }

// The click goes to the scene's click category, separate from the pop-up's.
void GameActivityScene::NothingWasPressed() { PlayClip(CLICK, SCENE_CLICK_CATEGORY); }
} // namespace game
