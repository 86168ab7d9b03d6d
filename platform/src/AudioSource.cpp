/*
 * Provides the two sample sources behind the factory functions. One reads mono 16-bit samples
 * straight from a caller's buffer; the other decodes an Ogg Vorbis file through libvorbisfile as
 * the mixer pulls frames. Both keep a read position that Read advances and Rewind resets to the
 * first frame. A short count from Read marks the end of the data, or for Vorbis a read error, and
 * later calls return 0. The Vorbis factory returns null when Open rejects the file.
 */
#include "AudioSource.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace standin
{
namespace detail
{
namespace
{
class MemorySource : public AudioSource
{
public:
    // Keeps only the pointer; frames counts samples, since this source is always mono.
    MemorySource(const int16_t* data, uint32_t frames, uint32_t rate) : m_pData(data), m_uFrames(frames), m_uRate(rate)
    {
    }

    uint32_t GetRate() const override { return m_uRate; }
    uint32_t GetChannels() const override { return 1; }
    uint64_t GetFrames() const override { return m_uFrames; }

    uint32_t Read(int16_t* out, uint32_t frames) override
    {
        // Clamped to what is left: with 1000 frames at position 900, a request for 256 gives 100,
        // and the next call gives 0.
        const uint32_t count = std::min(frames, m_uFrames - m_uPosition);
        // memcpy: the caller's buffer need not be aligned for 16-bit reads.
        memcpy(out, reinterpret_cast<const unsigned char*>(m_pData) + m_uPosition * 2u, count * 2u);
        m_uPosition += count;
        return count;
    }

    bool Rewind() override
    {
        m_uPosition = 0;
        return true;
    }

private:
    const int16_t* m_pData;
    uint32_t m_uFrames;
    uint32_t m_uRate;
    uint32_t m_uPosition = 0;
};

class VorbisSource : public AudioSource
{
public:
    ~VorbisSource() override
    {
        if (m_bOpen)
            ov_clear(&m_file);
    }

    bool Open(const std::string& path)
    {
        // ov_fopen fails on a missing or non-Vorbis file, and only after it succeeds is there
        // anything for ov_clear to release, hence m_bOpen is set after it.
        if (ov_fopen(path.c_str(), &m_file) != 0)
            return false;
        m_bOpen = true;
        const vorbis_info* info = ov_info(&m_file, -1);
        // Only mono or stereo streams with a positive rate are accepted. When one is refused the
        // file is already open, and the destructor clears it.
        if (info == nullptr || info->rate <= 0 || (info->channels != 1 && info->channels != 2))
            return false;
        m_uRate = static_cast<uint32_t>(info->rate);
        m_uChannels = static_cast<uint32_t>(info->channels);
        const ogg_int64_t total = ov_pcm_total(&m_file, -1);
        // ov_pcm_total returns a negative error for an unseekable stream, which becomes 0, meaning
        // the length is unknown.
        m_uFrames = total > 0 ? static_cast<uint64_t>(total) : 0u;
        return true;
    }

    uint32_t GetRate() const override { return m_uRate; }
    uint32_t GetChannels() const override { return m_uChannels; }
    uint64_t GetFrames() const override { return m_uFrames; }

    uint32_t Read(int16_t* out, uint32_t frames) override
    {
        // Works in bytes: a stereo frame is 4 bytes, a mono one 2.
        const uint32_t frameBytes = 2u * m_uChannels;
        char* bytes = reinterpret_cast<char*>(out);
        uint32_t done = 0;
        // ov_read may return less than asked for, so it is called until the request is filled or
        // the stream stops.
        while (done < frames * frameBytes)
        {
            int section = 0;
            // Little-endian, 16-bit, signed: the machine's own sample layout here.
            const long got =
                ov_read(&m_file, bytes + done, static_cast<int>(frames * frameBytes - done), 0, 2, 1, &section);
            if (got == OV_HOLE)
                continue; // a gap in the stream: decoding goes on after it
            if (got <= 0)
                break; // end of stream or a damaged one: the channel ends here
            done += static_cast<uint32_t>(got);
        }
        // Whole frames only: the byte count divided by the frame size.
        return done / frameBytes;
    }

    // Seeks to sample 0; ov_pcm_seek returns 0 on success.
    bool Rewind() override { return ov_pcm_seek(&m_file, 0) == 0; }

private:
    OggVorbis_File m_file;
    bool m_bOpen = false;
    uint32_t m_uRate = 0;
    uint32_t m_uChannels = 0;
    uint64_t m_uFrames = 0;
};
} // namespace

std::unique_ptr<AudioSource> MakeMemorySource(const int16_t* data, uint32_t bytes, uint32_t rate)
{
    // Bytes are halved into mono frames, so an odd trailing byte is dropped: 1001 bytes give 500
    // frames.
    return std::unique_ptr<AudioSource>(new MemorySource(data, bytes / 2u, rate));
}

std::unique_ptr<AudioSource> MakeVorbisSource(const std::string& path)
{
    // A source that fails Open is destroyed here, and its destructor closes the file if ov_fopen
    // had opened it.
    std::unique_ptr<VorbisSource> source(new VorbisSource);
    if (!source->Open(path))
        return nullptr;
    return std::unique_ptr<AudioSource>(source.release());
}
} // namespace detail
} // namespace standin
