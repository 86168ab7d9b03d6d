#pragma once
// The cooking activity's recipes and ingredients, with their names (the cooking
// animations' sequences and data are named after them), and A4Recipe: one recipe's
// ingredients dealt to the four stages without repeats. The round flow makes one per
// round and hands it to each stage; the counting stage reports the ingredients it
// asked for, which the chopping stage then cuts.
#include "engine/core/RandomExhaustiveList.h"
#include "engine/core/Types.h"

#include <set>

namespace game
{
namespace Recipes
{
// Fixed underlying types: values outside the tables reach the name lookups.
enum eRecipe : il::u32
{
    eAny = 1,
    eFruitSalad = 2,
    eSmoothie = 3,
    ePizza = 4,
    eSoup = 5,
    eSalad = 6,
};

enum eIngredient : il::u32
{
    eNoIngredient = 0,
    eBanana = 1,
    eApple = 2,
    eOrange = 3,
    ePear = 4,
    ePineapple = 5,
    eStrawberry = 6,
    eOnion = 7,
    eMushroom = 8,
    eSausage = 9,
    eTomato = 10,
    eAnchovy = 11,
    eCarrot = 12,
    eCelery = 13,
    eBroccoli = 14,
    ePotato = 15,
    ePepper = 16,
    eCucumber = 17,
    eBlueberry = 18,
    eYogurt = 19,
    eTomatoSauce = 20,
    eBroth = 21,
    eSaladDressing = 22,
    eLemonSlice = 23,
    eSalt = 24,
    eGroundPepper = 25,
    eSlicedMango = 26,
    ePeanutButter = 27,
    eCottonCandy = 28,
    eBubblegum = 29,
    ePeppermintStick = 30,
};

const eIngredient LAST_COUNTED = eCucumber;
const eIngredient LAST_MEASURED = eSaladDressing;
const eIngredient LAST_INGREDIENT = ePeppermintStick;
} // namespace Recipes

class A4Recipe
{
public:
    typedef il::RandomExhaustiveList<Recipes::eIngredient> IngredientList;

    // "Unknown" outside the table.
    static const char* GetRecipeString(Recipes::eRecipe recipe);
    // "Uknown" for 0 and outside the table (the asset names keep that spelling).
    static const char* GetIngredientString(Recipes::eIngredient ingredient);

    explicit A4Recipe(Recipes::eRecipe recipe);
    virtual ~A4Recipe() = default;

    // Each deals the next of its list, 0 from an empty list; after the last one the
    // same order again.
    Recipes::eIngredient GetCountIngredient() { return DealFrom(m_countList); }
    Recipes::eIngredient GetMeasureIngredient() { return DealFrom(m_measureList); }
    // The counted list is shuffled at its first deal, with what was reported so far.
    Recipes::eIngredient GetCountedIngredient();
    Recipes::eIngredient GetCutIngredient() { return GetCountedIngredient(); }
    Recipes::eIngredient GetRationalIngredient() { return DealFrom(m_rationalList); }
    Recipes::eIngredient GetFunIngredient() { return DealFrom(m_funList); }
    Recipes::eIngredient GetUnusedCountIngredient() { return DealFrom(m_unusedCountList); }

    void AddCountedIngredient(Recipes::eIngredient ingredient) { m_countedList.Add(ingredient); }
    void SetSpecialIngredient(Recipes::eIngredient ingredient) { m_eSpecialIngredient = ingredient; }
    Recipes::eIngredient GetSpecialIngredient() const { return m_eSpecialIngredient; }
    Recipes::eRecipe GetRecipeType() const { return m_eRecipeType; }

private:
    static Recipes::eIngredient DealFrom(IngredientList& list);

    void Build();
    void AddCountIngredient(Recipes::eIngredient ingredient);
    void AddMeasureIngredient(Recipes::eIngredient ingredient);
    void Finalize();

    Recipes::eRecipe m_eRecipeType;
    bool m_bCountedStarted;
    std::set<Recipes::eIngredient> m_countPool;
    std::set<Recipes::eIngredient> m_measurePool;
    IngredientList m_countList;
    IngredientList m_unusedCountList;
    IngredientList m_countedList;
    IngredientList m_measureList;
    IngredientList m_rationalList;
    IngredientList m_funList;
    Recipes::eIngredient m_eSpecialIngredient;
};
} // namespace game
