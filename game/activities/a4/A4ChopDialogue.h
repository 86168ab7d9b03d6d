#pragma once
// The chopping stage's fixed clip ids and the rules that build its numbered clips:
// the ingredient named, the cuts asked for and the heroine counting the cuts made.
#include "game/activities/a4/A4Recipe.h"

#include <string>

namespace game
{
struct A4ChopDialogue
{
    static constexpr int PRAISE_COUNT = 3;

    A4ChopDialogue();

    // "QUNA0" + (282 + ingredient): 283 for Banana up to 299 for Cucumber.
    static std::string GetIngredientClip(Recipes::eIngredient ingredient);
    // "QUNA0" + (299 + cuts): 300 for one cut up to 303 for four.
    static std::string GetCutsClip(il::u16 cuts);
    // "QUQU0" + (181 + cuts made): 182 after the first cut.
    static std::string GetCountClip(il::u16 cutsMade);

    std::string m_strGreeting;
    std::string m_strQuestion;
    std::string m_strReminder;
    std::string m_strFirstTime;
    std::string m_strPraise[PRAISE_COUNT];
    std::string m_strInactivity;
};
} // namespace game
