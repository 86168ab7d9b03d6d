#pragma once
// The downloaded extra packages of the current player. Reads the platform's list
// of installed packages once at title start, keeps a catalogue keyed by the
// 6-character package number, and appends every package's "/Files" folder to
// every search list of the path registry, so that a package's files are found
// before the title's own. Created by the title after the debug overlay and before
// the sound player (the path registry must exist), destroyed after the sound
// player; the menus ask it whether a package is installed.
#include "engine/core/Types.h"

#include <map>
#include <string>
#include <vector>

namespace il
{
// One catalogue entry.
struct DownloadData
{
    std::string m_strNumber;
    // At most 31 bytes (cut at a character boundary) and a terminating zero.
    char m_acShortName[32];
    // The package's folder, kept whole: a folder cut short could name another one.
    std::string m_strFolder;
};

class DownloadManager
{
public:
    static DownloadManager* sm_pInstance;

    // Creates the instance when there is none (finding the downloads and
    // registering their folders); returns the instance in every case.
    static DownloadManager* Create();
    static DownloadManager* Get() { return sm_pInstance; }
    static void Destroy();

    // Rebuilds the catalogue from the platform's list.
    void FindDownloads();
    // Appends the catalogued packages' "/Files" folders to the search lists.
    void RegisterPaths();
    bool IsDownloaded(std::string number) const;
    // The folder of a catalogued package; null for a number not in the catalogue.
    const char* GetPath(std::string number) const;
    // Slots filled by FindDownloads, catalogued or not.
    u32 GetEntryCount() const { return m_uEntryCount; }

private:
    DownloadManager();
    virtual ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    void Clear();

    // Device-specific (DownloadManager_pf): the package folders of the current
    // player; a package's number and short name from its description (false when
    // it has none or its identifier is too short); whether a folder exists.
    static std::vector<std::string> ListPackageFolders();
    static bool ReadDescription(const std::string& folder, std::string& number, std::string& shortName);
    static bool FolderExists(const std::string& path);

    std::map<std::string, DownloadData*> m_mCatalogue;
    DownloadData* m_pEntries;
    u32 m_uEntryCount;
};
} // namespace il
