#pragma once
// A talking-character test scene: a context pool over an animation engine of its own,
// the libraries "Talker_Idle" (idles "Stand", "Fidget", a gesture "Wave", a "Hotspot0"
// rectangle 0,0-40,20) and "Talker_LipFlap" ("Talk1", "Talk2", "Still"; two frames
// each at 12 fps, 166 ms), and clips in the title's audio folder. Frames run under the
// manual clock; the save record, the game host and the sound categories exist.
#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/Sequencer.h"
#include "framework/ui/BadgeManager.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSoundManager.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/game/explore/HashName.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace exploretest
{
using il::u32;

inline formats::AnimSequence WithHotspot(formats::AnimSequence sequence)
{
    const formats::AnimRect rect = {0, 0, 40, 20};
    std::vector<formats::AnimRect> rects(sequence.frames.size(), rect);
    sequence.rects = {{il::HashLiteral("Hotspot0"), rects}};
    return sequence;
}

// How many frames a line's gestures last on the speaker's lip-flap animation, played one
// after another as the game plays them while the line is said (the sequences the title
// lacks count none); and that no shorter than the line is said on the placeholder title,
// each with a line saying which falls short.
inline u32 GesturedFrames(const il::TileAnimation* lipFlap, const std::vector<u32>& gestures)
{
    const il::TileAnimData* data = lipFlap->GetTileAnimData();
    u32 frames = 0;
    for (u32 gesture : gestures)
        if (lipFlap->HasSequence(gesture))
            frames += data->GetSequenceFrameCount(data->GetSequenceIndexByName(gesture));
    return frames;
}

template <typename Table>
std::vector<std::string> LinesGesturedShort(const il::TileAnimation* lipFlap, const Table& table,
                                            const std::vector<std::string>& unsaid = {})
{
    std::vector<std::string> faults;
    for (const auto& entry : table)
    {
        if (std::find(unsaid.begin(), unsaid.end(), entry.first) != unsaid.end())
            continue;
        const u32 said = placeholder::SaidFrames(entry.first), gestured = GesturedFrames(lipFlap, entry.second);
        if (said == 0 || gestured < said)
            faults.push_back(entry.first + ": said over " + std::to_string(said) + " frames, gestured over " +
                             std::to_string(gestured));
    }
    return faults;
}

// The protected setter of the scene manager's current scene, for a test's own room.
struct SceneAccess : ilfw::SceneManager
{
    static void Set(ilfw::SceneManager& manager, il::Scene* scene) { (manager.*(&SceneAccess::SetScene))(scene); }
};

class CharacterFixture : public soundtest::SoundFixture
{
protected:
    // Clips and their lengths in ms.
    virtual std::vector<std::pair<std::string, u32>> Clips() const
    {
        return {{"QUTA0001", 500}, {"QUTA0002", 300}, {"QUQU0082", 400}};
    }

    void SetUp() override
    {
        SoundFixture::SetUp();
        m_anims.reset(new testsupport::AnimFolder());
        SaveLibraries(*m_anims);
        const std::string audio = standin::GetFolders().title + "/Audio";
        std::filesystem::create_directories(audio);
        for (const auto& clip : Clips())
            std::filesystem::copy_file(soundtest::OggClip("tone" + std::to_string(clip.second), clip.second) + ".ogg",
                                       audio + "/" + clip.first + ".ogg");
        SetUpServices();
    }

    // The sound categories, the game host, a fresh save record and the context pool.
    void SetUpServices()
    {
        game::GameSoundManager::Create();
        il::GameHost::Create();
        game::GameSaveGame::Create();
        game::GameSaveGame::s_pSaveGame->ResetData();
        m_context.m_pAnimationEngine = &m_engine;
        m_context.m_pAnimDataMap = &m_data;
        m_pool.m_bFilled = 1;
        m_pool.m_pAnimationContext = &m_context;
    }

    void TearDown() override
    {
        // The sequencer first: its items call the characters and their animations.
        m_sequencer.Empty();
        DestroyCharacters();
        game::GameSaveGame::Destroy();
        il::GameHost::Destroy();
        m_anims.reset();
        SoundFixture::TearDown();
    }

    virtual void SaveLibraries(const testsupport::AnimFolder& folder)
    {
        using testsupport::TileSequence;
        folder.Save("Talker_Idle",
                    testsupport::TileResource({WithHotspot(TileSequence(H("Stand"), 2)), TileSequence(H("Fidget"), 2),
                                               TileSequence(H("Wave"), 2)}));
        folder.Save("Talker_LipFlap",
                    testsupport::TileResource(
                        {TileSequence(H("Still"), 2), TileSequence(H("Talk1"), 2), TileSequence(H("Talk2"), 2)}));
    }

    virtual void DestroyCharacters() {}

    // One frame as a room runs it: clock and sound ends, animations, then the sequencer.
    void Frame(u32 ms = 40)
    {
        SoundFixture::Frame(ms);
        m_engine.Update(ms);
        m_sequencer.Update(ms);
    }

    // Frames until the sequencer is empty (at most limit); the frames run.
    int RunOut(int limit = 200)
    {
        int frames = 0;
        while (!m_sequencer.IsEmpty() && frames < limit)
        {
            Frame();
            ++frames;
        }
        return frames;
    }

    static bool DialoguePlays() { return il::SoundManager::sm_pInstance->IsPlaying(1); }

    // The badge manager over the fixture's table of 30 badges, none awarded.
    void CreateBadges()
    {
        ilfw::BadgeManager::Create();
        for (u32 i = 0; i < 30; ++i)
            m_badges[i] = {i, i + 1, 0};
        ilfw::BadgeManager::sm_pInstance->SetBadges(m_badges, 30);
    }
    bool Badge(u32 n) const { return m_badges[n].awarded != 0; }

    // The clips started so far, by name, in order.
    static std::vector<std::string> Started()
    {
        std::vector<std::string> names;
        for (const standin::AudioStart& start : standin::AudioStarts())
        {
            const size_t slash = start.path.rfind('/');
            const size_t dot = start.path.rfind('.');
            names.push_back(start.path.substr(slash + 1, dot - slash - 1));
        }
        return names;
    }
    static bool WasStarted(const std::string& clip)
    {
        const std::vector<std::string> names = Started();
        return std::find(names.begin(), names.end(), clip) != names.end();
    }

    std::unique_ptr<testsupport::AnimFolder> m_anims;
    il::AnimationEngine m_engine;
    il::AnimDataMap m_data;
    il::AnimationContext m_context;
    il::ContextPool m_pool;
    ilfw::Sequencer m_sequencer;
    ilfw::BadgeManager::Badge m_badges[30];
};

// The same services over the placeholder title instead of the fixture's own libraries.
class PlaceholderFixture : public CharacterFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        standin::UseFolderTree(m_folder.Path());
        gametest::LinkTitle(m_folder.Path(), false);
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        SetUpServices();
    }

    testsupport::TempFolder m_folder;
};
} // namespace exploretest
