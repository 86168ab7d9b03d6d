#pragma once
// The measuring stage's 23 clip ids in their fixed order, and the narrator's clip that
// names each measured ingredient at the end of the question.
#include "game/activities/a4/A4Recipe.h"
#include "game/shell/ClipTable.h"

#include <string>

namespace game
{
struct A4MeasureDialogue : ClipTable<23>
{
    // The clips in table order.
    enum Clip
    {
        eOpening1,
        eOpening2,
        eOpening3,
        eUnused,
        eNeedLeadIn,
        eCompareLeadIn,
        eScoops,
        eCups,
        eOneScoop,
        eOneCup,
        eMostScoops,
        eLeastScoops,
        eMiddleScoops,
        eMostCups,
        eLeastCups,
        eMiddleCups,
        eWrong,
        eHint,
        ePraiseTomatoSauce,
        ePraiseYogurt,
        ePraiseBlueberry,
        ePraiseBroth,
        ePraiseSaladDressing,
    };

    A4MeasureDialogue();

    // Empty for an ingredient that is not measured (no clip is played then).
    static std::string GetIngredientClip(Recipes::eIngredient ingredient);
    // The praise after the right answer; empty for an ingredient that is not measured.
    std::string GetPraise(Recipes::eIngredient ingredient) const;
};
} // namespace game
