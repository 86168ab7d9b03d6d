#pragma once
// Writer of stand-alone texture files (".tex" with a 16-byte header): u32 pixel type,
// u32 width, u32 height, u32 packed size (0 = raw pixels follow; else the length of
// the zlib stream that follows), then the pixels or their stream.
#include "tools/formats/ByteWriter.h"

namespace formats
{
Bytes WriteTextureFile(uint32_t pixelType, uint32_t width, uint32_t height, const Bytes& pixels, bool compress);
} // namespace formats
