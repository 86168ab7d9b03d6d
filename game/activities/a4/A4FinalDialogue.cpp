/*
 * Picks the heroine's comment clip for an extra by a linear search of a fixed table, with one
 * shared clip for any extra not listed; the constructor sets the prompt and greeting ids.
 */
#include "game/activities/a4/A4FinalDialogue.h"

namespace game
{
namespace
{
struct CommentRow
{
    Recipes::eIngredient extra;
    const char* clip;
};
// The search stops at the first match, so an extra listed twice would only ever get its first
// clip.
const CommentRow COMMENTS[] = {
    {Recipes::eLemonSlice, "QUQU0218"},  {Recipes::eSalt, "QUQU0217"},         {Recipes::eGroundPepper, "QUQU0216"},
    {Recipes::eSlicedMango, "QUQU0219"}, {Recipes::ePeanutButter, "QUQU0220"}, {Recipes::eCottonCandy, "QUQU0221"},
    {Recipes::eBubblegum, "QUQU0222"},
};
const char* const OTHER_COMMENT = "QUQU0223";
} // namespace

A4FinalDialogue::A4FinalDialogue() : m_strPrompt("QUNA0320"), m_strGreeting("QUQU0215") {}

std::string A4FinalDialogue::GetComment(Recipes::eIngredient extra)
{
    for (const CommentRow& row : COMMENTS)
        if (row.extra == extra)
            return row.clip;
    // Every extra missing from the table, eNoIngredient included, gets this clip.
    return OTHER_COMMENT;
}
} // namespace game
