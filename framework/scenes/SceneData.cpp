#include "framework/scenes/SceneData.h"

namespace ilfw
{
const SceneData FrameworkSceneData::Table[FrameworkSceneData::COUNT] = {
    {1, "Main", {0, 0, 1, 0, 0, 0, 0}, 0},
    // All next entries 0: the settings scene returns to the scene it was opened from.
    {3, "Settings", {0, 0, 0, 0, 0, 0, 0}, 0},
    {2, "Panic", {0, 0, 1, 0, 0, 0, 0}, 0},
};
} // namespace ilfw
