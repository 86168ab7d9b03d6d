/*
 * Tests SoundBuffer's WAV reading: PCM kept byte for byte, IMA ADPCM decoded into 16-bit samples,
 * unread chunks skipped, malformed files refused, and reference counting that frees the samples on
 * the last Release. Test files come from byte arrays or WavBuilder, and TempFile writes them into
 * one temporary folder. They are loaded through LoadedBuffer, which drops the buffer's remaining
 * reference when it leaves scope. Samples reads a buffer's bytes back as int16 values for
 * comparison.
 */
#include "engine/sound/SoundBuffer.h"

#include "StandIn.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using il::SoundBuffer;
using il::u32;
using il::u8;
using tools::Bytes;

std::string TempFile(const std::string& name, const Bytes& bytes)
{
    // mkdtemp creates the folder once per process; later calls reuse it, and a reused file name
    // overwrites the earlier file.
    static std::string s_folder;
    if (s_folder.empty())
    {
        char pattern[] = "/tmp/quilla-wav-XXXXXX";
        s_folder = mkdtemp(pattern);
    }
    const std::string path = s_folder + "/" + name;
    EXPECT_TRUE(tools::WriteFile(path, bytes));
    return path;
}

// A buffer a test holds on the stack, let go (freeing its samples) as the holder would.
class LoadedBuffer : public SoundBuffer
{
public:
    explicit LoadedBuffer(const std::string& path) : SoundBuffer(path) {}
    // A fresh buffer holds one reference, as the tests check. Releasing it here lets that last
    // Release free the samples, and the count check skips buffers already released to zero.
    ~LoadedBuffer() override
    {
        if (GetRefCount() > 0)
            Release();
    }
};

std::vector<int16_t> Samples(const SoundBuffer& buffer)
{
    // The byte size is halved to get the sample count, so an odd trailing byte is dropped; an
    // empty buffer skips the memcpy entirely.
    std::vector<int16_t> samples(buffer.GetSize() / 2);
    if (!samples.empty())
        memcpy(samples.data(), buffer.GetData(), samples.size() * 2);
    return samples;
}

// A wave of some shape, so the coder has something to follow.
std::vector<int16_t> Wave(size_t count)
{
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(((i * 1237) % 20000) - 10000);
    return samples;
}

// Files pinned byte for byte.
TEST(WavReader, ReadsAHandWrittenPcmFile)
{
    const Bytes file = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W',  'A',  'V',  'E',   // RIFF, size 40
                        'f',  'm',  't', ' ', 16,   0,    0, 0, 1,    0,    2,    0,     // PCM, stereo
                        0x22, 0x56, 0,   0,   0x44, 0xAC, 0, 0, 2,    0,    8,    0,     // 22050 Hz, 8-bit
                        'd',  'a',  't', 'a', 4,    0,    0, 0, 0x80, 0x00, 0xFF, 0x7F}; // 4 bytes
    LoadedBuffer buffer(TempFile("pcm8.wav", file));
    ASSERT_EQ(buffer.GetSize(), 4u);
    EXPECT_EQ(memcmp(buffer.GetData(), "\x80\x00\xFF\x7F", 4), 0); // 8-bit bytes as they are
    EXPECT_EQ(buffer.GetSampleRate(), 22050u);
    // PCM reports format code 1; the next test expects 2 for mono ADPCM and 3 for stereo ADPCM.
    EXPECT_EQ(buffer.GetFormatCode(), 1u);
    // The buffer is handed out holding one reference, and LoadedBuffer's destructor releases it.
    EXPECT_EQ(buffer.GetRefCount(), 1u);
}

TEST(WavReader, DecodesHandWrittenImaAdpcmBlocks)
{
    const Bytes mono = {
        'R', 'I', 'F', 'F', 36, 0,    0,    0, 'W', 'A', 'V', 'E', 'f',  'm',  't',  ' ', 16, 0, 0,
        0,   17,  0,   1,   0,  0x80, 0x3E, 0, 0,   0,   0,   0,   0,    8,    0,    4,   0, // 16000 Hz, block align 8
        'd', 'a', 't', 'a', 8,  0,    0,    0, 0,   0,   0,   0,   0x07, 0x8F, 0x00, 0x00};  // predictor 0, index 0
    LoadedBuffer monoBuffer(TempFile("mono.wav", mono));
    EXPECT_EQ(Samples(monoBuffer), (std::vector<int16_t>{11, 13, -12, -15, -12, -9, -7, -5}));
    EXPECT_EQ(monoBuffer.GetFormatCode(), 2u);

    const Bytes stereo = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 17, 0,
                          2, 0, 0x80, 0x3E, 0, 0, 0, 0, 0, 0, 16, 0, 4, 0,                  // block align 16
                          'd', 'a', 't', 'a', 16, 0, 0, 0, 100, 0, 0, 0, 0x9C, 0xFF, 88, 0, // left 100/0, right
                                                                                            // -100/88
                          0x07, 0x8F, 0x00, 0x00, 0x70, 0x00, 0x00, 0x00};
    LoadedBuffer stereoBuffer(TempFile("stereo.wav", stereo));
    const int16_t M = 32767; // the right channel clamps
    EXPECT_EQ(Samples(stereoBuffer),
              (std::vector<int16_t>{111, 3995, 113, M, 88, M, 85, M, 88, M, 91, M, 93, M, 95, M}));
    EXPECT_EQ(stereoBuffer.GetFormatCode(), 3u);
}

TEST(WavReader, DecodedSizesFollowTheBlocks)
{
    struct Case
    {
        uint16_t channels;
        uint16_t blockAlign;
        u32 blocks;
        u32 dataBytes; // of the blocks written, the data chunk keeps this many
        u32 size;
    };
    const Case CASES[] = {
        {1, 256, 4, 1024, 4032},  // 4 blocks of 504 samples
        {2, 2048, 1, 2048, 8160}, // 2040 samples a channel, interleaved
        {1, 256, 4, 1000, 3024},  // 3 whole blocks; the other 232 bytes are ignored
    };
    for (const Case& test : CASES)
    {
        const size_t perBlock = 2u * (test.blockAlign - 4u * test.channels) * test.channels;
        std::vector<int16_t> decoded;
        // The wave handed to the encoder is perBlock * blocks samples long. The encoder also
        // returns its own decoding, which the buffer must reproduce.
        Bytes data = tools::EncodeImaAdpcm(Wave(perBlock * test.blocks), test.channels, test.blockAlign, &decoded);
        // Cutting the data chunk to dataBytes leaves only whole blocks to decode. For example,
        // 1000 bytes hold three 256-byte blocks, giving 3 * 504 samples * 2 bytes = 3024 bytes.
        data.resize(test.dataBytes);
        tools::WavFormat format;
        format.formatTag = 17;
        format.channels = test.channels;
        format.blockAlign = test.blockAlign;
        format.bitsPerSample = 4;
        LoadedBuffer buffer(TempFile("sizes.wav", tools::WavBuilder().Format(format).Data(data).Build()));
        ASSERT_EQ(buffer.GetSize(), test.size) << test.blockAlign << " " << test.dataBytes;
        // The encoder's decoding is cut to the byte size read and must match the buffer sample for
        // sample.
        decoded.resize(test.size / 2);
        EXPECT_EQ(Samples(buffer), decoded);
    }
}

TEST(WavReader, KeepsPcmAndSkipsWhatItDoesNotRead)
{
    const std::vector<int16_t> samples = Wave(300);
    tools::WavFormat format;
    // The two bytes past the usual 16 must be skipped so the chunks that follow are found.
    format.extraFmtBytes = 2; // an 18-byte "fmt " chunk
    const Bytes file = tools::WavBuilder()
                           .Chunk("JUNK", Bytes(3, 0xEE)) // odd size, no pad byte
                           .Format(format)
                           .Chunk("LIST", Bytes(10, 0xAA))
                           .Data(tools::PcmBytes(samples))
                           .Data(Bytes(8, 0x11)) // a second "data" chunk is not read
                           .Build();
    LoadedBuffer buffer(TempFile("chunks.wav", file));
    EXPECT_EQ(Samples(buffer), samples);
    // With the builder's default format, the rate read back is 16000.
    EXPECT_EQ(buffer.GetSampleRate(), 16000u);
}

TEST(WavReader, RefusedFilesLoadNothingAndBadOnesSaySo)
{
    tools::WavFormat pcm;
    tools::WavFormat adpcm;
    adpcm.formatTag = 17;
    adpcm.blockAlign = 256;
    tools::WavFormat floatTag;
    floatTag.formatTag = 3;
    const auto withBlockAlign = [](uint16_t channels, uint16_t blockAlign)
    {
        tools::WavFormat format;
        format.formatTag = 17;
        format.channels = channels;
        format.blockAlign = blockAlign;
        return tools::WavBuilder().Format(format).Data(Bytes(64, 0x33)).Build();
    };
    Bytes truncatedData = tools::WavBuilder().Format(pcm).Data(Bytes(100, 1)).Build();
    // Cutting off the last 10 bytes makes the data chunk claim 100 bytes that are no longer all
    // present.
    truncatedData.resize(truncatedData.size() - 10);
    Bytes shortFmt = tools::WavBuilder().Chunk("fmt ", Bytes(10, 0)).Data(Bytes(4, 0)).Build();
    // The ADPCM format is followed by a data header whose size is the largest 32-bit value with no
    // bytes after it; it must be refused as running past the end.
    Bytes hugeChunk = tools::WavBuilder().Format(adpcm).Build();
    const Bytes hugeHeader = {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF};
    hugeChunk.insert(hugeChunk.end(), hugeHeader.begin(), hugeHeader.end());
    struct Case
    {
        const char* what;
        Bytes file;
        const char* logged; // nullptr: refused without a line
    };
    // A case with a null log entry must leave no log lines at all; every other case must log the
    // given text.
    const Case CASES[] = {
        {"empty", Bytes(), nullptr},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, nullptr},
        {"RIFF size 0", tools::WavBuilder().Format(pcm).Data(Bytes(4, 0)).RiffSize(0).Build(), nullptr},
        {"float tag", tools::WavBuilder().Format(floatTag).Data(Bytes(4, 0)).Build(), nullptr},
        {"data first", tools::WavBuilder().Data(Bytes(4, 0)).Format(pcm).Build(), nullptr},
        {"no data", tools::WavBuilder().Format(pcm).Chunk("LIST", Bytes(4, 0)).Build(), nullptr},
        {"block align 0", withBlockAlign(1, 0), "block align 0 below its header"},
        {"mono block align 3", withBlockAlign(1, 3), "block align 3 below its header"},
        {"stereo block align 7", withBlockAlign(2, 7), "block align 7 below its header"},
        {"data past the end", truncatedData, "chunk 'data' of 100 bytes runs past the end"},
        {"short fmt", shortFmt, "'fmt ' chunk of 10 bytes"},
        {"ends before RIFF size", tools::WavBuilder().Format(pcm).RiffSize(200).Build(), nullptr},
        {"huge chunk", hugeChunk, "runs past the end"},
    };
    for (const Case& test : CASES)
    {
        // The log is cleared before each case so the checks see only that case's lines.
        standin::ClearDebugLines();
        LoadedBuffer buffer(TempFile("bad.wav", test.file));
        EXPECT_EQ(buffer.GetSize(), 0u) << test.what;
        EXPECT_EQ(buffer.GetData(), nullptr) << test.what;
        // Even a refused load leaves the one starting reference for LoadedBuffer to release.
        EXPECT_EQ(buffer.GetRefCount(), 1u) << test.what;
        if (test.logged != nullptr)
            EXPECT_TRUE(testsupport::LogContains(test.logged)) << test.what;
        else
            EXPECT_TRUE(testsupport::LogLines().empty()) << test.what;
    }
    // A file that cannot be opened gives an empty buffer, the same as a refused one.
    LoadedBuffer missing("/nonexistent/file.wav");
    EXPECT_EQ(missing.GetSize(), 0u);
}

TEST(WavReader, AnAdpcmBlockAlignEqualToItsHeaderDecodesNothing)
{
    tools::WavFormat format;
    format.formatTag = 17;
    // For mono, a block align of 4 equals the 4-byte block header and leaves no bytes for samples.
    // The size is 0, whereas an align of 3 is refused with a log line.
    format.blockAlign = 4;
    LoadedBuffer buffer(TempFile("header-only.wav", tools::WavBuilder().Format(format).Data(Bytes(16, 0)).Build()));
    EXPECT_EQ(buffer.GetSize(), 0u);
}

TEST(SoundBufferRefs, TheLastReleaseFreesTheData)
{
    // The buffer is a raw pointer so the test can observe it after the count reaches zero. AddRef
    // raises the count to 2, and one Release keeps the data. The next Release reaches zero, frees
    // the data and zeroes the size, but the object itself remains for delete.
    SoundBuffer* buffer = new SoundBuffer(TempFile("refs.wav", tools::MakePcm16Wav(Wave(64), 1, 16000)));
    buffer->AddRef();
    buffer->Release();
    EXPECT_NE(buffer->GetData(), nullptr);
    buffer->Release();
    EXPECT_EQ(buffer->GetRefCount(), 0u);
    EXPECT_EQ(buffer->GetData(), nullptr);
    EXPECT_EQ(buffer->GetSize(), 0u);
    delete buffer;
}
} // namespace
