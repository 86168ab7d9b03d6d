#pragma once
// One measuring question: what is asked, how the amounts are counted (whole scoops or
// cups, or fill levels), the container and the three amounts, the first of them the
// right answer. The measuring question set builds them; the measuring stage asks one.
#include "engine/core/Types.h"

#include <string>

namespace game
{
struct A4MeasureQuestionData
{
    enum Kind : il::u32
    {
        // The one holding exactly the amount asked for.
        eNeed = 0,
        eMost = 1,
        eLeast = 2,
        eMiddle = 3,
    };
    enum Mode : il::u32
    {
        // Whole scoops or cups, 1 to 5.
        eWhole = 0,
        // Fill levels: 0 empty, 1 almost empty, 2 a third, 3 half, 4 three quarters, 5 full.
        eFillLevel = 1,
    };
    enum Container : il::u32
    {
        eScoops = 0,
        eCups = 1,
    };

    il::u32 m_uKind = eNeed;
    il::u32 m_uAmountMode = eWhole;
    il::u32 m_uContainer = eScoops;
    bool m_bBoardAmount = false;
    il::u16 m_uAmounts[3] = {0, 0, 0};
    il::u32 m_uLogQuestionId = 0;
    std::string m_strDescription;
    std::string m_strDescription2;
};
} // namespace game
