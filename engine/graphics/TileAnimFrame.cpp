/*
 * Lets a playing animation reach its current frame's layer blocks, tile placements and atlas
 * coordinates, and names the texture to bind. The base class keeps a cursor over the layers:
 * LoadFrame sets the sequence entry and first layer, ResetLayerCursor moves to layer 0, and
 * PointCursorAt splits a layer into the placement and atlas arrays that the GetTile accessors
 * index. VRAMAnimFrame only looks up blocks that TileAnimData already holds. CartAnimFrame reads
 * each block from the open file, or StreamedMemoryAnimFrame from image bytes in memory, inflates
 * it when the format is compressed, checks it against the block size and uploads its pixels.
 * Forget runs before the block buffer is overwritten, so no pointer into the old frame remains.
 */
#include "engine/graphics/TileAnimFrame.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "engine/graphics/TexFile.h"
#include "engine/graphics/TileAnimData.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace il
{
namespace
{
// ((tile size << 16) - a quarter texel) / texture size, as a 16.16 division: one tile
// in texture coordinates, a quarter texel smaller.
Fixed TileTexSize(u8 tileSize, u16 textureSize)
{
    // For a 16-pixel tile in a 256-pixel texture this is 15.75 / 256, raw 0xFC0.
    return Fixed::FromRaw(Fixed::Div((s32(tileSize) << 16) - 0x4000, s32(textureSize) << 16));
}

// In 64 bits: a size near 4 GB must not wrap to a small one.
u64 RoundUp(u64 value, u64 multiple) { return (value + multiple - 1u) / multiple * multiple; }

// Header format 42 selects a luminance-alpha texture; any other value selects RGBA.
TextureFormat::eTextureFormat OwnTextureFormat(const TileAnimData* data)
{
    return data->GetHeader().m_uFormat == 42 ? TextureFormat::eLuminanceAlpha : TextureFormat::eRGBA;
}
} // namespace

// --- TileAnimFrame -------------------------------------------------------------------

TileAnimFrame::TileAnimFrame(TileAnimData* data)
    : m_pData(data), m_pFirstLayer(nullptr), m_pLayerCursor(nullptr), m_pSequenceEntry(nullptr), m_pPlacements(nullptr),
      m_pAtlasCoords(nullptr), m_pCachedFrameEntry(nullptr), m_uLayerIndex(0), m_uTileIndex(0)
{
}

// A layer block is a header, then one placement per tile, then one atlas entry per tile; the tile
// index restarts at 0.
void TileAnimFrame::PointCursorAt(const u8* layer)
{
    m_pLayerCursor = layer;
    m_pPlacements = layer + TexFile::LAYER_HEADER_SIZE;
    // With 3 tiles the atlas entries start 3 placement sizes past the end of the header.
    m_pAtlasCoords = m_pPlacements + TexFile::TILE_PLACEMENT_SIZE * TexFile::FrameLayer::Read(layer).m_uTileCount;
    m_uTileIndex = 0;
}

void TileAnimFrame::ResetLayerCursor()
{
    // No loaded frame, a sequence with zero layer blocks, or no first layer all leave the cursor
    // on no layer, so IsLayerValid answers false.
    if (m_pSequenceEntry == nullptr || m_pSequenceEntry->m_uLayerBlocks == 0 || m_pFirstLayer == nullptr)
    {
        ResetLayerCursorToNone();
        return;
    }
    m_uLayerIndex = 0;
    PointCursorAt(m_pFirstLayer);
}

void TileAnimFrame::ResetLayerCursorToNone()
{
    m_pLayerCursor = nullptr;
    m_pPlacements = nullptr;
    m_pAtlasCoords = nullptr;
    m_uLayerIndex = NO_LAYER;
    m_uTileIndex = NO_LAYER;
}

bool TileAnimFrame::IsLayerValid() const
{
    // The sequence entry is read only when the cursor is set, and every path that sets the cursor
    // has set the entry first.
    return m_pLayerCursor != nullptr && m_uLayerIndex < m_pSequenceEntry->m_uLayerBlocks;
}

void TileAnimFrame::AdvanceLayer()
{
    ++m_uLayerIndex;
    // The tile count is read from the current layer before the cursor moves. After the last block
    // the cursor stays where it was, but the index now equals the block count, so IsLayerValid
    // turns false.
    const u8* next = m_pLayerCursor + TexFile::LAYER_HEADER_SIZE + TexFile::TILE_SIZE * GetLayerTileCount();
    // The walk ends at the last layer block; nothing past it is read.
    if (m_uLayerIndex < m_pSequenceEntry->m_uLayerBlocks)
        PointCursorAt(next);
}

u32 TileAnimFrame::GetLayerName() const { return TexFile::FrameLayer::Read(m_pLayerCursor).m_uName; }
u32 TileAnimFrame::GetLayerTileCount() const { return TexFile::FrameLayer::Read(m_pLayerCursor).m_uTileCount; }
s32 TileAnimFrame::GetTileX(u32 tile) const
{
    // Placement i is X then Y, each a little-endian 16-bit value read as signed, so 0xFFFF gives
    // -1.
    return static_cast<s16>(ReadU16LE(m_pPlacements + tile * TexFile::TILE_PLACEMENT_SIZE));
}
s32 TileAnimFrame::GetTileY(u32 tile) const
{
    return static_cast<s16>(ReadU16LE(m_pPlacements + tile * TexFile::TILE_PLACEMENT_SIZE + 2));
}
Fixed TileAnimFrame::GetTileU(u32 tile) const
{
    // Atlas entry i holds U, then V at byte 4, each a little-endian raw 16.16 value.
    return Fixed::FromRaw(static_cast<s32>(ReadU32LE(m_pAtlasCoords + tile * TexFile::TILE_ATLAS_SIZE)));
}
Fixed TileAnimFrame::GetTileV(u32 tile) const
{
    return Fixed::FromRaw(static_cast<s32>(ReadU32LE(m_pAtlasCoords + tile * TexFile::TILE_ATLAS_SIZE + 4)));
}

void TileAnimFrame::Forget()
{
    // Clearing the cached entry makes the next CartAnimFrame::LoadFrame read the block again
    // instead of reusing it.
    m_pCachedFrameEntry = nullptr;
    m_pSequenceEntry = nullptr;
    m_pFirstLayer = nullptr;
    ResetLayerCursorToNone();
}

// --- VRAMAnimFrame -------------------------------------------------------------------

VRAMAnimFrame::VRAMAnimFrame(TileAnimData* data) : TileAnimFrame(data)
{
    const AnimFile::Header& header = data->GetHeader();
    // A zero atlas size would make TileTexSize divide by zero, so the tile sizes are then left as
    // constructed.
    if (header.m_uAtlasWidth != 0 && header.m_uAtlasHeight != 0)
    {
        m_tileUSize = TileTexSize(header.m_uTileWidth, header.m_uAtlasWidth);
        m_tileVSize = TileTexSize(header.m_uTileHeight, header.m_uAtlasHeight);
    }
}

bool VRAMAnimFrame::LoadFrame(u16 sequence, u16 frame)
{
    const u8* block = m_pData->GetFrameLayer(sequence, frame);
    // When the frame is missing, nothing changes and the old cursor stays.
    if (block == nullptr)
        return false;
    m_pSequenceEntry = m_pData->GetSequenceEntry(sequence);
    m_pCachedFrameEntry = m_pData->GetFrameEntry(sequence, frame);
    m_pFirstLayer = block;
    ResetLayerCursor();
    // The cursor is already set here, so it can be walked even when the data is not ready and
    // false is returned.
    return m_pData->IsVRAMReady();
}

GLTexture* VRAMAnimFrame::GetTexture() { return &m_pData->GetTexture(); }

// --- CartAnimFrame -------------------------------------------------------------------

CartAnimFrame::CartAnimFrame(TileAnimData* data)
    : TileAnimFrame(data), m_uSharedTexture(data->IsSharedTexture() ? 1 : 0), m_pBlockBuffer(nullptr),
      m_pBlockStart(nullptr), m_uBlockCapacity(0), m_pBlock(nullptr), m_uBlockSize(0), m_pReadBuffer(nullptr),
      m_pTextureInUse(nullptr), m_ownTexture(OwnTextureFormat(data)), m_pFramePixels(nullptr), m_bReportedDamage(false)
{
    // If allocation fails, m_pBlockStart stays null and every LoadFrame returns false.
    AllocateBuffers();
    if (m_uSharedTexture)
    {
        // A shared texture belongs to the data. Only a holder-owned texture is allocated here, and
        // the destructor frees it.
        m_pTextureInUse = &data->GetTexture();
    }
    else
    {
        m_ownTexture.Allocate();
        m_pTextureInUse = &m_ownTexture;
    }
}

// Sized once, so loading a frame allocates nothing: the block buffer holds the frame
// buffer size and starts at its first 16-byte boundary, the read buffer the largest
// stored block. Both are bounded by what the image file can hold (the header is only
// a claim), and a resource refused at load gets neither.
void CartAnimFrame::AllocateBuffers()
{
    if (m_pData->GetImageFile() == nullptr && m_pData->GetImageData() == nullptr)
        return;
    const AnimFile::Header& header = m_pData->GetHeader();
    const TexFile::FormatInfo* format = m_pData->GetFormatInfo();
    // Capping by the file size keeps an inflated header value from sizing a huge buffer.
    const u64 largestStored = std::min<u64>(header.m_uLargestStoredSize, m_pData->GetImageFileSize());
    const u64 largestBlock =
        format != nullptr && format->m_bCompressed ? TexFile::MaxInflatedSize(largestStored) : largestStored;
    const u64 capacity = std::min<u64>(header.m_uFrameBufferSize, largestBlock);
    // The extra 15 bytes cover the shift to the boundary. For example, capacity 900 rounds up to
    // 912, adding 15 gives 927, and masking gives 924; even a 15-byte shift still leaves 909
    // bytes.
    const u64 blockBytes = (RoundUp(capacity, 16) + 15u) & ~u64(3);
    const u64 readBytes = RoundUp(largestStored, 4);
    if (blockBytes > TexFile::MAX_BUFFER_SIZE || readBytes > TexFile::MAX_BUFFER_SIZE)
        return;
    m_pBlockBuffer = new (std::nothrow) u8[static_cast<size_t>(blockBytes)];
    m_pReadBuffer = new (std::nothrow) u8[static_cast<size_t>(readBytes)];
    if (m_pBlockBuffer == nullptr || m_pReadBuffer == nullptr)
        return;
    // For an address ending in 4 the shift is (16 - 4) % 16 = 12; for an aligned address it is 0.
    m_pBlockStart = m_pBlockBuffer + ((16u - reinterpret_cast<uintptr_t>(m_pBlockBuffer) % 16u) % 16u);
    // The capacity excludes the padding; it is the most a block or an inflate may write.
    m_uBlockCapacity = static_cast<u32>(capacity);
}

CartAnimFrame::~CartAnimFrame()
{
    m_ownTexture.Free();
    delete[] m_pBlockBuffer;
    delete[] m_pReadBuffer;
}

bool CartAnimFrame::LoadFrame(u16 sequence, u16 frame)
{
    const AnimFile::FrameEntry* entry = m_pData->GetFrameEntry(sequence, frame);
    // Without image data (a missing or refused ".tex", logged at load) nothing shows.
    if (entry == nullptr || m_pBlockStart == nullptr ||
        (m_pData->GetImageFile() == nullptr && m_pData->GetImageData() == nullptr))
        return false;
    // A frame that is already cached only has its cursor reset: no read, no check and no upload.
    if (entry == m_pCachedFrameEntry)
    {
        ResetLayerCursor();
        return true;
    }
    // Frames whose entries share an offset share one block: no new read.
    if (m_pCachedFrameEntry == nullptr || m_pCachedFrameEntry->m_uOffset != entry->m_uOffset)
    {
        // The buffer is about to change: nothing may walk the old frame any more.
        Forget();
        if (!LoadToBuffer(sequence, frame))
            return Refuse(sequence, frame);
    }
    const AnimFile::SequenceEntry* sequenceEntry = m_pData->GetSequenceEntry(sequence);
    u32 end = 0, tiles = 0;
    // A false result refuses the frame. Otherwise the end and tile count that this call fills set
    // the pixel offset and the span check below.
    if (!TexFile::MeasureFrameBlock(m_pBlock, m_uBlockSize, sequenceEntry->m_uLayerBlocks, &end, &tiles))
        return Refuse(sequence, frame);
    const TexFile::FormatInfo* format = m_pData->GetFormatInfo();
    // The frame's pixels follow its layer blocks at the next 16-byte boundary.
    const u32 pixels = sequenceEntry->m_uLayerBlocks == 0 ? 0u : static_cast<u32>(RoundUp(end, 16));
    const u64 pixelBytes =
        u64(entry->m_uWidth) * entry->m_uHeight * (format != nullptr ? format->m_uBytesPerPixel : 0u);
    // For example, pixels at 112 plus a 32×32 frame at 4 bytes per pixel (4096 bytes) need a block
    // of at least 4208 bytes. A frame without tiles skips this check and the upload.
    if (tiles != 0 && u64(pixels) + pixelBytes > m_uBlockSize)
        return Refuse(sequence, frame);
    // State is committed only after every check has passed, so a refused frame leaves nothing half
    // set.
    m_pCachedFrameEntry = entry;
    m_pFirstLayer = m_pBlock;
    m_pSequenceEntry = sequenceEntry;
    m_pFramePixels = m_pBlock + pixels;
    if (tiles != 0)
    {
        // UploadTextures reads m_pCachedFrameEntry and m_pFramePixels, so both must be set before
        // this call.
        UploadTextures();
        m_tileUSize = TileTexSize(m_pData->GetHeader().m_uTileWidth, entry->m_uWidth);
        m_tileVSize = TileTexSize(m_pData->GetHeader().m_uTileHeight, entry->m_uHeight);
    }
    else
    {
        m_tileUSize = 0;
        m_tileVSize = 0;
    }
    ResetLayerCursor();
    return true;
}

bool CartAnimFrame::Refuse(u16 sequence, u16 frame)
{
    Forget();
    // Only the first damaged frame of each holder is logged. It returns false so callers can
    // return its result directly.
    if (!m_bReportedDamage)
        AutomationPrintf("Damaged animation frame: %s sequence %u frame %u\n", m_pData->GetName().c_str(), sequence,
                         frame);
    m_bReportedDamage = true;
    return false;
}

void CartAnimFrame::UploadTextures()
{
    const AnimFile::FrameEntry* entry = m_pCachedFrameEntry;
    const TexFile::FormatInfo* format = m_pData->GetFormatInfo();
    // A zero-sized frame or an unknown format leaves the texture untouched.
    if (entry == nullptr || entry->m_uWidth == 0 || entry->m_uHeight == 0 || format == nullptr)
        return;
    // Re-specified only when the size changes; otherwise updated in place.
    if (m_pTextureInUse->GetWidth() == entry->m_uWidth && m_pTextureInUse->GetHeight() == entry->m_uHeight)
        m_pTextureInUse->UpdateSubRegion(0, 0, entry->m_uWidth, entry->m_uHeight, format->m_pixelType, m_pFramePixels);
    else
        m_pTextureInUse->Update(entry->m_uWidth, entry->m_uHeight, format->m_pixelType, m_pFramePixels);
}

void CartAnimFrame::UnloadOffscreenResources()
{
    // Without a cached entry, the next LoadFrame reads and uploads again rather than taking the
    // reuse path.
    m_pCachedFrameEntry = nullptr;
    m_ownTexture.Free();
}

// A frame over the sizes the control header declares is refused alone; the others of
// the resource still play.
bool CartAnimFrame::FitsFrameBuffer(const AnimFile::FrameEntry& entry) const
{
    const AnimFile::Header& header = m_pData->GetHeader();
    // The read buffer was sized from the header's largest stored size, so a larger entry would
    // overrun it.
    if (entry.m_uStoredSize > header.m_uLargestStoredSize)
        return false;
    // A raw block is used as it is stored, so it must fit the frame buffer itself.
    const TexFile::FormatInfo* format = m_pData->GetFormatInfo();
    const bool compressed = format != nullptr && format->m_bCompressed;
    // A compressed block is bounded later instead, because inflating writes at most
    // m_uBlockCapacity bytes.
    return compressed || entry.m_uStoredSize <= m_uBlockCapacity;
}

bool CartAnimFrame::InflateToBlock(const u8* stored, u32 storedSize)
{
    uLongf length = m_uBlockCapacity;
    // uncompress stops at the length given and then sets it to the inflated size. A block larger
    // than the capacity fails and is refused.
    if (uncompress(m_pBlockStart, &length, stored, storedSize) != Z_OK)
        return false;
    m_pBlock = m_pBlockStart;
    m_uBlockSize = static_cast<u32>(length);
    return true;
}

bool CartAnimFrame::LoadToBuffer(u16 sequence, u16 frame)
{
    const AnimFile::FrameEntry* entry = m_pData->GetFrameEntry(sequence, frame);
    FILE* file = m_pData->GetImageFile();
    if (entry == nullptr || file == nullptr || m_pReadBuffer == nullptr || !FitsFrameBuffer(*entry))
        return false;
    // Offsets were checked against the file's length (below 2 GB) at load.
    if (FileSystem::FileSeek(file, static_cast<s32>(entry->m_uOffset), SEEK_SET) != 0)
        return false;
    const TexFile::FormatInfo* format = m_pData->GetFormatInfo();
    // Without format information the block is treated as raw.
    if (format == nullptr || !format->m_bCompressed)
    {
        if (FileSystem::FileRead(m_pBlockStart, 1, entry->m_uStoredSize, file) != entry->m_uStoredSize)
            return false;
        m_pBlock = m_pBlockStart;
        m_uBlockSize = entry->m_uStoredSize;
        return true;
    }
    // Compressed bytes go to the read buffer first, then inflate into the block buffer.
    if (FileSystem::FileRead(m_pReadBuffer, 1, entry->m_uStoredSize, file) != entry->m_uStoredSize)
        return false;
    return InflateToBlock(m_pReadBuffer, entry->m_uStoredSize);
}

// --- StreamedMemoryAnimFrame ---------------------------------------------------------

bool StreamedMemoryAnimFrame::LoadToBuffer(u16 sequence, u16 frame)
{
    const AnimFile::FrameEntry* entry = m_pData->GetFrameEntry(sequence, frame);
    const u8* image = m_pData->GetImageData();
    // The bound is summed in 64 bits: offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 in 32
    // bits and pass the check.
    if (entry == nullptr || image == nullptr || !FitsFrameBuffer(*entry) ||
        u64(entry->m_uOffset) + entry->m_uStoredSize > m_pData->GetImageSize())
        return false;
    const TexFile::FormatInfo* format = m_pData->GetFormatInfo();
    if (format != nullptr && format->m_bCompressed)
        return InflateToBlock(image + entry->m_uOffset, entry->m_uStoredSize);
    // Raw blocks are used in place.
    m_pBlock = image + entry->m_uOffset;
    m_uBlockSize = entry->m_uStoredSize;
    return true;
}
} // namespace il
