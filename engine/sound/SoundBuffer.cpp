#include "engine/sound/SoundBuffer.h"

#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "engine/sound/ImaAdpcm.h"

#include <cstring>

namespace il
{
namespace
{
const u16 TAG_PCM = 1;
const u16 TAG_IMA_ADPCM = 17;
const u32 FMT_BYTES = 16;
// Decoding takes four times the data's size, which must fit in 32 bits.
const u32 MAX_ADPCM_BYTES = 0x3FFFFFFFu;

u16 ReadU16(const u8* at) { return static_cast<u16>(at[0] | (at[1] << 8)); }
u32 ReadU32(const u8* at) { return static_cast<u32>(ReadU16(at)) | (static_cast<u32>(ReadU16(at + 2)) << 16); }

// The open file with its length, read front to back; no read or skip goes past
// the end. The file is closed on every way out of the reader.
class WavFile
{
public:
    explicit WavFile(const std::string& path) : m_file(FileSystem::FileOpen(path, "rb"))
    {
        FILE* file = m_file.Get();
        if (file == nullptr || FileSystem::FileSeek(file, 0, SEEK_END) != 0)
            return;
        const s32 length = FileSystem::FileTell(file);
        m_uLength = length > 0 ? static_cast<u32>(length) : 0;
        FileSystem::FileSeek(file, 0, SEEK_SET);
    }

    bool IsOpen() const { return m_file.Get() != nullptr; }
    u32 Left() const { return m_uLength - m_uPosition; }

    bool Read(void* into, u32 bytes)
    {
        if (bytes > Left() || FileSystem::FileRead(into, 1, bytes, m_file.Get()) != bytes)
            return false;
        m_uPosition += bytes;
        return true;
    }

    bool Skip(u32 bytes)
    {
        if (bytes > Left() || FileSystem::FileSeek(m_file.Get(), static_cast<s32>(bytes), SEEK_CUR) != 0)
            return false;
        m_uPosition += bytes;
        return true;
    }

private:
    SCOPEDILFILE m_file;
    u32 m_uLength = 0;
    u32 m_uPosition = 0;
};

struct WavFormat
{
    u16 tag = 0;
    u16 channels = 0;
    u16 blockAlign = 0;
    u16 bitsPerSample = 0; // 0 until a "fmt " chunk was read
};

// The "data" chunk's bytes as they are (PCM) or decoded (IMA ADPCM). A block align
// of 0 or below the block header cannot be decoded: the file is refused.
bool ReadSamples(WavFile& file, const WavFormat& format, u32 chunkSize, const std::string& path, void** data, u32* size)
{
    if (format.tag != TAG_IMA_ADPCM)
    {
        u8* bytes = new u8[chunkSize];
        if (!file.Read(bytes, chunkSize))
        {
            delete[] bytes;
            return false;
        }
        *data = bytes;
        *size = chunkSize;
        return true;
    }
    if (chunkSize > MAX_ADPCM_BYTES)
    {
        AutomationPrintf("SoundBuffer: IMA ADPCM data of %u bytes too large in %s\n", chunkSize, path.c_str());
        return false;
    }
    const bool stereo = format.channels != 1;
    const u32 header = stereo ? imaadpcm::STEREO_HEADER : imaadpcm::MONO_HEADER;
    if (format.blockAlign < header)
    {
        AutomationPrintf("SoundBuffer: IMA ADPCM block align %u below its header in %s\n", format.blockAlign,
                         path.c_str());
        return false;
    }
    // One allocation: the raw bytes go into its last quarter and the samples are
    // written from its start, never overtaking the bytes still to be read.
    u8* bytes = new u8[4u * static_cast<size_t>(chunkSize)];
    u8* raw = bytes + 3u * static_cast<size_t>(chunkSize);
    if (!file.Read(raw, chunkSize))
    {
        delete[] bytes;
        return false;
    }
    // A block align equal to the header leaves no codes: nothing to decode.
    *size = format.blockAlign > header ? imaadpcm::Decode(raw, chunkSize, format.blockAlign, stereo, bytes) : 0;
    *data = bytes;
    return true;
}
} // namespace

SoundBuffer::SoundBuffer(const std::string& path)
    : m_uFormatCode(2), m_bOwnsData(false), m_uRefCount(0), m_uSize(0), m_uSampleRate(16000), m_pData(nullptr)
{
    LoadWavBuffer(path, &m_pData, &m_uSize, &m_uSampleRate, &m_uFormatCode);
    m_bOwnsData = true;
    AddRef();
}

SoundBuffer::~SoundBuffer() = default;

void SoundBuffer::AddRef() { ++m_uRefCount; }

void SoundBuffer::Release()
{
    if (m_uRefCount == 0 || --m_uRefCount != 0)
        return;
    if (m_bOwnsData)
        ReleaseWavBuffer(m_pData);
    m_uSize = 0;
    m_pData = nullptr;
}

void SoundBuffer::ReleaseWavBuffer(void* data) { delete[] static_cast<u8*>(data); }

void SoundBuffer::LoadWavBuffer(const std::string& path, void** data, u32* size, u32* rate, u8* formatCode)
{
    WavFile file(path);
    if (!file.IsOpen())
        return;
    u8 riff[12];
    if (!file.Read(riff, sizeof(riff)) || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
        return;
    // The RIFF size counts down by each chunk's size (headers not counted).
    s64 remaining = static_cast<s32>(ReadU32(riff + 4));
    WavFormat format;
    while (remaining > 0)
    {
        u8 chunk[8];
        // The count leaves out the chunk headers, so every file ends before it runs
        // out: the end of the file is where the chunks end.
        if (!file.Read(chunk, sizeof(chunk)))
            return;
        const u32 chunkSize = ReadU32(chunk + 4);
        if (chunkSize > file.Left())
        {
            AutomationPrintf("SoundBuffer: chunk '%.4s' of %u bytes runs past the end of %s\n",
                             reinterpret_cast<const char*>(chunk), chunkSize, path.c_str());
            return;
        }
        if (memcmp(chunk, "fmt ", 4) == 0)
        {
            u8 fields[FMT_BYTES];
            if (chunkSize < FMT_BYTES)
            {
                AutomationPrintf("SoundBuffer: 'fmt ' chunk of %u bytes in %s\n", chunkSize, path.c_str());
                return;
            }
            file.Read(fields, FMT_BYTES);
            file.Skip(chunkSize - FMT_BYTES);
            format.tag = ReadU16(fields);
            if (format.tag != TAG_PCM && format.tag != TAG_IMA_ADPCM)
                return;
            format.channels = ReadU16(fields + 2);
            format.blockAlign = ReadU16(fields + 12);
            format.bitsPerSample = ReadU16(fields + 14);
            *rate = ReadU32(fields + 4);
            const u8 wide = (format.bitsPerSample == 16 || format.tag == TAG_IMA_ADPCM) ? 1 : 0;
            *formatCode = static_cast<u8>(2 * wide + (format.channels == 2 ? 1 : 0));
        }
        else if (memcmp(chunk, "data", 4) == 0)
        {
            // Only the first "data" chunk is read, and only after a "fmt " chunk.
            if (format.bitsPerSample != 0)
                ReadSamples(file, format, chunkSize, path, data, size);
            return;
        }
        else
            file.Skip(chunkSize); // odd sizes as they stand: no pad byte
        remaining -= chunkSize;
    }
}
} // namespace il
