/*
 * Produces the two files of a tile animation. LayOutImage appends one block per unshared frame to
 * the image data, compressing it for frame-by-frame storage of compressed formats, and returns
 * each frame's offset and stored size. WriteTileAnim then appends the atlas for atlas storage and
 * writes the control file's header, layer and sequence records. After those come each sequence's
 * frame records and its point, rectangle and callback series. The pixel helpers turn 0xRRGGBBAA
 * colours into each format's pixel bytes.
 */
#include "tools/formats/TileAnimWriter.h"

#include <algorithm>

namespace formats
{
namespace
{
bool IsCompressed(uint8_t format) { return format >= 40 && format <= 42; }

Bytes FrameBlock(const AnimFrame& frame, bool withPixels)
{
    ByteWriter out;
    for (const AnimLayerBlock& layer : frame.layers)
    {
        out.U32(layer.name);
        out.U32(static_cast<uint32_t>(layer.tiles.size()));
        for (const AnimTile& tile : layer.tiles)
        {
            out.U16(static_cast<uint16_t>(tile.x));
            out.U16(static_cast<uint16_t>(tile.y));
        }
        for (const AnimTile& tile : layer.tiles)
        {
            out.U32(static_cast<uint32_t>(tile.u));
            out.U32(static_cast<uint32_t>(tile.v));
        }
    }
    // Pixels are written only for frame-by-frame storage and only after at least one layer; a
    // 44-byte layer part is padded to 48 before them.
    if (withPixels && !frame.layers.empty())
    {
        // The frame's pixels start at the next 16-byte boundary of the block.
        out.PadTo(16);
        out.Append(frame.pixels);
    }
    return out.Get();
}

struct FramePlacement
{
    uint32_t offset, storedSize;
};

// Lays out the image data; returns per-frame placements in sequence order.
std::vector<FramePlacement> LayOutImage(const AnimResource& r, ByteWriter& tex, uint32_t& largestStored,
                                        uint32_t& largestInflated)
{
    std::vector<FramePlacement> placements;
    const bool perFrame = r.storage == 0;
    const bool compressBlocks = perFrame && IsCompressed(r.format);
    for (const AnimSequence& sequence : r.sequences)
    {
        const size_t first = placements.size();
        for (const AnimFrame& frame : sequence.frames)
        {
            // The shared index counts from the sequence's first frame, so sharesBlockWith 1 reuses
            // the placement of the sequence's second frame. It must be earlier so it is already
            // placed, and shared frames leave the largest sizes unchanged.
            if (frame.sharesBlockWith >= 0)
            {
                placements.push_back(placements[first + static_cast<size_t>(frame.sharesBlockWith)]);
                continue;
            }
            const Bytes block = FrameBlock(frame, perFrame);
            const Bytes stored = compressBlocks ? Compress(block) : block;
            // The offset is taken before appending, so it is where the stored block begins in the
            // image data.
            placements.push_back({static_cast<uint32_t>(tex.Size()), static_cast<uint32_t>(stored.size())});
            tex.Append(stored);
            largestStored = std::max(largestStored, static_cast<uint32_t>(stored.size()));
            largestInflated = std::max(largestInflated, static_cast<uint32_t>(block.size()));
        }
    }
    return placements;
}
} // namespace

AnimFiles WriteTileAnim(const AnimResource& r)
{
    ByteWriter tex;
    uint32_t largestStored = 0, largestInflated = 0;
    const std::vector<FramePlacement> placements = LayOutImage(r, tex, largestStored, largestInflated);
    uint32_t atlasOffset = 0;
    // Atlas storage puts the atlas pixels after any frame blocks at a 4-byte boundary; otherwise
    // the atlas offset stays 0.
    if (r.storage == 2)
    {
        tex.PadTo(4);
        atlasOffset = static_cast<uint32_t>(tex.Size());
        tex.Append(r.atlasPixels);
    }
    const uint32_t texDataSize = static_cast<uint32_t>(tex.Size());

    ByteWriter anim;
    // The header is 36 bytes: a zero word, the image data size, the largest stored and inflated
    // blocks, the sequence count, the atlas offset, the 16-bit layer count, the atlas and tile
    // sizes, and the format and storage bytes. The image size is taken before any whole-file
    // compression below.
    anim.U32(0);
    anim.U32(texDataSize);
    anim.U32(largestStored);
    anim.U32(largestInflated);
    anim.U32(static_cast<uint32_t>(r.sequences.size()));
    anim.U32(atlasOffset);
    anim.U16(static_cast<uint16_t>(r.layers.size()));
    anim.U16(r.atlasWidth);
    anim.U16(r.atlasHeight);
    anim.U16(r.tileWidth);
    anim.U16(r.tileHeight);
    anim.U8(r.format);
    anim.U8(r.storage);
    // Each layer takes 8 bytes; each sequence record takes 16: name, a zero word, frame count and
    // four count bytes.
    for (const AnimLayer& layer : r.layers)
    {
        anim.U32(layer.name);
        anim.U32(static_cast<uint32_t>(layer.depth));
    }
    for (const AnimSequence& s : r.sequences)
    {
        anim.U32(s.name);
        anim.U32(0);
        anim.U32(static_cast<uint32_t>(s.frames.size()));
        anim.U8(s.layerBlocks);
        anim.U8(static_cast<uint32_t>(s.points.size()));
        anim.U8(static_cast<uint32_t>(s.rects.size()));
        anim.U8(static_cast<uint32_t>(s.callbacks.size()));
    }
    size_t next = 0;
    // next walks the placements in the same sequence-then-frame order LayOutImage produced them,
    // one 12-byte frame record each.
    for (const AnimSequence& s : r.sequences)
    {
        for (const AnimFrame& frame : s.frames)
        {
            anim.U32(placements[next].offset);
            anim.U32(placements[next].storedSize);
            anim.U16(frame.width);
            anim.U16(frame.height);
            ++next;
        }
        // Each series writes its name and then one value per entry of its frames vector; no series
        // length is written here.
        for (const AnimPointSeries& series : s.points)
        {
            anim.U32(series.name);
            for (const AnimPoint& p : series.frames)
            {
                anim.U16(static_cast<uint16_t>(p.x));
                anim.U16(static_cast<uint16_t>(p.y));
            }
        }
        for (const AnimRectSeries& series : s.rects)
        {
            anim.U32(series.name);
            for (const AnimRect& rect : series.frames)
            {
                anim.U16(static_cast<uint16_t>(rect.left));
                anim.U16(static_cast<uint16_t>(rect.top));
                anim.U16(static_cast<uint16_t>(rect.right));
                anim.U16(static_cast<uint16_t>(rect.bottom));
            }
        }
        for (const AnimCallbackSeries& series : s.callbacks)
        {
            anim.U32(series.name);
            for (uint32_t value : series.frames)
                anim.U32(value);
        }
    }

    AnimFiles files;
    files.anim = anim.Get();
    // An atlas of a compressed format is one zlib stream of the whole image data.
    files.tex = (r.storage == 2 && IsCompressed(r.format)) ? Compress(tex.Get()) : tex.Get();
    return files;
}

bool SaveTileAnim(const std::string& stem, const AnimFiles& files)
{
    // The .tex file is written only when the .anim file was saved.
    return SaveFile(stem + ".anim", files.anim) && SaveFile(stem + ".tex", files.tex);
}

uint32_t BytesPerPixel(uint8_t format)
{
    // Codes 20, 21 and 40 to 42 use two bytes a pixel; codes 1, 3, 4, 5 and 22 use four.
    switch (format)
    {
    case 20:
    case 21:
    case 40:
    case 41:
    case 42:
        return 2;
    case 22:
    case 1:
    case 3:
    case 4:
    case 5:
        return 4;
    default:
        return 0;
    }
}

namespace
{
// Appends one pixel in the format's layout: whole pictures are packed pixel by pixel,
// so no pixel is a buffer of its own.
void AppendPixel(Bytes& out, uint8_t format, uint32_t rgba)
{
    const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    switch (format)
    {
    case 20:
    case 40: // 5-5-5-1, little-endian 16-bit words
    {
        // Keeps the top 5 bits of each colour and the top alpha bit: 0xFF0000FF gives 0xF801,
        // stored as 01 F8.
        const uint32_t word = ((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7);
        out.push_back(static_cast<uint8_t>(word));
        out.push_back(static_cast<uint8_t>(word >> 8));
        return;
    }
    case 21:
    case 41: // 4-4-4-4
    {
        // Keeps the top 4 bits of each channel: 0xFF8040FF gives 0xF84F, stored as 4F F8.
        const uint32_t word = ((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4);
        out.push_back(static_cast<uint8_t>(word));
        out.push_back(static_cast<uint8_t>(word >> 8));
        return;
    }
    case 42: // luminance, alpha
        out.push_back(static_cast<uint8_t>(r));
        out.push_back(static_cast<uint8_t>(a));
        return;
    // Any other code, listed in BytesPerPixel or not, gets the four channel bytes in R, G, B, A
    // order.
    default:
        for (const uint32_t channel : {r, g, b, a})
            out.push_back(static_cast<uint8_t>(channel));
        return;
    }
}
} // namespace

Bytes PackPixel(uint8_t format, uint32_t rgba)
{
    Bytes out;
    AppendPixel(out, format, rgba);
    return out;
}

Bytes SolidPixels(uint8_t format, uint32_t width, uint32_t height, uint32_t rgba)
{
    const Bytes pixel = PackPixel(format, rgba);
    Bytes out;
    // Reserves the final size once, since the pixel's bytes are repeated width*height times.
    out.reserve(pixel.size() * width * height);
    for (uint32_t i = 0; i < width * height; ++i)
        out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

Bytes PackPixels(uint8_t format, const std::vector<uint32_t>& rgba)
{
    Bytes out;
    out.reserve(rgba.size() * BytesPerPixel(format));
    for (uint32_t pixel : rgba)
        AppendPixel(out, format, pixel);
    return out;
}
} // namespace formats
