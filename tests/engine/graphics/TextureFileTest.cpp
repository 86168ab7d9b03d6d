#include "engine/graphics/TextureFile.h"
#include "StandIn.h"
#include "StandInDisplay.h"
#include "engine/graphics/GLTexture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/TextureFileWriter.h"

#include <cstring>

namespace
{
using namespace gfxtest;
using il::TextureFile;

class TextureFileTest : public GLTest
{
};

// A 2 x 1 file of pixel type 4, raw, written from the format's description.
const formats::Bytes PINNED = {0x04, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0xAB, 0xCD};

TEST_F(TextureFileTest, PinnedLayout)
{
    EXPECT_EQ(formats::WriteTextureFile(4, 2, 1, {0xAB, 0xCD}, false), PINNED);
    TextureFile file;
    file.Load(SaveBytes("Pinned.tex", PINNED));
    EXPECT_EQ(file.GetPixelType(), 4u);
    EXPECT_EQ(file.GetWidth(), 2u);
    EXPECT_EQ(file.GetHeight(), 1u);
    ASSERT_NE(file.GetPixels(), nullptr);
    EXPECT_EQ(file.GetPixels()[0], 0xAB);
    EXPECT_EQ(file.GetPixels()[1], 0xCD);
    TextureFile::Header header{};
    ASSERT_TRUE(TextureFile::ReadHeader(SaveBytes("Pinned.tex", PINNED), header));
    EXPECT_EQ(header.pixelType, 4u);
    EXPECT_EQ(header.width, 2u);
    EXPECT_EQ(header.height, 1u);
    EXPECT_EQ(header.packedSize, 0u);
}

TEST_F(TextureFileTest, PixelDataSizeByType)
{
    const struct
    {
        il::u32 type;
        il::u64 bytes;
    } rows[] = {{0, 800}, {1, 400}, {2, 400}, {3, 400}, {4, 200}, {8, 200}, {9, 0}, {100, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(TextureFile::PixelDataSize(row.type, 20, 10), row.bytes) << row.type;
}

TEST_F(TextureFileTest, RawAndCompressedFilesUploadAtTheirSize)
{
    for (bool compress : {false, true})
    {
        const formats::Bytes pixels = formats::SolidPixels(20, 64, 32, GREEN);
        ASSERT_EQ(pixels.size(), 4096u);
        TextureFile file;
        file.Load(SaveBytes("Green.tex", formats::WriteTextureFile(2, 64, 32, pixels, compress)));
        ASSERT_NE(file.GetPixels(), nullptr);
        EXPECT_EQ(memcmp(file.GetPixels(), pixels.data(), pixels.size()), 0);
        il::GLTexture texture(il::TextureFormat::eRGBA);
        standin::ResetGLCallCounts();
        file.UpdateTexture(texture);
        EXPECT_EQ(standin::GetGLCallCounts().texImage, 1u);
        EXPECT_EQ(texture.GetWidth(), 64u);
        EXPECT_EQ(texture.GetHeight(), 32u);
    }
}

// GL reads as many bytes a pixel as the texture's format and the pixel type ask; a file
// that holds fewer (a one-byte type into an RGBA texture, as the brush and guide
// textures are) or a pairing GL does not take is not uploaded.
TEST_F(TextureFileTest, UploadsOnlyPixelsThatFitTheTexturesFormat)
{
    const struct
    {
        il::u32 type;
        il::TextureFormat::eTextureFormat format;
        bool uploads;
    } rows[] = {
        {4, il::TextureFormat::eRGBA, false}, {8, il::TextureFormat::eLuminanceAlpha, false},
        {2, il::TextureFormat::eRGB, false},  {3, il::TextureFormat::eRGBA, false},
        {4, il::TextureFormat::eAlpha, true}, {6, il::TextureFormat::eLuminance, true},
        {3, il::TextureFormat::eRGB, true},   {0, il::TextureFormat::eRGBA, true},
        {1, il::TextureFormat::eRGBA, true},
    };
    for (const auto& row : rows)
    {
        const il::u64 bytes = TextureFile::PixelDataSize(row.type, 5, 3);
        TextureFile file;
        file.Load(
            SaveBytes("Typed.tex", formats::WriteTextureFile(row.type, 5, 3, formats::Bytes(bytes, 0x5A), false)));
        il::GLTexture texture(row.format);
        standin::ClearDebugLines();
        standin::ResetGLCallCounts();
        file.UpdateTexture(texture);
        EXPECT_EQ(standin::GetGLCallCounts().texImage, row.uploads ? 1u : 0u) << row.type << " " << row.format;
        EXPECT_EQ(texture.GetWidth(), row.uploads ? 5u : 0u) << row.type << " " << row.format;
        EXPECT_EQ(testsupport::LogContains("does not fit a texture"), !row.uploads) << row.type << " " << row.format;
    }
}

// Loading again frees the first image (the sanitizer run sees any leak); type 0 is
// read at 4 bytes a pixel.
TEST_F(TextureFileTest, SecondLoadReplacesTheFirst)
{
    TextureFile file;
    file.Load(SaveBytes("Big.tex", formats::WriteTextureFile(0, 8, 8, formats::Bytes(256, 7), false)));
    EXPECT_EQ(file.GetPixels()[255], 7);
    file.Load(SaveBytes("Small.tex", formats::WriteTextureFile(4, 1, 1, {9}, false)));
    EXPECT_EQ(file.GetWidth(), 1u);
    EXPECT_EQ(file.GetPixels()[0], 9);
}

// What a short stream does not hold reads as zero; a stream at zlib's best ratio (a
// 4 MiB image of zeros from about 4 KiB) is within what a header may ask of it.
TEST_F(TextureFileTest, ShortStreamsAreZeroFilledAndDenseOnesLoad)
{
    TextureFile file;
    file.Load(SaveBytes("Short.tex", formats::WriteTextureFile(4, 4, 4, formats::Bytes(6, 0xEE), true)));
    ASSERT_NE(file.GetPixels(), nullptr);
    EXPECT_EQ(file.GetPixels()[4], 0xEE);
    EXPECT_EQ(file.GetPixels()[15], 0);
    EXPECT_FALSE(file.IsComplete());
    const formats::Bytes dense = formats::WriteTextureFile(0, 1024, 1024, formats::Bytes(4u << 20, 0), true);
    ASSERT_LT(dense.size(), 4200u);
    file.Load(SaveBytes("Dense.tex", dense));
    ASSERT_NE(file.GetPixels(), nullptr);
    EXPECT_TRUE(file.IsComplete());
    EXPECT_FALSE(testsupport::LogContains("Damaged"));
}

// Every refusal comes before the pixels are allocated; the header read alone refuses
// the same files, except streams that only inflating shows to be bad.
TEST_F(TextureFileTest, DamagedFilesAreRefused)
{
    const formats::Bytes good = formats::WriteTextureFile(2, 4, 4, formats::Bytes(32, 1), true);
    formats::Bytes corrupt = good;
    corrupt[18] ^= 0xFF;
    corrupt[20] ^= 0xFF;
    formats::Bytes overlong = formats::WriteTextureFile(2, 2, 2, formats::Bytes(32, 1), true);
    formats::Bytes beyond = good;
    beyond[12] = 0xFF;
    formats::Bytes shortRaw = formats::WriteTextureFile(4, 4, 4, formats::Bytes(16, 0xEE), false);
    shortRaw.resize(16 + 5);
    const struct
    {
        const char* what;
        formats::Bytes bytes;
        const char* logged;
        bool headerPasses;
    } rows[] = {
        {"empty", {}, "shorter than its header", false},
        {"short header", {2, 0, 0, 0, 4, 0}, "shorter than its header", false},
        {"pixel type", formats::WriteTextureFile(9, 2, 2, formats::Bytes(8), false), "unknown pixel type", false},
        {"size", formats::WriteTextureFile(0, 100000, 100000, {}, false), "size out of range", false},
        {"short raw pixels", shortRaw, "pixels beyond the end", false},
        // 64 MiB asked of a 16-byte file.
        {"4096 x 4096 header alone", formats::WriteTextureFile(0, 4096, 4096, {}, false), "pixels beyond the end",
         false},
        {"packed size", beyond, "packed data beyond the end", false},
        {"4096 x 4096 from a short stream", formats::WriteTextureFile(0, 4096, 4096, formats::Bytes(64), true),
         "more pixels than the packed data can hold", false},
        {"corrupt stream", corrupt, "pixels do not inflate", true},
        {"stream longer than the image", overlong, "pixels do not inflate", true},
    };
    for (const auto& row : rows)
    {
        standin::ClearDebugLines();
        const std::string path = SaveBytes("Damaged.tex", row.bytes);
        TextureFile file;
        file.Load(path);
        EXPECT_TRUE(testsupport::LogContains(row.logged)) << row.what;
        EXPECT_EQ(file.GetPixels(), nullptr) << row.what;
        EXPECT_EQ(file.GetWidth(), 0u) << row.what;
        TextureFile::Header header{};
        EXPECT_EQ(TextureFile::ReadHeader(path, header), row.headerPasses) << row.what;
    }
    TextureFile missing;
    missing.Load(FixtureDir() + "/Nothing.tex");
    EXPECT_TRUE(testsupport::LogContains("Missing texture file"));
    EXPECT_EQ(missing.GetPixels(), nullptr);
    TextureFile::Header header{};
    EXPECT_FALSE(TextureFile::ReadHeader(FixtureDir() + "/Nothing.tex", header));
}
} // namespace
