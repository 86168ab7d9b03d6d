#pragma once
// Frame holders: how one playing TileAnimation reaches its current frame. A holder
// loads the frame, keeps a cursor over the frame's layer blocks and tiles (the common
// walk of drawing and hit testing), and names the texture to bind. Each animation owns
// one, made by TileAnimData::GetNewFrameHolder:
//   VRAMAnimFrame            atlas storage: frame blocks and pixels in memory, one texture;
//   CartAnimFrame            frame by frame from the open ".tex" file, own small texture;
//   StreamedMemoryAnimFrame  frame by frame from the whole ".tex" held in memory.
// A frame block is checked to fit its buffer before anything walks it.
#include "engine/core/NoCopy.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/GLTexture.h"

namespace il
{
class TileAnimData;

class TileAnimFrame : public NoCopy
{
public:
    static const u16 NO_LAYER = 0xFFFF;

    explicit TileAnimFrame(TileAnimData* data);
    ~TileAnimFrame() override = default;

    // Makes (sequence index, frame index) current with the cursor reset; false when
    // the frame cannot be drawn.
    virtual bool LoadFrame(u16 sequence, u16 frame) = 0;
    virtual void UploadTextures() = 0;
    virtual GLTexture* GetTexture() = 0;
    // Gives back GPU memory while the animation is off screen.
    virtual void UnloadOffscreenResources() {}
    virtual Fixed GetTileUSize() const { return m_tileUSize; }
    virtual Fixed GetTileVSize() const { return m_tileVSize; }

    // Whether a frame was loaded (its sequence entry is known).
    bool HasFrame() const { return m_pSequenceEntry != nullptr; }
    const AnimFile::SequenceEntry* GetSequenceEntry() const { return m_pSequenceEntry; }
    const AnimFile::FrameEntry* GetCachedFrameEntry() const { return m_pCachedFrameEntry; }

    // The layer cursor. Reset puts it on the first layer block, or on none (both
    // indices NO_LAYER) when the sequence has no layer blocks.
    void ResetLayerCursor();
    void ResetLayerCursorToNone();
    bool IsLayerValid() const;
    void AdvanceLayer();
    u16 GetLayerIndex() const { return m_uLayerIndex; }
    u16 GetTileIndex() const { return m_uTileIndex; }
    void SetTileIndex(u16 tile) { m_uTileIndex = tile; }
    u32 GetLayerName() const;
    u32 GetLayerTileCount() const;
    // Tile i of the cursor's layer: its top-left corner in animation pixels, and in
    // the texture (16.16 texture coordinates).
    s32 GetTileX(u32 tile) const;
    s32 GetTileY(u32 tile) const;
    Fixed GetTileU(u32 tile) const;
    Fixed GetTileV(u32 tile) const;

protected:
    void PointCursorAt(const u8* layer);
    void Forget();

    TileAnimData* m_pData;
    const u8* m_pFirstLayer;
    const u8* m_pLayerCursor;
    const AnimFile::SequenceEntry* m_pSequenceEntry;
    const u8* m_pPlacements;
    const u8* m_pAtlasCoords;
    const AnimFile::FrameEntry* m_pCachedFrameEntry;
    u16 m_uLayerIndex;
    u16 m_uTileIndex;
    Fixed m_tileUSize;
    Fixed m_tileVSize;
};

class VRAMAnimFrame : public TileAnimFrame
{
public:
    explicit VRAMAnimFrame(TileAnimData* data);

    bool LoadFrame(u16 sequence, u16 frame) override;
    void UploadTextures() override {}
    GLTexture* GetTexture() override;
};

class CartAnimFrame : public TileAnimFrame
{
public:
    explicit CartAnimFrame(TileAnimData* data);
    ~CartAnimFrame() override;

    bool LoadFrame(u16 sequence, u16 frame) override;
    void UploadTextures() override;
    GLTexture* GetTexture() override { return m_pTextureInUse; }
    void UnloadOffscreenResources() override;
    // Reads (and inflates) one frame block into the block buffer.
    virtual bool LoadToBuffer(u16 sequence, u16 frame);

    u32 GetBlockSize() const { return m_uBlockSize; }
    // Bytes the block buffer holds: 0 when the resource has no image to read.
    u32 GetBlockCapacity() const { return m_uBlockCapacity; }

protected:
    void AllocateBuffers();
    bool FitsFrameBuffer(const AnimFile::FrameEntry& entry) const;
    // A frame that cannot be loaded is forgotten; the first one is logged.
    bool Refuse(u16 sequence, u16 frame);
    // Inflates stored bytes into the block buffer.
    bool InflateToBlock(const u8* stored, u32 storedSize);

    u8 m_uSharedTexture;
    u8* m_pBlockBuffer;
    // The first 16-byte boundary in the block buffer, where blocks are read to.
    u8* m_pBlockStart;
    u32 m_uBlockCapacity;
    // The block last loaded: the block buffer, or (raw blocks held in memory) the
    // block's place in the image data.
    const u8* m_pBlock;
    u32 m_uBlockSize;
    u8* m_pReadBuffer;
    GLTexture* m_pTextureInUse;
    GLTexture m_ownTexture;
    const u8* m_pFramePixels;
    bool m_bReportedDamage;
};

class StreamedMemoryAnimFrame : public CartAnimFrame
{
public:
    explicit StreamedMemoryAnimFrame(TileAnimData* data) : CartAnimFrame(data) {}

    bool LoadToBuffer(u16 sequence, u16 frame) override;
};
} // namespace il
