// Scrolling backgrounds: a ".til" tile index and its "-tiled.tex" tiles, read through
// the background that owns them while it scrolls across the picture and draws.
#include "engine/graphics/ScrollableQuad.h"
#include "tests/fuzz/FuzzTitle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    const std::vector<fuzz::Bytes> files = fuzz::Split(bytes, size, 2);
    title.Write("Levels/Fuzz.til", files[0]);
    title.Write("Levels/Fuzz-tiled.tex", files[1]);
    il::ScrollableQuad quad(32, 0);
    quad.Initialize("Fuzz");
    // Across and down the picture, tile by tile, so that every tile comes into view.
    for (int step = 0; step < 6; ++step)
    {
        quad.SetPosition(il::Vector2(il::Fixed(step * 80 - 40), il::Fixed(step * 60 - 24)));
        quad.Update();
        quad.Draw();
    }
    return 0;
}
