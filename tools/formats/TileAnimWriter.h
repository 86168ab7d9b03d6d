#pragma once
// Writer of tile-animation resources: the ".anim" control file and its ".tex" image
// data, in atlas storage (mode 2) or frame by frame (mode 0), raw or zlib-compressed
// per image format code (40, 41 and 42 are compressed). Tests make their fixtures
// with it.
#include "tools/formats/ByteWriter.h"

namespace formats
{
struct AnimTile
{
    int16_t x, y; // top-left corner in animation pixels
    int32_t u, v; // top-left corner in the texture, raw 16.16
};

struct AnimLayerBlock
{
    uint32_t name;
    std::vector<AnimTile> tiles;
};

struct AnimFrame
{
    std::vector<AnimLayerBlock> layers; // as many as the sequence's layer-block count
    // Frame-by-frame storage: the frame's own texture and its pixels.
    uint16_t width = 0, height = 0;
    Bytes pixels;
    // Another frame of the same sequence (an earlier index) whose block this frame
    // shares: same offset, nothing written; -1 for a block of its own.
    int sharesBlockWith = -1;
};

struct AnimPoint
{
    int16_t x, y;
};
struct AnimRect
{
    int16_t left, top, right, bottom;
};
struct AnimPointSeries
{
    uint32_t name;
    std::vector<AnimPoint> frames;
};
struct AnimRectSeries
{
    uint32_t name;
    std::vector<AnimRect> frames;
};
struct AnimCallbackSeries
{
    uint32_t name;
    std::vector<uint32_t> frames;
};

struct AnimSequence
{
    uint32_t name;
    uint8_t layerBlocks = 1;
    std::vector<AnimFrame> frames;
    std::vector<AnimPointSeries> points;
    std::vector<AnimRectSeries> rects;
    std::vector<AnimCallbackSeries> callbacks;
};

struct AnimLayer
{
    uint32_t name;
    int32_t depth; // raw 16.16
};

struct AnimResource
{
    uint8_t format = 20;
    uint8_t storage = 2;
    uint8_t tileWidth = 16, tileHeight = 16;
    std::vector<AnimLayer> layers;
    std::vector<AnimSequence> sequences;
    // Atlas storage: the atlas and its pixels in the format's pixel type.
    uint16_t atlasWidth = 0, atlasHeight = 0;
    Bytes atlasPixels;
};

struct AnimFiles
{
    Bytes anim;
    Bytes tex;
};

AnimFiles WriteTileAnim(const AnimResource& resource);
// Writes stem + ".anim" and stem + ".tex".
bool SaveTileAnim(const std::string& stem, const AnimFiles& files);

// Bytes a pixel of an image format code (0 for an unknown code).
uint32_t BytesPerPixel(uint8_t format);
// A width x height image of one 0xRRGGBBAA colour in the format's pixel type
// (luminance-alpha codes take red as the luminance).
Bytes SolidPixels(uint8_t format, uint32_t width, uint32_t height, uint32_t rgba);
// One 0xRRGGBBAA colour, and a whole picture of them, in the format's pixel type.
Bytes PackPixel(uint8_t format, uint32_t rgba);
Bytes PackPixels(uint8_t format, const std::vector<uint32_t>& rgba);
} // namespace formats
