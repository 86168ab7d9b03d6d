#pragma once
// Common ground of the dress-up tests: small animation data under the names the
// activity loads, written at test time, a fresh data map and a save record.
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSoundManager.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace a2test
{
inline formats::AnimSequence Sequence(const char* name, uint32_t frames)
{
    return testsupport::TileSequence(il::HashString(name), frames);
}

// A sequence with a "Hotspot0" of the given sizes, one per frame, from (10, 10), and
// the given points on every frame.
inline formats::AnimSequence Hotspotted(const char* name, const std::vector<std::pair<int16_t, int16_t>>& sizes,
                                        const std::vector<std::pair<const char*, formats::AnimPoint>>& points = {})
{
    formats::AnimSequence sequence = Sequence(name, static_cast<uint32_t>(sizes.size()));
    formats::AnimRectSeries rects = {il::HashLiteral("Hotspot0"), {}};
    for (const auto& size : sizes)
        rects.frames.push_back({10, 10, static_cast<int16_t>(10 + size.first), static_cast<int16_t>(10 + size.second)});
    sequence.rects.push_back(rects);
    for (const auto& point : points)
        sequence.points.push_back(
            {il::HashString(point.first), std::vector<formats::AnimPoint>(sizes.size(), point.second)});
    return sequence;
}

class A2DataFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game::GameSaveGame::Create();
        // Voices and clicks go through the game's sound manager; no clip is on file.
        il::SoundPlayer::Create(16, false);
        il::SoundPlayer::m_pSoundPlayer->Initialize("Audio/");
        game::GameSoundManager::Create();
        using testsupport::TileResource;
        m_folder.Save("A2_PlacedItems", TileResource({Sequence("Red_Ribbons", 1)}));
        m_folder.Save("A2_PlacedItems_Small", TileResource({Sequence("Red_Ribbons", 1)}));
        // The body's hotspot: (10, 10) to (50, 90).
        const auto body = TileResource({Sequence("Quilla_Look_Into_Mirror", 3),
                                        Hotspotted("Quilla_Default_Dress_All_Arms_In", {{40, 80}, {40, 80}})});
        m_folder.Save("A2_Quilla", body);
        m_folder.Save("A2_Quilla_Small", body);
        m_folder.Save("A2_Quilla_LipFlap",
                      TileResource({Sequence("Idle1", 1), Sequence("Talk6", 2), Sequence("Talk12", 2),
                                    Sequence("Talk16", 2), Sequence("Talk24", 2)}));
        m_folder.Save("A2_Background_Small",
                      TileResource({Sequence("Default", 1), Sequence("Space", 1), Sequence("Circus", 1)}));
        SaveSploink(true);
    }
    void TearDown() override
    {
        il::SoundManager::Destroy();
        il::SoundPlayer::m_pSoundPlayer->Shutdown();
        il::SoundPlayer::Destroy();
        game::GameSaveGame::Destroy();
    }

    // The driver grows to twice its width and half its height, then back; without a
    // hotspot when asked.
    void SaveSploink(bool hotspot)
    {
        formats::AnimSequence sploink =
            hotspot ? Hotspotted("Quilla_Sploink", {{20, 40}, {40, 20}, {20, 40}}) : Sequence("Quilla_Sploink", 3);
        m_folder.Save("A2_Quilla_Sploink", testsupport::TileResource({sploink}));
    }

    static il::u32 Shown(const il::TileAnimation* animation) { return animation->GetLastSequenceHash(); }
    static il::Fixed Whole(int n) { return il::Fixed(n); }

    testsupport::AnimFolder m_folder;
    std::unique_ptr<il::AnimDataMap> m_map{new il::AnimDataMap()};
};
} // namespace a2test
