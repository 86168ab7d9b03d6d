#pragma once
// Where the title's files are. Built at title start from the folders the platform
// reports: one ordered list of search folders per kind of asset. Loaders find
// their files by name in the list of their kind; the download manager appends
// the downloaded packages' folders afterwards, and later folders win, so a
// package can replace any asset of the title. Created second by the title (after
// the host services) and destroyed last of its services.
#include <string>
#include <vector>

namespace il
{
class PathRegistry
{
public:
    static PathRegistry* sm_pInstance;

    // Creates the singleton when there is none.
    static void Create();
    // Deletes the singleton; nothing when there is none.
    static void Destroy();

    // The title's folder, asked anew from the platform on every call.
    std::string GetAppPath() const;
    std::string GetDownloadPath() const;

    const std::string& GetBasePath() const { return m_strBasePath; }
    const std::string& GetCartPath() const { return m_strCartPath; }
    // The player's data folder for this title (the save record lives there).
    const std::string& GetSavePath() const { return m_strSavePath; }
    // ".ogg" and ".wav": added by the sound code to clip and sound names.
    const std::string& GetStreamingExtension() const { return m_strStreamingExtension; }
    const std::string& GetMemoryExtension() const { return m_strMemoryExtension; }

    // For resolved paths and names the program itself makes: the name as it stands
    // when it exists (an absolute path, or one relative to the working folder),
    // else the first existing folder + "/" + name, trying the folders from the
    // last to the first. None: path is emptied and false returned. A folder of
    // that name counts as existing.
    bool FindFile(const std::vector<std::string>& folders, const std::string& name, std::string& path) const;
    // For names read from data (level files, animation callbacks, downloaded
    // packages): only a relative name without "." or ".." components is looked
    // up, and only inside the folders (last to first). Other names are refused
    // with a log line.
    bool FindDataFile(const std::vector<std::string>& folders, const std::string& name, std::string& path) const;
    // Whether a name from data may be looked up by FindDataFile.
    static bool IsSafeDataName(const std::string& name);

    // The search lists, in the order the download manager extends them. Folders
    // carry no trailing "/".
    std::vector<std::string> m_vWorldsPaths;
    std::vector<std::string> m_vModelsPaths;
    std::vector<std::string> m_vAnimDataPaths;
    std::vector<std::string> m_vAudioPaths;
    std::vector<std::string> m_vTexturesPaths;
    std::vector<std::string> m_vScriptsPaths;
    std::vector<std::string> m_vFontsPaths;
    std::vector<std::string> m_vSavePaths;
    std::vector<std::string> m_vLevelsPaths;

private:
    PathRegistry();
    PathRegistry(const PathRegistry&) = delete;
    PathRegistry& operator=(const PathRegistry&) = delete;

    bool FindInFolders(const std::vector<std::string>& folders, const std::string& name, std::string& path) const;

    std::string m_strBasePath;
    std::string m_strCartPath;
    std::string m_strSavePath;
    std::string m_strStreamingExtension;
    std::string m_strMemoryExtension;
};
} // namespace il
