#pragma once
// Sample sources of the stand-in's audio channels: 16-bit samples in memory and
// streamed Ogg Vorbis files. The mixer reads them on its thread.
#include <cstdint>
#include <memory>
#include <string>

namespace standin
{
namespace detail
{
class AudioSource
{
public:
    virtual ~AudioSource() = default;
    virtual uint32_t GetRate() const = 0;
    virtual uint32_t GetChannels() const = 0; // 1 or 2
    // The whole length in frames at GetRate(); 0 when the source cannot tell.
    virtual uint64_t GetFrames() const = 0;
    // Reads up to frames frames (GetChannels() interleaved samples each) into out;
    // 0 at the end.
    virtual uint32_t Read(int16_t* out, uint32_t frames) = 0;
    // Back to the first frame; false when that fails.
    virtual bool Rewind() = 0;
};

// Mono samples read in place; the caller keeps them alive while they play.
std::unique_ptr<AudioSource> MakeMemorySource(const int16_t* data, uint32_t bytes, uint32_t rate);
// Null when the file cannot be opened or is not mono or stereo Ogg Vorbis.
std::unique_ptr<AudioSource> MakeVorbisSource(const std::string& path);
} // namespace detail
} // namespace standin
