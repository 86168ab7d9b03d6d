#include "engine/graphics/TileAnimData.h"

#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Hash.h"
#include "engine/core/Loader.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/TileAnimFrame.h"
#include "engine/graphics/TileAnimation.h"

#include <zlib.h>

#include <new>

namespace il
{
namespace
{
// What a sequence index past the table reads as: nothing to play, draw or report.
const AnimFile::SequenceEntry EMPTY_SEQUENCE = {0, 0, 0, 0, 0, 0};
const AnimControlData::SequenceData EMPTY_SEQUENCE_DATA = {nullptr, nullptr, nullptr, nullptr};

// Resource names may come from level files, which downloaded packages can replace: they
// are looked up as data names, inside the animation-data folders only.
bool FindAnimDataFile(const std::string& fileName, std::string& path)
{
    const PathRegistry* registry = PathRegistry::sm_pInstance;
    if (registry == nullptr)
    {
        path.clear();
        return false;
    }
    return registry->FindDataFile(registry->m_vAnimDataPaths, fileName, path);
}

// The length of an open file, the position left at the start; 0 when it has none.
u32 MeasureOpenFile(FILE* file)
{
    if (FileSystem::FileSeek(file, 0, SEEK_END) != 0)
        return 0;
    const s32 length = FileSystem::FileTell(file);
    FileSystem::FileRewind(file);
    return length > 0 ? static_cast<u32>(length) : 0u;
}

// A quarter of one texel in texture coordinates: 0x4000 / size as a 16.16 division.
Fixed QuarterTexel(u16 size) { return size == 0 ? Fixed() : Fixed::FromRaw(Fixed::Div(0x4000, s32(size) << 16)); }
} // namespace

TileAnimData::TileAnimData(const char* name, bool memoryResident, bool sharedTexture)
    : m_name(name), m_bSharedTexture(sharedTexture), m_bMemoryResident(memoryResident), m_pImageFile(nullptr),
      m_uImageFileSize(0), m_pImageData(nullptr), m_uImageSize(0), m_pAtlasPixels(nullptr),
      m_texture(TextureFormat::eRGBA), m_uLargestCallbackCount(0)
{
    LoadAnimFile();
    LoadTexFile();
    if (!m_bSharedTexture)
    {
        AllocVRAM();
        LoadVRAM();
    }
    for (u32 i = 0; i < GetNumSequences(); ++i)
        if (GetSequenceEntry(i)->m_uCallbackSeries > m_uLargestCallbackCount)
            m_uLargestCallbackCount = GetSequenceEntry(i)->m_uCallbackSeries;
}

TileAnimData::~TileAnimData()
{
    DropImage();
    FreeVRAM();
}

TileAnimation* TileAnimData::CreateCellAnimation() { return new TileAnimation(this); }

void TileAnimData::LoadAnimFile()
{
    AutomationPrintf("Load animation: %s\n", m_name.c_str());
    std::string path;
    u32 size = 0;
    u8* bytes = nullptr;
    if (FindAnimDataFile(m_name + ".anim", path))
        bytes = static_cast<u8*>(Loader::LoadFile(path, &size));
    if (bytes == nullptr)
    {
        AutomationPrintf("Missing animation file: %s.anim\n", m_name.c_str());
        return;
    }
    const char* problem = "";
    if (!m_control.Parse(bytes, size, &problem))
        AutomationPrintf("Damaged animation file: %s (%s)\n", path.c_str(), problem);
    Loader::UnloadFile(bytes);

    const AnimFile::Header& header = GetHeader();
    m_texture.Initialize(header.m_uFormat == 42 ? TextureFormat::eLuminanceAlpha : TextureFormat::eRGBA);
    m_quarterTexelU = QuarterTexel(header.m_uAtlasWidth);
    m_quarterTexelV = QuarterTexel(header.m_uAtlasHeight);
}

void TileAnimData::LoadTexFile()
{
    AutomationPrintf("Load texture: %s\n", m_name.c_str());
    // A resource without control data has no frames to show.
    if (GetNumSequences() == 0)
        return;
    const AnimFile::Header& header = GetHeader();
    if (GetFormatInfo() == nullptr ||
        (header.m_uStorage != AnimFile::STORAGE_ATLAS && header.m_uStorage != AnimFile::STORAGE_PER_FRAME))
    {
        AutomationPrintf("Unknown animation image format %u or storage mode %u: %s\n", header.m_uFormat,
                         header.m_uStorage, m_name.c_str());
        return;
    }
    std::string path;
    if (FindAnimDataFile(m_name + ".tex", path))
        m_pImageFile = FileSystem::FileOpen(path, "rb");
    if (m_pImageFile == nullptr)
    {
        AutomationPrintf("Missing animation image file: %s.tex\n", m_name.c_str());
        return;
    }
    m_uImageFileSize = MeasureOpenFile(m_pImageFile);
    if (IsAtlas() && !AtlasInBounds(path))
    {
        FileSystem::FileClose(m_pImageFile);
        m_pImageFile = nullptr;
        return;
    }
    if (IsAtlas() || m_bMemoryResident)
    {
        FileSystem::FileClose(m_pImageFile);
        m_pImageFile = nullptr;
        ReadImageData(path);
        // ReadImageData has said why, when there is no image data.
        if (m_pImageData == nullptr)
            return;
    }
    const char* problem = CheckFrames();
    if (problem != nullptr)
    {
        AutomationPrintf("Damaged animation image file: %s (%s)\n", path.c_str(), problem);
        DropImage();
    }
}

// The atlas's declared end, offset + width x height pixels, sizes the inflated data:
// its offset and sides are bounded before anything is sized from them.
bool TileAnimData::AtlasInBounds(const std::string& path) const
{
    const AnimFile::Header& header = GetHeader();
    // An atlas is one texture: sides the display cannot take are damage (two 16-bit
    // sides would reach 16 GiB).
    const u32 maxSide = GLTexture::MaxSide();
    if (header.m_uAtlasWidth > maxSide || header.m_uAtlasHeight > maxSide)
    {
        AutomationPrintf("Damaged animation image file: %s (atlas %ux%u is larger than the largest texture, %u)\n",
                         path.c_str(), header.m_uAtlasWidth, header.m_uAtlasHeight, maxSide);
        return false;
    }
    // Only frame blocks lie ahead of the atlas; a 32-bit offset would reach 4 GiB.
    if (header.m_uAtlasOffset > TexFile::MAX_ATLAS_OFFSET)
    {
        AutomationPrintf("Damaged animation image file: %s (atlas offset %u is past the largest frame data, %u)\n",
                         path.c_str(), header.m_uAtlasOffset, TexFile::MAX_ATLAS_OFFSET);
        return false;
    }
    return true;
}

// Everything about the frames that can be checked against the file before playing:
// atlas frame blocks lie inside the image data; stored frame blocks inside the file,
// and the header's frame sizes within what the file and the format can hold. A frame
// over the header's sizes is refused alone when it comes up (the others still play);
// what a compressed block holds is checked when it is loaded.
const char* TileAnimData::CheckFrames() const
{
    const AnimFile::Header& header = GetHeader();
    const bool atlas = IsAtlas();
    if (!atlas && header.m_uFrameBufferSize > TexFile::MAX_FRAME_BUFFER_SIZE)
        return "frame buffer size out of range";
    if (!atlas && (header.m_uLargestStoredSize > m_uImageFileSize ||
                   header.m_uFrameBufferSize > TexFile::MaxInflatedSize(header.m_uLargestStoredSize)))
        return "frame sizes do not fit the file";
    for (u16 s = 0; s < GetNumSequences(); ++s)
    {
        for (u16 f = 0; f < GetSequenceFrameCount(s); ++f)
        {
            const AnimFile::FrameEntry* entry = GetFrameEntry(s, f);
            if (atlas ? GetFrameLayer(s, f) == nullptr
                      : u64(entry->m_uOffset) + entry->m_uStoredSize > m_uImageFileSize)
                return "frame block beyond the end";
        }
    }
    return nullptr;
}

// The whole ".tex" file becomes the image data; an atlas of a compressed format is
// one zlib stream that inflates to the size in the control header.
void TileAnimData::ReadImageData(const std::string& path)
{
    u32 stored = 0;
    u8* bytes = static_cast<u8*>(Loader::LoadFile(path, &stored));
    if (bytes == nullptr)
        return;
    const TexFile::FormatInfo* format = GetFormatInfo();
    if (format == nullptr || !format->m_bCompressed || m_bMemoryResident)
    {
        m_pImageData = bytes;
        m_uImageSize = stored;
        return;
    }
    const AnimFile::Header& header = GetHeader();
    const u32 inflatedSize = header.m_uTexDataSize;
    // The inflated data is the frame blocks and then the atlas: nothing past the
    // atlas's last pixel is ever used, so a header asking for more is damaged and is
    // refused before a buffer is allocated for it.
    const u64 atlasEnd =
        u64(header.m_uAtlasOffset) + u64(header.m_uAtlasWidth) * header.m_uAtlasHeight * format->m_uBytesPerPixel;
    // A size the stream cannot reach from this file is refused at the inflate below.
    const bool reachable = inflatedSize <= TexFile::MaxInflatedSize(stored);
    if (reachable && inflatedSize > atlasEnd)
    {
        AutomationPrintf("Damaged animation image file: %s (inflated size %u is more than the atlas needs)\n",
                         path.c_str(), inflatedSize);
        Loader::UnloadFile(bytes);
        return;
    }
    uLongf length = inflatedSize;
    u8* inflated = reachable ? new (std::nothrow) u8[inflatedSize] : nullptr;
    if (inflated == nullptr || uncompress(inflated, &length, bytes, stored) != Z_OK)
    {
        AutomationPrintf("Damaged animation image file: %s (does not inflate to %u bytes)\n", path.c_str(),
                         inflatedSize);
        delete[] inflated;
    }
    else
    {
        m_pImageData = inflated;
        m_uImageSize = static_cast<u32>(length);
    }
    Loader::UnloadFile(bytes);
}

void TileAnimData::DropImage()
{
    if (m_pImageFile != nullptr)
        FileSystem::FileClose(m_pImageFile);
    m_pImageFile = nullptr;
    Loader::UnloadFile(m_pImageData);
    m_pImageData = nullptr;
    m_uImageSize = 0;
    m_pAtlasPixels = nullptr;
}

void TileAnimData::AllocVRAM()
{
    if (IsAtlas() && HasAtlasSize())
        m_texture.Allocate();
}

void TileAnimData::LoadVRAM()
{
    // No image data also stands for an unknown format (refused at load).
    if (!IsAtlas() || !HasAtlasSize() || m_pImageData == nullptr)
        return;
    const AnimFile::Header& header = GetHeader();
    const TexFile::FormatInfo* format = GetFormatInfo();
    const u64 bytes = u64(header.m_uAtlasWidth) * header.m_uAtlasHeight * format->m_uBytesPerPixel;
    if (u64(header.m_uAtlasOffset) + bytes > m_uImageSize)
    {
        AutomationPrintf("Damaged animation image file: %s.tex (atlas beyond the end)\n", m_name.c_str());
        return;
    }
    m_pAtlasPixels = m_pImageData + header.m_uAtlasOffset;
    m_texture.Update(header.m_uAtlasWidth, header.m_uAtlasHeight, format->m_pixelType, m_pAtlasPixels);
}

void TileAnimData::FreeVRAM() { m_texture.Free(); }

TileAnimFrame* TileAnimData::GetNewFrameHolder()
{
    if (IsAtlas())
        return new VRAMAnimFrame(this);
    if (GetHeader().m_uStorage != AnimFile::STORAGE_PER_FRAME)
        return nullptr;
    if (m_bMemoryResident)
        return new StreamedMemoryAnimFrame(this);
    return new CartAnimFrame(this);
}

const AnimFile::LayerEntry* TileAnimData::GetLayerEntry(u16 index) const { return m_control.GetLayer(index); }

const AnimFile::LayerEntry* TileAnimData::GetLayerEntry(u32 name) const
{
    for (u16 i = 0; i < GetLayerCount(); ++i)
        if (m_control.GetLayer(i)->m_uName == name)
            return m_control.GetLayer(i);
    return nullptr;
}

const AnimFile::SequenceEntry* TileAnimData::GetSequenceEntry(u32 index) const
{
    const AnimFile::SequenceEntry* entry = m_control.GetSequence(index);
    return entry != nullptr ? entry : &EMPTY_SEQUENCE;
}

bool TileAnimData::HasSequence(u32 name) const
{
    for (u32 i = 0; i < GetNumSequences(); ++i)
        if (m_control.GetSequence(i)->m_uName == name)
            return true;
    return false;
}

u16 TileAnimData::GetSequenceIndexByName(u32 name) const
{
    for (u32 i = 0; i < GetNumSequences(); ++i)
        if (m_control.GetSequence(i)->m_uName == name)
            return static_cast<u16>(i);
    AutomationPrintf("Couldn't find sequence index by name: %u", name);
    return 0;
}

u16 TileAnimData::GetSequenceFrameCount(u16 index) const
{
    return static_cast<u16>(GetSequenceEntry(index)->m_uFrameCount);
}

const TileAnimData::SequenceData* TileAnimData::GetSequenceData(u32 index) const
{
    const SequenceData* data = m_control.GetSequenceData(index);
    return data != nullptr ? data : &EMPTY_SEQUENCE_DATA;
}

const AnimFile::FrameEntry* TileAnimData::GetFrameEntry(u16 sequence, u16 frame) const
{
    if (frame >= GetSequenceEntry(sequence)->m_uFrameCount)
        return nullptr;
    return GetSequenceData(sequence)->m_pFrames + frame;
}

const u8* TileAnimData::GetFrameLayer(u16 sequence, u16 frame) const
{
    const AnimFile::FrameEntry* entry = GetFrameEntry(sequence, frame);
    if (entry == nullptr || m_pImageData == nullptr || entry->m_uOffset > m_uImageSize)
        return nullptr;
    const u8* block = m_pImageData + entry->m_uOffset;
    u32 end = 0, tiles = 0;
    if (!TexFile::MeasureFrameBlock(block, m_uImageSize - entry->m_uOffset, GetSequenceEntry(sequence)->m_uLayerBlocks,
                                    &end, &tiles))
        return nullptr;
    return block;
}

namespace
{
// The first of `count` series with that name hash, or null.
template <typename Series>
const Series* FindSeries(const Series* series, u32 count, u32 name)
{
    for (u32 i = 0; i < count; ++i)
        if (series[i].m_uName == name)
            return &series[i];
    return nullptr;
}
} // namespace

const PointSeries* TileAnimData::GetPointSeries(u16 sequence, u32 name) const
{
    return FindSeries(GetSequenceData(sequence)->m_pPointSeries, GetSequenceEntry(sequence)->m_uPointSeries, name);
}

const RectSeries* TileAnimData::GetRectSeries(u16 sequence, u32 name) const
{
    return FindSeries(GetSequenceData(sequence)->m_pRectSeries, GetSequenceEntry(sequence)->m_uRectSeries, name);
}

const CallbackSeries* TileAnimData::GetCallbackSeries(u16 sequence, u16 i) const
{
    if (i >= GetSequenceEntry(sequence)->m_uCallbackSeries)
        return nullptr;
    return GetSequenceData(sequence)->m_pCallbackSeries + i;
}

u32 TileAnimData::GetCallbackName(u16 sequence, u16 i) const
{
    const CallbackSeries* series = GetCallbackSeries(sequence, i);
    return series != nullptr ? series->m_uName : 0u;
}

u32 TileAnimData::GetCallbackValue(u16 sequence, u16 i, u16 frame) const
{
    const CallbackSeries* series = GetCallbackSeries(sequence, i);
    return series != nullptr ? series->GetValue(frame) : 0u;
}

u32 TileAnimData::PixelsToTexSize(u32 pixels, TADTexFormat format)
{
    switch (format)
    {
    case 20:
    case 21:
    case 40:
    case 41:
        return 2u * pixels;
    case 42:
        return pixels;
    default:
        return 0;
    }
}
} // namespace il
