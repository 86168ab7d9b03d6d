#pragma once
// The painting activity's clip ids (heroine "QUQU", narrator "QUNA") and sound ids.
// The question manager uses most of the clips; every area keeps a copy for the plus,
// minus and equals words of its spoken fact.
#include <string>

namespace game
{
struct A3Dialogue
{
    enum Clip
    {
        eIntro = 0,
        eDemo1 = 1,
        eDemo2 = 2,
        eDemo3 = 3,
        eDemoEnd = 4,
        eNoPotNothingPainted = 5,
        eWrongHighlight = 6,
        eNoPot = 7,
        eNumeralBefore = 8,
        eNumeralAfter = 9,
        eDotsBefore = 10,
        eDotsAfterOne = 11,
        eDotsAfter = 12,
        eFirstPrompt1 = 13,
        eFirstPrompt2 = 14,
        ePrompt1 = 15,
        ePrompt2 = 16,
        eDotsHint = 17,
        eInactive1 = 18,
        eInactive2 = 19,
        eQuestion11 = 20,
        eQuestion12 = 21,
        eQuestion22 = 22,
        eQuestion23 = 23,
        eQuestion3 = 24,
        ePlus = 25,
        eMinus = 26,
        eMinusBritish = 27,
        eEquals = 28,
        eFactHint = 29,
        ePraiseFirst = 30,
        eEncourageFirst = 35,
        eOutroFirst = 39,
        COUNT = 42,
    };

    A3Dialogue();

    std::string m_clips[COUNT];
};

struct A3Sfx
{
    std::string m_strSemiCorrect = "SFX_SemiCorrect";
    std::string m_strWrong = "h_KROM_WrongAnswerSfx_6";
    std::string m_strCorrect = "h_KROM_CorrectAnswerSfx_6";
};
} // namespace game
