#include "game/activities/a4/A4Recipe.h"

#include <vector>

namespace game
{
using namespace Recipes;

namespace
{
const char* const RECIPE_NAMES[] = {"Any", "FruitSalad", "Smoothie", "Pizza", "Soup", "Salad"};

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

const RecipeRow RECIPE_TABLE[] = {
    {eFruitSalad, {eBanana, eApple, eOrange, ePear}, eBlueberry},
    {eSmoothie, {eBanana, eApple, ePineapple, eStrawberry}, eYogurt},
    {ePizza, {eOnion, eMushroom, eSausage, eTomato, eAnchovy}, eTomatoSauce},
    {eSoup, {eOnion, eCarrot, eCelery, eBroccoli, ePotato}, eBroth},
    {eSalad, {ePepper, eCelery, eCucumber, eTomato, eMushroom}, eSaladDressing},
};
} // namespace

const char* A4Recipe::GetRecipeString(eRecipe recipe)
{
    if (recipe < eAny || recipe > eSalad)
        return "Unknown";
    return RECIPE_NAMES[recipe - eAny];
}

const char* A4Recipe::GetIngredientString(eIngredient ingredient)
{
    if (ingredient < eBanana || ingredient > LAST_INGREDIENT)
        return "Uknown";
    return INGREDIENT_NAMES[ingredient - eBanana];
}

A4Recipe::A4Recipe(eRecipe recipe)
    : m_eRecipeType(recipe), m_bCountedStarted(false), m_eSpecialIngredient(eNoIngredient)
{
    for (il::u32 i = eBanana; i <= LAST_COUNTED; ++i)
        m_countPool.insert(static_cast<eIngredient>(i));
    for (il::u32 i = LAST_COUNTED + 1; i <= LAST_MEASURED; ++i)
        m_measurePool.insert(static_cast<eIngredient>(i));
    for (eIngredient extra : {eLemonSlice, eSalt, eGroundPepper, eSlicedMango})
        m_rationalList.Add(extra);
    for (eIngredient extra : {ePeanutButter, eCottonCandy, eBubblegum, ePeppermintStick})
        m_funList.Add(extra);
    // The order of the shuffles fixes which random numbers each list gets.
    m_rationalList.Reset();
    m_funList.Reset();
    Build();
}

void A4Recipe::Build()
{
    for (const RecipeRow& row : RECIPE_TABLE)
        if (row.recipe == m_eRecipeType)
        {
            for (eIngredient ingredient : row.counted)
                AddCountIngredient(ingredient);
            AddMeasureIngredient(row.measured);
        }
    Finalize();
}

void A4Recipe::AddCountIngredient(eIngredient ingredient)
{
    m_countPool.erase(ingredient);
    m_countList.Add(ingredient);
}

void A4Recipe::AddMeasureIngredient(eIngredient ingredient)
{
    m_measurePool.erase(ingredient);
    m_measureList.Add(ingredient);
}

void A4Recipe::Finalize()
{
    m_countList.Reset();
    m_measureList.Reset();
    for (eIngredient ingredient : m_countPool)
        m_unusedCountList.Add(ingredient);
    m_unusedCountList.Reset();
}

eIngredient A4Recipe::GetCountedIngredient()
{
    if (!m_bCountedStarted)
    {
        m_bCountedStarted = true;
        m_countedList.Reset();
    }
    return DealFrom(m_countedList);
}

eIngredient A4Recipe::DealFrom(IngredientList& list)
{
    if (list.GetCount() == 0)
        return eNoIngredient;
    return list.Deal();
}
} // namespace game
