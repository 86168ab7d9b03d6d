// Frame cost of a scene's animation engine: 50 and 200 playing tile animations
// updated and drawn into the headless display each frame. Reports the CPU time per
// frame (the engine's transform and batching work plus GL's command submission; the
// frame is finished with glFinish so GL's queue does not grow) and the draw calls per
// frame. The baseline later graphics work is measured against.
#include "Kesto/KestoOpenGLConfig.h"
#include "StandIn.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "bench/BenchStage.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tools/formats/TileAnimWriter.h"

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
const uint32_t WALK = il::HashLiteral("Walk");
const uint32_t BODY = il::HashLiteral("Body");
const int RESOURCES = 4;
const int FRAMES = 6;
const int TILES_PER_SIDE = 4; // 64 x 64 pixel characters of 16 x 16 tiles

// A character: "Walk" of FRAMES frames, each a 4 x 4 block of tiles from a 256 x 64
// atlas, with a bounds rectangle.
formats::AnimResource Character(uint32_t colour)
{
    formats::AnimResource r;
    r.format = 20;
    r.storage = 2;
    r.layers = {{BODY, 0}};
    formats::AnimSequence walk;
    walk.name = WALK;
    formats::AnimRectSeries bounds{0x8150602Fu, {}};
    for (int f = 0; f < FRAMES; ++f)
    {
        formats::AnimLayerBlock layer{BODY, {}};
        for (int y = 0; y < TILES_PER_SIDE; ++y)
            for (int x = 0; x < TILES_PER_SIDE; ++x)
                layer.tiles.push_back({static_cast<int16_t>(16 * x), static_cast<int16_t>(16 * y),
                                       static_cast<int32_t>((x + 4 * (f % 4)) * 0x1000), y * 0x4000});
        formats::AnimFrame frame;
        frame.layers = {layer};
        walk.frames.push_back(frame);
        bounds.frames.push_back({0, 0, 64, 64});
    }
    walk.rects = {bounds};
    r.sequences = {walk};
    r.atlasWidth = 256;
    r.atlasHeight = 64;
    r.atlasPixels = formats::SolidPixels(20, 256, 64, colour);
    return r;
}

// The display, the search folders and the characters' data, made once.
struct Scene
{
    Scene()
    {
        folder = bench::MakeDeviceFolders("AnimData");
        il::PathRegistry::Create();
        config.reset(new Vantrel::Kesto::KestoOpenGLConfig(2, 14));
        const uint32_t colours[RESOURCES] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFF00FFu};
        for (int i = 0; i < RESOURCES; ++i)
        {
            const std::string name = "Character" + std::to_string(i);
            formats::SaveTileAnim(folder + "/Title/AnimData/" + name, formats::WriteTileAnim(Character(colours[i])));
            data.emplace_back(new il::TileAnimData(name.c_str(), false, false));
        }
        bench::ApplyScreenProjection();
    }
    ~Scene()
    {
        data.clear();
        config.reset();
        il::PathRegistry::Destroy();
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    std::unique_ptr<Vantrel::Kesto::KestoOpenGLConfig> config;
    std::vector<std::unique_ptr<il::TileAnimData>> data;
};

Scene& GetScene()
{
    static Scene s_scene;
    return s_scene;
}

void BM_AnimationFrame(benchmark::State& state)
{
    Scene& scene = GetScene();
    const int count = static_cast<int>(state.range(0));
    const int resources = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<il::TileAnimation>> animations;
    il::AnimationEngine engine;
    for (int i = 0; i < count; ++i)
    {
        // Spread over the screen and a little beyond, at mixed depths and resources.
        il::TileAnimation* animation = scene.data[i % resources]->CreateCellAnimation();
        animations.emplace_back(animation);
        animation->SetLoop(true);
        animation->Play(WALK, i % FRAMES, i % 3 == 0, false);
        animation->SetPosition(il::Fixed((i * 37) % 360 - 40), il::Fixed((i * 53) % 280 - 40), il::Fixed(i % 97));
        engine.AddAnimation(animation);
    }
    standin::ResetGLCallCounts();
    for (auto _ : state)
    {
        engine.Update(16);
        engine.Draw();
        glFinish();
    }
    const standin::GLCallCounts counts = standin::GetGLCallCounts();
    state.counters["draw_calls_per_frame"] = static_cast<double>(counts.drawArrays) / state.iterations();
    for (auto& animation : animations)
        engine.RemoveAnimation(animation.get());
    state.SetLabel(standin::DisplayRenderer());
}
// (animations, resources): one shared atlas batches across animations; four atlases
// mixed in depth switch textures between most neighbours.
BENCHMARK(BM_AnimationFrame)
    ->ArgNames({"animations", "atlases"})
    ->Args({50, 1})
    ->Args({50, 4})
    ->Args({200, 1})
    ->Args({200, 4})
    ->Unit(benchmark::kMicrosecond);
} // namespace
