// The paint canvas's picture and thumbnail files, as a damaged card would hold them:
// the input's first byte chooses the canvas (pixel format and size), the rest is the
// picture file, its ".bak" copy and a thumbnail file. The canvas asks whether the
// picture is saved, loads it, reads and fills it, saves it again and shows the thumbnail,
// as a painting scene would.
#include "engine/graphics/GLTexture.h"
#include "framework/ui/Canvas.h"
#include "tests/fuzz/FuzzTitle.h"

namespace
{
struct CanvasShape
{
    il::PixelFormat::ePixelFormat pixelFormat;
    il::TextureFormat::eTextureFormat textureFormat;
    unsigned long width, height;
};

const CanvasShape SHAPES[] = {
    {il::PixelFormat::eRGB565, il::TextureFormat::eRGB, 8, 4},
    {il::PixelFormat::eRGBA4444, il::TextureFormat::eRGBA, 8, 4},
    {il::PixelFormat::eRGB565, il::TextureFormat::eRGB, 512, 256},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    if (size < 1)
        return 0;
    const std::vector<fuzz::Bytes> parts = fuzz::Split(bytes + 1, size - 1, 3);
    const std::string path = title.Write("Picture", parts[0]);
    title.Write("Picture.bak", parts[1]);
    const std::string thumbnail = title.Write("Thumbnail", parts[2]);

    const CanvasShape& shape = SHAPES[bytes[0] % (sizeof(SHAPES) / sizeof(SHAPES[0]))];
    ilfw::Canvas canvas(shape.pixelFormat, shape.textureFormat);
    canvas.Initialize(shape.width, shape.height);
    canvas.IsSaved(path);
    canvas.Load(path);
    volatile il::u32 sum = canvas.GetPixelColor(0, 0).x.GetRaw();
    canvas.FloodFillSolid(il::Vector3(il::Fixed(1), il::Fixed(1), il::Fixed()),
                          il::Vector3(il::Fixed(1), il::Fixed(), il::Fixed()));
    sum =
        sum +
        canvas.GetPixelColor(static_cast<il::u16>(canvas.GetWidth() - 1), static_cast<il::u16>(canvas.GetHeight() - 1))
            .y.GetRaw();
    canvas.Save(title.Title() + "/Saved");
    il::GLTexture texture(shape.textureFormat);
    canvas.LoadThumbnail(thumbnail, texture);
    return 0;
}
