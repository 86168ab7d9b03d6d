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

// The badge book's clips: the introduction at 0, the how-to-earn lines of badges 0 to
// 29 at 1 to 30 and their earned lines at 31 to 60; then four numbers and one more
// clip that the book keeps but never reads.
struct M3Dialogue
{
    static constexpr unsigned INTRO = 0;
    static constexpr unsigned HOW_TO_EARN = 1;
    static constexpr unsigned EARNED = 31;

    std::string clips[61];
    unsigned numbers[4];
    std::string lastClip;
};

// The micro-mod menu's nineteen clips, in the order of the entries below.
struct M4Dialogue
{
    enum eEntry : unsigned
    {
        eIntro,
        eAfterLocked,
        eExplainOther,
        eExplainBritish,
        eSwitchedOn,
        eSwitchedOff,
        // 6 to 17: the mods' own and locked clips, read through the mod records.
        eDPadPrompt = 18,
        eCount
    };
    std::string clips[eCount];
};
} // namespace game
