#pragma once
// Common ground of the sound tests: the manual clock, a sound player, the ducking
// settings, and clips written at test time into a folder of their own.
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "engine/core/PathRegistry.h"
#include "engine/core/Settings.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace soundtest
{
inline const std::string& Folder()
{
    static std::string s_folder;
    if (s_folder.empty())
    {
        char pattern[] = "/tmp/quilla-sound-XXXXXX";
        s_folder = mkdtemp(pattern);
    }
    return s_folder;
}

// A clip name (no extension) whose ".ogg" holds a 440 Hz tone of ms at 16 kHz.
// Written once per name.
inline std::string OggClip(const std::string& stem, uint32_t ms)
{
    const std::string name = Folder() + "/" + stem;
    static std::vector<std::string> s_written;
    for (const std::string& written : s_written)
        if (written == name)
            return name;
    tools::OggClip clip;
    clip.sampleRate = 16000;
    clip.frames = ms * 16u;
    EXPECT_TRUE(tools::WriteOggClip(name + ".ogg", clip));
    s_written.push_back(name);
    return name;
}

// A ".wav" file of 16-bit mono PCM at 16 kHz, ms long; returns the name without extension.
inline std::string WavClip(const std::string& stem, uint32_t ms, int16_t value = 4000)
{
    const std::string name = Folder() + "/" + stem;
    EXPECT_TRUE(tools::WriteFile(name + ".wav", tools::MakePcm16Wav(std::vector<int16_t>(ms * 16u, value), 1, 16000)));
    return name;
}

class SoundFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseManualClock(true);
        m_folders = standin::UseFolderTree(Folder() + "/device");
        il::PathRegistry::Create();
        il::Settings::Create();
        il::Settings::s_pSettings->RegisterU32("Sound Duck Amount", 30, 0, 100, 5, "1.Global", nullptr);
        il::Settings::s_pSettings->RegisterU32("Sound Duck Step", 8, 1, 10, 1, "1.Global", nullptr);
        il::Settings::s_pSettings->RegisterU32("Background Music Level", 70, 0, 100, 5, "1.Global", nullptr);
        il::SoundPlayer::Create(16, false);
        il::SoundPlayer::m_pSoundPlayer->Initialize("Audio/");
    }

    void TearDown() override
    {
        il::SoundManager::Destroy();
        m_sounds.clear();
        il::SoundPlayer::m_pSoundPlayer->Shutdown();
        il::SoundPlayer::Destroy();
        il::Settings::Destroy();
        il::PathRegistry::Destroy();
    }

    // Moves the clock and delivers what ended, as a frame does.
    void Frame(uint32_t ms)
    {
        standin::AdvanceClock(ms);
        il::SoundPlayer::m_pSoundPlayer->Update(ms);
    }

    // A sound the fixture owns.
    template <typename T, typename... Args>
    T* Make(Args&&... args)
    {
        T* sound = new T(std::forward<Args>(args)...);
        m_sounds.emplace_back(sound);
        return sound;
    }

    il::StreamingSound* Streaming(uint32_t volume = 100, uint32_t priority = 100, const std::string& stem = "tone")
    {
        il::StreamingSound* sound = Make<il::StreamingSound>(OggClip(stem, 1000), true);
        sound->SetVolume(volume);
        sound->SetPriority(priority);
        return sound;
    }

    std::vector<std::unique_ptr<il::Sound>> m_sounds;
    standin::Folders m_folders;
};

// Records the events a sound fires.
class EventLog : public il::EventListener<il::Sound>
{
public:
    void OnEventOccurred(il::Sound*, const il::EventData* data) override { m_events.push_back(data->m_uType); }
    std::vector<il::u32> m_events;
};
} // namespace soundtest
