/*
 * Turns Sequence descriptions into the title's animation files and sound clips. Each frame of a
 * drawn or labelled sequence is painted on a Canvas, packed into a power-of-two texture, and shown
 * by 16x16 tiles over only the cells that have something to show. A sequence with no picture
 * instead gets one solid-colour tile repeated over its rectangle. MakeSequence adds points,
 * rectangles and SoundFX markers, and WriteAnimation writes an Animation's sequences as one
 * resource under AnimData. PaintFrame is the single painting path shared by the writer and by
 * StoredFrame, WordsOnFrame and LetteringOnFrame, so checks see what gets stored. The audio
 * helpers encode one clip and copy it under other names.
 */
#include "tools/title/TitleArt.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TileAnimWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace placeholder
{
namespace
{
// 5-5-5-1 pixels, each frame block zlib-compressed: a picture is mostly flat colour.
const uint8_t PIXEL_FORMAT = 40;
const uint16_t TILE = 16;

// The frame's colour is rgba plus index times frameStep, so with 0x808080FF and a step of 0x100,
// frame 2 is 0x808082FF. Tiles start at every multiple of 16 below the size, so a width of 20
// gives tiles at x 0 and 16.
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

// Doubles up from 16, so the result is the smallest power of two no less than size and at least
// 16: 10 gives 16, 100 gives 128.
uint16_t TextureSide(uint32_t size)
{
    uint32_t power = TILE;
    while (power < size)
        power *= 2;
    return static_cast<uint16_t>(power);
}

// A texture coordinate as raw 16.16, an eighth of a texel inside the tile's corner
// (the engine spans a tile with a quarter texel less than its size).
int32_t TexCoord(int position, uint16_t size)
{
    // 0x2000 is an eighth of 0x10000. Position 16 in a side of 64 gives (16 * 65536 + 8192) / 64 =
    // 16512, a quarter plus an eighth of a texel.
    return static_cast<int32_t>(((int64_t(position) << 16) + 0x2000) / size);
}

// The alpha is the low byte (0xRRGGBBAA), and 0x80 is the same cut that StoredFrame applies for
// the one alpha bit. The loops stop at the frame's edge, so a partial tile at the right or bottom
// is tested only where it has pixels.
bool TileIsEmpty(const std::vector<uint32_t>& pixels, int width, int height, int left, int top)
{
    for (int y = top; y < std::min(top + int(TILE), height); ++y)
        for (int x = left; x < std::min(left + int(TILE), width); ++x)
            if ((pixels[static_cast<size_t>(y * width + x)] & 0xFF) >= 0x80)
                return false;
    return true;
}

// The frame's picture in a texture of its own (a power of two each way), shown by a
// tile over every 16x16 cell that has anything to show.
// The frame's picture at the rectangle's size, 8 bits a channel.
void PaintFrame(Canvas& canvas, const Sequence& sequence, uint32_t index)
{
    const int width = sequence.width, height = sequence.height;
    const uint32_t rgba = sequence.rgba + index * sequence.frameStep;
    if (sequence.draw)
        sequence.draw(canvas, index);
    else
        canvas.Box(0, 0, width, height, rgba);
    if (!sequence.label.empty())
        NarrowText(canvas, sequence.label, width / 2.0, height / 2.0,
                   std::max(Canvas::SMALL_TEXT, std::min(height * 0.45, 14.0)), InkFor(rgba), width - 4);
}

// A fresh canvas each call, so nothing from an earlier frame shows through.
std::vector<uint32_t> DrawFrame(const Sequence& sequence, uint32_t index)
{
    Canvas canvas(sequence.width, sequence.height);
    PaintFrame(canvas, sequence, index);
    return canvas.Pixels();
}

// The picture is copied row by row into the texture's top-left corner, and the texture's spare
// pixels stay 0, which is transparent. For example, 40x20 becomes a 64x32 texture with tiles at x
// 0, 16, 32 and y 0, 16, each skipped when TileIsEmpty.
formats::AnimFrame PictureFrame(const Sequence& sequence, uint32_t index, const char* layer)
{
    const int width = sequence.width, height = sequence.height;
    const std::vector<uint32_t> pixels = DrawFrame(sequence, index);

    formats::AnimFrame frame;
    frame.width = TextureSide(static_cast<uint32_t>(width));
    frame.height = TextureSide(static_cast<uint32_t>(height));
    std::vector<uint32_t> texture(size_t(frame.width) * frame.height, 0);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + y * width, width, texture.begin() + y * frame.width);
    frame.pixels = formats::PackPixels(PIXEL_FORMAT, texture);
    formats::AnimLayerBlock block;
    block.name = il::HashString(layer);
    for (int y = 0; y < height; y += TILE)
        for (int x = 0; x < width; x += TILE)
            if (!TileIsEmpty(pixels, width, height, x, y))
                block.tiles.push_back({static_cast<int16_t>(sequence.left + x), static_cast<int16_t>(sequence.top + y),
                                       TexCoord(x, frame.width), TexCoord(y, frame.height)});
    frame.layers = {block};
    return frame;
}

// A sequence with neither a drawer nor a label takes the cheaper FullFrame path.
bool HasPicture(const Sequence& sequence) { return sequence.draw || !sequence.label.empty(); }

// Compares only the first layer's tiles by place and texture coordinate; MakeSequence gives every
// frame exactly one layer.
bool SameTiles(const formats::AnimFrame& a, const formats::AnimFrame& b)
{
    const std::vector<formats::AnimTile>& ta = a.layers.front().tiles;
    const std::vector<formats::AnimTile>& tb = b.layers.front().tiles;
    return ta.size() == tb.size() && std::equal(ta.begin(), ta.end(), tb.begin(),
                                                [](const formats::AnimTile& l, const formats::AnimTile& r)
                                                { return l.x == r.x && l.y == r.y && l.u == r.u && l.v == r.v; });
}

formats::AnimSequence MakeSequence(const Sequence& sequence, const char* layer)
{
    formats::AnimSequence out;
    out.name = il::HashString(sequence.name);
    for (uint32_t i = 0; i < sequence.frames; ++i)
    {
        out.frames.push_back(HasPicture(sequence) ? PictureFrame(sequence, i, layer) : FullFrame(sequence, i, layer));
        // Only the tiles are cleared, so a hidden rest frame keeps its pixels but shows nothing.
        if (sequence.restsHidden && (i == 0 || i + 1 == sequence.frames))
            out.frames.back().layers.front().tiles.clear();
        // A frame that looks like an earlier one shares its block.
        for (uint32_t earlier = 0; earlier < i; ++earlier)
            if (out.frames[earlier].sharesBlockWith < 0 && out.frames[earlier].pixels == out.frames[i].pixels &&
                SameTiles(out.frames[earlier], out.frames[i]))
            {
                out.frames[i].sharesBlockWith = static_cast<int>(earlier);
                break;
            }
    }
    for (const Point& point : sequence.points)
    {
        // Every frame starts at the point's own place. A single-frame sequence is left there even
        // when restsHidden, since its one frame is both first and last.
        std::vector<formats::AnimPoint> at(sequence.frames, {point.x, point.y});
        // What rides on the point of a played sequence's hidden rest frame is hidden too:
        // above the screen.
        if (sequence.restsHidden && sequence.frames > 1)
            at.front().y = at.back().y = static_cast<int16_t>(point.y - int16_t(SCREEN_H));
        out.points.push_back({il::HashString(point.name), at});
    }
    std::vector<formats::AnimRect> hotspots;
    for (uint32_t i = 0; i < sequence.frames; ++i)
    {
        // With 5 frames and growth 2, the frames grow by 0, 2, 4, 2, 0. Only the right and bottom
        // edges move, and the loop never runs when frames is 0.
        const int16_t grown = static_cast<int16_t>(sequence.growth * std::min(i, sequence.frames - 1 - i));
        hotspots.push_back({sequence.left, sequence.top,
                            static_cast<int16_t>(sequence.left + sequence.width - 1 + grown),
                            static_cast<int16_t>(sequence.top + sequence.height - 1 + grown)});
    }
    bool ownHotspot = false;
    for (const Rect& rect : sequence.areas)
    {
        out.rects.push_back(
            {il::HashString(rect.name),
             std::vector<formats::AnimRect>(sequence.frames, {rect.left, rect.top, rect.right, rect.bottom})});
        ownHotspot = ownHotspot || std::string(rect.name) == "Hotspot0";
    }
    // The sequence's own "Hotspot0" area replaces the growing one, but the bounds below still use
    // the growing rectangles.
    if (!ownHotspot)
        out.rects.push_back({il::HashLiteral("Hotspot0"), hotspots});
    // The bounds, which taps on the animation are first tested against.
    out.rects.push_back({il::AnimFile::BOUNDS_RECT, hotspots});
    if (sequence.character)
        for (const char* rect : {"Collision", "Body0"})
            out.rects.push_back({il::HashString(rect), hotspots});
    for (const std::string& rect : sequence.rects)
        out.rects.push_back({il::HashString(rect), hotspots});
    // The main marker is added last, so on a frame it shares with a moreMarkers entry it
    // overwrites it. Each frame holds one hash, and markers past the last frame are dropped.
    std::vector<std::pair<const char*, uint32_t>> marked = sequence.moreMarkers;
    if (sequence.marker != nullptr)
        marked.push_back({sequence.marker, sequence.markerFrame});
    std::vector<uint32_t> markers(sequence.frames, 0);
    bool anyMarker = false;
    for (const auto& marker : marked)
        if (marker.second < sequence.frames)
        {
            markers[marker.second] = il::HashString(marker.first);
            anyMarker = true;
        }
    // No "SoundFX" callback is written when no marker lands on a frame.
    if (anyMarker)
        out.callbacks.push_back({il::HashLiteral("SoundFX"), markers});
    return out;
}
} // namespace

Sequence Labelled(Sequence sequence, std::string label)
{
    sequence.label = std::move(label);
    return sequence;
}

Sequence Drawn(Sequence sequence, Drawer draw)
{
    sequence.draw = std::move(draw);
    return sequence;
}

void Caption(Canvas& canvas, const std::string& caption, double x, double y, double maxWidth)
{
    // The tag is white with 0xD0 alpha, at text size 12.
    canvas.Tag(caption, x, y, 12, 0xFFFFFFD0u, BLACK, maxWidth);
}

std::vector<uint32_t> StoredFrame(const Sequence& sequence, uint32_t frame)
{
    std::vector<uint32_t> pixels = DrawFrame(sequence, frame);
    for (uint32_t& pixel : pixels)
    {
        // Each colour channel keeps its top five bits, widened back as a screen does.
        uint32_t stored = (pixel & 0xFF) >= 0x80 ? 0xFFu : 0u;
        // Shifts 8, 16 and 24 are blue, green and red; alpha was already set from its top bit. For
        // instance 0xC7 keeps 24 in its top five bits and widens back to 192 | 6 = 0xC6.
        for (int shift = 8; shift < 32; shift += 8)
        {
            const uint32_t five = (pixel >> (shift + 3)) & 0x1F;
            stored |= ((five << 3) | (five >> 2)) << shift;
        }
        pixel = stored;
    }
    return pixels;
}

namespace
{
// Every pixel the box (grown by grow all round) touches, within the frame; false when
// none does.
bool FrameBox(const Sequence& sequence, const std::string& text, double left, double top, double right, double bottom,
              int grow, FrameWords& box)
{
    // Floor and ceil take in every pixel the box partly covers, and the -1 makes the right and
    // bottom edges inclusive. For example, left 3.4 and right 10.2 give pixels 3 to 10, or 2 to 11
    // with grow 1, before clamping to the frame.
    box = {text, std::max(0, static_cast<int>(std::floor(left)) - grow),
           std::max(0, static_cast<int>(std::floor(top)) - grow),
           std::min(sequence.width - 1, static_cast<int>(std::ceil(right)) - 1 + grow),
           std::min(sequence.height - 1, static_cast<int>(std::ceil(bottom)) - 1 + grow)};
    return box.left <= box.right && box.top <= box.bottom;
}
} // namespace

// An animation name that matches but lacks the sequence does not end the search; later animations
// of that name are tried. The pointer is into the vector, so it lasts only while the vector is
// unchanged.
const Sequence* FindSequence(const std::vector<Animation>& animations, const std::string& animation,
                             const std::string& sequence)
{
    for (const Animation& candidate : animations)
        if (candidate.name == animation)
            for (const Sequence& found : candidate.sequences)
                if (found.name == sequence)
                    return &found;
    return nullptr;
}

// The frame is repainted on a fresh canvas because only the canvas records the words drawn on it.
std::vector<FrameWords> WordsOnFrame(const Sequence& sequence, uint32_t frame)
{
    Canvas canvas(sequence.width, sequence.height);
    PaintFrame(canvas, sequence, frame);
    std::vector<FrameWords> words;
    FrameWords box;
    for (const Canvas::Words& drawn : canvas.WordsDrawn())
        if (FrameBox(sequence, drawn.text, drawn.left, drawn.top, drawn.right, drawn.bottom, 0, box))
            words.push_back(box);
    return words;
}

std::vector<FrameLettering> LetteringOnFrame(const Sequence& sequence, uint32_t frame)
{
    Canvas canvas(sequence.width, sequence.height);
    PaintFrame(canvas, sequence, frame);
    std::vector<FrameLettering> lettering;
    FrameWords box;
    for (const Canvas::Lettering& drawn : canvas.LetteringDrawn())
    {
        // Hinting may set a letter's edge a little past the box it measured.
        const double slack = 0.5;
        // The cut is judged on the unclamped box, before FrameBox clips it to the frame.
        const bool cut = drawn.left < -slack || drawn.top < -slack || drawn.right > sequence.width + slack ||
                         drawn.bottom > sequence.height + slack;
        if (FrameBox(sequence, drawn.text, drawn.left, drawn.top, drawn.right, drawn.bottom, 1, box))
            lettering.push_back({box, drawn.capital, drawn.widthShare, cut});
    }
    return lettering;
}

bool MakeFolder(const std::string& path)
{
    // The search starts at index 1 so that an absolute path's leading slash is not tried as an
    // empty folder. Each parent is made in turn, and an existing one is accepted.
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
    // Every sequence of the animation goes on its one layer.
    resource.layers = {{il::HashString(animation.layer), 0}};
    for (const Sequence& sequence : animation.sequences)
        resource.sequences.push_back(MakeSequence(sequence, animation.layer));
    return formats::SaveTileAnim(folder + "/AnimData/" + animation.name, formats::WriteTileAnim(resource));
}

bool WriteAnimations(const std::string& folder, const std::vector<Animation>& animations)
{
    // Stops at the first failure; animations written before it stay on disk.
    for (const Animation& animation : animations)
        if (!WriteAnimation(folder, animation))
            return false;
    return true;
}

uint32_t GestureFrames(const std::string& gesture)
{
    // The first digit anywhere starts the number, and strtoul reads to its end: "Idle12Talk" gives
    // 12. A number that parses as 0 falls back to GESTURE_FRAMES.
    const size_t digits = gesture.find_first_of("0123456789");
    if (digits == std::string::npos)
        return GESTURE_FRAMES;
    const uint32_t frames = static_cast<uint32_t>(std::strtoul(gesture.c_str() + digits, nullptr, 10));
    return frames > 0 ? frames : GESTURE_FRAMES;
}

bool WriteTone(const std::string& folder, const std::string& name, uint32_t toneHz, uint32_t frames)
{
    tools::OggClip ogg;
    ogg.toneHz = toneHz;
    ogg.frames = frames;
    ogg.amplitude = 0.2f;
    return tools::WriteOggClip(folder + "/Audio/" + name + ".ogg", ogg);
}

bool CopyClipToNames(const std::string& folder, const std::vector<std::string>& names)
{
    std::error_code error;
    // Starts at 1 because names[0] is the source. The error_code overload reports a failure
    // instead of throwing, so the first failed copy ends the loop; fewer than two names copy
    // nothing and return true.
    for (size_t i = 1; i < names.size(); ++i)
        if (!std::filesystem::copy_file(folder + "/Audio/" + names.front() + ".ogg",
                                        folder + "/Audio/" + names[i] + ".ogg",
                                        std::filesystem::copy_options::overwrite_existing, error))
            return false;
    return true;
}

bool WriteSilences(const std::string& folder, const std::vector<std::string>& names, uint32_t frames)
{
    // Needed because front() on an empty list is undefined.
    if (names.empty())
        return true;
    // One encoded, the others its copies: every test that writes the title pays for it.
    return WriteTone(folder, names.front(), 0, frames) && CopyClipToNames(folder, names);
}
} // namespace placeholder
