/*
 * Returns the download folders registered for a player through SetDownloadedPackages, as ustrings,
 * or an empty list for an unknown player.
 */
#include "VXN/MicroDownloads.h"

#include "StandInFilesState.h"

namespace VXN
{
std::vector<Glib::ustring> CMicroDownloads::get(tPlayerID player) const
{
    std::vector<Glib::ustring> folders;
    const auto& downloads = standin::detail::Files().downloads;
    const auto found = downloads.find(player);
    if (found != downloads.end())
        for (const std::string& folder : found->second)
            folders.push_back(Glib::ustring(folder));
    return folders;
}
} // namespace VXN
