// One frame of the whole game at the main menu on the placeholder title: the title's
// input, update, draw (into the headless display) and throttle, as the host calls them.
// Reports the CPU time per frame; it is how the frame budget is watched, and each scene
// that joins the game joins this program. QUILLA_BENCH_FRAMES (default 0: Google
// Benchmark's own count) fixes the number of frames, for the callgrind script beside it.
#include "BenchGame.h"
#include "game/module/GameApp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
const uint32_t FRAME_MS = 33;
const int MAX_BOOT_FRAMES = 1000;

void Frame(game::GameApp& app)
{
    app.Update();
    standin::AdvanceClock(FRAME_MS);
}

// The frames measured; the callgrind script collects inside this function only.
__attribute__((noinline)) void MeasuredFrame(game::GameApp& app) { Frame(app); }

// Runs the game to a settled main menu.
bool BootToMainMenu(game::GameApp& app)
{
    app.Enter();
    return bench::RunUntil([&app] { Frame(app); }, [] { return bench::Settled(game::GameSceneManager::MAIN_MENU); },
                           MAX_BOOT_FRAMES);
}

void MainMenuFrame(benchmark::State& state)
{
    bench::GameFolder folder;
    game::GameApp app(nullptr);
    if (!BootToMainMenu(app))
        state.SkipWithError("the game did not reach the main menu");
    for (auto _ : state)
        MeasuredFrame(app);
    app.Exit();
}

const char* const FRAMES = std::getenv("QUILLA_BENCH_FRAMES");
const benchmark::internal::Benchmark* const
    REGISTERED = FRAMES != nullptr && std::atoi(FRAMES) > 0
                     ? benchmark::RegisterBenchmark("MainMenuFrame", MainMenuFrame)->Iterations(std::atoi(FRAMES))
                     : benchmark::RegisterBenchmark("MainMenuFrame", MainMenuFrame);
} // namespace
