#pragma once
// The placeholder title written once per test process (slow under the ARM emulator)
// and linked into each test's folder tree. Tests that change files of the title
// write their own.
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gametest
{
// The process's title, written by the first test that asks.
inline const testsupport::TempFolder& SharedTitle()
{
    static std::unique_ptr<testsupport::TempFolder> title;
    if (!title)
    {
        title.reset(new testsupport::TempFolder());
        EXPECT_TRUE(placeholder::WritePlaceholderTitle(*title / "Title"));
    }
    return *title;
}

// Puts the shared title into the tree at folder. With ownAnimData the animation
// folder is the test's own, of links to each file, so that a test may replace a file
// without touching the others' title.
inline void LinkTitle(const std::string& folder, bool ownAnimData)
{
    namespace fs = std::filesystem;
    const fs::path shared = SharedTitle() / "Title";
    const fs::path title = folder + "/Title";
    std::error_code error;
    fs::remove_all(title, error);
    if (!ownAnimData)
    {
        fs::create_directory_symlink(shared, title, error);
        ASSERT_FALSE(error) << error.message();
        return;
    }
    fs::create_directories(title / "AnimData");
    for (const fs::directory_entry& entry : fs::directory_iterator(shared))
        if (entry.path().filename() != "AnimData")
            fs::create_directory_symlink(entry.path(), title / entry.path().filename(), error);
    for (const fs::directory_entry& entry : fs::directory_iterator(shared / "AnimData"))
        fs::create_symlink(entry.path(), title / "AnimData" / entry.path().filename(), error);
    ASSERT_FALSE(error) << error.message();
}
} // namespace gametest
