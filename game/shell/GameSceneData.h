#pragma once
// The game's scene flow as data: the scene records of the story mode (the main table)
// and of the activity mode (laid over the story table's five activity records while
// the player picks activities directly), and per scene its music and the id under which
// an activity is logged. The game scene manager loads them into the scene manager's
// table and adds the rules data cannot express (menu choices, the story's rooms).
#include "engine/core/Types.h"
#include "framework/scenes/SceneData.h"

namespace game
{
// Music and usage-log id of one scene.
struct SceneData
{
    il::u32 sceneId;
    // A clip name; "NONE": no music of the scene's own.
    const char* music;
    // Passed to il::SoundManager::PlayBackgroundMusic.
    bool restart;
    // Scenes 12 to 16 only.
    const char* logId;
    il::u32 reserved;
};

struct GameSceneData
{
    static constexpr il::u32 STORY_MODE_COUNT = 27;
    static constexpr il::u32 ACTIVITY_MODE_COUNT = 5;
    static constexpr il::u32 GAME_DATA_COUNT = 20;

    // The five activity records come first: the game mode swaps them by position.
    static const ilfw::SceneData StoryMode[STORY_MODE_COUNT];
    static const ilfw::SceneData ActivityMode[ACTIVITY_MODE_COUNT];
    // Scenes without a record (3, 9, 10, 36 to 40) count as "NONE" with restart true.
    static const SceneData GameData[GAME_DATA_COUNT];
};
} // namespace game
