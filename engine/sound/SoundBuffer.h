#pragma once
// The samples of one ".wav" file in memory, for the memory sounds of that name,
// which share the buffer through its reference count. PCM bytes are kept as they
// are; IMA ADPCM is decoded to 16-bit samples at load time, so playing never
// decodes. The holder whose Release brings the count to 0 deletes the buffer.
#include "engine/core/Types.h"

#include <string>

namespace il
{
class SoundBuffer
{
public:
    // Loads the file; the new buffer has one reference even when nothing could be
    // read (size 0, no data).
    explicit SoundBuffer(const std::string& path);
    // Frees nothing: the data goes with the last Release.
    virtual ~SoundBuffer();

    void AddRef();
    // At count 0 frees the data (when the buffer owns it); never deletes the buffer.
    void Release();

    u32 GetRefCount() const { return m_uRefCount; }
    u32 GetSize() const { return m_uSize; }
    void* GetData() const { return m_pData; }
    u32 GetSampleRate() const { return m_uSampleRate; }
    // 0 8-bit mono, 1 8-bit stereo, 2 16-bit mono, 3 16-bit stereo (IMA ADPCM counts as 16-bit).
    u8 GetFormatCode() const { return m_uFormatCode; }

    static void ReleaseWavBuffer(void* data);
    // The WAV reader: writes its outputs as far as it gets; a file it refuses
    // leaves data null and size 0.
    static void LoadWavBuffer(const std::string& path, void** data, u32* size, u32* rate, u8* formatCode);

private:
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    u8 m_uFormatCode;
    bool m_bOwnsData;
    u32 m_uRefCount;
    u32 m_uSize;
    u32 m_uSampleRate;
    void* m_pData;
};
} // namespace il
