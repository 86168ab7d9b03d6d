/*
 * Holds the chopping stage's fixed clip ids and builds its numbered clips by adding a base number
 * to a value.
 */
#include "game/activities/a4/A4ChopDialogue.h"

namespace game
{
namespace
{
// GetCutsClip(2) gives "QUNA0" + 301, which is "QUNA0301", and GetCountClip(3) gives "QUQU0184".
const il::u32 INGREDIENT_BASE = 282, CUTS_BASE = 299, COUNT_BASE = 181;
} // namespace

A4ChopDialogue::A4ChopDialogue()
    : m_strGreeting("QUQU0200"), m_strQuestion("QUNA0281"), m_strReminder("QUNA0304"),
      m_strFirstTime("QUQU0201"), m_strPraise{"QUQU0202", "QUQU0203", "QUQU0204"}, m_strInactivity("QUQU0205")
{
}

std::string A4ChopDialogue::GetIngredientClip(Recipes::eIngredient ingredient)
{
    return "QUNA0" + std::to_string(INGREDIENT_BASE + ingredient);
}

std::string A4ChopDialogue::GetCutsClip(il::u16 cuts) { return "QUNA0" + std::to_string(CUTS_BASE + cuts); }

std::string A4ChopDialogue::GetCountClip(il::u16 cutsMade) { return "QUQU0" + std::to_string(COUNT_BASE + cutsMade); }
} // namespace game
