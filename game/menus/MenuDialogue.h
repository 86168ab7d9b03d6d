#pragma once
// The menus' clip records: the clip ids each menu speaks, read by position. Filled
// once by the menu's constructor and never changed.
#include <string>

namespace game
{
// The main menu's twelve clips, in the order its code indexes them.
struct M1Dialogue
{
    std::string clips[12];
};

// The activity picker's clips, one per activity button A1 to A5.
struct M2Dialogue
{
    std::string clips[5];
};
} // namespace game
