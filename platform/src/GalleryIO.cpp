// The stand-in's gallery keeps every picture handed to it in memory for tests to read.
#include "GalleryIO.h"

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
    bool answerSet = false;
    std::string answer;
};

GalleryState& State()
{
    static GalleryState s_state;
    return s_state;
}

standin::detail::ResetHook s_galleryReset(
    []
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        State().saves.clear();
        State().stored = 0;
        State().answerSet = false;
        State().answer.clear();
    });

// The rows a media record points at, or nothing when the record is unusable. The size
// is worked out in 64 bits: a record's 32-bit fields can multiply past 4 GiB.
std::vector<uint8_t> CopyPixels(const tMediaInfo& media)
{
    const uint64_t bytes = uint64_t(media.bytesPerRow) * media.height;
    if (media.pixels == nullptr || media.width == 0 || bytes == 0 || bytes > standin::GALLERY_MAX_BYTES)
        return std::vector<uint8_t>();
    return std::vector<uint8_t>(media.pixels, media.pixels + bytes);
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
    save.pixels = CopyPixels(media);
    return save;
}
} // namespace

Glib::ustring CGalleryIO::SaveFile(const tMediaInfo& media, uint32_t contentType, const Glib::ustring& name, bool flag)
{
    standin::GallerySave save = Record(media, contentType, name, flag);
    const bool stored = !save.pixels.empty();
    std::lock_guard<std::mutex> lock(State().mutex);
    State().saves.push_back(std::move(save));
    if (!stored)
        return Glib::ustring();
    ++State().stored;
    return State().answerSet ? Glib::ustring(State().answer)
                             : Glib::ustring("Gallery/Picture" + std::to_string(State().stored));
}

namespace standin
{
std::vector<GallerySave> GallerySaves()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().saves;
}

void SetGalleryAnswer(const std::string& answer)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().answerSet = true;
    State().answer = answer;
}
} // namespace standin
