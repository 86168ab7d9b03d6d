/*
 * Runs one cooking round as a chain of queued states. Setup deals or takes the recipe and queues
 * the introduction, which queues SetupQuestion; that builds the stage at m_uStageIndex of the
 * fixed order count, chop, measure, final, and enters the wait state, where Update and the stylus,
 * hint and idle calls reach the stage. FeedbackComplete deletes the finished stage and then either
 * builds the next one or, after the fourth, hides the bowl and queues RoundComplete. Two
 * sequencers run side by side, the manager's and the stage's, and the skip and emptiness checks
 * cover both.
 */
#include "game/activities/a4/A4QuestionManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/core/RandomExhaustiveList.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4Chop.h"
#include "game/activities/a4/A4Count.h"
#include "game/activities/a4/A4Final.h"
#include "game/activities/a4/A4Measure.h"
#include "game/activities/a4/A4Quilla.h"
#include "game/activities/a4/A4QuillaVOSeqItem.h"
#include "game/activities/a4/A4Scene.h"
#include "game/activities/a4/A4Shared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/KeptOrder.h"

#include <bitset>

namespace game
{
namespace
{
using a4::EFFECTS;
using a4::PRIORITY;
using a4::SKIPPABLE;
// Passed with the two name keys to DealKeptItem when the recipe is dealt.
const int ACTIVITY_INDEX = 3;
// The pause between the first-visit applause and the welcome line; skippable like both of them.
const int WELCOME_WAIT_MS = 3000;
const char* const MUSIC = "MUS_Quilla_RivadoVezu";
using a4::CURRENT;

// The badges for the first, third and fifth different recipe made.
struct BadgeRow
{
    il::u8 recipes;
    il::u32 badge;
};
// Matched by equality against the count of different recipes made, taken after the current recipe
// is recorded. Making a second different recipe hits no row; making a third hits the badge 24 row.
const BadgeRow RECIPE_BADGES[] = {{1, 23}, {3, 24}, {5, 25}};

// Each dish's introduction and ready line; Salad's serve any other type.
struct RecipeLines
{
    Recipes::eRecipe recipe;
    A4Dialogue::Clip intro;
    A4Dialogue::Clip ready;
};
const RecipeLines RECIPE_LINES[] = {
    {Recipes::eFruitSalad, A4Dialogue::eIntroFruitSalad, A4Dialogue::eReadyFruitSalad},
    {Recipes::eSmoothie, A4Dialogue::eIntroSmoothie, A4Dialogue::eReadySmoothie},
    {Recipes::ePizza, A4Dialogue::eIntroPizza, A4Dialogue::eReadyPizza},
    {Recipes::eSoup, A4Dialogue::eIntroSoup, A4Dialogue::eReadySoup},
};

// A recipe without a row gets the Salad lines. That covers eSalad itself, eAny and any other
// value.
RecipeLines LinesOf(Recipes::eRecipe recipe)
{
    for (const RecipeLines& lines : RECIPE_LINES)
        if (lines.recipe == recipe)
            return lines;
    return {Recipes::eSalad, A4Dialogue::eIntroSalad, A4Dialogue::eReadySalad};
}

using a4::Save;
} // namespace

// m_eRecipeType starts at eAny, which makes Setup deal a recipe; calling SetRecipeType before
// Setup fixes one instead. m_stageOrder is the fixed order in which the stages run.
A4QuestionManager::A4QuestionManager(A4Scene* scene, il::ContextPool& pool, bool firstTime)
    : m_pScene(scene), m_pPool(&pool), m_bFirstTime(firstTime), m_stageOrder{eCount, eChop, eMeasure, eFinal},
      m_uStageIndex(0), m_pStage(nullptr), m_pRecipe(nullptr), m_eRecipeType(Recipes::eAny)
{
}

A4QuestionManager::~A4QuestionManager()
{
    // Queued items point at the stage and this manager.
    GetSequencer().Empty();
    delete m_pStage;
    delete m_pRecipe;
    // Music is stopped only when a sound manager exists; the same check guards starting it in
    // Setup.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->StopBackgroundMusic();
}

void A4QuestionManager::Update(il::u32 ms)
{
    GetSequencer().Update(ms);
    // The stage is updated after the manager's sequencer, and only while the state is the wait
    // state and a stage exists; between stages m_pStage is null.
    if (GetState() == eWaitForAnswer && m_pStage != nullptr)
        m_pStage->Update(ms);
}

void A4QuestionManager::Setup()
{
    // A second set-up (a debug restart) must not leave a stage or queued items on the
    // recipe it is about to replace.
    GetSequencer().Empty();
    delete m_pStage;
    m_pStage = nullptr;
    GameQuestionManager::Setup();
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->PlayBackgroundMusic(MUSIC, false);
    il::TileAnimation* background = m_pScene->GetBackground();
    // Frame 0 of BgIntro is held with the flips the background already has.
    background->Hold(il::HashLiteral("BgIntro"), 0, background->GetHFlip(), background->GetVFlip());
    background->SetVisible(true);
    // eAny, the constructor's value, means dealing from the kept order; any other value set by
    // SetRecipeType is used as it is.
    const Recipes::eRecipe recipe = m_eRecipeType == Recipes::eAny ? DealRecipe() : m_eRecipeType;
    delete m_pRecipe;
    // The old recipe is replaced only after the stage that could point at it was deleted above.
    m_pRecipe = new A4Recipe(recipe);
    m_uStageIndex = 0;
    SeqState(eIntroduction);
}

Recipes::eRecipe A4QuestionManager::DealRecipe()
{
    // Each of the five recipes enters the exhaustive list once; DealKeptItem picks from it under
    // the activity index and the two keys.
    il::RandomExhaustiveList<Recipes::eRecipe> order;
    for (Recipes::eRecipe recipe :
         {Recipes::eFruitSalad, Recipes::eSmoothie, Recipes::ePizza, Recipes::eSoup, Recipes::eSalad})
        order.Add(recipe);
    return DealKeptItem(order, ACTIVITY_INDEX, "A4QuestionManager", "recipe");
}

void A4QuestionManager::Introduction()
{
    // Only on the first visit: applause, a three-second wait and the welcome line, all skippable,
    // come before the recipe's intro.
    if (m_bFirstTime)
    {
        SeqStreamingSound(m_sfx.m_sounds[A4Sfx::eApplauseFirst], true, EFFECTS, PRIORITY, SKIPPABLE);
        SeqWait(WELCOME_WAIT_MS, SKIPPABLE);
        SeqQuilla(m_dialogue.m_clips[A4Dialogue::eWelcome], true);
    }
    // The recipe's own intro is queued as not skippable, so a tap cannot cut it.
    SeqQuilla(m_dialogue.m_clips[LinesOf(m_pRecipe->GetRecipeType()).intro], false);
    SeqStreamingSound(m_sfx.m_sounds[A4Sfx::eApplauseRound], true, EFFECTS, PRIORITY, SKIPPABLE);
    SeqState(eSetupQuestion);
}

A4Question* A4QuestionManager::MakeStage(QuestionType type)
{
    il::TileAnimation* background = m_pScene->GetBackground();
    switch (type)
    {
    case eChop:
        return new A4Chop(this, *m_pPool, background, m_pRecipe);
    case eMeasure:
        return new A4Measure(this, *m_pPool, background, m_pRecipe);
    case eFinal:
        return new A4Final(this, *m_pPool, background, m_pRecipe);
    // eCount and any value outside the enum make the counting stage.
    default:
        return new A4Count(this, *m_pPool, background, m_pRecipe);
    }
}

void A4QuestionManager::SetupQuestion()
{
    GameQuestionManager::SetupQuestion();
    m_pStage = MakeStage(m_stageOrder[m_uStageIndex]);
    // Passes true only for index 0, the first stage of the round.
    m_pStage->Setup(m_uStageIndex == 0);
    SeqState(eWaitForAnswer);
}

void A4QuestionManager::WaitForAnswer() { GameQuestionManager::WaitForAnswer(); }

void A4QuestionManager::FeedbackComplete()
{
    delete m_pStage;
    m_pStage = nullptr;
    // Indexes 0 to 3 select the stages, so after the fourth stage the index reaches STAGE_COUNT
    // and the round ends. Example: finishing chop at index 1 moves to index 2, measure.
    ++m_uStageIndex;
    if (m_uStageIndex < STAGE_COUNT)
    {
        SeqState(eSetupQuestion);
        return;
    }
    // The bowl is hidden without a wait before the round-complete state.
    SeqHideBowl(0);
    SeqState(eRoundComplete);
}

void A4QuestionManager::RoundComplete()
{
    // The cooking levels and rounds completed are the leveling stages' business.
    const Recipes::eRecipe recipe = m_pRecipe->GetRecipeType();
    // Recorded before AwardBadges, so the count already includes this recipe when it is a new one.
    RecordRecipeMade(recipe);
    AwardBadges();
    m_pScene->GetQuilla()->SetState(A4Quilla::eIntro);
    ShowFinishedFood();
    SeqQuilla(m_dialogue.m_clips[LinesOf(recipe).ready], true);
    SeqQuilla(m_dialogue.m_clips[A4Dialogue::eClosing], true);
    SeqStreamingSound(m_sfx.m_sounds[A4Sfx::eApplauseRound], false, EFFECTS, PRIORITY, SKIPPABLE);
    RecordDish();
    SeqState(eLeaving);
}

void A4QuestionManager::ShowFinishedFood()
{
    il::TileAnimation* background = m_pScene->GetBackground();
    background->Hold(il::HashLiteral("BgIntro"), 0, background->GetHFlip(), background->GetVFlip());
    il::TileAnimation* food = m_pScene->GetFinishedFood();
    food->SetAnchor(il::HashLiteral("Origin"));
    const il::Vector3 spot = background->GetPoint(il::HashLiteral("Bowl"), -1, CURRENT);
    food->SetPosition(il::Vector2(spot.x, spot.y));
    food->SetVisible(true);
    // The dish shows the recipe name's "_Far" sequence, for example "Pizza_Far", held on frame 0
    // at the background's Bowl point.
    const std::string far = std::string(A4Recipe::GetRecipeString(m_pRecipe->GetRecipeType())) + "_Far";
    food->Hold(il::HashString(far), 0, food->GetHFlip(), food->GetVFlip());
}

void A4QuestionManager::RecordDish()
{
    if (Save() == nullptr)
        return;
    // The story kitchen shows the dish only when the cooking was started there.
    const il::u32 dish = Save()->GetData_CookingFromStory() ? m_pRecipe->GetRecipeType() - 1 : 0;
    Save()->SetData_KitchenDish(dish);
    // The flag is cleared after each round, so a later round counts as started from the story only
    // if the flag is set again.
    Save()->SetData_CookingFromStory(false);
}

bool A4QuestionManager::StageTakesInput() const
{
    // Input reaches the stage only in the wait state, with a stage present and its own lock off;
    // the manager's hint and idle forwards do not check this.
    return GetState() == eWaitForAnswer && m_pStage != nullptr && !m_pStage->IsInputLocked();
}

void A4QuestionManager::StylusDown(il::Vector2 point)
{
    // Skippable items are cut on every tap, before the check and whether or not the stage then
    // takes the tap.
    SkipSkippableContent();
    if (StageTakesInput())
        m_pStage->StylusDown(point);
}

void A4QuestionManager::StylusUp(il::Vector2 point)
{
    if (StageTakesInput())
        m_pStage->StylusUp(point);
}

void A4QuestionManager::StylusHeld(il::Vector2 point)
{
    if (StageTakesInput())
        m_pStage->StylusHeld(point);
}

void A4QuestionManager::PlayHint()
{
    if (m_pStage != nullptr)
        m_pStage->PlayHint();
}

void A4QuestionManager::PlayInactivity()
{
    if (m_pStage != nullptr)
        m_pStage->PlayInactivity();
}

void A4QuestionManager::SkipSkippableContent()
{
    // Ends every queued item with the SKIPPABLE id in the manager's sequencer, then lets the stage
    // cut its own.
    GetSequencer().TerminateItemID(SKIPPABLE, true);
    if (m_pStage != nullptr)
        m_pStage->SkipSkippableContext();
}

bool A4QuestionManager::SeqsAreEmpty()
{
    // Empty means both sequencers are empty: the manager's and, when a stage exists, the stage's.
    return GetSequencer().IsEmpty() && (m_pStage == nullptr || m_pStage->SeqIsEmpty());
}

void A4QuestionManager::SeqQuestionOver()
{
    // Nothing is queued when the state already is eFeedbackComplete.
    if (GetState() != eFeedbackComplete)
        SeqState(eFeedbackComplete);
}

void A4QuestionManager::SeqQuilla(const std::string& clip, bool skippable)
{
    // A skippable line gets the SKIPPABLE id so SkipSkippableContent can end it; any other line
    // gets id 0.
    SeqSequenceItem(new A4QuillaVOSeqItem(m_pScene->GetQuilla(), clip, skippable ? SKIPPABLE : 0));
}

void A4QuestionManager::ShowBowl() { GetBowl()->Show(); }

void A4QuestionManager::HideBowl() { GetBowl()->Hide(); }

void A4QuestionManager::SeqShowBowl(int ms)
{
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4QuestionManager, &A4QuestionManager::ShowBowl>, this));
    // An ms of zero or less queues no wait.
    if (ms > 0)
        SeqWait(ms);
}

void A4QuestionManager::SeqHideBowl(int ms)
{
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4QuestionManager, &A4QuestionManager::HideBowl>, this));
    if (ms > 0)
        SeqWait(ms);
}

A4Bowl* A4QuestionManager::GetBowl() const { return m_pScene->GetBowl(); }

void A4QuestionManager::RecordRecipeMade(Recipes::eRecipe type)
{
    // Each recipe type is one bit of an 8-bit mask, so a type of 8 or more has no bit and is
    // ignored. Setting a bit that is already set changes nothing.
    if (Save() == nullptr || type >= 8)
        return;
    Save()->SetData_RecipesMade(static_cast<il::u8>(Save()->GetData_RecipesMade() | (1u << type)));
}

il::u8 A4QuestionManager::GetNumberOfRecipesMade() const
{
    if (Save() == nullptr)
        return 0;
    // The number of set bits: a mask with three bits set gives 3.
    return static_cast<il::u8>(std::bitset<8>(Save()->GetData_RecipesMade()).count());
}

void A4QuestionManager::AwardBadges()
{
    const il::u8 made = GetNumberOfRecipesMade();
    // Badges need a scene manager; without one nothing is awarded.
    for (const BadgeRow& row : RECIPE_BADGES)
        if (row.recipes == made && GameSceneManager::Get() != nullptr)
            GameSceneManager::Get()->AwardBadge(row.badge);
}
} // namespace game
