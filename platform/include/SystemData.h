#pragma once
// System data service of the device: the folders of the running title, of the
// system and of the player's data, the running title's package and the system's
// own sounds. Folders are answered without a trailing "/" (the tutorial folder
// excepted, which callers extend by a file name).
#include "PlayerTypes.h"

#include <glibmm/ustring.h>

class CSystemData
{
public:
    static CSystemData* Instance();

    Glib::ustring GetCurrentTitlePath() const;
    Glib::ustring GetBasePath() const;
    Glib::ustring GetCartPath() const;
    Glib::ustring GetDownloadsPath() const;
    // The data folder of a player for a title package; the device makes it on
    // the first ask. Empty when the device has no player data folders.
    Glib::ustring GetLocalDataPath(tPlayerID player, Glib::ustring package) const;
    Glib::ustring GetCurrentGamePackageID() const;
    // The folder of the system's tutorial applications, ending in "/".
    Glib::ustring GetBaseTutorialPath() const;
    // The full path of a system sound given by its file name, or empty when the
    // system has no such sound. Only plain file names are looked up.
    Glib::ustring FindAudio(const Glib::ustring& name) const;

private:
    CSystemData() = default;
    CSystemData(const CSystemData&) = delete;
    CSystemData& operator=(const CSystemData&) = delete;
};
