#pragma once
// Writes screenshots: the stand-in's screen read-back as an 8-bit RGB PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace host
{
// pixels: width x height words 0xRRGGBBAA, row 0 at the top. False when the file
// cannot be written or the pixels do not fill the size.
bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height);
} // namespace host
