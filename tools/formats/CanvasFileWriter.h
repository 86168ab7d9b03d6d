#pragma once
// Writers of the paint canvas's files. A picture file holds width x height 16-bit
// pixels in the canvas's packing as little-endian words, row 0 first, then as many
// zero words (the file has exactly width x height x 4 bytes). A thumbnail file holds
// its pixels the same way, with nothing after them.
#include "tools/formats/ByteWriter.h"

namespace formats
{
Bytes WriteCanvasPicture(const std::vector<uint16_t>& pixels);
Bytes WriteCanvasThumbnail(const std::vector<uint16_t>& pixels);
} // namespace formats
