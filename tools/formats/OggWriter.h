#pragma once
// Writer of short Ogg Vorbis clips for test fixtures: a sine tone, or silence.
#include <cstdint>
#include <string>

namespace tools
{
struct OggClip
{
    uint32_t sampleRate = 16000;
    uint16_t channels = 1;
    uint32_t frames = 16000; // length in sample frames
    uint32_t toneHz = 440;   // 0: silence
    float amplitude = 0.5f;  // of full scale
};

// Encodes the clip into a file; false when the file cannot be written.
bool WriteOggClip(const std::string& path, const OggClip& clip);
} // namespace tools
