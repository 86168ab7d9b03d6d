/*
 * Sets up the engine sound manager as the game's singleton. The constructor hands the category
 * tables to the base class, then sets the listed priorities, adds the four member rules and sets
 * the global limits for memory and streaming sounds. It then loads the resident sound group. The
 * destructor removes the same rules and unloads the group.
 */
#include "game/shell/GameSoundManager.h"

#include "engine/sound/Sound.h"

namespace game
{
namespace
{
// These are parallel tables indexed by category; the second gives each category's slot count,
// where 0 means category 3 gets none.
const il::u32 CATEGORY_IDS[GameSoundManager::CATEGORY_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const il::u32 CATEGORY_SLOTS[GameSoundManager::CATEGORY_COUNT] = {1, 1, 2, 0, 2, 1, 1, 2, 1, 1, 2, 1, 1};

// Category priorities other than the engine's 50, set in this order (each setting
// re-sorts the categories).
struct CategoryPriority
{
    il::u32 m_uCategory;
    il::u32 m_uPriority;
};
const CategoryPriority CATEGORY_PRIORITIES[] = {{12, 250}, {11, 200}, {0, 150}, {1, 100}, {9, 90}, {8, 80}, {10, 60}};

const il::u32 MEMORY_SOUND_LIMIT = 8;
const il::u32 STREAMING_SOUND_LIMIT = 4;

struct ResidentSound
{
    const char* m_pName;
    il::u32 m_uType;
    il::u32 m_uPriority;
};
const ResidentSound RESIDENT_SOUNDS[] = {
    {"SFX_TracingLoop", ilfw::FrameworkSoundType::Action, 100},
    {"SFX_DinnerTable", ilfw::FrameworkSoundType::Ambient, 100},
};
} // namespace

void GameSoundManager::Create()
{
    // A second call keeps the existing instance and creates nothing.
    if (sm_pInstance == nullptr)
        sm_pInstance = new GameSoundManager();
}

GameSoundManager::GameSoundManager() : m_residentGroup(RESIDENT_GROUP_ID, "Audio/Memory/")
{
    // The categories must exist before priorities can be set on them and rules added, so
    // Initialise comes first.
    Initialise(CATEGORY_COUNT, CATEGORY_IDS, CATEGORY_SLOTS);
    for (const CategoryPriority& entry : CATEGORY_PRIORITIES)
        SetCategoryPriority(entry.m_uCategory, entry.m_uPriority);
    AddRule(&m_overrideSameRule);
    AddRule(&m_overrideAnyRule);
    AddRule(&m_duckMusicRule);
    AddRule(&m_restoreMusicRule);
    // The limits are indexed by sound class: 8 memory sounds and 4 streaming sounds.
    m_uGlobalLimits[il::SoundClass::eMemory] = MEMORY_SOUND_LIMIT;
    m_uGlobalLimits[il::SoundClass::eStreaming] = STREAMING_SOUND_LIMIT;
    LoadResidentSFX();
}

// The rules are members: they leave the categories before the engine manager's
// destructor would delete the rules it still holds.
GameSoundManager::~GameSoundManager()
{
    RemoveRule(&m_overrideSameRule);
    RemoveRule(&m_overrideAnyRule);
    RemoveRule(&m_duckMusicRule);
    RemoveRule(&m_restoreMusicRule);
    UnloadResidentSFX();
}

void GameSoundManager::LoadResidentSFX()
{
    for (const ResidentSound& resident : RESIDENT_SOUNDS)
    {
        il::MemorySound* sound = m_residentGroup.Load(resident.m_pName);
        // A sound that fails to load is skipped, so the remaining resident sounds still get their
        // type and priority.
        if (sound == nullptr)
            continue;
        sound->SetType(resident.m_uType);
        sound->SetPriority(resident.m_uPriority);
    }
}

// The whole group is unloaded in one call, not sound by sound.
void GameSoundManager::UnloadResidentSFX() { m_residentGroup.Unload(); }
} // namespace game
