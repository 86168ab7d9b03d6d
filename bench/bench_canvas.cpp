// The paint canvas's costs: one textured brush stroke a frame on a 512 x 256 canvas
// (what the skating activity draws while the skater moves: the texture's image into
// the frame buffer, the stroke, the changed area copied back), and a flood fill of the
// whole painted area with its upload. Both finish GL's work with glFinish, so the CPU
// time includes what the stand-in's GL does for them.
#include "StandIn.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "bench/BenchStage.h"
#include "engine/core/FixedMath.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/ScreenManager.h"
#include "framework/ui/Canvas.h"
#include "tools/formats/CanvasFileWriter.h"
#include "tools/formats/TextureFileWriter.h"

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
using il::Fixed;
using il::Vector3;

// The display, the search folders and a 32 x 32 striped brush, made once.
struct Stage
{
    Stage()
    {
        folder = bench::MakeDeviceFolders("Textures");
        std::vector<il::u16> stripes(32 * 32);
        for (size_t i = 0; i < stripes.size(); ++i)
            stripes[i] = (i / 4) % 2 != 0 ? 0xFFFF : 0x041F;
        formats::SaveFile(folder + "/Title/Textures/Brush.tex",
                          formats::WriteTextureFile(3, 32, 32, formats::WriteCanvasThumbnail(stripes), false));
        il::PathRegistry::Create();
        il::ScreenManager::Create();
        bench::ApplyScreenProjection();
    }
    ~Stage()
    {
        il::ScreenManager::Destroy();
        il::PathRegistry::Destroy();
        std::filesystem::remove_all(folder);
    }

    std::string folder;
};

Stage& GetStage()
{
    static Stage s_stage;
    return s_stage;
}

std::unique_ptr<ilfw::Canvas> MakeCanvas()
{
    std::unique_ptr<ilfw::Canvas> canvas(new ilfw::Canvas(il::PixelFormat::eRGB565, il::TextureFormat::eRGB));
    canvas->Initialize(512, 256);
    canvas->SetDrawTexture("Brush");
    return canvas;
}

// A skater's frame: a stroke 16 wide from the previous to the next point of a loop
// around the rink, about 6 pixels a frame.
void BM_BrushStrokeFrame(benchmark::State& state)
{
    GetStage();
    std::unique_ptr<ilfw::Canvas> canvas = MakeCanvas();
    Fixed degrees;
    Vector3 previous(Fixed(260), Fixed(120), Fixed());
    for (auto _ : state)
    {
        degrees += Fixed(3);
        if (degrees >= Fixed(360))
            degrees -= Fixed(360);
        const Vector3 next(Fixed(160) + il::cos(degrees) * Fixed(100), Fixed(120) + il::sin(degrees) * Fixed(80),
                           Fixed());
        canvas->BeginPaint();
        canvas->DrawTexturedLine(previous, next, 16, Fixed(1), false);
        canvas->EndPaint();
        glFinish();
        previous = next;
    }
    state.SetLabel(standin::DisplayRenderer());
}
BENCHMARK(BM_BrushStrokeFrame)->Unit(benchmark::kMicrosecond);

// The whole 320 x 240 area refilled in another colour each time, then uploaded.
void BM_FloodFillWholeArea(benchmark::State& state)
{
    GetStage();
    std::unique_ptr<ilfw::Canvas> canvas = MakeCanvas();
    const Vector3 colours[2] = {Vector3(Fixed(1), Fixed(), Fixed()), Vector3(Fixed(), Fixed(), Fixed(1))};
    int turn = 0;
    for (auto _ : state)
    {
        canvas->FloodFillSolid(Vector3(Fixed(160), Fixed(120), Fixed()), colours[turn]);
        glFinish();
        turn = 1 - turn;
    }
    state.SetItemsProcessed(state.iterations() * 320 * 240);
    state.SetLabel(standin::DisplayRenderer());
}
BENCHMARK(BM_FloodFillWholeArea)->Unit(benchmark::kMicrosecond);
} // namespace
