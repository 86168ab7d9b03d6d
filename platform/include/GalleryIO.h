#pragma once
// The device's picture gallery: a title hands it a picture to keep. Made for one save
// and dropped after it.
#include <glibmm/ustring.h>

#include <cstdint>

// A picture handed to the gallery: rows of pixels, row 0 first, bytesPerRow apart.
// The pixels stay the caller's; the gallery copies what it keeps.
struct tMediaInfo
{
    uint32_t width;
    uint32_t height;
    uint32_t bytesPerRow;
    const uint8_t* pixels;
    // The pixel layout code (4: 8-bit red, green, blue).
    uint32_t layout;
    Glib::ustring name;
};

class CGalleryIO
{
public:
    CGalleryIO() = default;

    // Stores the picture under the content type. The answer is where the picture was
    // stored; an empty answer means nothing was stored.
    Glib::ustring SaveFile(const tMediaInfo& media, uint32_t contentType, const Glib::ustring& name, bool flag);

private:
    CGalleryIO(const CGalleryIO&) = delete;
    CGalleryIO& operator=(const CGalleryIO&) = delete;
};
