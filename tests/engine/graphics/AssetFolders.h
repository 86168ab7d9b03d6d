#pragma once
// A title folder tree in a temporary folder, selected as the device's folders, with
// the path registry built over it: tests write asset fixtures into its search folders.
#include "engine/core/PathRegistry.h"

#include "StandInFiles.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace graphicstest
{
class AssetFolders
{
public:
    // A registry left by an earlier test would still list that test's folders.
    AssetFolders() : m_folders(standin::UseFolderTree(m_temp.Path()))
    {
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
    }
    ~AssetFolders() { il::PathRegistry::Destroy(); }
    AssetFolders(const AssetFolders&) = delete;
    AssetFolders& operator=(const AssetFolders&) = delete;

    // Writes a file below the title folder (for example "Fonts/Debug_7.fdata"); its path.
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const
    {
        return m_temp.WriteFile("Title/" + relative, bytes);
    }
    // Makes a folder below the title folder; its path.
    std::string Folder(const std::string& relative) const { return m_temp.MakeFolder("Title/" + relative); }

private:
    testsupport::TempFolder m_temp;
    standin::Folders m_folders;
};
} // namespace graphicstest
