#pragma once
// The counting stage's fixed clip ids, and the rule that names an ingredient at the
// end of the narrator's question.
#include "game/activities/a4/A4Recipe.h"

#include <string>

namespace game
{
struct A4CountDialogue
{
    static constexpr int PRAISE_COUNT = 5;

    A4CountDialogue();

    // "QUNA0" + (208 + 2 x ingredient, + 1 in the plural) for the counted ingredients
    // 1 to 17; "QUNA0" alone, which names no clip, for any other.
    static std::string GetEndIngredient(Recipes::eIngredient ingredient, bool plural);

    std::string m_strOpeningLater;
    std::string m_strOpeningFirst;
    std::string m_strYouPut;
    std::string m_strWeNeed;
    std::string m_strFirstPlay;
    std::string m_strDoneReminder;
    std::string m_strCountUpTo;
    std::string m_strCountUpToEnd;
    std::string m_strTryAgain;
    std::string m_strLevel1Reminder;
    std::string m_strPraise[PRAISE_COUNT];
};
} // namespace game
