/*
 * Maps the host's calls onto the game title. Enter turns on the allocator override before the
 * title enters. Each Update runs the title's input, update, draw and throttle in that order.
 * Suspend and Resume always pass to the input, then pause or resume the playing background music
 * and sound categories 1 to 11, unless the exit prompt is open or there is no sound manager.
 */
#include "game/module/GameApp.h"

#include "engine/graphics/Input.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "game/module/GameScenes.h"
#include "game/shell/GameSceneManager.h"

#include <AllocOveride.h>

namespace game
{
namespace
{
// Categories 1 through this one are paused and resumed in turn, and category 0 is left alone.
const il::u32 LAST_PAUSED_CATEGORY = 11;
}

GameApp::GameApp(void*) : m_title(GAME_SCENES) {}

GameApp::~GameApp() = default;

void GameApp::Enter()
{
    AllocOverideEnable();
    m_title.Enter();
}

void GameApp::Update()
{
    // Input is read before the update that uses it, and the frame is drawn before the throttle
    // waits.
    m_title.HandleInput();
    m_title.Update();
    m_title.Draw();
    m_title.Throttle();
}

void GameApp::Exit() { m_title.Leave(); }

bool GameApp::IsExitPromptOpen()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    return scenes != nullptr && scenes->GetExitPopUp().GetWindowState() != il::Window::STATE_CLOSED;
}

void GameApp::Suspend()
{
    il::Input::s_pInput->Suspend();
    il::SoundManager* sound = il::SoundManager::sm_pInstance;
    // With the exit prompt open, or with no sound manager, only the input is suspended.
    if (IsExitPromptOpen() || sound == nullptr)
        return;
    // The music is paused only when there is one and it reports playing.
    if (sound->GetBackgroundMusic() != nullptr && sound->GetBackgroundMusic()->IsPlaying())
        sound->GetBackgroundMusic()->Pause();
    for (il::u32 category = 1; category <= LAST_PAUSED_CATEGORY; ++category)
        sound->Pause(category);
}

void GameApp::Resume()
{
    il::Input::s_pInput->Resume();
    il::SoundManager* sound = il::SoundManager::sm_pInstance;
    // This is the same early exit as in Suspend, so whatever Suspend skipped is not resumed here.
    if (IsExitPromptOpen() || sound == nullptr)
        return;
    if (sound->GetBackgroundMusic() != nullptr && sound->GetBackgroundMusic()->IsPlaying())
        sound->GetBackgroundMusic()->Resume();
    for (il::u32 category = 1; category <= LAST_PAUSED_CATEGORY; ++category)
        sound->Resume(category);
}
} // namespace game

// The argument reaches the GameApp constructor, which does not use it.
tAppInterfacePtr CreateApp(void* argument) { return tAppInterfacePtr(new game::GameApp(argument)); }
