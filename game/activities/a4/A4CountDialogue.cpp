/*
 * Builds the counting stage's fixed clip id strings once at construction, and makes the clip id
 * that names an ingredient from its enum value and whether it is plural.
 */
#include "game/activities/a4/A4CountDialogue.h"

namespace game
{
namespace
{
const il::u32 FIRST_INGREDIENT_CLIP = 208;
} // namespace

A4CountDialogue::A4CountDialogue()
    : m_strOpeningLater("QUQU0178"), m_strOpeningFirst("QUQU0177"), m_strYouPut("QUNA0279"), m_strWeNeed("QUNA0280"),
      m_strFirstPlay("QUQU0180"), m_strDoneReminder("QUQU0181"), m_strCountUpTo("QUNA0174"),
      m_strCountUpToEnd("QUNA0175"), m_strTryAgain("QUQU0197"),
      m_strLevel1Reminder("QUQU0198"), m_strPraise{"QUQU0192", "QUQU0193", "QUQU0194", "QUQU0195", "QUQU0196"}
{
}

std::string A4CountDialogue::GetEndIngredient(Recipes::eIngredient ingredient, bool plural)
{
    if (ingredient < Recipes::eBanana || ingredient > Recipes::LAST_COUNTED)
        return "QUNA0";
    // For example, ingredient value 3 in the plural gives 208 + 6 + 1 = 215, so "QUNA0215".
    return "QUNA0" + std::to_string(FIRST_INGREDIENT_CLIP + 2 * ingredient + (plural ? 1 : 0));
}
} // namespace game
