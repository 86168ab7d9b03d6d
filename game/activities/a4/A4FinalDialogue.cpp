#include "game/activities/a4/A4FinalDialogue.h"

namespace game
{
using namespace Recipes;

namespace
{
struct CommentRow
{
    eIngredient extra;
    const char* clip;
};
const CommentRow COMMENTS[] = {
    {eLemonSlice, "QUQU0218"},   {eSalt, "QUQU0217"},        {eGroundPepper, "QUQU0216"}, {eSlicedMango, "QUQU0219"},
    {ePeanutButter, "QUQU0220"}, {eCottonCandy, "QUQU0221"}, {eBubblegum, "QUQU0222"},
};
const char* const OTHER_COMMENT = "QUQU0223";
} // namespace

A4FinalDialogue::A4FinalDialogue() : m_strPrompt("QUNA0320"), m_strGreeting("QUQU0215") {}

std::string A4FinalDialogue::GetComment(eIngredient extra)
{
    for (const CommentRow& row : COMMENTS)
        if (row.extra == extra)
            return row.clip;
    return OTHER_COMMENT;
}
} // namespace game
