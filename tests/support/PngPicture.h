#pragma once
// An 8-bit RGB picture read back from a PNG file (screenshots, contact sheets), for
// tests that link libpng.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{
struct Picture
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb;

    std::vector<int> At(uint32_t x, uint32_t y) const
    {
        const uint8_t* p = &rgb[(size_t(y) * width + x) * 3u];
        return {p[0], p[1], p[2]};
    }
};

// Empty when the file cannot be read.
inline Picture ReadPng(const std::string& path)
{
    Picture picture;
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return picture;
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr))
        return Picture();
    picture.width = image.width;
    picture.height = image.height;
    return picture;
}
} // namespace testsupport
