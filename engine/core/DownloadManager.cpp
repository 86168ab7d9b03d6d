/*
 * A single instance scans the package folders when first created and keeps those whose description
 * reads in an array. It catalogues them by number and appends each catalogued package's Files
 * folder, when it exists, to every search-path list of the path registry. Create builds the
 * instance once and returns the same one afterwards; Destroy deletes it, so a later Create scans
 * again.
 */
#include "engine/core/DownloadManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PathRegistry.h"

#include <cstring>

namespace il
{
DownloadManager* DownloadManager::sm_pInstance = nullptr;

namespace
{
const char* const FILES_FOLDER = "/Files";

// Copies at most capacity - 1 bytes and a zero, never splitting a UTF-8 character.
void CopyName(char* destination, size_t capacity, const std::string& name)
{
    // capacity must be at least 1. A name of bytes C3 A9 with capacity 2 first takes one byte,
    // finds that the next byte is a continuation byte and backs off to an empty name.
    size_t length = name.size() < capacity - 1 ? name.size() : capacity - 1;
    while (length > 0 && length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    memcpy(destination, name.data(), length);
    destination[length] = '\0';
}
} // namespace

DownloadManager* DownloadManager::Create()
{
    if (sm_pInstance == nullptr)
    {
        sm_pInstance = new DownloadManager();
        sm_pInstance->FindDownloads();
        sm_pInstance->RegisterPaths();
    }
    return sm_pInstance;
}

void DownloadManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

DownloadManager::DownloadManager() : m_pEntries(nullptr), m_uEntryCount(0) {}

DownloadManager::~DownloadManager() { Clear(); }

void DownloadManager::Clear()
{
    m_mCatalogue.clear();
    delete[] m_pEntries;
    m_pEntries = nullptr;
    m_uEntryCount = 0;
}

void DownloadManager::FindDownloads()
{
    Clear();
    const std::vector<std::string> folders = ListPackageFolders();
    if (folders.empty())
        return;
    // Sized for every folder although unreadable ones are skipped, so m_uEntryCount can end lower.
    // The array is never resized, so catalogue pointers into it stay valid until Clear.
    m_pEntries = new DownloadData[folders.size()]();
    for (const std::string& folder : folders)
    {
        std::string number;
        std::string shortName;
        if (!ReadDescription(folder, number, shortName))
            continue;
        DownloadData& entry = m_pEntries[m_uEntryCount];
        entry.m_strNumber = number;
        CopyName(entry.m_acShortName, sizeof entry.m_acShortName, shortName);
        entry.m_strFolder = folder;
        // A later package of the same number takes the catalogue entry; the
        // earlier one stays in the array, uncatalogued.
        m_mCatalogue[number] = &entry;
        ++m_uEntryCount;
    }
}

void DownloadManager::RegisterPaths()
{
    // Registration happens only inside the first Create, so a registry that appears later does not
    // get these folders.
    PathRegistry* registry = PathRegistry::sm_pInstance;
    if (registry == nullptr)
    {
        AutomationPrintf("DownloadManager: no path registry, package folders not registered\n");
        return;
    }
    std::vector<std::string>* const lists[] = {
        &registry->m_vWorldsPaths, &registry->m_vModelsPaths,   &registry->m_vAnimDataPaths,
        &registry->m_vAudioPaths,  &registry->m_vTexturesPaths, &registry->m_vScriptsPaths,
        &registry->m_vFontsPaths,  &registry->m_vLevelsPaths,   &registry->m_vSavePaths,
    };
    // Ascending numbers: searched last to first, the highest number wins.
    for (const auto& catalogued : m_mCatalogue)
    {
        const std::string folder = catalogued.second->m_strFolder + FILES_FOLDER;
        if (!FolderExists(folder))
            continue;
        for (std::vector<std::string>* list : lists)
            list->push_back(folder);
    }
}

bool DownloadManager::IsDownloaded(std::string number) const { return m_mCatalogue.count(number) != 0; }

// The pointer is into the entry's string and lasts until Clear or Destroy.
const char* DownloadManager::GetPath(std::string number) const
{
    const auto found = m_mCatalogue.find(number);
    return found == m_mCatalogue.end() ? nullptr : found->second->m_strFolder.c_str();
}
} // namespace il
