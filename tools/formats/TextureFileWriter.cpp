/*
 * Builds a .tex image: the header words, then the pixels, zlib-compressed when asked, with their
 * compressed length recorded only in that case.
 */
#include "tools/formats/TextureFileWriter.h"

namespace formats
{
Bytes WriteTextureFile(uint32_t pixelType, uint32_t width, uint32_t height, const Bytes& pixels, bool compress)
{
    const Bytes data = compress ? Compress(pixels) : pixels;
    ByteWriter out;
    out.U32(pixelType);
    out.U32(width);
    out.U32(height);
    out.U32(compress ? static_cast<uint32_t>(data.size()) : 0u);
    out.Append(data);
    return out.Get();
}
} // namespace formats
