#pragma once
// A stand-alone texture file (".tex" with a 16-byte header) read into memory, and
// uploaded into a GLTexture on request. Used by the paint canvas, the painting and
// skating activities and the 3D materials, which find the path themselves and may read
// the pixels directly.
//
// Format (little-endian): u32 pixel type (PixelFormat), u32 width, u32 height, u32
// packed size (0: the pixels follow as they are; otherwise the length of the zlib
// stream that follows), then the pixels row by row or their zlib stream. A header is
// refused before anything is allocated when the file cannot fill it: raw pixels must
// all be there, and a stream cannot inflate to more than deflate's best ratio.
#include "engine/core/Types.h"

#include <string>

namespace il
{
class GLTexture;

class TextureFile
{
public:
    static const u32 HEADER_SIZE = 16;

    struct Header
    {
        u32 pixelType;
        u32 width;
        u32 height;
        u32 packedSize;
    };

    TextureFile();
    ~TextureFile();
    TextureFile(const TextureFile&) = delete;
    TextureFile& operator=(const TextureFile&) = delete;

    // Bytes of pixel data of a type: 4 a pixel for 0, 2 for 1 to 3, 1 for 4 to 8, 0 else.
    static u64 PixelDataSize(u32 pixelType, u32 width, u32 height);

    // Reads the header alone and checks it against the file as Load does, so that a
    // caller with limits of its own checks them before any pixel is read. False, with
    // a log line, for a missing or damaged file.
    static bool ReadHeader(const std::string& path, Header& header);
    // Reads the file; a missing or damaged file logs and leaves the object empty.
    void Load(const std::string& path);
    // Frees the pixels: a caller that refuses what it loaded gives the memory back.
    void Clear();
    // (Re)allocates the texture at the file's size and fills it.
    void UpdateTexture(GLTexture& texture);

    u32 GetPixelType() const { return m_uPixelType; }
    u32 GetWidth() const { return m_uWidth; }
    u32 GetHeight() const { return m_uHeight; }
    const u8* GetPixels() const { return m_pPixels; }
    u8* GetPixels() { return m_pPixels; }
    // Whether the file held every texel of its size (a stream that inflates short
    // reads as zero past its end); readers that take texels as data check it.
    bool IsComplete() const { return m_bComplete; }

private:
    void ReadPixels(const std::string& path, const Header& header, const u8* bytes);

    u32 m_uPixelType;
    u32 m_uWidth;
    u32 m_uHeight;
    u8* m_pPixels;
    bool m_bComplete;
};
} // namespace il
