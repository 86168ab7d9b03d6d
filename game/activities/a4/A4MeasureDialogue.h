#pragma once
// The measuring stage's 23 clip ids in their fixed order, and the narrator's clip that
// names each measured ingredient at the end of the question.
#include "game/activities/a4/A4Recipe.h"

#include <string>

namespace game
{
struct A4MeasureDialogue
{
    enum Clip
    {
        eOpening1 = 0,
        eOpening2 = 1,
        eOpening3 = 2,
        eUnused = 3,
        eNeedLeadIn = 4,
        eCompareLeadIn = 5,
        eScoops = 6,
        eCups = 7,
        eOneScoop = 8,
        eOneCup = 9,
        eMostScoops = 10,
        eLeastScoops = 11,
        eMiddleScoops = 12,
        eMostCups = 13,
        eLeastCups = 14,
        eMiddleCups = 15,
        eWrong = 16,
        eHint = 17,
        ePraiseTomatoSauce = 18,
        ePraiseYogurt = 19,
        ePraiseBlueberry = 20,
        ePraiseBroth = 21,
        ePraiseSaladDressing = 22,
        eClipCount = 23,
    };

    A4MeasureDialogue();

    // Empty for an ingredient that is not measured (no clip is played then).
    static std::string GetIngredientClip(Recipes::eIngredient ingredient);
    // The praise after the right answer; empty for an ingredient that is not measured.
    std::string GetPraise(Recipes::eIngredient ingredient) const;

    std::string m_clips[eClipCount];
};
} // namespace game
