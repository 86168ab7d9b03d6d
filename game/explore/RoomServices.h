#pragma once
// How a character finds the room it stands in: the scene manager's current scene,
// type-tested against the one-screen room and the living room. Outside both (a test
// scene, an activity) there is no room, and the services do nothing.
#include "engine/core/Types.h"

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
};
} // namespace game
