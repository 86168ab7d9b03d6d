#pragma once
// Common ground of the surfing tests: the placeholder title written once per suite
// (slow under the ARM emulator) and linked into each test's folder tree, and the clips
// the stand-in started, by name.
#include "StandInAudio.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace a1test
{
// The suite's title, written by the first test that asks.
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

inline size_t Mark() { return standin::AudioStarts().size(); }

// The clips started since the mark, by name.
inline std::vector<std::string> ClipsSince(size_t mark)
{
    std::vector<std::string> clips;
    const std::vector<standin::AudioStart> starts = standin::AudioStarts();
    for (size_t i = mark; i < starts.size(); ++i)
        clips.push_back(std::filesystem::path(starts[i].path).stem().string());
    return clips;
}

inline bool Has(const std::vector<std::string>& clips, const std::string& clip)
{
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

// The wanted clips back to back among the clips.
inline bool Contains(const std::vector<std::string>& clips, const std::vector<std::string>& wanted)
{
    return std::search(clips.begin(), clips.end(), wanted.begin(), wanted.end()) != clips.end();
}
} // namespace a1test
