#pragma once
// How a character finds the room it stands in: the scene manager's current scene,
// type-tested against the one-screen room and the living room. Outside both (a test
// scene, an activity) there is no room, and the services do nothing.
#include "engine/core/Types.h"

namespace il
{
class Scene;
}

namespace ilfw
{
class Sequencer;
}

namespace game
{
class GameScrollerNavScene;
class GameSimpleNavScene;

class RoomServices
{
public:
    // The current scene when it is a one-screen room (or one of its subclasses).
    static GameSimpleNavScene* GetSimpleRoom();
    // The current scene when it is the living room.
    static GameScrollerNavScene* GetScrollerRoom();
    // The sequence the heroine currently stands in; false outside the rooms.
    static bool GetFrontHold(il::u32& frontHold);

    // What both room kinds do to launch the story's activity and to put the cat down
    // (see GameSimpleNavScene::LaunchActivity and PlaceMogga).
    static void LaunchActivity(il::Scene& room, ilfw::Sequencer& sequencer);
    static void PlaceMogga(il::Scene& room, ilfw::Sequencer& sequencer, bool enableInputAfter);
};
} // namespace game
