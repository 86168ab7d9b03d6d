#pragma once
// One loaded tile-animation resource: the ".anim" control file (layers, sequences,
// frames and per-frame series of points, rectangles and callback values) and its
// ".tex" image data, with the atlas texture when the resource is stored as one atlas.
// Created by an animation-data cache (AnimDataMap) or directly by its owner, shared
// read-only by every TileAnimation played over it, each with its own frame holder;
// it must outlive those animations. Main thread only.
//
// A resource whose files are missing or damaged logs one line and loads empty (no
// sequences, nothing drawn), so play goes on.
#include "engine/core/NoCopy.h"
#include "engine/graphics/AnimControlData.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/TexFile.h"

#include <cstdio>
#include <string>

namespace il
{
class TileAnimation;
class TileAnimFrame;

class TileAnimData : public NoCopy
{
public:
    typedef AnimControlData::SequenceData SequenceData;

    // Loads name + ".anim" and name + ".tex" from the animation-data search folders.
    // Every caller passes false for both flags.
    TileAnimData(const char* name, bool memoryResident, bool sharedTexture);
    ~TileAnimData() override;

    // A new playing animation over this data, owned by the caller.
    virtual TileAnimation* CreateCellAnimation();

    const std::string& GetName() const { return m_name; }
    const AnimFile::Header& GetHeader() const { return m_control.GetHeader(); }
    const TexFile::FormatInfo* GetFormatInfo() const { return TexFile::FindFormat(GetHeader().m_uFormat); }
    bool IsMemoryResident() const { return m_bMemoryResident; }
    bool IsSharedTexture() const { return m_bSharedTexture; }

    u32 GetNumSequences() const { return m_control.GetSequenceCount(); }
    u16 GetLayerCount() const { return m_control.GetLayerCount(); }
    // By index; null past the table.
    const AnimFile::LayerEntry* GetLayerEntry(u16 index) const;
    // The first layer with that name hash, or null.
    const AnimFile::LayerEntry* GetLayerEntry(u32 name) const;
    // By index. Past the table (an empty resource has none) an empty sequence: no
    // frames, no layer blocks, no series.
    const AnimFile::SequenceEntry* GetSequenceEntry(u32 index) const;
    bool HasSequence(u32 name) const;
    // The first sequence with that name hash; a miss logs and gives 0.
    u16 GetSequenceIndexByName(u32 name) const;
    u16 GetSequenceFrameCount(u16 index) const;
    const SequenceData* GetSequenceData(u32 index) const;
    // Null for a frame the sequence does not have.
    const AnimFile::FrameEntry* GetFrameEntry(u16 sequence, u16 frame) const;
    // The frame's first layer block inside image data held in memory; null unless the
    // whole frame block lies inside it.
    const u8* GetFrameLayer(u16 sequence, u16 frame) const;
    const PointSeries* GetPointSeries(u16 sequence, u32 name) const;
    const RectSeries* GetRectSeries(u16 sequence, u32 name) const;
    // The i-th callback series of the sequence; null past its count.
    const CallbackSeries* GetCallbackSeries(u16 sequence, u16 i) const;
    u32 GetCallbackName(u16 sequence, u16 i) const;
    u32 GetCallbackValue(u16 sequence, u16 i, u16 frame) const;
    u16 GetLargestCallbackCount() const { return m_uLargestCallbackCount; }
    bool IsVRAMReady() const { return true; }

    // Bytes for that many pixels of a format: 2 a pixel for 20, 21, 40 and 41, 1 for
    // 42, 0 for every other code.
    static u32 PixelsToTexSize(u32 pixels, TADTexFormat format);

    void LoadAnimFile();
    void LoadTexFile();
    void AllocVRAM();
    void LoadVRAM();
    void FreeVRAM();
    // A frame holder for one animation, owned by the caller; null for a storage mode
    // other than frame by frame (0) and atlas (2).
    TileAnimFrame* GetNewFrameHolder();

    GLTexture& GetTexture() { return m_texture; }
    Fixed GetQuarterTexelU() const { return m_quarterTexelU; }
    Fixed GetQuarterTexelV() const { return m_quarterTexelV; }
    // The ".tex" stream of frame-by-frame storage; null when the image is in memory
    // or could not be used.
    FILE* GetImageFile() const { return m_pImageFile; }
    const u8* GetImageData() const { return m_pImageData; }
    u32 GetImageSize() const { return m_uImageSize; }
    u32 GetImageFileSize() const { return m_uImageFileSize; }

private:
    bool IsAtlas() const { return GetHeader().m_uStorage == AnimFile::STORAGE_ATLAS; }
    bool HasAtlasSize() const { return GetHeader().m_uAtlasWidth != 0 && GetHeader().m_uAtlasHeight != 0; }
    void ReadImageData(const std::string& path);
    // Whether the atlas's place and sides can be taken at all; says why not.
    bool AtlasInBounds(const std::string& path) const;
    // What makes the image data unusable, or null.
    const char* CheckFrames() const;
    void DropImage();

    std::string m_name;
    bool m_bSharedTexture;
    bool m_bMemoryResident;
    FILE* m_pImageFile;
    u32 m_uImageFileSize;
    AnimControlData m_control;
    u8* m_pImageData;
    u32 m_uImageSize;
    const u8* m_pAtlasPixels;
    GLTexture m_texture;
    Fixed m_quarterTexelU;
    Fixed m_quarterTexelV;
    u16 m_uLargestCallbackCount;
};

// Developer printers of a resource's tables, frames and series; nothing calls them and
// they print nothing on this system. A frame layer is a layer block of the image data.
inline void DebugPrintControlFile(const TileAnimData*) {}
inline void DebugPrintTexFile(const TileAnimData*) {}
inline void DebugPrintFrame(const TileAnimData*, const AnimFile::SequenceEntry*, const AnimFile::FrameEntry*,
                            const u8* /*frameLayer*/)
{
}
inline void DebugPrintTexFileFrame(const TileAnimData*, const AnimFile::SequenceEntry*, const AnimFile::FrameEntry*,
                                   const u8* /*frameLayer*/)
{
}
inline void DebugPrintPointSeries(const PointSeries*) {}
inline void DebugPrintRectSeries(const RectSeries*) {}
inline void DebugPrintCallbackSeries(const CallbackSeries*) {}
} // namespace il
