// Stand-alone ".tex" textures: loaded as the canvas and the activities load them,
// then uploaded into a texture of the format the input's first byte chooses (the
// callers make RGBA, luminance and alpha textures), and the pixels read as the
// painting activity reads its colour key. The header read alone must accept every
// file that loads.
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/TextureFile.h"
#include "tests/fuzz/FuzzTitle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    if (size < 1)
        return 0;
    const std::string path = title.Write("Textures/Fuzz.tex", fuzz::Bytes(bytes + 1, bytes + size));
    il::TextureFile::Header header{};
    const bool headerPasses = il::TextureFile::ReadHeader(path, header);
    il::TextureFile file;
    file.Load(path);
    // The header read refuses no file that loads, so callers may trust it.
    if (file.GetPixels() != nullptr && !headerPasses)
        abort();
    il::GLTexture texture(static_cast<il::TextureFormat::eTextureFormat>(bytes[0] % 5));
    file.UpdateTexture(texture);
    const il::u64 pixelBytes = il::TextureFile::PixelDataSize(file.GetPixelType(), file.GetWidth(), file.GetHeight());
    volatile il::u8 sum = 0;
    if (file.GetPixels() != nullptr && pixelBytes != 0)
        sum = sum + file.GetPixels()[0] + file.GetPixels()[pixelBytes - 1];
    return 0;
}
