#pragma once
// Tile-animation fixtures for the tests outside the graphics folder (characters,
// collision rigs): resources written by the format writer at test time into a
// temporary title folder, found through a fresh path registry. Frame-by-frame
// storage keeps the images on file, so nothing here needs a display.
#include "StandInFiles.h"
#include "engine/core/PathRegistry.h"
#include "tests/support/TempFolder.h"
#include "tools/formats/TileAnimWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport
{
// The title's animation-data folder for one test, searched while the object lives.
class AnimFolder
{
public:
    AnimFolder()
    {
        standin::UseFolderTree(m_folder.Path());
        m_folder.MakeFolder("Title/AnimData");
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
    }
    ~AnimFolder() { il::PathRegistry::Destroy(); }
    AnimFolder(const AnimFolder&) = delete;
    AnimFolder& operator=(const AnimFolder&) = delete;

    // Writes name + ".anim" and name + ".tex"; the name to load.
    std::string Save(const std::string& name, const formats::AnimResource& resource) const
    {
        EXPECT_TRUE(formats::SaveTileAnim(m_folder / ("Title/AnimData/" + name), formats::WriteTileAnim(resource)));
        return name;
    }

private:
    TempFolder m_folder;
};

// A sequence of `frames` frames, each one 16x16 tile at the animation's origin with
// its own image; series are added by the caller.
inline formats::AnimSequence TileSequence(uint32_t name, uint32_t frames)
{
    const uint32_t layer = il::HashLiteral("Main");
    formats::AnimSequence sequence;
    sequence.name = name;
    for (uint32_t i = 0; i < frames; ++i)
    {
        formats::AnimFrame frame;
        frame.layers = {{layer, {{0, 0, 0, 0}}}};
        frame.width = 16;
        frame.height = 16;
        frame.pixels = formats::SolidPixels(20, 16, 16, 0xFFFFFFFFu);
        sequence.frames.push_back(frame);
    }
    return sequence;
}

// A frame-by-frame resource with the given sequences on the layer "Main".
inline formats::AnimResource TileResource(const std::vector<formats::AnimSequence>& sequences)
{
    formats::AnimResource resource;
    resource.format = 20;
    resource.storage = 0;
    resource.layers = {{il::HashLiteral("Main"), 0}};
    resource.sequences = sequences;
    return resource;
}
} // namespace testsupport
