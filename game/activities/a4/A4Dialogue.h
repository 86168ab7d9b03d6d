#pragma once
// The cooking round's clip ids (heroine "QUQU") and the sound ids that the round and
// its stages play. The round manager keeps one of each; the stages read its sounds.
#include "game/shell/ClipTable.h"

#include <string>

namespace game
{
struct A4Dialogue : ClipTable<16>
{
    // The clips in table order.
    enum Clip
    {
        eWelcome,
        eIntroPizza,
        eIntroSmoothie,
        eIntroSalad,
        eIntroSoup,
        eIntroFruitSalad,
        eReadyPizza = 10,
        eReadySmoothie,
        eReadyFruitSalad,
        eReadySoup,
        eReadySalad,
        eClosing,
    };

    A4Dialogue();
};

struct A4Sfx
{
    enum Sound
    {
        eApplauseFirst = 0,
        eApplauseRound = 1,
        eApplauseStage = 2,
        eWrong = 3,
        eCorrect = 4,
        eMenuSelect = 5,
        eClick = 6,
        eChop = 7,
        eBoardSlideOn = 8,
        eBoardSlideOff = 9,
        eSoundCount = 10,
    };

    A4Sfx();

    std::string m_sounds[eSoundCount];
};
} // namespace game
