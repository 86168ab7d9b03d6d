/*
 * Keeps the file-related settings (folders, game package, player, cheats, locale, downloads and
 * the atomic fault) in one FilesState that tests set through the functions here. A reset hook
 * replaces that state with a default-constructed one. UseFolderTree builds and creates a standard
 * folder tree under a root. WriteMetaInfo writes a meta.inf in the key=value form that CMetaInfo
 * parses.
 */
#include "StandInFiles.h"

#include "StandInFilesState.h"
#include "StandInState.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace standin
{
namespace detail
{
FilesState& Files()
{
    static FilesState s_files;
    return s_files;
}

bool MakeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    // Each prefix ending before a '/' is a parent; the whole path comes last.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    // An existing non-folder at the path gives EEXIST but fails here.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace
{
void ResetFiles() { Files() = FilesState(); }

ResetHook s_resetFiles(ResetFiles);
} // namespace
} // namespace detail

void SetFolders(const Folders& folders) { detail::Files().folders = folders; }
Folders GetFolders() { return detail::Files().folders; }

Folders UseFolderTree(const std::string& root)
{
    Folders folders;
    folders.title = root + "/Title";
    folders.base = root + "/Base";
    folders.cart = root + "/Cart";
    folders.downloads = root + "/Downloads";
    folders.localData = root + "/LocalData";
    // Tutorials sits inside Base and comes after it in the loop, so its parent exists by then.
    folders.tutorials = folders.base + "/Tutorials";
    for (const std::string* folder :
         {&folders.title, &folders.base, &folders.cart, &folders.downloads, &folders.localData, &folders.tutorials})
        detail::MakeFolders(*folder);
    SetFolders(folders);
    return folders;
}

void SetGamePackageID(const std::string& package) { detail::Files().gamePackage = package; }
void SetPlayerID(int32_t player) { detail::Files().player = player; }
void SetCheatsEnabled(bool enabled) { detail::Files().cheats = enabled; }
void SetLocale(const std::string& locale) { detail::Files().locale = locale; }

void SetDownloadedPackages(int32_t player, const std::vector<std::string>& folders)
{
    detail::Files().downloads[player] = folders;
}

bool WriteMetaInfo(const std::string& folder, const MetaInfo& info)
{
    FILE* file = fopen((folder + "/meta.inf").c_str(), "wb");
    if (file == nullptr)
        return false;
    // Writes the five keys that CMetaInfo::SetField reads, with productId in decimal.
    const int written = fprintf(file, "PackageId=%s\nShortName=%s\nProductId=%u\nPartNumber=%s\nPackageVersion=%s\n",
                                info.packageId.c_str(), info.shortName.c_str(), static_cast<unsigned>(info.productId),
                                info.partNumber.c_str(), info.packageVersion.c_str());
    // fclose flushes the file, so a failed flush also counts as failure.
    return (fclose(file) == 0) && written > 0;
}

// The empty path replaces any path set earlier.
void SetAtomicFault(const AtomicFault& fault) { SetAtomicFault(fault, std::string()); }

void SetAtomicFault(const AtomicFault& fault, const std::string& path)
{
    detail::Files().atomicFault = fault;
    detail::Files().atomicFaultPath = path;
}
} // namespace standin
