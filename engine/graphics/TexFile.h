#pragma once
// The image data of a tile animation (".tex", no header of its own; located through
// the control file): frame blocks that place a frame's tiles, and the pixels the
// tiles are cut from, raw or zlib-compressed per the image format code.
//
// A frame block is as many layer blocks as its sequence says, back to back. One layer
// block of n tiles: u32 layer name hash, u32 n, n x (i16 x, i16 y) tile placements in
// animation pixels, n x (16.16 u, 16.16 v) atlas coordinates; the next block follows
// at 8 + 12n.
#include "engine/core/ByteOrder.h"
#include "engine/core/FixedPoint.h"
#include "engine/graphics/GLTexture.h"

namespace il
{
// Image format code of a tile-animation resource (control header +34).
typedef u8 TADTexFormat;

namespace TexFile
{
const u32 LAYER_HEADER_SIZE = 8;
const u32 TILE_PLACEMENT_SIZE = 4;
const u32 TILE_ATLAS_SIZE = 8;
const u32 TILE_SIZE = TILE_PLACEMENT_SIZE + TILE_ATLAS_SIZE;

// The head of one layer block. Blocks lie at any byte offset of the image data, so
// they are decoded from their bytes rather than read through a struct pointer.
struct FrameLayer
{
    u32 m_uName;      // matched against the animation's layer states
    u32 m_uTileCount; // n: placements follow at +8, atlas coordinates at 8 + 4n

    static FrameLayer Read(const u8* block) { return {ReadU32LE(block), ReadU32LE(block + 4)}; }
};

// One image format code: how its pixels are stored and uploaded.
struct FormatInfo
{
    TADTexFormat m_uCode;
    bool m_bCompressed;
    TextureFormat::eTextureFormat m_textureFormat;
    PixelFormat::ePixelFormat m_pixelType;
    u8 m_uBytesPerPixel;
};

// The row of a code; null for a code the table does not have.
const FormatInfo* FindFormat(TADTexFormat code);

// The largest frame buffer size a control header may declare: its block buffer, with
// its alignment room, still has a 32-bit size.
const u32 MAX_FRAME_BUFFER_SIZE = 0xFFFFFFF0u;
// The most bytes of frame blocks an atlas may follow (its offset, control header +20):
// what the largest atlas the device takes holds in its widest pixels, 16 MiB, room for
// well over a million tile placements.
const u32 MAX_ATLAS_OFFSET = GLTexture::DEVICE_MAX_SIDE * GLTexture::DEVICE_MAX_SIDE * 4u;
// The largest buffer a reader allocates from sizes a file declares.
const u64 MAX_BUFFER_SIZE = 0xFFFFFFFFu;

// The most a zlib stream of that many bytes can inflate to (deflate's ratio is at
// most 1032:1); sizes a file declares beyond it cannot come from that file.
inline u64 MaxInflatedSize(u64 storedSize) { return storedSize * 1032u + 64u; }

// Walks the layer blocks of one frame block. False when they do not fit in the
// available bytes; otherwise *pEnd is where the last one ends (from the block's start)
// and *pTileCount the tiles of all layers.
bool MeasureFrameBlock(const u8* block, u32 available, u32 layerBlocks, u32* pEnd, u32* pTileCount);
} // namespace TexFile
} // namespace il
