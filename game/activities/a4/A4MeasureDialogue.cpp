/*
 * Holds the measuring stage's clip ids in Clip enum order. For each measured ingredient it also
 * holds the narrator clip that names it and the praise clip it earns.
 */
#include "game/activities/a4/A4MeasureDialogue.h"

namespace game
{
namespace
{
// The entry order must match the Clip enum, because clips are read by enum value.
const char* const MEASURE_CLIPS[A4MeasureDialogue::COUNT] = {
    "QUQU0207",  "QUQU0207b", "QUQU0207c", "QUQU0206", "QUNA0278", "QUNA0305", "QUNA0306", "QUNA0307",
    "QUNA0306b", "QUNA0307b", "QUNA0308",  "QUNA0309", "QUNA0310", "QUNA0311", "QUNA0312", "QUNA0313",
    "QUQU0213",  "QUQU0214",  "QUQU0208",  "QUQU0209", "QUQU0210", "QUQU0211", "QUQU0212"};

// Each measured ingredient's clip and praise.
struct MeasuredRow
{
    Recipes::eIngredient ingredient;
    const char* clip;
    A4MeasureDialogue::Clip praise;
};
// An ingredient missing from this table gets neither an ingredient clip nor praise.
const MeasuredRow MEASURED[] = {
    {Recipes::eBlueberry, "QUNA0316", A4MeasureDialogue::ePraiseBlueberry},
    {Recipes::eYogurt, "QUNA0315", A4MeasureDialogue::ePraiseYogurt},
    {Recipes::eTomatoSauce, "QUNA0314", A4MeasureDialogue::ePraiseTomatoSauce},
    {Recipes::eBroth, "QUNA0317", A4MeasureDialogue::ePraiseBroth},
    {Recipes::eSaladDressing, "QUNA0318", A4MeasureDialogue::ePraiseSaladDressing},
};

// Linear search; an ingredient not in MEASURED gives null, and both lookups then return an empty
// string.
const MeasuredRow* Row(Recipes::eIngredient ingredient)
{
    for (const MeasuredRow& row : MEASURED)
        if (row.ingredient == ingredient)
            return &row;
    return nullptr;
}
} // namespace

A4MeasureDialogue::A4MeasureDialogue() : ClipTable(MEASURE_CLIPS) {}

std::string A4MeasureDialogue::GetIngredientClip(Recipes::eIngredient ingredient)
{
    const MeasuredRow* row = Row(ingredient);
    return row != nullptr ? row->clip : "";
}

std::string A4MeasureDialogue::GetPraise(Recipes::eIngredient ingredient) const
{
    const MeasuredRow* row = Row(ingredient);
    return row != nullptr ? m_clips[row->praise] : "";
}
} // namespace game
