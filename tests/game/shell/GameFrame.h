#pragma once
// One 100 ms frame of the whole game in the test's process: drawn as the host draws it,
// or only updated (a drawn frame is slow under the emulator, and most frames of a test
// are never read off the screen).
#include "StandIn.h"
#include "game/module/GameApp.h"

namespace shelltest
{
inline void GameFrame(game::GameApp& app, bool drawn)
{
    if (drawn)
    {
        app.Update();
    }
    else
    {
        app.GetTitle().HandleInput();
        app.GetTitle().Update();
    }
    standin::AdvanceClock(100);
}
} // namespace shelltest
