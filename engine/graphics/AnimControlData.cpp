/*
 * Decodes an animation control file held in memory into owned tables: a header, a layer table, a
 * sequence table, then one data block per sequence holding its frame entries followed by its
 * point, rect and callback series. Parse clears the object and runs Decode. Decode first walks
 * every sequence entry, checking that each block lies inside the buffer and counting frames,
 * series and entries. It then reserves every table at that count and decodes. SequenceData and the
 * series hold pointers into those tables, valid until the next Parse or Clear.
 */
#include "engine/graphics/AnimControlData.h"

#include "engine/core/ByteOrder.h"

#include <cstring>

namespace il
{
namespace
{
s16 ReadS16LE(const u8* p) { return static_cast<s16>(ReadU16LE(p)); }

// Frame indices are 16-bit.
const u32 MAX_FRAMES = 0xFFFFu;

// The caller has checked that a full header is present. The first four bytes and bytes 31 and 33
// are not read.
AnimFile::Header ReadHeader(const u8* p)
{
    AnimFile::Header h;
    h.m_uTexDataSize = ReadU32LE(p + 4);
    h.m_uLargestStoredSize = ReadU32LE(p + 8);
    h.m_uFrameBufferSize = ReadU32LE(p + 12);
    h.m_uSequenceCount = ReadU32LE(p + 16);
    h.m_uAtlasOffset = ReadU32LE(p + 20);
    h.m_uLayerCount = ReadU16LE(p + 24);
    h.m_uAtlasWidth = ReadU16LE(p + 26);
    h.m_uAtlasHeight = ReadU16LE(p + 28);
    h.m_uTileWidth = p[30];
    h.m_uTileHeight = p[32];
    h.m_uFormat = p[34];
    h.m_uStorage = p[35];
    return h;
}

// Bytes 4 to 7 of the entry are not read. The four one-byte counts give how many series of each
// kind follow the frames.
AnimFile::SequenceEntry ReadSequenceEntry(const u8* p)
{
    AnimFile::SequenceEntry s;
    s.m_uName = ReadU32LE(p);
    s.m_uFrameCount = ReadU32LE(p + 8);
    s.m_uLayerBlocks = p[12];
    s.m_uPointSeries = p[13];
    s.m_uRectSeries = p[14];
    s.m_uCallbackSeries = p[15];
    return s;
}

// Size in bytes of a sequence's data block (64-bit: counts come from the file).
u64 SequenceBlockSize(const AnimFile::SequenceEntry& s)
{
    const u64 frames = s.m_uFrameCount;
    // Each series is a 4-byte name followed by one entry per frame, so 2 rect series over 3 frames
    // take 2 × (4 + 8 × 3) = 56 bytes.
    return AnimFile::FRAME_ENTRY_SIZE * frames + s.m_uPointSeries * (4u + 4u * frames) +
           s.m_uRectSeries * (4u + 8u * frames) + s.m_uCallbackSeries * (4u + 4u * frames);
}

PointEntry ReadPoint(const u8* p) { return {ReadS16LE(p), ReadS16LE(p + 2)}; }
RectEntry ReadRect(const u8* p) { return {ReadS16LE(p), ReadS16LE(p + 2), ReadS16LE(p + 4), ReadS16LE(p + 6)}; }

// Decodes `seriesCount` series of one kind (a name hash, then one entry a frame) into
// tables reserved beforehand; returns the first.
template <typename Series, typename Entry>
const Series* DecodeSeries(const u8*& p, u32 seriesCount, u32 frames, u32 entrySize, std::vector<Series>& series,
                           std::vector<Entry>& entries, Entry (*read)(const u8*))
{
    // Taken before any push. The tables were reserved at their final size, so this address stays
    // valid. With no series it is the table's end and must not be read.
    const Series* first = series.data() + series.size();
    for (u32 k = 0; k < seriesCount; ++k)
    {
        // Each series records its frame count and where its entries start in the shared entry
        // table.
        series.push_back({ReadU32LE(p), frames, entries.data() + entries.size()});
        p += 4;
        for (u32 f = 0; f < frames; ++f, p += entrySize)
            entries.push_back(read(p));
    }
    return first;
}

const char* Fail(const char** pProblem, const char* problem)
{
    if (pProblem != nullptr)
        *pProblem = problem;
    // Returns the non-null message, so callers can write return !Fail(...) and get false.
    return problem;
}
} // namespace

AnimControlData::AnimControlData() { Clear(); }

void AnimControlData::Clear()
{
    memset(&m_header, 0, sizeof(m_header));
    m_layers.clear();
    m_sequences.clear();
    m_sequenceData.clear();
    m_frames.clear();
    m_pointSeries.clear();
    m_rectSeries.clear();
    m_callbackSeries.clear();
    m_points.clear();
    m_rects.clear();
    m_callbackValues.clear();
}

bool AnimControlData::Parse(const u8* bytes, u32 size, const char** pProblem)
{
    // Cleared first, so a decode never appends to tables left over from a previous file.
    Clear();
    if (Decode(bytes, size, pProblem))
        return true;
    Clear();
    return false;
}

bool AnimControlData::Decode(const u8* bytes, u32 size, const char** pProblem)
{
    if (bytes == nullptr || size < AnimFile::HEADER_SIZE)
        return !Fail(pProblem, "shorter than its header");
    const AnimFile::Header header = ReadHeader(bytes);
    const u64 layerTable = AnimFile::HEADER_SIZE;
    // Offsets are 64-bit, so a large count from the file cannot wrap the sum past the size check.
    const u64 sequenceTable = layerTable + u64(AnimFile::LAYER_ENTRY_SIZE) * header.m_uLayerCount;
    const u64 firstBlock = sequenceTable + u64(AnimFile::SEQUENCE_ENTRY_SIZE) * header.m_uSequenceCount;
    if (firstBlock > size)
        return !Fail(pProblem, "layer or sequence table beyond the end");

    // First pass: every sequence's block must lie inside the file; count what to hold.
    u64 cursor = firstBlock;
    u64 frames = 0, pointSeries = 0, rectSeries = 0, callbackSeries = 0;
    u64 points = 0, rects = 0, callbackValues = 0;
    for (u32 i = 0; i < header.m_uSequenceCount; ++i)
    {
        const AnimFile::SequenceEntry s =
            ReadSequenceEntry(bytes + sequenceTable + u64(i) * AnimFile::SEQUENCE_ENTRY_SIZE);
        // Frame indices are 16-bit, so larger counts are refused before they enter the size sums.
        if (s.m_uFrameCount > MAX_FRAMES)
            return !Fail(pProblem, "frame count above 65535");
        cursor += SequenceBlockSize(s);
        // The second pass walks the same blocks in the same order, so this running check also
        // bounds every read it makes.
        if (cursor > size)
            return !Fail(pProblem, "sequence data beyond the end");
        frames += s.m_uFrameCount;
        pointSeries += s.m_uPointSeries;
        rectSeries += s.m_uRectSeries;
        callbackSeries += s.m_uCallbackSeries;
        points += u64(s.m_uPointSeries) * s.m_uFrameCount;
        rects += u64(s.m_uRectSeries) * s.m_uFrameCount;
        callbackValues += u64(s.m_uCallbackSeries) * s.m_uFrameCount;
    }

    // Reached only once every block is known to fit, so a refused file leaves the header zeroed.
    m_header = header;
    m_layers.reserve(header.m_uLayerCount);
    for (u32 i = 0; i < header.m_uLayerCount; ++i)
    {
        const u8* p = bytes + layerTable + u64(i) * AnimFile::LAYER_ENTRY_SIZE;
        // The second word is taken as a raw 16.16 value, its bits reinterpreted as signed.
        m_layers.push_back({ReadU32LE(p), Fixed::FromRaw(static_cast<s32>(ReadU32LE(p + 4)))});
    }

    // Second pass: decode into tables reserved at their final size, so the pointers
    // handed out into them stay valid.
    m_sequences.reserve(header.m_uSequenceCount);
    m_sequenceData.reserve(header.m_uSequenceCount);
    m_frames.reserve(frames);
    m_pointSeries.reserve(pointSeries);
    m_rectSeries.reserve(rectSeries);
    m_callbackSeries.reserve(callbackSeries);
    m_points.reserve(points);
    m_rects.reserve(rects);
    m_callbackValues.reserve(callbackValues);
    const u8* p = bytes + firstBlock;
    for (u32 i = 0; i < header.m_uSequenceCount; ++i)
    {
        // The sequence table is read again; its entries were already checked in the first pass.
        const AnimFile::SequenceEntry s =
            ReadSequenceEntry(bytes + sequenceTable + u64(i) * AnimFile::SEQUENCE_ENTRY_SIZE);
        const u32 count = s.m_uFrameCount;
        m_sequences.push_back(s);
        SequenceData data;
        data.m_pFrames = m_frames.data() + m_frames.size();
        for (u32 f = 0; f < count; ++f, p += AnimFile::FRAME_ENTRY_SIZE)
            m_frames.push_back({ReadU32LE(p), ReadU32LE(p + 4), ReadU16LE(p + 8), ReadU16LE(p + 10)});
        // Point, rect and callback series follow the frames in that order, the same order
        // SequenceBlockSize counts them.
        data.m_pPointSeries = DecodeSeries(p, s.m_uPointSeries, count, 4, m_pointSeries, m_points, ReadPoint);
        data.m_pRectSeries = DecodeSeries(p, s.m_uRectSeries, count, 8, m_rectSeries, m_rects, ReadRect);
        data.m_pCallbackSeries =
            DecodeSeries(p, s.m_uCallbackSeries, count, 4, m_callbackSeries, m_callbackValues, ReadU32LE);
        m_sequenceData.push_back(data);
    }
    return true;
}

const AnimFile::LayerEntry* AnimControlData::GetLayer(u32 index) const
{
    // Out-of-range indices give null, which includes every index after a failed Parse.
    return index < m_layers.size() ? &m_layers[index] : nullptr;
}

const AnimFile::SequenceEntry* AnimControlData::GetSequence(u32 index) const
{
    return index < m_sequences.size() ? &m_sequences[index] : nullptr;
}

const AnimControlData::SequenceData* AnimControlData::GetSequenceData(u32 index) const
{
    return index < m_sequenceData.size() ? &m_sequenceData[index] : nullptr;
}
} // namespace il
