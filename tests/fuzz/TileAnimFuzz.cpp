// Tile-animation resources: a ".anim" control file and its ".tex" image data in every
// storage mode (the input's first byte chooses whether the image is held in memory),
// loaded as the animation-data cache does, then every sequence played, drawn, hit
// tested and asked for its series, frame by frame.
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/fuzz/FuzzTitle.h"

#include <algorithm>

namespace
{
const il::u32 MAX_SEQUENCES = 8;
const il::u32 MAX_FRAMES = 12;

void PlayEverySequence(il::TileAnimData& data)
{
    il::TileAnimation animation(&data);
    animation.SetPosition(il::Fixed(100), il::Fixed(80), il::Fixed(1));
    il::AnimationEngine engine;
    engine.AddAnimation(&animation);
    for (il::u32 s = 0; s < std::min(data.GetNumSequences(), MAX_SEQUENCES); ++s)
    {
        const il::u32 name = data.GetSequenceEntry(s)->m_uName;
        animation.Play(name);
        const il::u32 frames = std::min<il::u32>(data.GetSequenceFrameCount(static_cast<il::u16>(s)), MAX_FRAMES);
        for (il::u32 f = 0; f <= frames; ++f)
        {
            engine.Update(84);
            engine.Draw();
            animation.HitTest(il::Vector2(il::Fixed(104), il::Fixed(84)));
            animation.HitTestBounds(il::Vector2(il::Fixed(104), il::Fixed(84)));
            data.GetPointSeries(static_cast<il::u16>(s), 0);
            data.GetRectSeries(static_cast<il::u16>(s), 0x8150602Fu);
            for (il::u16 c = 0; c < data.GetSequenceEntry(s)->m_uCallbackSeries; ++c)
                data.GetCallbackValue(static_cast<il::u16>(s), c, static_cast<il::u16>(f));
        }
    }
    engine.RemoveAnimation(&animation);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    if (size < 1)
        return 0;
    const bool memoryResident = (bytes[0] & 1) != 0;
    const std::vector<fuzz::Bytes> files = fuzz::Split(bytes + 1, size - 1, 2);
    title.Write("AnimData/Fuzz.anim", files[0]);
    title.Write("AnimData/Fuzz.tex", files[1]);
    il::TileAnimData data("Fuzz", memoryResident, false);
    PlayEverySequence(data);
    return 0;
}
