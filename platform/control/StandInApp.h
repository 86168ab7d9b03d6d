#pragma once
// Control interface of the stand-in's application services: what the running
// application asked of the application manager (CAppManager), the view frames it
// chose (CGameViewFrameIO), the pictures it handed to the gallery (CGalleryIO) and
// its calls of AllocOverideEnable. The host reads the pop requests to end a run;
// tests read everything. The tutorial folder is the Folders' tutorials entry
// (StandInFiles.h).
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
// --- Application manager -------------------------------------------------------
struct TutorialRequest
{
    std::string path;
    std::string arguments;
};
// Every PushApp since the last reset, in order.
std::vector<TutorialRequest> TutorialRequests();
// PopApp calls since the last reset.
uint32_t PopRequestCount();

// --- View frames ---------------------------------------------------------------
struct ViewFrameChange
{
    std::string frame;
    std::string fallback;
};
std::vector<ViewFrameChange> ViewFrameChanges();

// --- Gallery -------------------------------------------------------------------
// One SaveFile call. pixels holds bytesPerRow x height bytes copied from the media
// record; it is empty when the record was refused (no pixels, a zero size, rows
// shorter than width red, green, blue triples, a layout other than 4, or more than
// GALLERY_MAX_BYTES), and then nothing was stored. path is where the picture was
// stored, empty when it was not.
struct GallerySave
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bytesPerRow = 0;
    uint32_t layout = 0;
    std::string mediaName;
    uint32_t contentType = 0;
    std::string name;
    bool flag = false;
    std::vector<uint8_t> pixels;
    std::string path;
};
const uint32_t GALLERY_MAX_BYTES = 16u * 1024u * 1024u;
// The only layout the gallery takes: 8-bit red, green, blue.
const uint32_t GALLERY_LAYOUT_RGB = 4;
std::vector<GallerySave> GallerySaves();
// The folder the gallery stores its pictures in, as "<folder>/Picture<n>.png" (n
// counting the stored pictures from 1), answering that path. With no folder (the
// start state) nothing is written and the answer is "Gallery/Picture<n>". A picture
// that cannot be written is answered with "".
void SetGalleryFolder(const std::string& folder);
// What SaveFile answers for a stored picture instead of its path.
void SetGalleryAnswer(const std::string& answer);
// While set, every SaveFile stores nothing and answers "", as a full gallery would.
void SetGalleryFails(bool fails);

// --- Allocator -----------------------------------------------------------------
uint32_t AllocOverideEnableCount();
} // namespace standin
