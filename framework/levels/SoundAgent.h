#pragma once
// A level-placed agent that drives one loaded memory sound through its keys: the
// file-name key picks the sound by the name at an index of the scroller scene's
// string table, the others set it up and play, pause, resume or stop it. Disabling
// the agent stops the sound; the sound stays its sound group's. Made by
// SoundAgentFactory for "Sound" records.
#include "engine/core/Agent.h"
#include "engine/core/AgentFactory.h"
#include "engine/core/Hash.h"

#include <string>

namespace il
{
class Sound;
}

namespace ilfw
{
class SoundAgent : public il::Agent
{
public:
    // Sound category of the level's sounds.
    static const il::u32 SOUND_CATEGORY = 4;
    static const il::u32 FILE_NAME_KEY = 0x0F72C04Cu;
    static const il::u32 VOLUME_KEY = 0x0B88B796u;
    static const il::u32 PRIORITY_KEY = 0x0B889E70u;
    static const il::u32 PAN_KEY = 0x0B889C44u;
    static const il::u32 LOOP_KEY = 0x7C9A2F5Fu;
    static const il::u32 PLAY_KEY = 0x7C9C525Bu;
    static const il::u32 PAUSE_KEY = 0x1020EA43u;
    static const il::u32 RESUME_KEY = 0x192FD716u;
    static const il::u32 STOP_KEY = 0x7C9E1B4Bu;

    explicit SoundAgent(il::ContextPool& pool);
    // Does not stop the sound.
    ~SoundAgent() override = default;

    void Update(il::u32) override {}
    // Every key of the table is taken (true), acting only when a sound is set; the
    // play, pause, resume and stop keys act only while the agent is enabled.
    bool HandleAction(il::u32 key, il::u32 value) override;

    const std::string& GetSoundName() const { return m_soundName; }
    il::Sound* GetSound() const { return m_pSound; }

protected:
    void EnableImpl() override {}
    void DisableImpl() override;

private:
    // The sound named at index of the owning scroller scene's string table; null
    // (logged) without such a scene or string.
    void SelectSound(il::u32 index);
    // A key that sets the sound up or drives it; false for other keys.
    bool ApplySoundKey(il::u32 key, il::u32 value);

    std::string m_soundName;
    il::Sound* m_pSound;
};

class SoundAgentFactory : public il::AgentFactory
{
public:
    // Parented, styled and given its attributes (the file-name key first), then
    // initialised; it has no position.
    il::Agent* CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                           const il::AttributeList& attributes) override;
    il::u32 GetElementTypeId() const override { return il::HashLiteral("Sound"); }
};
} // namespace ilfw
