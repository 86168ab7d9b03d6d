/*
 * Writes the mixer's interleaved 16-bit stereo frames to two sinks: a RIFF/WAVE capture file and,
 * when built with ALSA, a playback device opened with a short buffer. The capture file's header
 * goes out with zero sizes on Open, and Close patches those sizes in place. PutU16 and PutU32 pack
 * every value byte by byte, low byte first, so the file layout does not depend on the machine.
 * Without ALSA, the system output's Open always fails and its Write drops every block.
 */
#include "AudioSink.h"

#include <algorithm>
#include <cstring>

#ifdef QUILLA_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace standin
{
namespace detail
{
namespace
{
// Stores the low 16 bits of value, low byte first; the casts drop any higher bits.
void PutU16(unsigned char* at, uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

// The low half goes to at[0..1] and the high half to at[2..3], so 0x12345678 is stored as the
// bytes 78 56 34 12.
void PutU32(unsigned char* at, uint32_t value)
{
    PutU16(at, value & 0xFFFFu);
    PutU16(at + 2, value >> 16);
}

// The usual PCM header: a 12-byte RIFF chunk head, a 24-byte fmt chunk, then the 8-byte head of
// the data chunk.
const uint32_t HEADER_BYTES = 44;
const uint32_t FRAME_BYTES = 4; // 16-bit stereo

// The RIFF size counts everything after its own first 8 bytes, hence 36 plus the data. Byte rate
// is rate times 4 and block align is 4, so 44100 Hz gives 176400 bytes per second.
void FillHeader(unsigned char* header, uint32_t rate, uint32_t dataBytes)
{
    memcpy(header, "RIFF", 4);
    PutU32(header + 4, 36u + dataBytes);
    memcpy(header + 8, "WAVEfmt ", 8);
    PutU32(header + 16, 16);
    PutU16(header + 20, 1); // PCM
    PutU16(header + 22, 2);
    PutU32(header + 24, rate);
    PutU32(header + 28, rate * FRAME_BYTES);
    PutU16(header + 32, FRAME_BYTES);
    PutU16(header + 34, 16);
    memcpy(header + 36, "data", 4);
    PutU32(header + 40, dataBytes);
}
} // namespace

bool CaptureFile::Open(const std::string& path, uint32_t rate)
{
    // Reopening first finishes any earlier capture, so that file gets its sizes completed.
    Close();
    m_pFile = fopen(path.c_str(), "wb");
    if (m_pFile == nullptr)
        return false;
    m_uDataBytes = 0;
    unsigned char header[HEADER_BYTES];
    FillHeader(header, rate, 0);
    // The rate stays where the header has it; Close rewrites the sizes only.
    fwrite(header, 1, HEADER_BYTES, m_pFile);
    return true;
}

void CaptureFile::Write(const int16_t* frames, uint32_t count)
{
    if (m_pFile == nullptr)
        return;
    // Little-endian on the file whatever the machine.
    unsigned char bytes[256 * FRAME_BYTES];
    uint32_t done = 0;
    while (done < count)
    {
        // At most 256 frames per pass, which fits the 1024-byte buffer; each frame is two samples,
        // so chunk*2 samples are packed.
        const uint32_t chunk = std::min<uint32_t>(count - done, 256);
        for (uint32_t i = 0; i < chunk * 2u; ++i)
            PutU16(bytes + i * 2u, static_cast<uint16_t>(frames[done * 2u + i]));
        fwrite(bytes, FRAME_BYTES, chunk, m_pFile);
        done += chunk;
    }
    // Counted in bytes for the header: 1000 frames add 4000.
    m_uDataBytes += count * FRAME_BYTES;
}

void CaptureFile::Close()
{
    if (m_pFile == nullptr)
        return;
    unsigned char sizes[4];
    PutU32(sizes, 36u + m_uDataBytes);
    // Patches the RIFF size at offset 4 and the data size at offset 40; the frames in between stay
    // as written.
    fseek(m_pFile, 4, SEEK_SET);
    fwrite(sizes, 1, 4, m_pFile);
    PutU32(sizes, m_uDataBytes);
    fseek(m_pFile, 40, SEEK_SET);
    fwrite(sizes, 1, 4, m_pFile);
    fclose(m_pFile);
    m_pFile = nullptr;
}

#ifdef QUILLA_HAVE_ALSA
bool SystemOutput::Open(const std::string& device, uint32_t rate)
{
    Close();
    snd_pcm_t* pcm = nullptr;
    // Mode 0 opens the device blocking, so Write waits until the device buffer has room.
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return false;
    // 100 ms of device buffer: short enough that pauses and stops are heard at once.
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2, rate, 1, 100000) < 0)
    {
        // The handle is closed when the format cannot be set, so a failed Open leaves nothing
        // open.
        snd_pcm_close(pcm);
        return false;
    }
    m_pHandle = pcm;
    return true;
}

void SystemOutput::Write(const int16_t* frames, uint32_t count)
{
    snd_pcm_t* pcm = static_cast<snd_pcm_t*>(m_pHandle);
    // Loops until every frame is taken, because snd_pcm_writei may accept fewer frames than asked.
    // The pointer advances two samples per frame written.
    while (pcm != nullptr && count > 0)
    {
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, frames, count);
        if (written < 0)
        {
            // An underrun or a suspended device: recover once, else drop the block.
            if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
                return;
            // After a successful recovery the same remaining frames are written again.
            continue;
        }
        frames += static_cast<uint32_t>(written) * 2u;
        count -= static_cast<uint32_t>(written);
    }
}

void SystemOutput::Close()
{
    if (m_pHandle == nullptr)
        return;
    snd_pcm_close(static_cast<snd_pcm_t*>(m_pHandle));
    m_pHandle = nullptr;
}
#else
// Without ALSA, Open always fails and the other two do nothing.
bool SystemOutput::Open(const std::string&, uint32_t) { return false; }
void SystemOutput::Write(const int16_t*, uint32_t) {}
void SystemOutput::Close() {}
#endif
} // namespace detail
} // namespace standin
