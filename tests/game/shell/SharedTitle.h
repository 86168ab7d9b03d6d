#pragma once
// The placeholder title written once per test run (slow under the ARM emulator) and
// linked into each test's folder tree. Tests that change files of the title
// write their own.
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gametest
{
// Where the shared title lies: the folder holding "Title".
class TitleRoot
{
public:
    explicit TitleRoot(std::string path) : m_strPath(std::move(path)) {}
    const std::string& Path() const { return m_strPath; }
    std::string operator/(const std::string& relative) const { return m_strPath + "/" + relative; }

private:
    std::string m_strPath;
};

// The title of the test run: CTest writes it once before the game's tests (the
// "shared_title" fixture) and names its folder in QUILLA_SHARED_TITLE. A test run by
// hand, outside CTest, writes its own, once per process.
inline const TitleRoot& SharedTitle()
{
    static std::unique_ptr<TitleRoot> root;
    static std::unique_ptr<testsupport::TempFolder> written;
    if (!root)
    {
        const char* shared = std::getenv("QUILLA_SHARED_TITLE");
        if (shared != nullptr && std::filesystem::is_directory(std::string(shared) + "/Title"))
        {
            root.reset(new TitleRoot(shared));
        }
        else
        {
            written.reset(new testsupport::TempFolder());
            EXPECT_TRUE(placeholder::WritePlaceholderTitle(*written / "Title"));
            root.reset(new TitleRoot(written->Path()));
        }
    }
    return *root;
}

// Puts the shared title into the tree at folder, each of the named subfolders (e.g.
// "AnimData") as the test's own folder of links to each file, so that a test may
// replace a file there without touching the others' title. Remove the link before
// writing: writing through it would change the shared file.
inline void LinkTitleOwning(const std::string& folder, const std::vector<std::string>& ownFolders)
{
    namespace fs = std::filesystem;
    const fs::path shared = SharedTitle() / "Title";
    const fs::path title = folder + "/Title";
    std::error_code error;
    fs::remove_all(title, error);
    if (ownFolders.empty())
    {
        fs::create_directory_symlink(shared, title, error);
        ASSERT_FALSE(error) << error.message();
        return;
    }
    fs::create_directories(title, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(shared))
    {
        const std::string name = entry.path().filename().string();
        if (std::find(ownFolders.begin(), ownFolders.end(), name) == ownFolders.end())
        {
            fs::create_directory_symlink(entry.path(), title / name, error);
            continue;
        }
        fs::create_directory(title / name, error);
        for (const fs::directory_entry& file : fs::directory_iterator(entry.path()))
            fs::create_symlink(file.path(), title / name / file.path().filename(), error);
    }
    ASSERT_FALSE(error) << error.message();
}

// The whole title linked, or with ownAnimData the animation folder the test's own.
inline void LinkTitle(const std::string& folder, bool ownAnimData)
{
    LinkTitleOwning(folder, ownAnimData ? std::vector<std::string>{"AnimData"} : std::vector<std::string>{});
}
} // namespace gametest
