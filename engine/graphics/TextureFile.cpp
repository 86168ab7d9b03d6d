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
    const u32 type = size >= HEADER_SIZE ? ReadU32LE(bytes) : 0u;
    const u32 width = size >= HEADER_SIZE ? ReadU32LE(bytes + 4) : 0u;
    const u32 height = size >= HEADER_SIZE ? ReadU32LE(bytes + 8) : 0u;
    const u32 packed = size >= HEADER_SIZE ? ReadU32LE(bytes + 12) : 0u;
    const char* problem = nullptr;
    if (size < HEADER_SIZE)
        problem = "shorter than its header";
    else if (type > MAX_PIXEL_TYPE)
        problem = "unknown pixel type";
    else if (width > MAX_SIDE || height > MAX_SIDE)
        problem = "size out of range";
    else if (packed > size - HEADER_SIZE)
        problem = "packed data beyond the end";
    if (problem != nullptr)
    {
        AutomationPrintf("Damaged texture file: %s (%s)\n", path.c_str(), problem);
        Loader::UnloadFile(bytes);
        return;
    }

    const u32 dataSize = static_cast<u32>(PixelDataSize(type, width, height));
    // Zeroed, so that what a short file or stream does not hold reads as zero.
    m_pPixels = new u8[dataSize]();
    m_uPixelType = type;
    m_uWidth = width;
    m_uHeight = height;
    if (packed != 0)
    {
        uLongf length = dataSize;
        if (uncompress(m_pPixels, &length, bytes + HEADER_SIZE, packed) != Z_OK)
        {
            AutomationPrintf("Damaged texture file: %s (pixels do not inflate)\n", path.c_str());
            Clear();
        }
        else
        {
            m_bComplete = length == dataSize;
        }
    }
    else
    {
        memcpy(m_pPixels, bytes + HEADER_SIZE, std::min<u32>(dataSize, size - HEADER_SIZE));
        m_bComplete = size - HEADER_SIZE >= dataSize;
    }
    Loader::UnloadFile(bytes);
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
