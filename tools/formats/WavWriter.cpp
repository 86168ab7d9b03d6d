/*
 * Builds RIFF/WAVE byte images in memory and encodes IMA ADPCM. WavBuilder appends chunks to a
 * body in call order, and Build puts the RIFF header and "WAVE" id in front. The Make helpers
 * assemble a format chunk and a data chunk. The ADPCM path runs each channel through an ImaState
 * that encodes a sample, then decodes its own nibble so the predictor tracks what a reader
 * reconstructs. That state carries across blocks, and only the predictor is reset by each block
 * header. WriteFile puts any result on disk.
 */
#include "tools/formats/WavWriter.h"

#include <cassert>
#include <cstdio>

namespace tools
{
namespace
{
// Little-endian, low byte first; bits above 16 are dropped by the casts.
void PutU16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(Bytes& out, uint32_t value)
{
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}

void PutId(Bytes& out, const std::string& id)
{
    assert(id.size() == 4);
    out.insert(out.end(), id.begin(), id.end());
}

const int STEP_TABLE[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                            25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                            88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                            307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                            1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                            3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                            12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
const int INDEX_TABLE[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// One channel's coder state; Encode picks the nibble closest to the sample and
// moves the state exactly as a decoder will.
struct ImaState
{
    int predictor = 0;
    int index = 0;

    uint8_t Encode(int sample)
    {
        const int step = STEP_TABLE[index];
        int difference = sample - predictor;
        uint8_t nibble = 0;
        if (difference < 0)
        {
            // Bit 8 holds the sign, and the magnitude bits are then found on the absolute
            // difference.
            nibble = 8;
            difference = -difference;
        }
        if (difference >= step)
        {
            nibble |= 4;
            difference -= step;
        }
        if (difference >= step >> 1)
        {
            nibble |= 2;
            difference -= step >> 1;
        }
        if (difference >= step >> 2)
            nibble |= 1;
        // Example: predictor 0 and index 0 (step 7), sample 10. 10 >= 7 sets 4, leaving 3; 3 >= 3
        // sets 2, leaving 0; 0 < 1, so the nibble is 6. Decode then gives 0 + 7 + 3 = 10, the
        // predictor a reader will hold too.
        Decode(nibble);
        return nibble;
    }

    void Decode(uint8_t nibble)
    {
        const int step = STEP_TABLE[index];
        // Half the smallest increment (step/4) is added first, so a nibble stands for the middle
        // of its range rather than its floor.
        int difference = step >> 3;
        if (nibble & 4)
            difference += step;
        if (nibble & 2)
            difference += step >> 1;
        if (nibble & 1)
            difference += step >> 2;
        predictor += (nibble & 8) ? -difference : difference;
        // Clamped to the 16-bit sample range.
        predictor = predictor < -32768 ? -32768 : (predictor > 32767 ? 32767 : predictor);
        index += INDEX_TABLE[nibble];
        // Clamped to 0..88, the bounds of the 89-entry step table.
        index = index < 0 ? 0 : (index > 88 ? 88 : index);
    }
};

void PutBlockHeader(Bytes& out, ImaState& state, int16_t first)
{
    // The block restarts from the exact first sample. The index carries over from the previous
    // block and is written so a reader can resume from it.
    state.predictor = first;
    PutU16(out, static_cast<uint16_t>(first));
    out.push_back(static_cast<uint8_t>(state.index));
    // The fourth header byte is written as 0.
    out.push_back(0);
}

// Two samples of one channel into one byte, the first in the low nibble.
uint8_t EncodePair(ImaState& state, int16_t first, int16_t second, std::vector<int16_t>* decoded, size_t at,
                   size_t stride)
{
    const uint8_t low = state.Encode(first);
    if (decoded)
        (*decoded)[at] = static_cast<int16_t>(state.predictor);
    const uint8_t high = state.Encode(second);
    if (decoded)
        (*decoded)[at + stride] = static_cast<int16_t>(state.predictor);
    // Low nibble first: nibbles 3 then 5 pack to 0x53.
    return static_cast<uint8_t>(low | (high << 4));
}
} // namespace

WavBuilder& WavBuilder::Format(const WavFormat& format)
{
    Bytes payload;
    PutU16(payload, format.formatTag);
    PutU16(payload, format.channels);
    PutU32(payload, format.sampleRate);
    // The byte-rate word is sampleRate * blockAlign as given; for 16-bit mono at 16000 that is
    // 32000.
    PutU32(payload, format.sampleRate * format.blockAlign);
    PutU16(payload, format.blockAlign);
    PutU16(payload, format.bitsPerSample);
    // extraFmtBytes zeros lengthen the chunk past 16 bytes, and the size word Chunk writes counts
    // them.
    payload.resize(payload.size() + format.extraFmtBytes, 0);
    return Chunk("fmt ", payload);
}

WavBuilder& WavBuilder::Chunk(const std::string& id, const Bytes& payload)
{
    PutId(m_body, id);
    // The size word counts the payload only, and the payload follows exactly as given.
    PutU32(m_body, static_cast<uint32_t>(payload.size()));
    m_body.insert(m_body.end(), payload.begin(), payload.end());
    return *this;
}

WavBuilder& WavBuilder::RiffSize(uint32_t size)
{
    // A separate flag lets RiffSize(0) still override the computed size.
    m_bRiffSizeSet = true;
    m_uRiffSize = size;
    return *this;
}

Bytes WavBuilder::Build() const
{
    Bytes out;
    PutId(out, "RIFF");
    // By default this counts the "WAVE" id plus every chunk with its header. A forced value lets
    // readers be tried on wrong sizes.
    PutU32(out, m_bRiffSizeSet ? m_uRiffSize : static_cast<uint32_t>(4 + m_body.size()));
    PutId(out, "WAVE");
    out.insert(out.end(), m_body.begin(), m_body.end());
    return out;
}

Bytes PcmBytes(const std::vector<int16_t>& samples)
{
    Bytes out;
    for (int16_t sample : samples)
        PutU16(out, static_cast<uint16_t>(sample));
    return out;
}

Bytes MakePcm16Wav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate)
{
    WavFormat format;
    format.channels = channels;
    format.sampleRate = rate;
    // Two bytes per sample per channel; bitsPerSample keeps its default of 16.
    format.blockAlign = static_cast<uint16_t>(2 * channels);
    return WavBuilder().Format(format).Data(PcmBytes(samples)).Build();
}

Bytes EncodeImaAdpcm(const std::vector<int16_t>& samples, uint16_t channels, uint16_t blockAlign,
                     std::vector<int16_t>* decoded)
{
    assert(channels == 1 || channels == 2);
    // Each channel's block header is 4 bytes.
    const size_t header = 4u * channels;
    assert(blockAlign > header && (channels == 1 || (blockAlign - header) % 8 == 0));
    // Mono with blockAlign 36: 4 header bytes, 32 data bytes, 64 samples.
    const size_t perChannel = 2u * (blockAlign - header); // samples of one channel in a block
    // Only whole blocks are encoded and trailing samples are dropped: 100 mono samples at 64 per
    // block give one block.
    const size_t blocks = samples.size() / (perChannel * channels);
    if (decoded)
        decoded->assign(blocks * perChannel * channels, 0);
    Bytes out;
    ImaState states[2];
    for (size_t block = 0; block < blocks; ++block)
    {
        const size_t first = block * perChannel * channels;
        for (uint16_t c = 0; c < channels; ++c)
            PutBlockHeader(out, states[c], samples[first + c]);
        if (channels == 1)
        {
            for (size_t i = 0; i < perChannel; i += 2)
                out.push_back(EncodePair(states[0], samples[first + i], samples[first + i + 1], decoded, first + i, 1));
            continue;
        }
        // Stereo: groups of 8 samples per channel, 4 bytes of left then 4 of right.
        for (size_t group = 0; group < perChannel; group += 8)
            for (uint16_t c = 0; c < 2; ++c)
                for (size_t i = 0; i < 8; i += 2)
                {
                    // Samples are interleaved, so a channel's next sample is 2 further on. Group
                    // 0, channel 1, i 0 pairs samples first+1 and first+3.
                    const size_t at = first + (group + i) * 2 + c;
                    out.push_back(EncodePair(states[c], samples[at], samples[at + 2], decoded, at, 2));
                }
    }
    return out;
}

Bytes MakeImaAdpcmWav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate, uint16_t blockAlign,
                      std::vector<int16_t>* decoded)
{
    WavFormat format;
    format.formatTag = 17;
    format.channels = channels;
    format.sampleRate = rate;
    format.blockAlign = blockAlign;
    format.bitsPerSample = 4;
    format.extraFmtBytes = 4; // the usual cbSize and samples-per-block words, left zero
    return WavBuilder().Format(format).Data(EncodeImaAdpcm(samples, channels, blockAlign, decoded)).Build();
}

bool WriteFile(const std::string& path, const Bytes& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    // fwrite with an empty buffer returns 0 items, so an empty file counts as written without
    // calling it.
    const bool written = bytes.empty() || fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // fclose is checked as well, because buffered data is flushed there and that can fail.
    return fclose(file) == 0 && written;
}
} // namespace tools
