/*
 * Builds the ingredient lists for one recipe. The constructor splits all counted and measured
 * ingredients into two pools and fills and shuffles the rational and fun extras. Build then takes
 * the recipe's row from RECIPE_TABLE and moves its counted and measured ingredients out of the
 * pools into their lists. Finalize shuffles those lists and turns what is left of the count pool
 * into the shuffled unused list. Dealing goes through DealFrom, which answers eNoIngredient for an
 * empty list.
 */
#include "game/activities/a4/A4Recipe.h"

#include <vector>

namespace game
{
// The tables stand in the recipes' namespace, where their names need no qualifying.
namespace Recipes
{
namespace
{
// Indexed by recipe minus eAny, so eAny gives "Any" and eSalad gives the last name.
const char* const RECIPE_NAMES[] = {"Any", "FruitSalad", "Smoothie", "Pizza", "Soup", "Salad"};

// Indexed by ingredient minus eBanana. "Pepper" stands at two positions, so two ingredient values
// map to the same string.
const char* const INGREDIENT_NAMES[] = {
    "Banana",   "Apple",       "Orange",       "Pear",        "Pineapple", "Strawberry",     "Onion",      "Mushroom",
    "Sausage",  "Tomato",      "Anchovy",      "Carrot",      "Celery",    "Broccoli",       "Potato",     "Pepper",
    "Cucumber", "Blueberry",   "Yogurt",       "TomatoSauce", "Broth",     "SaladDressing",  "LemonSlice", "Salt",
    "Pepper",   "SlicedMango", "PeanutButter", "CottonCandy", "Bubblegum", "PeppermintStick"};

struct RecipeRow
{
    eRecipe recipe;
    std::vector<eIngredient> counted;
    eIngredient measured;
};

// One row per recipe: the ingredients to count and the one to measure. eAny has no row.
const RecipeRow RECIPE_TABLE[] = {
    {eFruitSalad, {eBanana, eApple, eOrange, ePear}, eBlueberry},
    {eSmoothie, {eBanana, eApple, ePineapple, eStrawberry}, eYogurt},
    {ePizza, {eOnion, eMushroom, eSausage, eTomato, eAnchovy}, eTomatoSauce},
    {eSoup, {eOnion, eCarrot, eCelery, eBroccoli, ePotato}, eBroth},
    {eSalad, {ePepper, eCelery, eCucumber, eTomato, eMushroom}, eSaladDressing},
};
} // namespace
} // namespace Recipes

const char* A4Recipe::GetRecipeString(Recipes::eRecipe recipe)
{
    // Values outside eAny to eSalad get the fallback string.
    if (recipe < Recipes::eAny || recipe > Recipes::eSalad)
        return "Unknown";
    return Recipes::RECIPE_NAMES[recipe - Recipes::eAny];
}

const char* A4Recipe::GetIngredientString(Recipes::eIngredient ingredient)
{
    if (ingredient < Recipes::eBanana || ingredient > Recipes::LAST_INGREDIENT)
        return "Uknown";
    return Recipes::INGREDIENT_NAMES[ingredient - Recipes::eBanana];
}

A4Recipe::A4Recipe(Recipes::eRecipe recipe)
    : m_eRecipeType(recipe), m_bCountedStarted(false), m_eSpecialIngredient(Recipes::eNoIngredient)
{
    // Counted ingredients run from eBanana to LAST_COUNTED, and measured ones from the next value
    // to LAST_MEASURED. Both pools start full and lose the recipe's own ingredients in Build.
    for (il::u32 i = Recipes::eBanana; i <= Recipes::LAST_COUNTED; ++i)
        m_countPool.insert(static_cast<Recipes::eIngredient>(i));
    for (il::u32 i = Recipes::LAST_COUNTED + 1; i <= Recipes::LAST_MEASURED; ++i)
        m_measurePool.insert(static_cast<Recipes::eIngredient>(i));
    for (Recipes::eIngredient extra :
         {Recipes::eLemonSlice, Recipes::eSalt, Recipes::eGroundPepper, Recipes::eSlicedMango})
        m_rationalList.Add(extra);
    for (Recipes::eIngredient extra :
         {Recipes::ePeanutButter, Recipes::eCottonCandy, Recipes::eBubblegum, Recipes::ePeppermintStick})
        m_funList.Add(extra);
    // The order of the shuffles fixes which random numbers each list gets.
    m_rationalList.Reset();
    m_funList.Reset();
    Build();
}

void A4Recipe::Build()
{
    // Only the matching row is used. For eAny no row matches, so the lists stay empty and the
    // pools stay full.
    for (const Recipes::RecipeRow& row : Recipes::RECIPE_TABLE)
        if (row.recipe == m_eRecipeType)
        {
            for (Recipes::eIngredient ingredient : row.counted)
                AddCountIngredient(ingredient);
            AddMeasureIngredient(row.measured);
        }
    Finalize();
}

void A4Recipe::AddCountIngredient(Recipes::eIngredient ingredient)
{
    // Taken out of the pool so that the unused list never holds one of the recipe's counted
    // ingredients; erasing a value not in the pool does nothing.
    m_countPool.erase(ingredient);
    m_countList.Add(ingredient);
}

void A4Recipe::AddMeasureIngredient(Recipes::eIngredient ingredient)
{
    m_measurePool.erase(ingredient);
    m_measureList.Add(ingredient);
}

void A4Recipe::Finalize()
{
    m_countList.Reset();
    m_measureList.Reset();
    // Filled from whatever remains in the count pool, then shuffled.
    for (Recipes::eIngredient ingredient : m_countPool)
        m_unusedCountList.Add(ingredient);
    m_unusedCountList.Reset();
}

Recipes::eIngredient A4Recipe::GetCountedIngredient()
{
    // m_countedList is reset only on the first call; later calls keep dealing from the same pass.
    if (!m_bCountedStarted)
    {
        m_bCountedStarted = true;
        m_countedList.Reset();
    }
    return DealFrom(m_countedList);
}

Recipes::eIngredient A4Recipe::DealFrom(IngredientList& list)
{
    // An empty list yields eNoIngredient instead of a deal.
    if (list.GetCount() == 0)
        return Recipes::eNoIngredient;
    return list.Deal();
}
} // namespace game
