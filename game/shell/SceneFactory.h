#pragma once
// A row of the game's scene table: a scene id (for scene 20 also the kind of story
// scene) and the function that builds that scene. The table is the module's, the one
// place that knows every scene class; the game title hands it to the game scene
// manager, which looks a scene up in it once its tables and routing have chosen one.
// The shell itself builds no scene, so it includes nothing of the folders above it.
#include "engine/core/Types.h"
#include "game/shell/StoryScene.h"

#include <cstddef>

namespace il
{
class Scene;
}

namespace game
{
class GameSceneManager;

struct SceneFactory
{
    // What the scene manager asks a factory for.
    struct Order
    {
        // The menus' factories wrap their menu through it and the main menu's takes
        // the flags of new badges and extras from it.
        GameSceneManager& scenes;
        // No scene of the id has been built since the program started.
        bool firstTime;
        // Scene 20: the room or cut-scene chosen for the time of day; kind eNone for
        // every other id.
        const StoryScene& story;
    };

    il::u32 id;
    StoryScene::eKind story;
    il::Scene* (*build)(const Order& order);
};

// A table of factories as the title and the scene manager hold it; empty, nothing is
// built (every scene is refused).
struct SceneFactories
{
    const SceneFactory* rows = nullptr;
    std::size_t count = 0;
};
} // namespace game
