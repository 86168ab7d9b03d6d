/*
 * Runs the final stage. Setup builds the HUD, a hidden puff and the four extra pictures, moves the
 * bowl to the HUD's Destination point, and shows the dish close up at the background's Bowl point.
 * It then queues the slide-in, the unlock and the greeting. StylusUp maps a release to the picture
 * under it. Choose then records the extra on the recipe, locks input, counts a dish in the save
 * game and queues the puff sequence. The queued callbacks ShowPuff, HideChosen and
 * SetHighlightPosToBowl run in order between the two puff animations.
 */
#include "game/activities/a4/A4Final.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/core/RandomExhaustiveList.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Quilla.h"
#include "game/activities/a4/A4Scene.h"
#include "game/activities/a4/A4Shared.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
using a4::HINT_CATEGORY;
using a4::HUD_DEPTH;
using a4::SLIDE_MS;
using a4::VOICE;
const il::Fixed PUFF_DEPTH = 100;
const il::Fixed EXTRA_DEPTH = 199;
using a4::FOOD_DEPTH;
const il::Fixed IN_FRONT = 0;
// Added to y when the puff is placed over the chosen picture or over the bowl; IN_FRONT is the z
// used both times.
const il::Fixed PUFF_ON_CHOICE = 30;
const il::Fixed PUFF_ON_DISH = 20;
using a4::ORIGIN;
const il::u32 DESTINATION = il::HashLiteral("Destination");
using a4::CURRENT;
using a4::HINT_CLICK;
using a4::IDLE;
// HUD point names for the pictures; the index is the place.
const char* const PLACE_NAMES[A4Final::PLACES] = {"Placement0", "Placement1", "Placement2", "Placement3"};

// The hold name is the recipe's string plus the suffix, for example the recipe string followed by
// "_Close". Without a recipe, eAny's string is used.
std::string DishLook(A4Recipe* recipe, const char* distance)
{
    return std::string(A4Recipe::GetRecipeString(recipe != nullptr ? recipe->GetRecipeType() : Recipes::eAny)) +
           distance;
}
} // namespace

A4Final::A4Final(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe)
    : A4Question(manager, pool, background), m_uChosenPlace(0),
      m_pRecipe(recipe), m_extras{Recipes::eNoIngredient, Recipes::eNoIngredient, Recipes::eNoIngredient,
                                  Recipes::eNoIngredient},
      m_pPictures{nullptr, nullptr, nullptr, nullptr}, m_pFinishedFood(nullptr), m_pPuff(nullptr)
{
    // With no scene there is no dish to show in Setup or to restore in the destructor.
    if (m_pScene != nullptr)
        m_pFinishedFood = m_pScene->GetFinishedFood();
    if (m_pQuilla != nullptr)
        m_pQuilla->SetState(A4Quilla::eFinal);
    // Locked from construction: Setup queues the unlock after the slide-in, so taps while the
    // pictures move are ignored.
    LockInput();
}

A4Final::~A4Final()
{
    // Queued items point at the extras and the puff.
    GetSequencer().Empty();
    for (il::TileAnimation*& picture : m_pPictures)
        DeleteOwned(picture);
    DeleteOwned(m_pPuff);
    // Back to the opening look, the dish seen from afar.
    if (m_pBackground != nullptr)
        m_pBackground->Hold(il::HashLiteral("BgIntro"));
    if (m_pQuilla != nullptr)
        m_pQuilla->SetState(A4Quilla::eIntro);
    if (m_pFinishedFood != nullptr)
        m_pFinishedFood->Hold(il::HashString(DishLook(m_pRecipe, "_Far")));
}

il::Vector2 A4Final::HudPoint(const std::string& name) const
{
    // Only x and y are kept; callers place pictures and the bowl in two dimensions.
    const il::Vector3 point = m_pHud->GetPoint(il::HashString(name), -1, CURRENT);
    return il::Vector2(point.x, point.y);
}

void A4Final::Setup(bool first)
{
    A4Question::Setup(first);
    m_pHud = MakeAnimation("A4_FinalHud", HUD_DEPTH);
    m_pHud->Hold(IDLE);
    if (m_pBackground != nullptr)
        m_pBackground->Hold(il::HashLiteral("BgFinal"));
    m_pPuff = MakeAnimation("Poof", PUFF_DEPTH);
    m_pPuff->SetVisible(false);
    m_pPuff->Hold(IDLE);
    // With a recipe, the list holds two rational and two fun entries. Without one it stays empty,
    // and every place gets eNoIngredient with its matching picture.
    il::RandomExhaustiveList<Recipes::eIngredient> extras;
    if (m_pRecipe != nullptr)
    {
        extras.Add(m_pRecipe->GetRationalIngredient());
        extras.Add(m_pRecipe->GetRationalIngredient());
        extras.Add(m_pRecipe->GetFunIngredient());
        extras.Add(m_pRecipe->GetFunIngredient());
        extras.Reset();
    }
    for (il::u16 place = 0; place < PLACES; ++place)
    {
        m_extras[place] = extras.GetCount() > 0 ? extras.Deal() : Recipes::eNoIngredient;
        m_pPictures[place] = MakeAnimation("A4_FinalIngredients", EXTRA_DEPTH);
        m_pPictures[place]->Hold(il::HashString(A4Recipe::GetIngredientString(m_extras[place])));
    }
    A4Bowl* bowl = m_pManager->GetBowl();
    if (bowl != nullptr)
    {
        // Hidden for the rest of the round: only the dish's opening.
        bowl->Hide();
        bowl->SetAnchor(DESTINATION);
        bowl->SetPosition(HudPoint("Destination"));
    }
    if (m_pFinishedFood != nullptr && m_pBackground != nullptr)
    {
        m_pFinishedFood->SetVisible(true);
        m_pFinishedFood->Hold(il::HashString(DishLook(m_pRecipe, "_Close")));
        m_pFinishedFood->SetAnchor(ORIGIN);
        const il::Vector3 spot = m_pBackground->GetPoint(il::HashLiteral("Bowl"), -1, CURRENT);
        m_pFinishedFood->SetPosition(il::Vector3(spot.x, spot.y, FOOD_DEPTH));
    }
    SlideIngredientsIn();
    // Queued after the slide, so input opens only once the pictures have arrived; the greeting
    // follows the unlock in the queue.
    SeqUnlockInput(false);
    PlayQuilla(m_dialogue.m_strGreeting, true);
    SeqState(eInstruction);
}

void A4Final::SlideIngredientsIn()
{
    // Each picture starts 1.5 view widths left of its target, which puts it off screen. For a view
    // 256 wide, a target at x = 100 starts at x = -284 and slides right over SLIDE_MS.
    const il::Fixed away = GetViewWidth() * il::Fixed(1.5);
    std::map<il::TileAnimation*, il::Vector2> targets;
    for (il::u16 place = 0; place < PLACES; ++place)
    {
        const il::Vector2 target = HudPoint(PLACE_NAMES[place]);
        m_pPictures[place]->SetPosition(il::Vector2(target.x - away, target.y));
        targets[m_pPictures[place]] = target;
    }
    SeqMoveAnims(targets, SLIDE_MS);
}

void A4Final::StylusUp(il::Vector2 position)
{
    if (IsInputLocked())
        return;
    // Places are tested in order, so where hotspots overlap the lower place wins.
    for (il::u16 place = 0; place < PLACES; ++place)
        if (InHotspot(m_pPictures[place], position))
        {
            Choose(place);
            return;
        }
    NothingWasPressed();
}

void A4Final::Choose(il::u16 place)
{
    const Recipes::eIngredient extra = m_extras[place];
    // The chosen picture switches to the ingredient's name followed by "Selected".
    m_pPictures[place]->Hold(il::HashString(std::string(A4Recipe::GetIngredientString(extra)) + "Selected"));
    if (m_pRecipe != nullptr)
        m_pRecipe->SetSpecialIngredient(extra);
    m_uChosenPlace = place;
    // Locked until the stage is deleted: one choice only.
    LockInput();
    // The finished-dish count rises only when a save game exists.
    if (GameSaveGame::s_pSaveGame != nullptr)
        GameSaveGame::s_pSaveGame->SetData_DishesMade(GameSaveGame::s_pSaveGame->GetData_DishesMade() + 1);
    SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eMenuSelect], false, VOICE);
    // The sound, the puff sequence and the question-over signal are queued in that order, so the
    // stage reports itself over only after the second puff.
    SlideIngredientsOut();
    SeqSignalQuestionOver();
}

void A4Final::SlideIngredientsOut()
{
    // The other pictures vanish at once. The chosen one stays until HideChosen runs in the queue,
    // after the heroine's comment.
    il::TileAnimation* chosen = m_pPictures[m_uChosenPlace];
    for (il::TileAnimation* picture : m_pPictures)
        if (picture != chosen)
            picture->SetVisible(false);
    const il::Vector3 at = chosen->GetPosition();
    m_pPuff->SetPosition(il::Vector3(at.x, at.y + PUFF_ON_CHOICE, IN_FRONT));
    m_pPuff->SetVisible(true);
    SeqAnim(m_pPuff, IDLE, true);
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Final, &A4Final::ShowPuff>, this, 0));
    PlayQuilla(A4FinalDialogue::GetComment(m_extras[m_uChosenPlace]), false);
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Final, &A4Final::HideChosen>, this, 0));
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Final, &A4Final::SetHighlightPosToBowl>, this, 0));
    SeqAnim(m_pPuff, IDLE, false);
}

void A4Final::ShowPuff() { m_pPuff->SetVisible(true); }

void A4Final::HideChosen() { m_pPictures[m_uChosenPlace]->SetVisible(false); }

void A4Final::SetHighlightPosToBowl()
{
    A4Bowl* bowl = m_pManager->GetBowl();
    if (bowl == nullptr)
        return;
    const il::Vector3 at = bowl->GetPosition();
    m_pPuff->SetPosition(il::Vector3(at.x, at.y + PUFF_ON_DISH, IN_FRONT));
}

void A4Final::PlayHint()
{
    // Ignored while locked, which covers the slide-in and everything after a choice.
    if (IsInputLocked())
        return;
    // No hint record: the stage does not level.
    if (!SeqIsEmpty())
        GetSequencer().Empty();
    SeqStreamingSound(HINT_CLICK, false, HINT_CATEGORY);
    PlayInactivity();
}

void A4Final::PlayInactivity() { PlayNarrator(m_dialogue.m_strPrompt, true); }

void A4Final::Update(il::u32 ms) { A4Question::Update(ms); }
} // namespace game
