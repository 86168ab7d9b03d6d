#pragma once
// Start-up to the settled main menu without drawing: the logo and the title card are
// updated frame by frame, 100 ms each, but not drawn. The boot's own tests draw them;
// the others read the screen only from the menu on, and a drawn frame is slow under
// the emulator.
#include "StandIn.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/shell/PressAndTap.h"

namespace shelltest
{
const uint32_t MAIN_MENU_SCENE = 31;

inline bool BootUndrawn(game::GameApp& app)
{
    for (uint32_t i = 0; i < MAX_FRAMES; ++i)
    {
        game::GameSceneManager& scenes = *game::GameSceneManager::Get();
        if (scenes.GetSceneId() == MAIN_MENU_SCENE && scenes.GetScene() != nullptr && scenes.GetSequencer().IsEmpty())
            return true;
        app.GetTitle().HandleInput();
        app.GetTitle().Update();
        standin::AdvanceClock(100);
    }
    return false;
}
} // namespace shelltest
