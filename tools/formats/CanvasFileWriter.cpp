/*
 * Packs 16-bit pixels as little-endian words; a picture is the thumbnail's bytes followed by an
 * equal run of zero bytes.
 */
#include "tools/formats/CanvasFileWriter.h"

namespace formats
{
Bytes WriteCanvasThumbnail(const std::vector<uint16_t>& pixels)
{
    ByteWriter out;
    for (uint16_t pixel : pixels)
        out.U16(pixel);
    return out.Get();
}

Bytes WriteCanvasPicture(const std::vector<uint16_t>& pixels)
{
    Bytes bytes = WriteCanvasThumbnail(pixels);
    bytes.resize(bytes.size() * 2u, 0);
    return bytes;
}
} // namespace formats
