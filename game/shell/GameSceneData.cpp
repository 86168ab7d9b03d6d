#include "game/shell/GameSceneData.h"

namespace game
{
// next[] by exit reason: 0 back, 1 settings, 2 done, 3 done wrong, 4 unused, 5 back
// (menu), 6 forward into content. A 0 returns to the scene that led here.
const ilfw::SceneData GameSceneData::StoryMode[STORY_MODE_COUNT] = {
    // Left with 2 or 3 an activity returns to where it was started from.
    {12, "Activity1", {31, 31, 0, 0, 0, 31, 0}, 0},
    {13, "Activity2", {31, 31, 0, 0, 0, 31, 0}, 0},
    {14, "Activity3", {31, 31, 0, 0, 0, 31, 0}, 0},
    {15, "Activity4", {31, 31, 0, 0, 0, 31, 0}, 0},
    {16, "Activity5", {31, 31, 0, 0, 0, 31, 0}, 0},
    {9, "Fernhollow", {0, 31, 10, 0, 0, 31, 0}, 0},
    {10, "Title", {0, 31, 31, 0, 0, 31, 0}, 0},
    // Exit reason 0 from the main menu goes to the shutdown record.
    {31, "MainMenu", {1, 31, 31, 0, 0, 0, 0}, 0},
    {32, "ActivityPicker", {31, 31, 31, 0, 0, 31, 0}, 0},
    {33, "BadgeMenu", {31, 31, 31, 0, 0, 31, 0}, 0},
    {34, "MicromodMenu", {31, 31, 31, 0, 0, 31, 0}, 0},
    // 2: the heroine walked into the next room, built anew.
    {20, "Story_Mode", {31, 31, 20, 0, 0, 31, 0}, 0},
    {21, "A1Intro", {12, 12, 12, 0, 0, 31, 0}, 0},
    {22, "A1Outro", {23, 23, 23, 0, 0, 31, 0}, 0},
    {23, "A2Intro", {13, 13, 13, 0, 0, 31, 0}, 0},
    {24, "A2Outro", {25, 25, 25, 0, 0, 31, 0}, 0},
    {25, "A3Intro", {14, 14, 14, 0, 0, 31, 0}, 0},
    {26, "A3Outro", {31, 31, 31, 0, 0, 31, 0}, 0},
    {27, "A4Intro", {15, 15, 15, 0, 0, 31, 0}, 0},
    {28, "A4Outro", {31, 31, 31, 0, 0, 31, 0}, 0},
    {29, "A5Intro", {16, 16, 16, 0, 0, 31, 0}, 0},
    {30, "A5Outro", {31, 31, 31, 0, 0, 31, 0}, 0},
    // 6 (play again): through the intros of A1 to A3, straight into A4 and A5.
    {36, "PlayAgain - A1", {32, 32, 32, 0, 0, 32, 21}, 0},
    {37, "PlayAgain - A2", {32, 32, 32, 0, 0, 32, 23}, 0},
    {38, "PlayAgain - A3", {32, 32, 32, 0, 0, 32, 25}, 0},
    {39, "PlayAgain - A4", {32, 32, 32, 0, 0, 32, 15}, 0},
    {40, "PlayAgain - A5", {32, 32, 32, 0, 0, 32, 16}, 0},
};

// Every activity left directly goes back to the activity picker.
const ilfw::SceneData GameSceneData::ActivityMode[ACTIVITY_MODE_COUNT] = {
    {12, "Activity1", {32, 32, 32, 0, 0, 32, 0}, 0}, {13, "Activity2", {32, 32, 32, 0, 0, 32, 0}, 0},
    {14, "Activity3", {32, 32, 32, 0, 0, 32, 0}, 0}, {15, "Activity4", {32, 32, 32, 0, 0, 32, 0}, 0},
    {16, "Activity5", {32, 32, 32, 0, 0, 32, 0}, 0},
};

// "NONE" with restart false leaves the music playing: the activities start their own.
const SceneData GameSceneData::GameData[GAME_DATA_COUNT] = {
    {12, "NONE", false, "1", 0},
    {13, "NONE", false, "", 0},
    {14, "NONE", false, "2", 0},
    {15, "NONE", false, "3", 0},
    {16, "NONE", false, "4", 0},
    {20, "MUS_Quilla_StoryMode", false, "4", 0},
    {31, "MUS_Quilla_Menu", false, "", 0},
    {32, "MUS_Quilla_Menu", false, "", 0},
    {33, "MUS_Quilla_Menu", false, "", 0},
    {34, "MUS_Quilla_Menu", false, "", 0},
    {21, "NONE", false, "", 0},
    {22, "NONE", false, "", 0},
    {23, "NONE", false, "", 0},
    {24, "NONE", false, "", 0},
    {25, "NONE", false, "", 0},
    {26, "NONE", false, "", 0},
    {27, "NONE", false, "", 0},
    {28, "NONE", false, "", 0},
    {29, "NONE", false, "", 0},
    {30, "NONE", false, "", 0},
};
} // namespace game
