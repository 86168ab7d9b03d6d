#include "PngWriter.h"

#include <png.h>

#include <cstdio>

namespace standin
{
namespace
{
// libpng reports errors by longjmp; the buffer and file are owned outside the jump's
// reach, so nothing leaks when it is taken.
bool WriteRows(FILE* file, const std::vector<uint8_t>& rgb, uint32_t width, uint32_t height, size_t bytesPerRow)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // volatile: set after setjmp and read after a possible longjmp.
    volatile bool written = false;
    if (setjmp(png_jmpbuf(png)) == 0)
    {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (uint32_t y = 0; y < height; ++y)
            png_write_row(png, &rgb[size_t(y) * bytesPerRow]);
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return written;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& rgb, uint32_t width, uint32_t height,
               size_t bytesPerRow)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = WriteRows(file, rgb, width, height, bytesPerRow);
    return std::fclose(file) == 0 && written;
}
} // namespace

bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0 || pixels.size() != size_t(width) * height)
        return false;
    std::vector<uint8_t> rgb(pixels.size() * 3u);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        rgb[i * 3u] = uint8_t(pixels[i] >> 24);
        rgb[i * 3u + 1u] = uint8_t(pixels[i] >> 16);
        rgb[i * 3u + 2u] = uint8_t(pixels[i] >> 8);
    }
    return WriteFile(path, rgb, width, height, size_t(width) * 3u);
}

bool WritePngRgb(const std::string& path, const std::vector<uint8_t>& rows, uint32_t width, uint32_t height,
                 uint32_t bytesPerRow)
{
    // In 64 bits: the 32-bit fields of a gallery record can multiply past 4 GiB.
    if (width == 0 || height == 0 || uint64_t(bytesPerRow) < uint64_t(width) * 3u ||
        uint64_t(rows.size()) < uint64_t(bytesPerRow) * height)
        return false;
    return WriteFile(path, rows, width, height, bytesPerRow);
}
} // namespace standin
