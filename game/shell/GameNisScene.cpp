#include "game/shell/GameNisScene.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"

namespace game
{
namespace
{
namespace EngineButton = il::EngineButton;

// Buttons that do nothing in a cut-scene but are answered with the click; B also
// skips a skippable one, which then clicks twice.
const il::u32 CLICK_BUTTONS = EngineButton::eUp | EngineButton::eDown | EngineButton::eRight | EngineButton::eLeft |
                              EngineButton::eB | EngineButton::eHint;
const il::u32 NIS_CLICK_CATEGORY = 0;

void PlayClick()
{
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    il::StreamingSound click("h_KROM_DefaultClickSfx_6.ogg", true);
    // As a copy the manager owns, so the click outlives this frame.
    il::SoundManager::sm_pInstance->Play(&click, NIS_CLICK_CATEGORY, true);
}
} // namespace

GameNisScene::GameNisScene(const char* animationSetName) : ilfw::NisScene(animationSetName, nullptr) {}

void GameNisScene::Skip()
{
    PlayClick();
    ilfw::NisScene::Skip();
}

bool GameNisScene::HandleInput(ilfw::NisView& view)
{
    ilfw::NisScene::HandleInput(view);
    if (il::Input::s_pInput != nullptr && il::Input::s_pInput->GetController(0)->GetTriggeredButtons(CLICK_BUTTONS))
        PlayClick();
    return true;
}

void GameNisScene::StartTimeline()
{
    if (!GetSequencer().IsEmpty())
        GetSequencer().Empty();
}

void GameNisScene::PlayAndComplete(const char* sequence)
{
    StartTimeline();
    SeqAnim(GetMainAnimation(), il::HashString(sequence), true);
    SeqComplete();
}
} // namespace game
