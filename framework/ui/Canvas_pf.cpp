// The canvas's export into the device's picture gallery, the part of the canvas that
// talks to the device.
#include "engine/core/Debug.h"
#include "framework/ui/Canvas.h"

#include "GalleryIO.h"

namespace ilfw
{
namespace
{
// The gallery's codes: pixels as 8-bit red, green, blue; a picture's content type.
const uint32_t GALLERY_LAYOUT_RGB = 4;
const uint32_t GALLERY_CONTENT_PICTURE = 3;

il::u8 ToByte(il::Fixed component) { return static_cast<il::u8>((component * il::Fixed(255)).ToInt()); }
} // namespace

bool Canvas::SaveToGallery(bool flag)
{
    if (!IsReady())
    {
        il::AutomationPrintf("Canvas::SaveToGallery() failed\n");
        return false;
    }
    CaptureBuffer();
    std::vector<il::u8> rgb(size_t(m_uWidth) * m_uHeight * 3u);
    for (il::u32 y = 0; y < m_uHeight; ++y)
        for (il::u32 x = 0; x < m_uWidth; ++x)
        {
            const il::Vector3 colour = GetBufferColor(static_cast<il::u16>(x), static_cast<il::u16>(y));
            il::u8* pixel = &rgb[(size_t(y) * m_uWidth + x) * 3u];
            pixel[0] = ToByte(colour.x);
            pixel[1] = ToByte(colour.y);
            pixel[2] = ToByte(colour.z);
        }
    const tMediaInfo media = {m_uWidth, m_uHeight, m_uWidth * 3u, rgb.data(), GALLERY_LAYOUT_RGB, Glib::ustring()};
    std::string path;
    {
        CGalleryIO gallery;
        path = gallery.SaveFile(media, GALLERY_CONTENT_PICTURE, Glib::ustring(), flag).raw();
    }
    // The gallery answers where it stored the picture, and nothing when it did not.
    if (path.empty())
    {
        il::AutomationPrintf("Canvas::SaveToGallery() failed\n");
        return false;
    }
    il::AutomationPrintf("Canvas::SaveToGallery() path:%s\n", path.c_str());
    return true;
}
} // namespace ilfw
