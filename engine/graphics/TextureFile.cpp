#include "engine/graphics/TextureFile.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/Loader.h"
#include "engine/graphics/GLTexture.h"

#include <zlib.h>

#include <cstring>

namespace il
{
namespace
{
// Larger than any texture the device's GL accepts; a header asking for more is damaged.
const u32 MAX_SIDE = 4096;
const u32 MAX_PIXEL_TYPE = 8;
// Deflate codes at best a run of 258 bytes in 2 bits, so a stream never inflates to
// more than 1032 times its length (its header and checksum only lower that).
const u64 MAX_INFLATE_RATIO = 1032;

TextureFile::Header ParseHeader(const u8* bytes)
{
    return {ReadU32LE(bytes), ReadU32LE(bytes + 4), ReadU32LE(bytes + 8), ReadU32LE(bytes + 12)};
}

// Why a header cannot be filled from a file of that size; null when it can.
const char* HeaderProblem(const TextureFile::Header& header, u32 fileSize)
{
    if (fileSize < TextureFile::HEADER_SIZE)
        return "shorter than its header";
    if (header.pixelType > MAX_PIXEL_TYPE)
        return "unknown pixel type";
    if (header.width > MAX_SIDE || header.height > MAX_SIDE)
        return "size out of range";
    const u32 held = fileSize - TextureFile::HEADER_SIZE;
    const u64 asked = TextureFile::PixelDataSize(header.pixelType, header.width, header.height);
    if (header.packedSize == 0)
        return asked > held ? "pixels beyond the end" : nullptr;
    if (header.packedSize > held)
        return "packed data beyond the end";
    if (asked > header.packedSize * MAX_INFLATE_RATIO)
        return "more pixels than the packed data can hold";
    return nullptr;
}

// Logs a refused header; true when the header is accepted.
bool Accepts(const std::string& path, const TextureFile::Header& header, u32 fileSize)
{
    const char* problem = HeaderProblem(header, fileSize);
    if (problem != nullptr)
        AutomationPrintf("Damaged texture file: %s (%s)\n", path.c_str(), problem);
    return problem == nullptr;
}
} // namespace

TextureFile::TextureFile() : m_uPixelType(0), m_uWidth(0), m_uHeight(0), m_pPixels(nullptr), m_bComplete(false) {}

TextureFile::~TextureFile() { Clear(); }

void TextureFile::Clear()
{
    delete[] m_pPixels;
    m_pPixels = nullptr;
    m_uPixelType = 0;
    m_uWidth = 0;
    m_uHeight = 0;
    m_bComplete = false;
}

u64 TextureFile::PixelDataSize(u32 pixelType, u32 width, u32 height)
{
    static const u8 BYTES_PER_PIXEL[MAX_PIXEL_TYPE + 1] = {4, 2, 2, 2, 1, 1, 1, 1, 1};
    return pixelType <= MAX_PIXEL_TYPE ? u64(width) * height * BYTES_PER_PIXEL[pixelType] : 0u;
}

bool TextureFile::ReadHeader(const std::string& path, Header& header)
{
    header = Header();
    u8 bytes[HEADER_SIZE] = {};
    u32 size = 0;
    if (!Loader::LoadHead(path, bytes, HEADER_SIZE, &size))
    {
        AutomationPrintf("Missing texture file: %s\n", path.c_str());
        return false;
    }
    if (size >= HEADER_SIZE)
        header = ParseHeader(bytes);
    return Accepts(path, header, size);
}

void TextureFile::Load(const std::string& path)
{
    Clear();
    u32 size = 0;
    u8* bytes = static_cast<u8*>(Loader::LoadFile(path, &size));
    if (bytes == nullptr)
    {
        AutomationPrintf("Missing texture file: %s\n", path.c_str());
        return;
    }
    const Header header = size >= HEADER_SIZE ? ParseHeader(bytes) : Header();
    if (Accepts(path, header, size))
        ReadPixels(path, header, bytes);
    Loader::UnloadFile(bytes);
}

void TextureFile::ReadPixels(const std::string& path, const Header& header, const u8* bytes)
{
    const u32 dataSize = static_cast<u32>(PixelDataSize(header.pixelType, header.width, header.height));
    // Zeroed, so that what a short stream does not hold reads as zero.
    m_pPixels = new u8[dataSize]();
    m_uPixelType = header.pixelType;
    m_uWidth = header.width;
    m_uHeight = header.height;
    if (header.packedSize == 0)
    {
        memcpy(m_pPixels, bytes + HEADER_SIZE, dataSize);
        m_bComplete = true;
        return;
    }
    uLongf length = dataSize;
    if (uncompress(m_pPixels, &length, bytes + HEADER_SIZE, header.packedSize) != Z_OK)
    {
        AutomationPrintf("Damaged texture file: %s (pixels do not inflate)\n", path.c_str());
        Clear();
        return;
    }
    m_bComplete = length == dataSize;
}

void TextureFile::UpdateTexture(GLTexture& texture)
{
    // GL reads as many bytes a pixel as the texture's format asks; pixels stored with
    // fewer (one-byte types into an RGBA texture) would be read past their end.
    const u32 stored = static_cast<u32>(PixelDataSize(m_uPixelType, 1, 1));
    const u32 read =
        GLTexture::UploadBytesPerPixel(texture.GetGLFormat(), static_cast<PixelFormat::ePixelFormat>(m_uPixelType));
    if (m_pPixels != nullptr && (read == 0 || read > stored))
    {
        AutomationPrintf("Texture file of pixel type %u does not fit a texture of GL format 0x%X; not uploaded\n",
                         m_uPixelType, texture.GetGLFormat());
        return;
    }
    texture.Update(static_cast<u16>(m_uWidth), static_cast<u16>(m_uHeight),
                   static_cast<PixelFormat::ePixelFormat>(m_uPixelType), m_pPixels);
}
} // namespace il
