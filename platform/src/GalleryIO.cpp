// The stand-in's gallery records every picture handed to it for tests to read and, when
// a test or the host gave it a folder, stores each as a PNG file there.
#include "GalleryIO.h"

#include "PngWriter.h"
#include "StandInApp.h"
#include "StandInState.h"

#include <mutex>

namespace
{
struct GalleryState
{
    std::mutex mutex;
    std::vector<standin::GallerySave> saves;
    uint32_t stored = 0;
    std::string folder;
    bool answerSet = false;
    std::string answer;
    bool fails = false;
};

GalleryState& Gallery()
{
    static GalleryState s_state;
    return s_state;
}

standin::detail::ResetHook s_galleryReset(
    []
    {
        std::lock_guard<std::mutex> lock(Gallery().mutex);
        Gallery().saves.clear();
        Gallery().stored = 0;
        Gallery().folder.clear();
        Gallery().answerSet = false;
        Gallery().answer.clear();
        Gallery().fails = false;
    });

// Whether the record describes rows the gallery can read: 8-bit RGB rows that hold the
// width, all within the size limit. The size is worked out in 64 bits: a record's
// 32-bit fields can multiply past 4 GiB.
bool IsUsable(const tMediaInfo& media)
{
    const uint64_t bytes = uint64_t(media.bytesPerRow) * media.height;
    return media.pixels != nullptr && media.width != 0 && bytes != 0 && bytes <= standin::GALLERY_MAX_BYTES &&
           media.layout == standin::GALLERY_LAYOUT_RGB && uint64_t(media.bytesPerRow) >= uint64_t(media.width) * 3u;
}

standin::GallerySave Record(const tMediaInfo& media, uint32_t contentType, const Glib::ustring& name, bool flag)
{
    standin::GallerySave save;
    save.width = media.width;
    save.height = media.height;
    save.bytesPerRow = media.bytesPerRow;
    save.layout = media.layout;
    save.mediaName = media.name.raw();
    save.contentType = contentType;
    save.name = name.raw();
    save.flag = flag;
    if (IsUsable(media))
        save.pixels.assign(media.pixels, media.pixels + size_t(media.bytesPerRow) * media.height);
    return save;
}

// Stores the picture under the next number; its path, or "" when it cannot be written.
// Called with the state locked.
std::string Store(const standin::GallerySave& save)
{
    GalleryState& state = Gallery();
    const std::string number = std::to_string(state.stored + 1);
    std::string path = "Gallery/Picture" + number;
    if (!state.folder.empty())
    {
        path = state.folder + "/Picture" + number + ".png";
        if (!standin::WritePngRgb(path, save.pixels, save.width, save.height, save.bytesPerRow))
            return std::string();
    }
    ++state.stored;
    return path;
}
} // namespace

Glib::ustring CGalleryIO::SaveFile(const tMediaInfo& media, uint32_t contentType, const Glib::ustring& name, bool flag)
{
    standin::GallerySave save = Record(media, contentType, name, flag);
    std::lock_guard<std::mutex> lock(Gallery().mutex);
    if (!save.pixels.empty() && !Gallery().fails)
        save.path = Store(save);
    const std::string answer = save.path.empty() || !Gallery().answerSet ? save.path : Gallery().answer;
    Gallery().saves.push_back(std::move(save));
    return Glib::ustring(answer);
}

namespace standin
{
std::vector<GallerySave> GallerySaves()
{
    std::lock_guard<std::mutex> lock(Gallery().mutex);
    return Gallery().saves;
}

void SetGalleryFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(Gallery().mutex);
    Gallery().folder = folder;
}

void SetGalleryAnswer(const std::string& answer)
{
    std::lock_guard<std::mutex> lock(Gallery().mutex);
    Gallery().answerSet = true;
    Gallery().answer = answer;
}

void SetGalleryFails(bool fails)
{
    std::lock_guard<std::mutex> lock(Gallery().mutex);
    Gallery().fails = fails;
}
} // namespace standin
