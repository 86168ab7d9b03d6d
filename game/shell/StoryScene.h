#pragma once
// What scene 20 stands for: a room or cut-scene of the story's home and its arguments,
// chosen by the game scene manager for the time of day.
#include "engine/core/Types.h"

namespace game
{
struct StoryScene
{
    enum eKind : il::u32
    {
        eBathroom,
        eBedroom,
        eLivingRoom,
        eKitchen,
        eBackyard,
        eBedtimeNis,
        eNightToDay,
        eMorningNis,
        eNone,
    };
    eKind kind;
    // The background or animation name; null for the living room.
    const char* background;
    // The living room's view, 0 or 1.
    il::u32 view;
    bool leftArrow;
    bool rightArrow;
};
} // namespace game
