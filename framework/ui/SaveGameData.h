#pragma once
// The framework's part of a save record, for ACTIVITIES activities, BADGES badges,
// SCENES scene ids and LISTS random-exhaustive lists: learning progress per
// activity, scene statistics, badges, play time. The fields follow each other in
// this order at their natural alignment (u16 on even, u32 on multiples of four
// offsets; the bytes in between belong to no field); a game appends its own part
// after it. Laid out and managed by SaveGame.
#include "framework/ui/RecordBytes.h"

namespace ilfw
{
namespace savegamelayout
{
constexpr il::u32 Align(il::u32 offset, il::u32 alignment) { return (offset + alignment - 1) / alignment * alignment; }
} // namespace savegamelayout

template <il::u32 ACTIVITIES, il::u32 BADGES, il::u32 SCENES, il::u32 LISTS>
struct SaveGameDataLayout
{
    static constexpr il::u32 IDENT = 0;
    static constexpr il::u32 GRADE = 4;
    static constexpr il::u32 ACTIVITY_LEVEL = 5;
    static constexpr il::u32 ACTIVITY_SUBLEVEL = ACTIVITY_LEVEL + ACTIVITIES;
    static constexpr il::u32 ACTIVITY_ROUND = savegamelayout::Align(ACTIVITY_SUBLEVEL + ACTIVITIES, 2);
    static constexpr il::u32 ACTIVITY_CA = ACTIVITY_ROUND + 2 * ACTIVITIES;
    static constexpr il::u32 ACTIVITY_WA = ACTIVITY_CA + 2 * ACTIVITIES;
    static constexpr il::u32 ACTIVITY_PLAYED_TUTORIAL = ACTIVITY_WA + 2 * ACTIVITIES;
    static constexpr il::u32 SCENE_COUNT = savegamelayout::Align(ACTIVITY_PLAYED_TUTORIAL + ACTIVITIES, 2);
    static constexpr il::u32 SCENE_UNLOCKED = SCENE_COUNT + 2 * SCENES;
    static constexpr il::u32 SCENE_COMPLETED = SCENE_UNLOCKED + SCENES;
    static constexpr il::u32 BADGE = SCENE_COMPLETED + SCENES;
    static constexpr il::u32 RANDOM_EXHAUST_SEED = savegamelayout::Align(BADGE + BADGES, 4);
    static constexpr il::u32 RANDOM_EXHAUST_INDEX = RANDOM_EXHAUST_SEED + 4 * LISTS;
    static constexpr il::u32 UNLOCKED_COUNT = RANDOM_EXHAUST_INDEX + 4 * LISTS;
    static constexpr il::u32 LAST_SEEN_UNLOCKED_COUNT = UNLOCKED_COUNT + 1;
    static constexpr il::u32 FIRST_ACTIVATION = LAST_SEEN_UNLOCKED_COUNT + 1;
    static constexpr il::u32 PLAY_TIME = savegamelayout::Align(FIRST_ACTIVATION + 1, 4);
    static constexpr il::u32 MOD_COUNT = PLAY_TIME + 4;
    static constexpr il::u32 SIZE = MOD_COUNT + 4;
};

template <il::u32 ACTIVITIES, il::u32 BADGES, il::u32 SCENES, il::u32 LISTS>
struct SaveGameData : SaveGameDataLayout<ACTIVITIES, BADGES, SCENES, LISTS>,
                      RecordBytes<SaveGameDataLayout<ACTIVITIES, BADGES, SCENES, LISTS>::SIZE>
{
};
} // namespace ilfw
