/*
 * Device half of the download catalogue: lists the current player's micro-download folders from
 * the platform, and reads each package's number and short name from the meta.inf in its folder.
 */
#include "engine/core/DownloadManager.h"

#include "BaseUtils.h"
#include "VXN/MetaInfo.h"
#include "VXN/MicroDownloads.h"
#include "VXN/System.h"

namespace il
{
namespace
{
// Package identifiers carry the package number in characters 16 to 21.
const Glib::ustring::size_type NUMBER_START = 16;
const Glib::ustring::size_type NUMBER_LENGTH = 6;
} // namespace

std::vector<std::string> DownloadManager::ListPackageFolders()
{
    const tPlayerID player = VXN::CSystem().GetCurrentPlayerID();
    std::vector<std::string> folders;
    for (const Glib::ustring& folder : VXN::CMicroDownloads().get(player))
        folders.push_back(folder.raw());
    return folders;
}

bool DownloadManager::ReadDescription(const std::string& folder, std::string& number, std::string& shortName)
{
    // Without meta.inf the folder has no description, so this returns false before any CMetaInfo
    // is built.
    if (!BaseUtils::Instance()->FileExists(folder + "/meta.inf"))
        return false;
    const VXN::CMetaInfo meta(folder);
    const Glib::ustring id = meta.GetPackageId();
    // Character positions are only defined on valid UTF-8.
    if (!id.validate() || id.length() < NUMBER_START + NUMBER_LENGTH)
        return false;
    // ustring positions count characters, not bytes, so a 22-character identifier is the shortest
    // one accepted.
    number = id.substr(NUMBER_START, NUMBER_LENGTH).raw();
    shortName = meta.GetShortName().raw();
    return true;
}

bool DownloadManager::FolderExists(const std::string& path) { return BaseUtils::Instance()->FileExists(path); }
} // namespace il
