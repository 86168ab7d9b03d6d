#pragma once
// The painting activity's clip ids (heroine "QUQU", narrator "QUNA") and sound ids.
// The question manager uses most of the clips; every area keeps a copy for the plus,
// minus and equals words of its spoken fact.
#include "game/shell/ClipTable.h"

#include <string>

namespace game
{
struct A3Dialogue : ClipTable<42>
{
    // The clips in table order.
    enum Clip
    {
        eIntro,
        eDemo1,
        eDemo2,
        eDemo3,
        eDemoEnd,
        eNoPotNothingPainted,
        eWrongHighlight,
        eNoPot,
        eNumeralBefore,
        eNumeralAfter,
        eDotsBefore,
        eDotsAfterOne,
        eDotsAfter,
        eFirstPrompt1,
        eFirstPrompt2,
        ePrompt1,
        ePrompt2,
        eDotsHint,
        eInactive1,
        eInactive2,
        eQuestion11,
        eQuestion12,
        eQuestion22,
        eQuestion23,
        eQuestion3,
        ePlus,
        eMinus,
        eMinusBritish,
        eEquals,
        eFactHint,
        ePraiseFirst,
        eEncourageFirst = 35,
        eOutroFirst = 39,
    };

    A3Dialogue();
};

struct A3Sfx
{
    std::string m_strSemiCorrect = "SFX_SemiCorrect";
    std::string m_strWrong = "h_KROM_WrongAnswerSfx_6";
    std::string m_strCorrect = "h_KROM_CorrectAnswerSfx_6";
};
} // namespace game
