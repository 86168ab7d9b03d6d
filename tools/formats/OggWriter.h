#pragma once
// Writer of short Ogg Vorbis clips for test fixtures: a sine tone, silence, or given
// samples (a recording, such as speech).
#include <cstdint>
#include <string>
#include <vector>

namespace tools
{
struct OggClip
{
    uint32_t sampleRate = 16000;
    uint16_t channels = 1;
    uint32_t frames = 16000; // length in sample frames
    uint32_t toneHz = 440;   // 0: silence
    float amplitude = 0.5f;  // of full scale
    // Interleaved 16-bit samples encoded in place of the tone; their count, not
    // frames, then sets the length.
    std::vector<int16_t> samples;
};

// Encodes the clip into a file; false when the file cannot be written.
bool WriteOggClip(const std::string& path, const OggClip& clip);
} // namespace tools
