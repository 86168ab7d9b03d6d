// One frame of the whole game at the main menu on the placeholder title: the title's
// input, update, draw (into the headless display) and throttle, as the host calls them.
// Reports the CPU time per frame; it is how the frame budget is watched, and each scene
// that joins the game joins this program. QUILLA_BENCH_FRAMES (default 0: Google
// Benchmark's own count) fixes the number of frames, for the callgrind script beside it.
#include "StandIn.h"
#include "StandInFiles.h"
#include "game/shell/GameApp.h"
#include "game/shell/GameSceneManager.h"
#include "tools/title/PlaceholderTitle.h"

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
    game::GameSceneManager* scenes = game::GameSceneManager::Get();
    for (int i = 0; i < MAX_BOOT_FRAMES; ++i)
    {
        Frame(app);
        if (scenes->GetSceneId() == game::GameSceneManager::MAIN_MENU && scenes->GetScene() != nullptr &&
            scenes->GetSequencer().IsEmpty())
            return true;
    }
    return false;
}

void MainMenuFrame(benchmark::State& state)
{
    char folderTemplate[] = "/tmp/quilla-bench-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    standin::UseFolderTree(folder);
    standin::SetPlayerID(1);
    placeholder::WritePlaceholderTitle(folder + "/Title");
    standin::UseManualClock(true);
    game::GameApp app(nullptr);
    if (!BootToMainMenu(app))
        state.SkipWithError("the game did not reach the main menu");
    for (auto _ : state)
        MeasuredFrame(app);
    app.Exit();
    std::system(("rm -rf '" + folder + "'").c_str());
}

const char* const FRAMES = std::getenv("QUILLA_BENCH_FRAMES");
const benchmark::internal::Benchmark* const
    REGISTERED = FRAMES != nullptr && std::atoi(FRAMES) > 0
                     ? benchmark::RegisterBenchmark("MainMenuFrame", MainMenuFrame)->Iterations(std::atoi(FRAMES))
                     : benchmark::RegisterBenchmark("MainMenuFrame", MainMenuFrame);
} // namespace
