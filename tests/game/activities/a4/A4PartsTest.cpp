// The cooking activity's parts on the placeholder title, without the scene: the
// recipe and ingredient tables and their dealing, the bowl and the flight into it,
// and the heroine's lip-sync table and lines.
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4BowlTweener.h"
#include "game/activities/a4/A4Quilla.h"
#include "game/activities/a4/A4QuillaVOSeqItem.h"
#include "game/activities/a4/A4Recipe.h"
#include "game/shell/GameSoundManager.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using game::A4Bowl;
using game::A4BowlTweener;
using game::A4Recipe;
namespace R = game::Recipes;

// Builds a 16.16 value straight from its raw bits, so cases can name fractions exactly; 65536 is
// 1.0, and Raw(-62260) is a little under -0.95.
il::Fixed Raw(il::s32 raw) { return il::Fixed::FromRaw(raw); }

// Gives each test a temporary folder linked to the shared placeholder title, with an animation
// context wired to a fresh AnimDataMap, so bowls, pieces and the heroine load without the scene.
class CookingParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder tree and the title link go first: the path registry rebuilt below must find
        // them.
        standin::UseFolderTree(m_folder.Path());
        gametest::LinkTitle(m_folder.Path(), false);
        // Destroy before Create, so no registry left by an earlier test survives with another
        // folder's paths.
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        il::GameHost::Create();
        m_data.reset(new il::AnimDataMap());
        // The pool hands out the context, and the context hands out the engine and the data map;
        // all three are owned by the fixture and outlive every part made in a test.
        m_context.m_pAnimationEngine = &m_engine;
        m_context.m_pAnimDataMap = m_data.get();
        m_pool.m_pAnimationContext = &m_context;
    }
    void TearDown() override
    {
        // Torn down in the reverse of SetUp: the animation data goes before the host and the
        // registry it was loaded through.
        m_data.reset();
        il::GameHost::Destroy();
        il::PathRegistry::Destroy();
    }

    // A bowl placed as the scene places it.
    std::unique_ptr<A4Bowl> Bowl()
    {
        std::unique_ptr<A4Bowl> bowl(new A4Bowl(*m_data));
        bowl->SetPosition(il::Vector2(placeholder::A4BowlSpot().x, placeholder::A4BowlSpot().y));
        return bowl;
    }
    // A loose ingredient sprite at depth 199, standing in for a piece cut or counted on the board.
    std::unique_ptr<il::TileAnimation> Piece(int x, int y)
    {
        std::unique_ptr<il::TileAnimation> piece(new il::TileAnimation(m_data->GetAnimData("A4_Ingredients")));
        piece->SetPosition(il::Vector3(x, y, 199));
        return piece;
    }
    // Calls one of the recipe's dealing methods n times through a member pointer and keeps the
    // results in order, so each dealer's cycle can be compared draw by draw.
    static std::vector<R::eIngredient> Deal(A4Recipe& recipe, R::eIngredient (A4Recipe::*deal)(), int n)
    {
        std::vector<R::eIngredient> dealt;
        for (int i = 0; i < n; ++i)
            dealt.push_back((recipe.*deal)());
        return dealt;
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<il::AnimDataMap> m_data;
    il::AnimationEngine m_engine;
    il::AnimationContext m_context;
    il::ContextPool m_pool;
};

// Plain test, no fixture: the names are looked up from the value alone. Recipe and ingredient
// values share one table of numbers, so 1 is the "Any" recipe and also the first ingredient.
TEST(CookingNames, RecipesAndIngredientsAreNamedAsTheAssets)
{
    const struct
    {
        il::u32 value;
        const char* recipe;
        const char* ingredient;
    } cases[] = {
        {0, "Unknown", "Uknown"},    {1, "Any", "Banana"},
        {2, "FruitSalad", "Apple"},  {6, "Salad", "Strawberry"},
        {7, "Unknown", "Onion"},     {16, "Unknown", "Pepper"},
        {17, "Unknown", "Cucumber"}, {22, "Unknown", "SaladDressing"},
        {25, "Unknown", "Pepper"},   {30, "Unknown", "PeppermintStick"},
        {31, "Unknown", "Uknown"},   {65535, "Unknown", "Uknown"},
    };
    // 31 and 65535 lie past every entry and fall back to the unknown names; 16 and 25 both name
    // the same asset.
    for (const auto& c : cases)
    {
        EXPECT_STREQ(A4Recipe::GetRecipeString(static_cast<R::eRecipe>(c.value)), c.recipe) << c.value;
        EXPECT_STREQ(A4Recipe::GetIngredientString(static_cast<R::eIngredient>(c.value)), c.ingredient) << c.value;
    }
}

TEST_F(CookingParts, EachRecipeDealsItsIngredientsOnceThenTheSameOrderAgain)
{
    const struct
    {
        R::eRecipe recipe;
        std::set<R::eIngredient> counted;
        R::eIngredient measured;
    } cases[] = {
        {R::eFruitSalad, {R::eBanana, R::eApple, R::eOrange, R::ePear}, R::eBlueberry},
        {R::eSmoothie, {R::eBanana, R::eApple, R::ePineapple, R::eStrawberry}, R::eYogurt},
        {R::ePizza, {R::eOnion, R::eMushroom, R::eSausage, R::eTomato, R::eAnchovy}, R::eTomatoSauce},
        {R::eSoup, {R::eOnion, R::eCarrot, R::eCelery, R::eBroccoli, R::ePotato}, R::eBroth},
        {R::eSalad, {R::ePepper, R::eCelery, R::eCucumber, R::eTomato, R::eMushroom}, R::eSaladDressing},
    };
    for (const auto& c : cases)
    {
        // A fixed seed makes each recipe's shuffle repeat from run to run, so the five cases stay
        // independent of test order.
        il::GameHost::s_pGameHost->SetRandomSeed(7);
        A4Recipe recipe(c.recipe);
        const int n = static_cast<int>(c.counted.size());
        // Two full cycles: the first n draws must be exactly the recipe's counted set, and the
        // next n must repeat them in the same order (for the pizza, n is 5, so 10 draws).
        const std::vector<R::eIngredient> counted = Deal(recipe, &A4Recipe::GetCountIngredient, 2 * n);
        EXPECT_EQ(std::set<R::eIngredient>(counted.begin(), counted.begin() + n), c.counted) << c.recipe;
        EXPECT_TRUE(std::equal(counted.begin(), counted.begin() + n, counted.begin() + n)) << c.recipe;
        // The measuring stage always deals the recipe's single measured ingredient; three draws
        // show it never changes.
        EXPECT_EQ(Deal(recipe, &A4Recipe::GetMeasureIngredient, 3), std::vector<R::eIngredient>(3, c.measured));
        // The unused list holds the counted kind's other ingredients, each once.
        const std::vector<R::eIngredient> unused = Deal(recipe, &A4Recipe::GetUnusedCountIngredient, 17 - n);
        // Expected unused list: every counted-kind ingredient from eBanana to LAST_COUNTED that
        // this recipe does not count.
        std::set<R::eIngredient> expected;
        for (il::u32 i = R::eBanana; i <= R::LAST_COUNTED; ++i)
            if (c.counted.count(static_cast<R::eIngredient>(i)) == 0)
                expected.insert(static_cast<R::eIngredient>(i));
        EXPECT_EQ(std::set<R::eIngredient>(unused.begin(), unused.end()), expected) << c.recipe;
        EXPECT_EQ(unused.size(), expected.size());
        // Four extras of each kind: two different ones, the fifth the first again.
        const std::vector<R::eIngredient> rational = Deal(recipe, &A4Recipe::GetRationalIngredient, 5);
        // Five draws from a cycle of four: the first two differ and the fifth wraps round to the
        // first.
        EXPECT_NE(rational[0], rational[1]);
        EXPECT_EQ(rational[4], rational[0]);
        EXPECT_GE(rational[0], R::eLemonSlice);
        EXPECT_LE(rational[0], R::eSlicedMango);
        const std::vector<R::eIngredient> fun = Deal(recipe, &A4Recipe::GetFunIngredient, 5);
        EXPECT_EQ(fun[4], fun[0]);
        EXPECT_GE(fun[0], R::ePeanutButter);
    }
}

// eAny (1) and the unnamed 7 have no ingredient lists, so the three stage dealers give
// eNoIngredient, while the extras come from tables shared by every recipe.
TEST_F(CookingParts, AnUnknownRecipeDealsNothingButTheExtras)
{
    for (il::u32 type : {1u, 7u})
    {
        A4Recipe recipe(static_cast<R::eRecipe>(type));
        EXPECT_EQ(recipe.GetCountIngredient(), R::eNoIngredient);
        EXPECT_EQ(recipe.GetMeasureIngredient(), R::eNoIngredient);
        EXPECT_EQ(recipe.GetCutIngredient(), R::eNoIngredient);
        EXPECT_NE(recipe.GetRationalIngredient(), R::eNoIngredient);
        EXPECT_NE(recipe.GetFunIngredient(), R::eNoIngredient);
    }
}

// Cut ingredients are only those reported through AddCountedIngredient; nothing is dealt from the
// recipe's own counted list.
TEST_F(CookingParts, TheCutIngredientsAreTheCountedOnesInAnOrderFixedAtTheFirstCut)
{
    A4Recipe recipe(R::eSalad);
    recipe.AddCountedIngredient(R::eTomato);
    recipe.AddCountedIngredient(R::eMushroom);
    // Two draws cover the two reported ingredients, in an order the first cut fixes.
    const std::vector<R::eIngredient> cut = Deal(recipe, &A4Recipe::GetCutIngredient, 2);
    EXPECT_EQ(std::set<R::eIngredient>(cut.begin(), cut.end()), (std::set<R::eIngredient>{R::eTomato, R::eMushroom}));
    // Reported later: dealt after the first order, in the order reported.
    recipe.AddCountedIngredient(R::eCelery);
    // An ingredient reported after that order is fixed is appended after it; the next draw then
    // wraps back to the start of the first order.
    EXPECT_EQ(recipe.GetCutIngredient(), R::eCelery);
    EXPECT_EQ(recipe.GetCutIngredient(), cut[0]);
}

TEST(CookingTween, TheEaseRunsFromTheStartToTheEndThroughItsHalves)
{
    const struct
    {
        double t;
        il::Fixed b, c;
        il::s32 raw;
    } cases[] = {
        {0, 0, 1, 0},       {187.5, 0, 1, 4096},          {375, 0, 1, 32768},          {562.5, 0, 1, 61440},
        {750, 0, 1, 65536}, {375, 1, Raw(-62260), 34406}, {750, 1, Raw(-62260), 3276},
    };
    // Cubic ease-in-out over 750 ms: at a quarter, 4·(0.25)³ = 1/16 = raw 4096; at three quarters,
    // 1 − 1/16 = raw 61440. The scale row runs from 1.0 to 1.0 − 62260/65536 = raw 3276, passing
    // raw 34406 halfway.
    for (const auto& c : cases)
        EXPECT_EQ(A4BowlTweener::TweenedValue(c.t, c.b, c.c, 750).GetRaw(), c.raw) << c.t;
}

TEST(CookingTween, TheCurveRunsThroughItsEndsAndTheBezierMiddle)
{
    const std::vector<il::Vector2> points = {{0, 0}, {40, 0}, {40, 40}, {80, 40}};
    // An empty list gives the origin, and a single point is returned as it is, whatever t.
    EXPECT_EQ(A4BowlTweener::InterpolatePosition({}, 0.5), il::Vector2(0, 0));
    EXPECT_EQ(A4BowlTweener::InterpolatePosition({{3, 4}}, 0.5), il::Vector2(3, 4));
    EXPECT_EQ(A4BowlTweener::InterpolatePosition(points, 0), points[0]);
    EXPECT_EQ(A4BowlTweener::InterpolatePosition(points, 1), points[3]);
    // (1-t)^3 P0 + 3(1-t)^2 t P1 + 3(1-t) t^2 P2 + t^3 P3 at t = 0.5.
    EXPECT_EQ(A4BowlTweener::InterpolatePosition(points, 0.5), il::Vector2(40, 20));
}

// The bowl is clamped at both ends: five increments stop at MAX_FULLNESS and five decrements stop
// at zero, and each step changes the shown sequence.
TEST_F(CookingParts, TheBowlFillsOneStageAtATimeBetweenEmptyAndFull)
{
    std::unique_ptr<A4Bowl> bowl = Bowl();
    // A new bowl is hidden and already shows Stage1, its empty look.
    EXPECT_FALSE(bowl->IsVisible());
    EXPECT_EQ(bowl->GetLastSequenceHash(), il::HashLiteral("Stage1"));
    bowl->SetHFlip(true);
    for (int i = 0; i < 5; ++i)
        bowl->IncrementFullness();
    EXPECT_EQ(bowl->GetFullness(), A4Bowl::MAX_FULLNESS);
    EXPECT_EQ(bowl->GetLastSequenceHash(), il::HashLiteral("Stage5"));
    // The flip survives the changes of sequence made by the fullness steps.
    EXPECT_TRUE(bowl->GetHFlip());
    for (int i = 0; i < 5; ++i)
        bowl->DecrementFullness();
    EXPECT_EQ(bowl->GetFullness(), 0);
    EXPECT_EQ(bowl->GetLastSequenceHash(), il::HashLiteral("Stage1"));
    // The landing point is read from the bowl's position; at zero fullness it is the title's
    // landing spot.
    EXPECT_EQ(bowl->GetNextIngredientPosition(),
              il::Vector2(placeholder::A4BowlLanding().x, placeholder::A4BowlLanding().y));
}

TEST_F(CookingParts, PiecesFlyIntoTheBowlOnTheirCurveAndFillItOnceWhenTheyLand)
{
    std::unique_ptr<A4Bowl> bowl = Bowl();
    const il::Vector2 landing(placeholder::A4BowlLanding().x, placeholder::A4BowlLanding().y);
    std::unique_ptr<il::TileAnimation> a = Piece(112, 40), b = Piece(136, 40), c = Piece(160, 72);
    // A sequencer item that flies three pieces at once; true is the case where landing adds a step
    // to the bowl, and 0 is the item's id.
    A4BowlTweener tweener(bowl.get(), {a.get(), b.get(), c.get()}, true, 0);
    // Start, a quarter off to the side and a quarter along, 30 above the landing point.
    const std::vector<il::Vector2>& curve = tweener.GetControlPoints(a.get());
    // Four cubic Bezier control points per piece; the second point is not checked here.
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(curve[0], il::Vector2(112, 40));
    EXPECT_EQ(curve[2], il::Vector2(landing.x, landing.y - 30));
    EXPECT_EQ(curve[3], landing);
    // Moving the bowl's landing point now does not move the target.
    bowl->IncrementFullness();
    bowl->SetPosition(il::Vector2(0, 0));
    int updates = 0;
    // Each 100 ms update returns true while the flight goes on; seven such updates fit within the
    // 750 ms ease.
    while (updates < 20 && tweener.Update(100))
    {
        ++updates;
        // All pieces share one scale at every frame, so they shrink together.
        EXPECT_EQ(a->GetHScale(), b->GetHScale());
    }
    EXPECT_EQ(updates, 7);
    for (il::TileAnimation* piece : {a.get(), b.get(), c.get()})
    {
        EXPECT_EQ(il::Vector2(piece->GetPosition().x, piece->GetPosition().y), landing);
        // Each piece ends at scale raw 3276 (the end of the 1.0 to 0.05 ease), sitting on the
        // landing point chosen at the start, hidden.
        EXPECT_EQ(piece->GetHScale().GetRaw(), 3276);
        EXPECT_FALSE(piece->IsVisible());
    }
    // One step from the manual increment and one for the whole landing: three pieces still add
    // only one.
    EXPECT_EQ(bowl->GetFullness(), 2);
}

TEST_F(CookingParts, ALongFrameOrAPieceOnTheLandingPointEndsTheFlightWithoutHarm)
{
    std::unique_ptr<A4Bowl> bowl = Bowl();
    const il::Vector2 landing = bowl->GetNextIngredientPosition();
    std::unique_ptr<il::TileAnimation> far = Piece(112, 40), on = Piece(landing.x.ToInt(), landing.y.ToInt());
    // A suspend-sized frame would overflow a 16.16 millisecond count.
    A4BowlTweener longFrame(bowl.get(), far.get(), false, 0);
    // A single update far past the ease's length finishes the flight at once and puts the piece on
    // the landing point, without the time count wrapping.
    EXPECT_FALSE(longFrame.Update(0xFFFFFFFFu));
    EXPECT_EQ(il::Vector2(far->GetPosition().x, far->GetPosition().y), landing);
    EXPECT_EQ(bowl->GetFullness(), 0);
    A4BowlTweener still(bowl.get(), on.get(), true, 0);
    // A piece already on the landing point gets four equal control points, so the flight is still
    // and cannot divide by a zero distance.
    EXPECT_EQ(still.GetControlPoints(on.get()), std::vector<il::Vector2>(4, landing));
    // Even a still flight runs its full time: at 375 ms it is not yet done, and the landing step
    // comes at the end.
    EXPECT_TRUE(still.Update(375));
    EXPECT_EQ(il::Vector2(on->GetPosition().x, on->GetPosition().y), landing);
    EXPECT_FALSE(still.Update(1000));
    EXPECT_EQ(bowl->GetFullness(), 1);
}

// Ending the item early leaves the pieces where they stopped and adds nothing to the bowl.
TEST_F(CookingParts, AFlightCutShortLeavesThePiecesWhereTheyAreAndAddsNothing)
{
    std::unique_ptr<A4Bowl> bowl = Bowl();
    std::unique_ptr<il::TileAnimation> piece = Piece(112, 40);
    ilfw::Sequencer sequencer;
    sequencer.AppendItem(new A4BowlTweener(bowl.get(), piece.get(), true, 1));
    sequencer.Update(300);
    const il::Vector3 midway = piece->GetPosition();
    // Terminated by the id passed at construction; the piece keeps its midway position and stays
    // visible.
    sequencer.TerminateItemID(1, true);
    EXPECT_EQ(piece->GetPosition(), midway);
    EXPECT_TRUE(piece->IsVisible());
    EXPECT_EQ(bowl->GetFullness(), 0);
}

// Adds the sound player and the game's sound manager so the heroine's voice lines can start and be
// checked.
class CookingHeroine : public CookingParts
{
protected:
    void SetUp() override
    {
        CookingParts::SetUp();
        il::SoundPlayer::Create(16, false);
        il::SoundPlayer::m_pSoundPlayer->Initialize("Audio/");
        game::GameSoundManager::Create();
    }
    void TearDown() override
    {
        // Torn down in the reverse of SetUp, with the sound manager going before the player it
        // plays through.
        il::SoundManager::Destroy();
        il::SoundPlayer::m_pSoundPlayer->Shutdown();
        il::SoundPlayer::Destroy();
        CookingParts::TearDown();
    }
    // Sequencer frames of 100 ms until the line is done.
    static int Run(ilfw::Sequencer& sequencer)
    {
        // Capped at 100 frames, so a line that never ends fails the frame checks instead of
        // hanging.
        int frames = 0;
        for (; frames < 100 && !sequencer.IsEmpty(); ++frames)
            sequencer.Update(100);
        return frames;
    }
};

// The lip-sync table is fixed: its rows, its gestures and its "Idle1" pauses are counted against
// the title's script.
TEST_F(CookingHeroine, HerTableHoldsEveryLineOfTheKitchenAndNoOther)
{
    game::A4Quilla quilla(m_pool);
    size_t gestures = 0, pauses = 0;
    for (const auto& row : quilla.GetLipSynchData())
    {
        gestures += row.second.size();
        // "Idle1" entries are counted as pauses between the talking gestures.
        pauses += static_cast<size_t>(std::count(row.second.begin(), row.second.end(), il::HashLiteral("Idle1")));
    }
    EXPECT_EQ(quilla.GetLipSynchData().size(), 58u);
    EXPECT_EQ(gestures, 293u);
    EXPECT_EQ(pauses, 185u);
    EXPECT_EQ(quilla.GetSequenceList("QUQU0174").size(), 22u);
    EXPECT_EQ(quilla.GetSequenceList("QUQU0189"), std::vector<il::u32>(1, il::HashLiteral("Idle6Talk")));
    // A clip without a row gives nothing and adds no row.
    EXPECT_TRUE(quilla.GetSequenceList("QUQU0178").empty());
    // A lookup of an unknown clip must not insert an empty row, so the size stays 58.
    EXPECT_EQ(quilla.GetLipSynchData().size(), 58u);
}

TEST_F(CookingHeroine, ALineLastsAsLongAsItsGesturesOnThePoseItWasQueuedIn)
{
    game::A4Quilla quilla(m_pool);
    EXPECT_TRUE(quilla.GetCookingAnimation()->IsVisible());
    EXPECT_FALSE(quilla.GetIntroAnimation()->IsVisible());
    // The line is queued while she stands in her intro pose, and the pose changes just after.
    quilla.SetState(game::A4Quilla::eIntro);
    ilfw::Sequencer sequencer;
    // The placeholder's gestures last as many frames as their names say: this line's
    // 59 frames at 12 a second take 4.9 s, 50 updates of 100 ms.
    sequencer.AppendItem(new game::A4QuillaVOSeqItem(&quilla, "QUQU0174", 0));
    quilla.SetState(game::A4Quilla::eCooking);
    sequencer.Update(100);
    // The line plays on the intro animation it was queued with, while the cooking one stays on its
    // idle loop.
    EXPECT_EQ(quilla.GetIntroAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle12Talk"));
    EXPECT_EQ(quilla.GetCookingAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle24"));
    // One update already ran before Run; the bounds allow one frame either way around the 50
    // expected for 59 frames at 12 a second.
    const int frames = 1 + Run(sequencer);
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 51);
    EXPECT_EQ(standin::AudioStarts().size(), 1u);

    // "Idle6Talk": half a second.
    sequencer.AppendItem(new game::A4QuillaVOSeqItem(&quilla, "QUQU0189", 0));
    const int shortLine = Run(sequencer);
    // "Idle6Talk" is 6 frames, half a second at 12 a second, so five or six updates.
    EXPECT_GE(shortLine, 5);
    EXPECT_LE(shortLine, 6);
    // No gestures: done at once, the voice started all the same.
    sequencer.AppendItem(new game::A4QuillaVOSeqItem(&quilla, "QUQU0178", 0));
    // A clip with no gestures finishes on its first update, yet its voice still counts as the
    // third start.
    EXPECT_EQ(Run(sequencer), 1);
    EXPECT_EQ(standin::AudioStarts().size(), 3u);
    // After all three lines she is back on her looping cooking idle.
    EXPECT_EQ(quilla.GetCookingAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle24"));
    EXPECT_TRUE(quilla.GetCookingAnimation()->IsLooping());
}

TEST_F(CookingHeroine, ACutLineReturnsHerToHerIdleWhileTheVoicePlaysOn)
{
    game::A4Quilla quilla(m_pool);
    ilfw::Sequencer sequencer;
    sequencer.AppendItem(new game::A4QuillaVOSeqItem(&quilla, "QUQU0173", 1));
    sequencer.Update(100);
    EXPECT_NE(quilla.GetAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle24"));
    // Terminating the item by its id returns the animation to "Idle24" at once, while the voice on
    // sound id 1 keeps playing.
    sequencer.TerminateItemID(1, true);
    EXPECT_EQ(quilla.GetAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle24"));
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(1));
}
} // namespace
