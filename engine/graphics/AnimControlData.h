#pragma once
// The decoded tables of one ".anim" control file: header, layers, sequences and each
// sequence's frame entries and series. Owned by il::TileAnimData, which answers the
// animation's queries from it. Decoding checks every count and offset against the
// file's length first: a control file that does not hold what its counts promise is
// refused as a whole (files from downloaded packages replace the title's own).
#include "engine/graphics/AnimFile.h"

#include <vector>

namespace il
{
class AnimControlData
{
public:
    // Where a sequence's frame entries and first series of each kind lie.
    struct SequenceData
    {
        const AnimFile::FrameEntry* m_pFrames;
        const PointSeries* m_pPointSeries;
        const RectSeries* m_pRectSeries;
        const CallbackSeries* m_pCallbackSeries;
    };

    AnimControlData();
    AnimControlData(const AnimControlData&) = delete;
    AnimControlData& operator=(const AnimControlData&) = delete;

    // Decodes a whole control file. On failure the tables stay empty and *pProblem
    // (when given) says what did not fit.
    bool Parse(const u8* bytes, u32 size, const char** pProblem);
    void Clear();

    const AnimFile::Header& GetHeader() const { return m_header; }
    u32 GetSequenceCount() const { return static_cast<u32>(m_sequences.size()); }
    u16 GetLayerCount() const { return static_cast<u16>(m_layers.size()); }
    // Index beyond the table: null.
    const AnimFile::LayerEntry* GetLayer(u32 index) const;
    const AnimFile::SequenceEntry* GetSequence(u32 index) const;
    const SequenceData* GetSequenceData(u32 index) const;

private:
    bool Decode(const u8* bytes, u32 size, const char** pProblem);

    AnimFile::Header m_header;
    std::vector<AnimFile::LayerEntry> m_layers;
    std::vector<AnimFile::SequenceEntry> m_sequences;
    std::vector<SequenceData> m_sequenceData;
    std::vector<AnimFile::FrameEntry> m_frames;
    std::vector<PointSeries> m_pointSeries;
    std::vector<RectSeries> m_rectSeries;
    std::vector<CallbackSeries> m_callbackSeries;
    std::vector<PointEntry> m_points;
    std::vector<RectEntry> m_rects;
    std::vector<u32> m_callbackValues;
};
} // namespace il
