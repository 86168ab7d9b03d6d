/*
 * Answers the platform's path and package queries for one shared state, which
 * standin::detail::Files() returns. CSystemData is a single instance that each getter reads from.
 * Every stored std::string goes through Answer to become a Glib::ustring. The local-data path is
 * built per player and package, and its folders are created on the way. FindAudio gives a path
 * only when a regular file exists under the base folder's Audio folder. Both reject names
 * containing '/' and the names "." and "..".
 */
#include "SystemData.h"

#include "StandInFilesState.h"

#include <string>
#include <sys/stat.h>

namespace
{
Glib::ustring Answer(const std::string& folder) { return Glib::ustring(folder); }
} // namespace

// The function-local static is built on the first call, and every call returns the same pointer.
CSystemData* CSystemData::Instance()
{
    static CSystemData s_instance;
    return &s_instance;
}

Glib::ustring CSystemData::GetCurrentTitlePath() const { return Answer(standin::detail::Files().folders.title); }
Glib::ustring CSystemData::GetBasePath() const { return Answer(standin::detail::Files().folders.base); }
Glib::ustring CSystemData::GetCartPath() const { return Answer(standin::detail::Files().folders.cart); }
Glib::ustring CSystemData::GetDownloadsPath() const { return Answer(standin::detail::Files().folders.downloads); }
Glib::ustring CSystemData::GetCurrentGamePackageID() const { return Answer(standin::detail::Files().gamePackage); }

Glib::ustring CSystemData::GetLocalDataPath(tPlayerID player, Glib::ustring package) const
{
    const std::string& root = standin::detail::Files().folders.localData;
    // A package id that could climb out of the player's folder gets no folder.
    const std::string packageName = package.raw();
    if (root.empty() || packageName.empty() || packageName.find('/') != std::string::npos || packageName == "." ||
        packageName == "..")
        return Glib::ustring();
    // Root "/data", player 3 and package "Game" give "/data/Player3/Game".
    const std::string folder = root + "/Player" + std::to_string(player) + "/" + packageName;
    // The folders are made before the path is handed out, so the caller can write into it at once.
    standin::detail::MakeFolders(folder);
    return Answer(folder);
}

Glib::ustring CSystemData::GetBaseTutorialPath() const
{
    const std::string& folder = standin::detail::Files().folders.tutorials;
    // The trailing slash lets callers append a file name directly. An empty setting yields an
    // empty string rather than a lone "/".
    return folder.empty() ? Glib::ustring() : Answer(folder + "/");
}

Glib::ustring CSystemData::FindAudio(const Glib::ustring& name) const
{
    const std::string& base = standin::detail::Files().folders.base;
    const std::string file = name.raw();
    if (base.empty() || file.empty() || file.find('/') != std::string::npos || file == "." || file == "..")
        return Glib::ustring();
    const std::string path = base + "/Audio/" + file;
    struct stat info;
    // A failed stat, or a directory or other non-regular entry, gives the empty answer.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return Glib::ustring();
    return Answer(path);
}
