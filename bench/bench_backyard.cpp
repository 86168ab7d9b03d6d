// One backyard frame of story mode on the placeholder title with the snow field full:
// the scene's update (the physics step of every flake, the snow's Update and its
// refill from the top) as the game title runs it, without drawing. Reports the CPU
// time per frame and the number of live flakes.
#include "BenchGame.h"
#include "game/explore/Backyard.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <benchmark/benchmark.h>

namespace
{
const uint32_t FRAME_MS = 33;

using bench::Scenes;
using bench::Settled;

void Frame(game::GameApp& app)
{
    app.GetTitle().HandleInput();
    app.GetTitle().Update();
    standin::AdvanceClock(FRAME_MS);
}

template <typename Pred>
bool RunUntil(game::GameApp& app, Pred pred)
{
    return bench::RunUntil([&app] { Frame(app); }, pred);
}

// The main menu's story button with the day's story standing in the backyard.
game::Backyard* EnterBackyard(game::GameApp& app)
{
    app.Enter();
    if (!RunUntil(app, [] { return Settled(game::GameSceneManager::MAIN_MENU); }))
        return nullptr;
    game::GameSaveGame& save = *game::GameSaveGame::s_pSaveGame;
    save.SetData_CurrentRoom(5);
    save.SetData_TimeOfDay(3);
    save.SetData_FirstMorningDone(true);
    save.SetData_PendingWalkIn(0);
    game::MainMenu* menu = dynamic_cast<game::MainMenu*>(Scenes().GetCurrentMenu());
    if (menu == nullptr)
        return nullptr;
    menu->Select(menu->GetButton(game::MainMenu::eStoryButton));
    Scenes().DoneScene(ilfw::ExitReason::eDone);
    if (!RunUntil(app, [] { return Settled(game::GameSceneManager::STORY); }))
        return nullptr;
    return dynamic_cast<game::Backyard*>(Scenes().GetScene());
}

void BackyardFrame(benchmark::State& state)
{
    bench::GameFolder folder;
    game::GameApp app(nullptr);
    game::Backyard* backyard = EnterBackyard(app);
    // Ten seconds of snow: the field is full and flakes are recycled every frame.
    for (int i = 0; backyard != nullptr && i < 300; ++i)
        Frame(app);
    if (backyard == nullptr || Scenes().GetScene() != backyard)
    {
        state.SkipWithError("the backyard was not reached");
        app.Exit();
        return;
    }
    for (auto _ : state)
        Frame(app);
    state.counters["flakes"] = static_cast<double>(backyard->GetSnow().GetLiveCount());
    app.Exit();
}
BENCHMARK(BackyardFrame)->Unit(benchmark::kMicrosecond);
} // namespace
