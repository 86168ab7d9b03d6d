// The chopping stage in the whole game on the placeholder title: its numbered clips,
// and stages driven by hand with a generator seed that gives one ingredient of three
// cuts or two ingredients: the spoken question, the reminder and the click for
// misses, the hints, each cut counted with the next picture and cut line, the board's
// slides and the one step of the bowl.
#include "A4FinalRoundFixture.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4ChopDialogue.h"

#include <memory>

namespace
{
using game::A4Chop;
using game::A4ChopDialogue;
namespace R = game::Recipes;

TEST(A4ChopClips, IngredientCutsAndCountClipsAreNumbered)
{
    const struct
    {
        std::string clip, expected;
    } cases[] = {
        {A4ChopDialogue::GetIngredientClip(R::eBanana), "QUNA0283"},
        {A4ChopDialogue::GetIngredientClip(R::eSausage), "QUNA0291"},
        {A4ChopDialogue::GetIngredientClip(R::eCucumber), "QUNA0299"},
        {A4ChopDialogue::GetCutsClip(1), "QUNA0300"},
        {A4ChopDialogue::GetCutsClip(4), "QUNA0303"},
        {A4ChopDialogue::GetCountClip(1), "QUQU0182"},
        {A4ChopDialogue::GetCountClip(4), "QUQU0185"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.clip, c.expected);
}

class CookingChop : public a4test::CookingStages
{
protected:
    void SetUp() override
    {
        a4test::CookingStages::SetUp();
        ASSERT_TRUE(EnterCooking(R::eAny));
    }
    void TearDown() override
    {
        m_stage.reset();
        a4test::CookingStages::TearDown();
    }

    // A recipe that counted Banana and Apple, and a stage drawn from the first seed
    // that gives it that many ingredients and first cuts; set up and in the kitchen.
    A4Chop& Make(il::u16 ingredients, il::u16 firstCuts)
    {
        for (il::u32 seed = 1; seed < 500; ++seed)
        {
            MakeRecipe(seed);
            A4Chop probe(Round(), *Cooking()->GetContextPool(), Cooking()->GetBackground(), m_recipe.get());
            if (probe.GetIngredientCount() != ingredients || probe.GetCutsNeeded(0) != firstCuts)
                continue;
            MakeRecipe(seed);
            m_stage.reset(MakeStage<A4Chop>(*m_recipe));
            return *m_stage;
        }
        ADD_FAILURE() << "no seed gives " << ingredients << " ingredients, " << firstCuts << " cuts";
        MakeRecipe(1);
        m_stage.reset(MakeStage<A4Chop>(*m_recipe));
        return *m_stage;
    }
    void MakeRecipe(il::u32 seed)
    {
        il::GameHost::s_pGameHost->SetRandomSeed(seed);
        m_recipe.reset(new game::A4Recipe(R::eFruitSalad));
        m_recipe->AddCountedIngredient(R::eBanana);
        m_recipe->AddCountedIngredient(R::eApple);
    }
    // A tap straight to the stage (the round does not run it).
    void TapStage(il::Vector2 point)
    {
        Round()->SkipSkippableContent();
        m_stage->StylusUp(point);
    }
    std::string Picture(il::u16 index, il::u16 cuts) const
    {
        return std::string(game::A4Recipe::GetIngredientString(m_stage->GetIngredient(index))) + "Chop" +
               std::to_string(cuts);
    }

    std::unique_ptr<game::A4Recipe> m_recipe;
    std::unique_ptr<A4Chop> m_stage;
};

// One ingredient, three cuts, the first chopping of the run.
TEST_F(CookingChop, EachCutIsCountedWithTheNextPictureAndTheLastFillsTheBowlOnce)
{
    A4Chop::s_bFirstTimeChopping = true;
    size_t mark = Mark();
    A4Chop& stage = Make(1, 3);
    const R::eIngredient ingredient = stage.GetIngredient(0);
    ASSERT_TRUE(DriveUntilReady(stage));
    EXPECT_TRUE(HeardInOrder(mark, {"SFX_BoardSlideOff", "QUQU0200", "QUNA0281",
                                    A4ChopDialogue::GetIngredientClip(ingredient), "QUNA0302", "QUQU0201"}));
    EXPECT_FALSE(A4Chop::s_bFirstTimeChopping);
    EXPECT_TRUE(Shows(stage.GetPicture(), Picture(0, 0)));
    EXPECT_EQ(Where(stage.GetPicture()).x, placeholder::A4ChopBoardPoint().x);
    EXPECT_EQ(Where(stage.GetCutLine()).x, placeholder::A4CutLinePoint(1).x);

    // The first miss: the reminder and the flash; the second: only the click.
    mark = Mark();
    TapStage(il::Vector2(200, 60));
    bool flashed = false;
    for (int i = 0; i < 40 && !stage.SeqIsEmpty(); ++i)
    {
        Drive(stage);
        flashed = flashed || Shows(stage.GetCutLine(), "Highlight");
    }
    EXPECT_TRUE(flashed);
    TapStage(il::Vector2(200, 60));
    Drive(stage);
    EXPECT_TRUE(HeardInOrder(mark, {"QUNA0304", "h_KROM_DefaultClickSfx_6"}));
    EXPECT_EQ(Count(mark, "QUNA0304"), 1);

    // The hint before a cut asks again.
    mark = Mark();
    stage.PlayHint();
    ASSERT_TRUE(DriveUntilReady(stage));
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_HintButtonSfx_6", "QUNA0281", "QUNA0302"}));

    const il::u16 fullness = Cooking()->GetBowl()->GetFullness();
    for (il::u16 cut = 1; cut <= 3; ++cut)
    {
        mark = Mark();
        const il::Rectangle area =
            stage.GetCutLine()->GetRect(il::HashLiteral("Hotspot0"), -1, il::HashLiteral("CurrentSequence"));
        // The first cut on the tap area's very corner.
        TapStage(cut == 1 ? il::Vector2(area.left, area.top) : Where(stage.GetCutLine()));
        EXPECT_EQ(stage.GetCutsMade(0), cut);
        EXPECT_TRUE(Shows(stage.GetPicture(), Picture(0, cut)));
        if (cut == 3)
            break;
        EXPECT_EQ(Where(stage.GetCutLine()).x, placeholder::A4CutLinePoint(cut + 1).x);
        ASSERT_TRUE(DriveUntilReady(stage));
        EXPECT_TRUE(HeardInOrder(mark, {"SFX_Chop", A4ChopDialogue::GetCountClip(cut)}));
        if (cut == 1)
        {
            // After a cut the hint is the heroine's reminder.
            mark = Mark();
            stage.PlayHint();
            ASSERT_TRUE(DriveUntilReady(stage));
            EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_HintButtonSfx_6", "QUQU0205"}));
        }
    }
    EXPECT_FALSE(stage.GetCutLine()->IsVisible());
    EXPECT_TRUE(stage.IsInputLocked());
    DriveUntilOver(stage);
    const std::vector<std::string> heard = ClipsSince(mark);
    const auto praise = std::find_if(heard.begin(), heard.end(),
                                     [](const std::string& clip)
                                     { return clip == "QUQU0202" || clip == "QUQU0203" || clip == "QUQU0204"; });
    ASSERT_NE(praise, heard.end());
    EXPECT_TRUE(HeardInOrder(mark, {"SFX_Chop", "QUQU0184", *praise, "SFX_BoardSlideOn", "SFX_Applause03"}));
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), fullness + 1);
    EXPECT_FALSE(stage.GetPicture()->IsVisible());
    // After the last cut the hint does nothing.
    mark = Mark();
    stage.PlayHint();
    EXPECT_TRUE(stage.SeqIsEmpty());
}

// Two ingredients: the first flies in without filling, the second comes in on the
// board at full size; only the last flight fills.
TEST_F(CookingChop, TwoIngredientsComeOnTheBoardInTurnAndOnlyTheLastFills)
{
    A4Chop& stage = Make(2, 1);
    ASSERT_TRUE(DriveUntilReady(stage));
    const il::u16 fullness = Cooking()->GetBowl()->GetFullness();
    size_t mark = Mark();
    TapStage(Where(stage.GetCutLine()));
    EXPECT_EQ(stage.GetCurrentIngredient(), 1);
    ASSERT_TRUE(DriveUntilReady(stage));
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), fullness);
    EXPECT_TRUE(HeardInOrder(mark, {"SFX_BoardSlideOn", "SFX_BoardSlideOff", "QUNA0281",
                                    A4ChopDialogue::GetIngredientClip(stage.GetIngredient(1)),
                                    A4ChopDialogue::GetCutsClip(stage.GetCutsNeeded(1))}));
    for (const char* praise : {"QUQU0202", "QUQU0203", "QUQU0204"})
        EXPECT_EQ(Count(mark, praise), 0) << praise;
    EXPECT_TRUE(stage.GetPicture()->IsVisible());
    EXPECT_EQ(stage.GetPicture()->GetHScale(), il::Fixed(1));
    EXPECT_TRUE(Shows(stage.GetPicture(), Picture(1, 0)));
    EXPECT_EQ(Where(stage.GetBoard()).x, placeholder::A4ChopBoardPoint().x);
    while (stage.GetCurrentIngredient() < 2)
    {
        TapStage(Where(stage.GetCutLine()));
        DriveUntilReady(stage);
    }
    DriveUntilOver(stage);
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), fullness + 1);
}
} // namespace
