// Package descriptions: a downloaded package's "meta.inf" read by the download
// manager at title start, which catalogues the package by its number and adds its
// folders to the search lists.
#include "StandInFiles.h"
#include "engine/core/DownloadManager.h"
#include "engine/core/PathRegistry.h"
#include "tests/fuzz/FuzzTitle.h"

#include <sys/stat.h>

namespace
{
const int32_t PLAYER = 1;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const std::string s_package = []
    {
        const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(false);
        const std::string folder = title.Root() + "/Package";
        mkdir(folder.c_str(), 0755);
        mkdir((folder + "/Files").c_str(), 0755);
        standin::SetPlayerID(PLAYER);
        standin::SetDownloadedPackages(PLAYER, {folder});
        return folder;
    }();
    FILE* meta = fopen((s_package + "/meta.inf").c_str(), "wb");
    if (meta == nullptr)
        return 0;
    if (size != 0)
        fwrite(bytes, 1, size, meta);
    fclose(meta);
    // The search lists grow by the package's folders; start each input from fresh ones.
    il::PathRegistry::Destroy();
    il::PathRegistry::Create();
    il::DownloadManager* manager = il::DownloadManager::Create();
    const std::string number(reinterpret_cast<const char*>(bytes), size < 6 ? size : 6);
    if (manager->IsDownloaded(number))
        manager->GetPath(number);
    il::DownloadManager::Destroy();
    return 0;
}
