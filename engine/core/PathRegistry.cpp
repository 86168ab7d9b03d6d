#include "engine/core/PathRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"

namespace il
{
PathRegistry* PathRegistry::sm_pInstance = nullptr;

void PathRegistry::Create()
{
    if (sm_pInstance == nullptr)
        sm_pInstance = new PathRegistry();
}

void PathRegistry::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

bool PathRegistry::FindFile(const std::vector<std::string>& folders, const std::string& name, std::string& path) const
{
    if (FileSystem::FileExists(name.c_str()))
    {
        path = name;
        return true;
    }
    return FindInFolders(folders, name, path);
}

bool PathRegistry::FindDataFile(const std::vector<std::string>& folders, const std::string& name,
                                std::string& path) const
{
    if (!IsSafeDataName(name))
    {
        AutomationPrintf("PathRegistry: refused file name from data: %s\n", name.c_str());
        path.clear();
        return false;
    }
    return FindInFolders(folders, name, path);
}

bool PathRegistry::IsSafeDataName(const std::string& name)
{
    // A NUL would cut the name short of what was checked; a leading '/' leaves
    // the folders, and so does a ".." component. Empty components and "." add
    // nothing and could turn a folder into a hit.
    if (name.empty() || name.find('\0') != std::string::npos || name[0] == '/')
        return false;
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool PathRegistry::FindInFolders(const std::vector<std::string>& folders, const std::string& name,
                                 std::string& path) const
{
    // Later folders (downloaded packages, the more specific audio folders) win.
    for (std::vector<std::string>::const_reverse_iterator folder = folders.rbegin(); folder != folders.rend(); ++folder)
    {
        path = *folder + "/" + name;
        if (FileSystem::FileExists(path.c_str()))
            return true;
    }
    path.clear();
    return false;
}
} // namespace il
