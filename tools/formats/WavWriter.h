#pragma once
// Writer of RIFF/WAVE files for test fixtures: 8- and 16-bit PCM and IMA ADPCM,
// mono and stereo, with room to bend the layout (extra chunks, a longer "fmt "
// chunk, chunk order, sizes) so readers can be tried on damaged files too.
#include <cstdint>
#include <string>
#include <vector>

namespace tools
{
typedef std::vector<uint8_t> Bytes;

struct WavFormat
{
    uint16_t formatTag = 1; // 1 PCM, 17 IMA ADPCM
    uint16_t channels = 1;
    uint32_t sampleRate = 16000;
    uint16_t blockAlign = 2;
    uint16_t bitsPerSample = 16;
    uint16_t extraFmtBytes = 0; // zero bytes after the 16 of the "fmt " chunk
};

// Builds a file chunk by chunk, in the order the chunks are added.
class WavBuilder
{
public:
    WavBuilder& Format(const WavFormat& format);
    WavBuilder& Chunk(const std::string& id, const Bytes& payload);
    WavBuilder& Data(const Bytes& payload) { return Chunk("data", payload); }
    // The RIFF size word; by default 4 + the size of every chunk with its header.
    WavBuilder& RiffSize(uint32_t size);
    Bytes Build() const;

private:
    Bytes m_body;
    bool m_bRiffSizeSet = false;
    uint32_t m_uRiffSize = 0;
};

// A complete 16-bit PCM file of interleaved samples.
Bytes MakePcm16Wav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate);
// The samples as little-endian bytes.
Bytes PcmBytes(const std::vector<int16_t>& samples);

// IMA ADPCM blocks of blockAlign bytes for interleaved samples (as many whole blocks
// as the samples fill; a block holds 2 * (blockAlign - 4 * channels) samples per
// channel). Each block's header carries the predictor the block starts from and is
// not itself a sample. decoded receives what a decoder gives back, interleaved.
Bytes EncodeImaAdpcm(const std::vector<int16_t>& samples, uint16_t channels, uint16_t blockAlign,
                     std::vector<int16_t>* decoded);
// A complete IMA ADPCM file.
Bytes MakeImaAdpcmWav(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate, uint16_t blockAlign,
                      std::vector<int16_t>* decoded);

bool WriteFile(const std::string& path, const Bytes& bytes);
} // namespace tools
