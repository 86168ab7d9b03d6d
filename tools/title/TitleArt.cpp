#include "tools/title/TitleArt.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TileAnimWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace placeholder
{
namespace
{
const uint8_t PIXEL_FORMAT = 20;
const uint16_t TILE = 16;

formats::AnimFrame FullFrame(const Sequence& sequence, uint32_t index, const char* layer)
{
    formats::AnimFrame frame;
    formats::AnimLayerBlock block;
    block.name = il::HashString(layer);
    // One solid 16x16 texture, repeated over the rectangle.
    for (int16_t y = 0; y < static_cast<int16_t>(sequence.height); y += TILE)
        for (int16_t x = 0; x < static_cast<int16_t>(sequence.width); x += TILE)
            block.tiles.push_back(
                {static_cast<int16_t>(sequence.left + x), static_cast<int16_t>(sequence.top + y), 0, 0});
    frame.layers = {block};
    frame.width = TILE;
    frame.height = TILE;
    frame.pixels = formats::SolidPixels(PIXEL_FORMAT, TILE, TILE, sequence.rgba + index * sequence.frameStep);
    return frame;
}

formats::AnimSequence MakeSequence(const Sequence& sequence, const char* layer)
{
    formats::AnimSequence out;
    out.name = il::HashString(sequence.name);
    for (uint32_t i = 0; i < sequence.frames; ++i)
        out.frames.push_back(FullFrame(sequence, i, layer));
    if (sequence.restsHidden)
        out.frames.front().layers.front().tiles.clear();
    for (const Point& point : sequence.points)
        out.points.push_back(
            {il::HashString(point.name), std::vector<formats::AnimPoint>(sequence.frames, {point.x, point.y})});
    std::vector<formats::AnimRect> hotspots;
    for (uint32_t i = 0; i < sequence.frames; ++i)
    {
        const int16_t grown = static_cast<int16_t>(sequence.growth * std::min(i, sequence.frames - 1 - i));
        hotspots.push_back({sequence.left, sequence.top,
                            static_cast<int16_t>(sequence.left + sequence.width - 1 + grown),
                            static_cast<int16_t>(sequence.top + sequence.height - 1 + grown)});
    }
    const bool ownHotspot = std::any_of(sequence.rects.begin(), sequence.rects.end(),
                                        [](const Rect& rect) { return std::string(rect.name) == "Hotspot0"; });
    if (!ownHotspot)
        out.rects.push_back({il::HashLiteral("Hotspot0"), hotspots});
    for (const Rect& rect : sequence.rects)
        out.rects.push_back(
            {il::HashString(rect.name),
             std::vector<formats::AnimRect>(sequence.frames, {rect.left, rect.top, rect.right, rect.bottom})});
    // The bounds, which taps on the animation are first tested against.
    out.rects.push_back({il::AnimFile::BOUNDS_RECT, hotspots});
    if (sequence.character)
    {
        for (const char* rect : {"Collision", "Body0"})
            out.rects.push_back({il::HashString(rect), hotspots});
        std::vector<uint32_t> markers(sequence.frames, 0);
        markers.front() = il::HashLiteral("SFX_FootstepsTrans");
        out.callbacks.push_back({il::HashLiteral("SoundFX"), markers});
    }
    return out;
}
} // namespace

bool MakeFolder(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool WriteAnimation(const std::string& folder, const Animation& animation)
{
    formats::AnimResource resource;
    resource.format = PIXEL_FORMAT;
    resource.storage = 0;
    resource.layers = {{il::HashString(animation.layer), 0}};
    for (const Sequence& sequence : animation.sequences)
        resource.sequences.push_back(MakeSequence(sequence, animation.layer));
    return formats::SaveTileAnim(folder + "/AnimData/" + animation.name, formats::WriteTileAnim(resource));
}

bool WriteAnimations(const std::string& folder, const std::vector<Animation>& animations)
{
    for (const Animation& animation : animations)
        if (!WriteAnimation(folder, animation))
            return false;
    return true;
}

bool WriteTone(const std::string& folder, const std::string& name, uint32_t toneHz, uint32_t frames)
{
    tools::OggClip ogg;
    ogg.toneHz = toneHz;
    ogg.frames = frames;
    ogg.amplitude = 0.2f;
    return tools::WriteOggClip(folder + "/Audio/" + name + ".ogg", ogg);
}
} // namespace placeholder
