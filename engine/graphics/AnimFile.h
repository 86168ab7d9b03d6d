#pragma once
// Records of the tile-animation control file (".anim"), decoded from its
// little-endian bytes, and the per-frame series of named points, rectangles and
// callback values. The data files name everything by djb2 hashes.
//
// File layout, all little-endian, parts back to back:
//   header (36 bytes), layer table (8 bytes a layer), sequence table (16 bytes a
//   sequence), then per sequence: frame entries (12 bytes a frame), point series
//   (4 + 4F bytes each), rectangle series (4 + 8F), callback series (4 + 4F).
#include "engine/core/FixedPoint.h"

namespace il
{
namespace AnimFile
{
const u32 HEADER_SIZE = 36;
const u32 LAYER_ENTRY_SIZE = 8;
const u32 SEQUENCE_ENTRY_SIZE = 16;
const u32 FRAME_ENTRY_SIZE = 12;

// Storage modes of the image data (header +35).
const u8 STORAGE_PER_FRAME = 0;
const u8 STORAGE_ATLAS = 2;

// "CurrentSequence": where a sequence is asked for, the animation's current one.
const u32 CURRENT_SEQUENCE = 0xB88B88E1u;
// The rectangle series of a frame's bounds (culling, bounds hit tests, overlap).
const u32 BOUNDS_RECT = 0x8150602Fu;
const s16 NIL_COORDINATE = -32768;

struct Header
{
    u32 m_uTexDataSize;       // +4: the ".tex" data inflated, when it is one stream
    u32 m_uLargestStoredSize; // +8: largest stored frame block
    u32 m_uFrameBufferSize;   // +12: one frame block inflated
    u32 m_uSequenceCount;     // +16
    u32 m_uAtlasOffset;       // +20: atlas pixels in the ".tex" data
    u16 m_uLayerCount;        // +24
    u16 m_uAtlasWidth;        // +26
    u16 m_uAtlasHeight;       // +28
    u8 m_uTileWidth;          // +30, low byte
    u8 m_uTileHeight;         // +32, low byte
    u8 m_uFormat;             // +34: image format code (TADTexFormat)
    u8 m_uStorage;            // +35
};

struct LayerEntry
{
    u32 m_uName;
    Fixed m_depth; // default depth offset of the layer
};

struct SequenceEntry
{
    u32 m_uName;
    u32 m_uFrameCount;
    u8 m_uLayerBlocks; // layer blocks per frame block; 0 draws nothing
    u8 m_uPointSeries;
    u8 m_uRectSeries;
    u8 m_uCallbackSeries;
};

struct FrameEntry
{
    u32 m_uOffset;     // frame block in the ".tex" data
    u32 m_uStoredSize; // per-frame storage only
    u16 m_uWidth;      // the frame's own texture, per-frame storage only
    u16 m_uHeight;
};
} // namespace AnimFile

struct PointEntry
{
    s16 x;
    s16 y;
    bool IsNil() const { return x == AnimFile::NIL_COORDINATE && y == AnimFile::NIL_COORDINATE; }
};

struct RectEntry
{
    s16 left;
    s16 top;
    s16 right;
    s16 bottom;
    bool IsNil() const
    {
        return left == AnimFile::NIL_COORDINATE && top == AnimFile::NIL_COORDINATE &&
               right == AnimFile::NIL_COORDINATE && bottom == AnimFile::NIL_COORDINATE;
    }
};

namespace AnimFile
{
const PointEntry NIL_POINT_ENTRY = {NIL_COORDINATE, NIL_COORDINATE};
const RectEntry NIL_RECT_ENTRY = {NIL_COORDINATE, NIL_COORDINATE, NIL_COORDINATE, NIL_COORDINATE};
} // namespace AnimFile

// A named value per frame of one sequence. Frames past the sequence's end read as
// "none" (NIL entries, callback value 0).
struct PointSeries
{
    u32 m_uName;
    u32 m_uFrameCount;
    const PointEntry* m_pFrames;
    PointEntry GetFrame(u32 frame) const
    {
        return frame < m_uFrameCount ? m_pFrames[frame] : AnimFile::NIL_POINT_ENTRY;
    }
};

struct RectSeries
{
    u32 m_uName;
    u32 m_uFrameCount;
    const RectEntry* m_pFrames;
    RectEntry GetFrame(u32 frame) const { return frame < m_uFrameCount ? m_pFrames[frame] : AnimFile::NIL_RECT_ENTRY; }
};

struct CallbackSeries
{
    u32 m_uName;
    u32 m_uFrameCount;
    const u32* m_pValues;
    u32 GetValue(u32 frame) const { return frame < m_uFrameCount ? m_pValues[frame] : 0u; }
};
} // namespace il
