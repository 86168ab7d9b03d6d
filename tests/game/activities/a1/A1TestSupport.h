#pragma once
// Common ground of the surfing tests: the shared placeholder title and the clips the
// stand-in started, by name.
#include "StandInAudio.h"
#include "tests/game/shell/WholeGameFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace a1test
{
using gametest::LinkTitle;

// The surfing activity's index in the save game.
const int SURFING = 0;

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
