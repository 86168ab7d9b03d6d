#pragma once
// The cooking round's clip ids (heroine "QUQU") and the sound ids that the round and
// its stages play. The round manager keeps one of each; the stages read its sounds.
#include <string>

namespace game
{
struct A4Dialogue
{
    enum Clip
    {
        eWelcome = 0,
        eIntroPizza = 1,
        eIntroSmoothie = 2,
        eIntroSalad = 3,
        eIntroSoup = 4,
        eIntroFruitSalad = 5,
        eReadyPizza = 10,
        eReadySmoothie = 11,
        eReadyFruitSalad = 12,
        eReadySoup = 13,
        eReadySalad = 14,
        eClosing = 15,
        eClipCount = 16,
    };

    A4Dialogue();

    std::string m_clips[eClipCount];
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
