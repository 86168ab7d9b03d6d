#pragma once
// Writes 8-bit RGB PNG files: the host's screenshots (the stand-in's screen read-back)
// and the pictures the stand-in's gallery stores.
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
// pixels: width x height words 0xRRGGBBAA, row 0 at the top. False when the file
// cannot be written or the pixels do not fill the size.
bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height);
// rows: height rows of width red, green, blue byte triples, bytesPerRow apart, row 0 at
// the top. False when the file cannot be written or the rows do not fill the size.
bool WritePngRgb(const std::string& path, const std::vector<uint8_t>& rows, uint32_t width, uint32_t height,
                 uint32_t bytesPerRow);
} // namespace standin
