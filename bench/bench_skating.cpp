// One free-skate frame of the skating activity on the placeholder title, as the host
// runs it: the heroine follows a stylus circling the rink with a full path queued
// behind her (300 px of guide marks drawn), her skate line painted into the canvas,
// and five roses on the ice. Reports the CPU time per frame (GameApp::Update: input,
// update, draw into the headless display).
#include "BenchGame.h"
#include "StandInInput.h"
#include "engine/core/FixedMath.h"
#include "engine/core/Settings.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5QuillaPath.h"
#include "game/activities/a5/A5Scene.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{
const uint32_t FRAME_MS = 33;

using bench::Scenes;
using bench::Settled;

game::A5Scene* Skating() { return dynamic_cast<game::A5Scene*>(Scenes().GetScene()); }

void Frame(game::GameApp& app)
{
    app.Update();
    standin::AdvanceClock(FRAME_MS);
}

template <typename Pred>
bool RunUntil(game::GameApp& app, Pred pred)
{
    return bench::RunUntil([&app] { Frame(app); }, pred);
}

// Main menu, picker, skating, straight into a free skate that does not end.
bool EnterFreeSkate(game::GameApp& app)
{
    app.Enter();
    il::Settings::s_pSettings->SetBoolValue("Skip To Free Skate", true);
    il::Settings::s_pSettings->SetBoolValue("Free Skate Ends", false);
    if (!RunUntil(app, [] { return Settled(game::GameSceneManager::MAIN_MENU); }))
        return false;
    game::MainMenu* menu = dynamic_cast<game::MainMenu*>(Scenes().GetCurrentMenu());
    menu->Select(menu->GetButton(game::MainMenu::eActivityButton));
    Scenes().DoneScene(ilfw::ExitReason::eDone);
    if (!RunUntil(app, [] { return Settled(32); }))
        return false;
    game::ActivityPicker* picker = dynamic_cast<game::ActivityPicker*>(Scenes().GetCurrentMenu());
    picker->Select(picker->GetButton(5));
    Scenes().DoneScene(ilfw::ExitReason::eDone);
    return RunUntil(app,
                    []
                    {
                        game::A5Scene* scene = Skating();
                        return scene != nullptr && scene->GetQMan() != nullptr &&
                               scene->GetQMan()->GetStage() == game::A5Stages::FreeSkate &&
                               scene->GetQMan()->GetSequencer().IsEmpty() &&
                               scene->GetQuilla()->GetMode() == game::A5Quilla::eFreeSkating;
                    });
}

// The stylus on a circle of radius 80 around the rink's centre, 12 degrees (17 px) a
// frame: faster than she skates, so her path stays at its full length.
il::Vector2 StylusAt(int step)
{
    const il::Fixed degrees((step * 12) % 360);
    return il::Vector2(il::Fixed(160) + il::Fixed(80) * il::cos(degrees),
                       il::Fixed(136) + il::Fixed(80) * il::sin(degrees));
}

void Touch(uint16_t state, il::Vector2 at)
{
    standin::SendTouch(state, static_cast<int16_t>(static_cast<float>(at.x)),
                       static_cast<int16_t>(static_cast<float>(at.y)));
    standin::FlushEvents();
}

void FreeSkateFrame(benchmark::State& state)
{
    bench::GameFolder folder;
    game::GameApp app(nullptr);
    if (!EnterFreeSkate(app))
    {
        state.SkipWithError("the free skate was not reached");
        app.Exit();
        return;
    }
    game::A5Scene* scene = Skating();
    game::A5QuestionManager* manager = scene->GetQMan();
    manager->GetRoseGenerator().SetRoseGenerationPeriod(0);
    for (int i = 0; i < 5; ++i)
        manager->GetRoseGenerator().SpawnRose();
    // A stroke from her out to the circle, then round it until the path is full.
    Touch(100, scene->GetQuilla()->GetPosition2());
    Frame(app);
    int step = 0;
    for (; step < 120; ++step)
    {
        Touch(100, StylusAt(step));
        Frame(app);
    }
    for (auto _ : state)
    {
        Touch(100, StylusAt(step++));
        Frame(app);
    }
    state.counters["path_px"] =
        static_cast<double>(static_cast<float>(scene->GetQuilla()->GetSkater()->GetPath()->GetBufferedDistance()));
    state.counters["path_points"] = static_cast<double>(scene->GetQuilla()->GetSkater()->GetPath()->GetPoints().size());
    app.Exit();
}

BENCHMARK(FreeSkateFrame);
} // namespace
