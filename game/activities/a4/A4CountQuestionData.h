#pragma once
// One counting question (what to ask and which helps to give) and a counting answer
// (how many pieces of each ingredient stand in the bowl). The question set builds the
// questions; the counting stage asks one and compares answers with it.
#include "engine/core/Types.h"

#include <string>

namespace game
{
struct A4CountQuestionData
{
    enum Kind : il::u32
    {
        // Count x of the first ingredient.
        eCountOne = 0,
        // Count x of the first and y of the second.
        eCountTwo = 1,
        // Count the first up to the number shown on the board.
        eCountShown = 2,
        // The bowl holds some already; bring them up to x.
        eCountOnFrom = 3,
    };

    il::u32 m_uKind = eCountOne;
    bool m_bTwoIngredients = false;
    bool m_bLimits = false;
    bool m_bDoneButton = false;
    bool m_bVanish = false;
    bool m_bShowNumber = false;
    il::u32 m_uLogQuestionId = 0;
    std::string m_strDescription;
    il::u16 m_uTargets[2] = {0, 0};
    il::u16 m_uExisting[2] = {0, 0};
};

class A4CountAnswer
{
public:
    // Both counts 65535: no real answer equals it.
    static const A4CountAnswer WrongAnswer;

    A4CountAnswer(il::u16 first = 0, il::u16 second = 0) : m_uFirstCount(first), m_uSecondCount(second) {}
    virtual ~A4CountAnswer() = default;
    A4CountAnswer(const A4CountAnswer&) = default;
    A4CountAnswer& operator=(const A4CountAnswer&) = default;

    bool operator==(const A4CountAnswer& other) const
    {
        return m_uFirstCount == other.m_uFirstCount && m_uSecondCount == other.m_uSecondCount;
    }

    il::u16 m_uFirstCount;
    il::u16 m_uSecondCount;
};
} // namespace game
