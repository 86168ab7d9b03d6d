// The final stage in the whole game on the placeholder title: the heroine's comment
// on each extra, the extras dealt, a stage driven by hand (locked while the extras
// come in, the hint, a choice on a tap area's edge, one choice only, the counter, the
// scene's look after it), and for each recipe in turn a whole round from the picker
// played by the script through all four stages.
#include "A4FinalRoundFixture.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4FinalDialogue.h"
#include "game/activities/a4/A4Quilla.h"

#include <memory>
#include <set>

namespace
{
using a4test::COOKING;
using game::A4Final;
using game::A4FinalDialogue;
using game::A4QuestionManager;
namespace R = game::Recipes;

TEST(A4FinalClips, EachExtraHasItsComment)
{
    const struct
    {
        R::eIngredient extra;
        const char* clip;
    } cases[] = {
        {R::eLemonSlice, "QUQU0218"},   {R::eSalt, "QUQU0217"},
        {R::eGroundPepper, "QUQU0216"}, {R::eSlicedMango, "QUQU0219"},
        {R::ePeanutButter, "QUQU0220"}, {R::eCottonCandy, "QUQU0221"},
        {R::eBubblegum, "QUQU0222"},    {R::ePeppermintStick, "QUQU0223"},
        {R::eBanana, "QUQU0223"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(A4FinalDialogue::GetComment(c.extra), c.clip) << c.extra;
}

class CookingFinal : public a4test::CookingStages
{
protected:
    void SetUp() override
    {
        a4test::CookingStages::SetUp();
        ASSERT_TRUE(EnterCooking(R::eAny));
        m_recipe.reset(new game::A4Recipe(R::ePizza));
    }
    void TearDown() override
    {
        m_stage.reset();
        il::RandomExhaustiveBase::SetAllShufflingEnabled(true);
        a4test::CookingStages::TearDown();
    }

    std::unique_ptr<game::A4Recipe> m_recipe;
    std::unique_ptr<A4Final> m_stage;
};

TEST_F(CookingFinal, TwoSensibleAndTwoFunExtrasAreDealtToTheFourPlaces)
{
    m_stage.reset(MakeStage<A4Final>(*m_recipe));
    std::set<R::eIngredient> sensible, fun;
    for (il::u16 place = 0; place < A4Final::PLACES; ++place)
    {
        const R::eIngredient extra = m_stage->GetExtra(place);
        (extra >= R::eLemonSlice && extra <= R::eSlicedMango ? sensible : fun).insert(extra);
        EXPECT_TRUE(Shows(m_stage->GetPicture(place), game::A4Recipe::GetIngredientString(extra)));
    }
    EXPECT_EQ(sensible.size(), 2u);
    EXPECT_EQ(fun.size(), 2u);
    for (R::eIngredient extra : fun)
        EXPECT_TRUE(extra >= R::ePeanutButter && extra <= R::ePeppermintStick) << extra;

    // Unshuffled: the recipe's dealing order, sensible ones first.
    il::RandomExhaustiveBase::SetAllShufflingEnabled(false);
    m_stage.reset();
    m_recipe.reset(new game::A4Recipe(R::ePizza));
    m_stage.reset(MakeStage<A4Final>(*m_recipe));
    const R::eIngredient dealt[] = {R::eLemonSlice, R::eSalt, R::ePeanutButter, R::eCottonCandy};
    for (il::u16 place = 0; place < A4Final::PLACES; ++place)
        EXPECT_EQ(m_stage->GetExtra(place), dealt[place]) << place;
}

TEST_F(CookingFinal, OneChoiceOnATapAreasEdgeBecomesTheSpecialIngredient)
{
    const il::u32 dishes = Save().GetData_DishesMade();
    m_stage.reset(MakeStage<A4Final>(*m_recipe));
    A4Final& stage = *m_stage;
    EXPECT_EQ(Cooking()->GetQuilla()->GetAnimation(), Cooking()->GetQuilla()->GetFinalAnimation());
    EXPECT_TRUE(Shows(Cooking()->GetFinishedFood(), "Pizza_Close"));
    EXPECT_FALSE(Cooking()->GetBowl()->IsVisible());
    // While the extras come in, taps and the hint do nothing.
    const il::Vector2 place2 = a4test::CookingStages::At(placeholder::A4FinalPlacePoint(2));
    stage.StylusUp(place2);
    stage.PlayHint();
    EXPECT_TRUE(stage.IsInputLocked());
    for (int i = 0; i < 40 && stage.IsInputLocked(); ++i)
        Drive(stage);
    ASSERT_FALSE(stage.IsInputLocked());
    EXPECT_EQ(Where(stage.GetPicture(2)).x, place2.x);

    // The hint during the greeting cuts it and prompts.
    size_t mark = Mark();
    stage.PlayHint();
    ASSERT_TRUE(DriveUntilReady(stage));
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_HintButtonSfx_6", "QUNA0320"}));
    EXPECT_EQ(Count(mark, "QUQU0215"), 0);

    const il::Rectangle area =
        stage.GetPicture(2)->GetRect(il::HashLiteral("Hotspot0"), -1, il::HashLiteral("CurrentSequence"));
    mark = Mark();
    stage.StylusUp(il::Vector2(area.right, area.bottom));
    const R::eIngredient extra = stage.GetExtra(2);
    EXPECT_EQ(stage.GetChosenPlace(), 2);
    EXPECT_EQ(m_recipe->GetSpecialIngredient(), extra);
    EXPECT_TRUE(Shows(stage.GetPicture(2), game::A4Recipe::GetIngredientString(extra) + std::string("Selected")));
    EXPECT_EQ(Save().GetData_DishesMade(), dishes + 1);
    for (il::u16 other : {0, 1, 3})
        EXPECT_FALSE(stage.GetPicture(other)->IsVisible());
    EXPECT_TRUE(stage.GetPuff()->IsVisible());
    EXPECT_EQ(stage.GetPuff()->GetPosition().y, stage.GetPicture(2)->GetPosition().y + 30);
    // A second tap chooses nothing more.
    stage.StylusUp(a4test::CookingStages::At(placeholder::A4FinalPlacePoint(0)));
    EXPECT_EQ(stage.GetChosenPlace(), 2);
    EXPECT_EQ(Save().GetData_DishesMade(), dishes + 1);
    DriveUntilOver(stage);
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_MenuSelectSfx_6", A4FinalDialogue::GetComment(extra)}));
    EXPECT_FALSE(stage.GetPicture(2)->IsVisible());
    EXPECT_EQ(stage.GetPuff()->GetPosition().y.ToInt(), placeholder::A4FinalDestination().y + 20);

    // Deleted: the opening look, the dish from afar.
    m_stage.reset();
    EXPECT_TRUE(Shows(Cooking()->GetBackground(), "BgIntro"));
    EXPECT_TRUE(Shows(Cooking()->GetFinishedFood(), "Pizza_Far"));
    EXPECT_EQ(Cooking()->GetQuilla()->GetAnimation(), Cooking()->GetQuilla()->GetIntroAnimation());
}

// The whole round for each recipe, chosen by the debug chooser: the script plays
// counting, chopping, measuring and the final choice (a different place each time);
// the bowl gains one step in each of the first three; the scene ends with reason 2.
class CookingRound : public a4test::CookingStages, public ::testing::WithParamInterface<R::eRecipe>
{
};

TEST_P(CookingRound, TheScriptPlaysAllFourStagesToTheEnd)
{
    const R::eRecipe recipe = GetParam();
    const il::u16 place = static_cast<il::u16>(recipe % A4Final::PLACES);
    Level(1, 1);
    const il::u32 dishes = Save().GetData_DishesMade();
    ASSERT_TRUE(EnterCooking(recipe));
    std::vector<il::u32> stages;
    R::eIngredient extra = R::eNoIngredient;
    for (int tap = 0; tap < a4test::MAX_TAPS && Ready(); ++tap)
    {
        const il::u32 index = Round()->GetStageIndex();
        if (stages.empty() || stages.back() != index)
        {
            stages.push_back(index);
            EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), std::min<il::u32>(index, 3)) << "before stage " << index;
        }
        if (game::A4Final* final = StageAs<game::A4Final>())
            extra = final->GetExtra(place);
        PlayStage(place);
    }
    EXPECT_EQ(stages, (std::vector<il::u32>{0, 1, 2, 3}));
    ASSERT_NE(Round(), nullptr);
    for (int i = 0; i < MaxFrames() && Round()->GetState() != A4QuestionManager::eRoundComplete &&
                    Round()->GetState() != A4QuestionManager::eLeaving;
         ++i)
        Frame();
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), 3);
    EXPECT_FALSE(Cooking()->GetBowl()->IsVisible());
    EXPECT_EQ(Round()->GetRecipe()->GetRecipeType(), recipe);
    EXPECT_EQ(Round()->GetRecipe()->GetSpecialIngredient(), extra);
    EXPECT_TRUE(Cooking()->GetFinishedFood()->IsVisible());
    EXPECT_TRUE(Shows(Cooking()->GetFinishedFood(), game::A4Recipe::GetRecipeString(recipe) + std::string("_Far")));
    EXPECT_EQ(Save().GetData_DishesMade(), dishes + 1);
    EXPECT_TRUE((Save().GetData_RecipesMade() >> recipe) & 1u);
    // The round's leaving state ends the scene (reason 2), back to the picker.
    for (int i = 0; i < MaxFrames() && Round() != nullptr && Round()->GetState() != A4QuestionManager::eLeaving; ++i)
        Frame();
    ASSERT_TRUE(RunToScene(gametest::PICKER));
    EXPECT_EQ(Scenes().GetLastLeft(), game::A4Scene::SCENE_ID);
}

INSTANTIATE_TEST_SUITE_P(EachRecipe, CookingRound,
                         ::testing::Values(R::eFruitSalad, R::eSmoothie, R::ePizza, R::eSoup, R::eSalad));
} // namespace
