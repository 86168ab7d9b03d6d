#pragma once
// The surfing activity's voice clips: the narrator's questions (a long form until the
// first right answer of a visit, a short one after), hint and animal names, and the
// heroine's lines. The heroine and the question manager each keep a copy.
#include "game/activities/a1/A1Animals.h"

#include <string>

namespace game
{
struct A1Dialogue
{
    A1Dialogue();

    // The animal named mid-sentence; the flag is not read. "" for an unknown animal.
    static std::string GetSoundAnimalMid(A1Animals::Animals animal, bool);
    // The animal named at the end of a sentence, plural or singular.
    static std::string GetSoundAnimalEnd(A1Animals::Animals animal, bool plural);

    std::string hint, invalidPress, quillaIntro1, quillaIntro2;
    std::string smallest, smallestRepeat, largest, largestRepeat;
    std::string howManyStart, howManyRepeatStart, howManyEnd;
    std::string moreStart, moreRepeat, moreMiddle, fewerStart, fewerRepeat, fewerMiddle;
    std::string numberOpeningOne, numberOpeningMany, numberAfterMiddle, numberAfterRepeat, numberBeforeMiddle,
        numberBeforeRepeat;
    std::string dolphinMid, sailFishMid, pelicanMid, seaLionMid, seaTurtleMid;
    std::string dolphinEndPlural, sailFishEndPlural, pelicanEndPlural, seaLionEndPlural, seaTurtleEndPlural;
    std::string dolphinEnd, sailFishEnd, pelicanEnd, seaLionEnd, seaTurtleEnd;
    std::string trickLine1, trickLine2;
    std::string correct1, correct2, correct3, correct4;
    std::string wrong1, wrong2, wrong3, wrong4;
    std::string outro;
};

// The activity's sound ids; only the first four are used.
struct A1Sfx
{
    std::string menuSelectSound = "h_KROM_MenuSelectSfx_6";
    std::string wrongAnswerSound = "h_KROM_WrongAnswerSfx_6";
    std::string correctAnswerSound = "h_KROM_CorrectAnswerSfx_6";
    std::string clickSound = "h_KROM_DefaultClickSfx_6";
    std::string unused[6];
};
} // namespace game
