#pragma once
// The game's sound manager: the engine's manager set up with the game's thirteen
// sound categories (slots and priorities), the framework's four rules (voices in
// category 1 duck category 0 and the music; category 4 overrides its quietest
// sounds), a streaming limit of 4 and two memory sounds kept resident for the whole
// run. The game title creates it first of the game's services; the framework
// title's leave destroys it through il::SoundManager::Destroy.
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundRules.h"

namespace game
{
class GameSoundManager : public il::SoundManager
{
public:
    // Categories 0 to 12: 1 voice, 6 and 7 clicks, 10 effects, 11 system buttons,
    // 12 the hint button; 3 has no slot.
    static constexpr il::u32 CATEGORY_COUNT = 13;
    static constexpr il::u32 RESIDENT_GROUP_ID = 0;

    // Makes the singleton (il::SoundManager::sm_pInstance) when there is none.
    static void Create();

    ~GameSoundManager() override;

    // Loads the resident sounds into the group with their types and priorities; a
    // sound whose file is missing is left out.
    void LoadResidentSFX();
    void UnloadResidentSFX();

private:
    GameSoundManager();

    ilfw::OverrideSameWithLowestVolumeSoundRule m_overrideSameRule;
    ilfw::OverrideAnyWithLowestVolumeSoundRule m_overrideAnyRule;
    ilfw::DuckMusicForNarratorSoundRule m_duckMusicRule;
    ilfw::RestoreMusicAfterNarratorSoundRule m_restoreMusicRule;
    il::SoundGroup m_residentGroup;
};
} // namespace game
