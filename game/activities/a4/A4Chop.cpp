/*
 * Runs the chopping stage as a chain of queued steps. The constructor draws how many ingredients
 * there are and how many cuts each needs. Setup builds the HUD, the picture, the cut line and the
 * board, then queues the board's slide-in. Instruction narrates the request and queues
 * StartQuestion, which shows the cut line and unlocks input. StylusUp adds one cut per tap on the
 * line. An ingredient's last cut leads to FinishQuestion, which flies the picture into the bowl,
 * slides the board out and then either ends the stage or queues the next ingredient.
 */
#include "game/activities/a4/A4Chop.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a4/A4BowlTweener.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Shared.h"

namespace game
{
bool A4Chop::s_bFirstTimeChopping = true;

namespace
{
using a4::EFFECTS;
using a4::HINT_CATEGORY;
using a4::PRIORITY;
using a4::SKIPPABLE;
using a4::SLIDE_MS;
const int FLIGHT_WAIT_MS = 250;
using a4::HUD_DEPTH;
const il::Fixed PICTURE_DEPTH = 199;
const il::Fixed CUT_LINE_DEPTH = 400;
using a4::BOARD_DEPTH;
using a4::CURRENT;
using a4::HINT_CLICK;
using a4::IDLE;

il::u16 Draw(il::u32 n) { return static_cast<il::u16>(il::GameHost::s_pGameHost->GetRandomU32(n)); }
} // namespace

A4Chop::A4Chop(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe)
    : A4Question(manager, pool, background), m_uIngredientCount(0),
      m_uCurrent(0), m_uCutsNeeded{0, 0}, m_uCutsMade{0, 0},
      m_pRecipe(recipe), m_ingredients{Recipes::eNoIngredient, Recipes::eNoIngredient}, m_bChopped(false),
      m_bFinished(false), m_bReminderArmed(false), m_pPicture(nullptr), m_pBoard(nullptr), m_pCutLine(nullptr)
{
    // The order of the draws fixes which random numbers each value gets.
    m_uIngredientCount = static_cast<il::u16>(1 + Draw(2));
    for (il::u16 i = 0; i < m_uIngredientCount; ++i)
    {
        // Adding one keeps the cut count at least 1 when the draw is 0. Slots past the drawn
        // ingredient count keep zero cuts and eNoIngredient.
        m_uCutsNeeded[i] = static_cast<il::u16>(1 + Draw(4));
        m_uCutsMade[i] = 0;
        if (m_pRecipe != nullptr)
            m_ingredients[i] = m_pRecipe->GetCutIngredient();
    }
}

A4Chop::~A4Chop()
{
    // Queued items point at the picture, the board and the cut line.
    GetSequencer().Empty();
    DeleteOwned(m_pPicture);
    DeleteOwned(m_pBoard);
    DeleteOwned(m_pCutLine);
}

void A4Chop::Setup(bool first)
{
    A4Question::Setup(first);
    m_pHud = MakeAnimation("A4_ChopHud", HUD_DEPTH);
    m_pHud->Hold(IDLE);
    if (m_pBackground != nullptr)
        m_pBackground->Hold(il::HashLiteral("BgChop"));
    // The picture and the cut line must exist before SetIngredientIcon runs, and the board must
    // exist before SetUpQuestion positions it.
    m_pPicture = MakeAnimation("A4_Ingredients", PICTURE_DEPTH);
    m_pPicture->SetLoop(false);
    m_pPicture->SetVisible(false);
    m_pCutLine = MakeAnimation("A4_CutLine", CUT_LINE_DEPTH);
    m_pCutLine->Hold(IDLE);
    m_pCutLine->SetLoop(false);
    m_pCutLine->SetVisible(false);
    SetIngredientIcon();
    InitBoard();
    LockInput();
    SetUpQuestion();
    PlayQuilla(m_dialogue.m_strGreeting, false);
    SetState(eInstruction);
}

il::Vector2 A4Chop::BoardPoint() const
{
    // The HUD's "Board" point in its current frame is the board's resting place, and both slides
    // are measured from it.
    const il::Vector3 point = m_pHud->GetPoint(il::HashLiteral("Board"), -1, CURRENT);
    return il::Vector2(point.x, point.y);
}

void A4Chop::InitBoard()
{
    // The board is built only when it is missing. Each call re-arms the miss reminder, and
    // StylusUp disarms it after playing it once.
    if (m_pBoard == nullptr)
    {
        m_pBoard = MakeAnimation("A4_Board", BOARD_DEPTH);
        m_pBoard->Hold(il::HashLiteral("Chop"));
        m_pBoard->SetAnchor(il::HashLiteral("Origin"));
        m_pBoard->SetPosition(BoardPoint());
        m_pBoard->SetVisible(true);
    }
    m_bReminderArmed = true;
}

// Wraps a ClassFunc trampoline with this, so the member runs when the sequencer reaches the item,
// after everything queued before it.
void A4Chop::SeqStep(void (*step)(void*)) { SeqFunction(new ilfw::ClassFuncSeqItem(step, this, 0)); }

void A4Chop::SetUpQuestion()
{
    const il::Vector2 target = BoardPoint();
    // The slide starts one view width left of the resting point: with a width of 256 and a rest x
    // of 128, the board starts at x = -128.
    const il::Vector2 start(target.x - GetViewWidth(), target.y);
    m_pBoard->SetPosition(start);
    m_pPicture->SetPosition(start);
    m_pPicture->SetHScale(1);
    m_pPicture->SetVScale(1);
    m_bChopped = false;
    // This call is queued rather than made directly, so the picture switches to the next
    // ingredient only after the previous slide-out has run.
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::SetIngredientIcon>);
    // The board comes in to the slide-off sound, as the title's sounds are named.
    SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eBoardSlideOff], true, EFFECTS);
    SeqMoveAnims({{m_pBoard, target}, {m_pPicture, target}}, SLIDE_MS);
}

void A4Chop::SetIngredientIcon()
{
    // A queued call can arrive after m_uCurrent has moved past the last ingredient, and then there
    // is nothing to show.
    if (m_uCurrent >= m_uIngredientCount)
        return;
    const il::u16 made = m_uCutsMade[m_uCurrent];
    // The sequence name is the ingredient name, "Chop" and the number of cuts made, so two cuts
    // hold "<name>Chop2". The cut line then moves to "CutLine3", or it hides once every cut is
    // made.
    m_pPicture->Hold(il::HashString(std::string(A4Recipe::GetIngredientString(m_ingredients[m_uCurrent])) + "Chop" +
                                    std::to_string(made)));
    m_pPicture->SetVisible(true);
    if (made < m_uCutsNeeded[m_uCurrent])
        m_pCutLine->SetPosition(
            m_pPicture->GetPoint(il::HashString("CutLine" + std::to_string(made + 1)), -1, CURRENT));
    else
        m_pCutLine->SetVisible(false);
}

void A4Chop::Instruction()
{
    LockInput();
    PlayQuestion();
    if (s_bFirstTimeChopping)
    {
        s_bFirstTimeChopping = false;
        PlayQuilla(m_dialogue.m_strFirstTime, true);
    }
    // Queued after the narration, so the cut line appears and input opens only once the clips have
    // played.
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::StartQuestion>);
}

void A4Chop::PlayQuestion()
{
    if (m_uCurrent >= m_uIngredientCount)
        return;
    PlayNarrator(m_dialogue.m_strQuestion, true);
    PlayNarrator(A4ChopDialogue::GetIngredientClip(m_ingredients[m_uCurrent]), true);
    PlayNarrator(A4ChopDialogue::GetCutsClip(m_uCutsNeeded[m_uCurrent]), true);
}

void A4Chop::StartQuestion()
{
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::InitCutLine>);
    SeqUnlockInput(false);
}

void A4Chop::InitCutLine()
{
    const il::Vector3 point = m_pPicture->GetPoint(il::HashLiteral("CutLine1"), -1, CURRENT);
    m_pCutLine->SetPosition(il::Vector2(point.x, point.y));
    m_pCutLine->SetVisible(true);
}

void A4Chop::StylusUp(il::Vector2 position)
{
    if (IsInputLocked() || !m_pCutLine->IsVisible() || m_uCurrent >= m_uIngredientCount)
        return;
    if (!InHotspot(m_pCutLine, position))
    {
        // The first miss plays the reminder and flashes the line. Later misses get the base's
        // nothing-pressed response.
        if (m_bReminderArmed)
        {
            m_bReminderArmed = false;
            PlayNarrator(m_dialogue.m_strReminder, true);
            FlashCutLine();
        }
        else
            NothingWasPressed();
        return;
    }
    m_bChopped = true;
    SeqAnim(m_pCutLine, IDLE, false);
    const il::u16 made = ++m_uCutsMade[m_uCurrent];
    SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eChop], true, EFFECTS, PRIORITY, SKIPPABLE);
    PlayQuilla(A4ChopDialogue::GetCountClip(made), true);
    SetIngredientIcon();
    // When three cuts are needed, taps one and two return here, and the third tap locks input and
    // moves on.
    if (made < m_uCutsNeeded[m_uCurrent])
        return;
    LockInput();
    // For the final ingredient, the correct-answer state queues FinishQuestion with m_bFinished
    // set. Otherwise FinishQuestion runs with m_bFinished clear and does not fill the bowl.
    if (++m_uCurrent == m_uIngredientCount)
        SeqState(eFeedbackCa);
    else
        SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::FinishQuestion>);
}

void A4Chop::FlashCutLine()
{
    SeqAnim(m_pCutLine, il::HashLiteral("Highlight"), SKIPPABLE, false);
    SeqAnim(m_pCutLine, IDLE, false);
}

void A4Chop::FeedbackCa()
{
    A4Question::FeedbackCa();
    PlayQuilla(m_dialogue.m_strPraise[Draw(A4ChopDialogue::PRAISE_COUNT)], false);
    // Set before FinishQuestion is queued, so that run fills the bowl and signals the end of the
    // stage.
    m_bFinished = true;
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::FinishQuestion>);
}

void A4Chop::FinishQuestion()
{
    const il::Vector2 rest = BoardPoint();
    const il::Vector2 off(rest.x + GetViewWidth(), rest.y);
    const A4Sfx& sfx = m_pManager->GetSfx();
    SeqWait(FLIGHT_WAIT_MS);
    // Only the last ingredient's flight fills the bowl: one step per stage.
    SeqSequenceItem(new A4BowlTweener(m_pManager->GetBowl(), m_pPicture, m_bFinished, 0));
    SeqWait(FLIGHT_WAIT_MS);
    SeqStreamingSound(sfx.m_sounds[A4Sfx::eBoardSlideOn], true, EFFECTS);
    SeqMoveAnims({{m_pBoard, off}}, SLIDE_MS);
    if (m_bFinished)
    {
        SeqStreamingSound(sfx.m_sounds[A4Sfx::eApplauseStage], false, EFFECTS);
        SeqSignalQuestionOver();
        return;
    }
    // For a further ingredient, the same chain as Setup and Instruction is queued again: slide in,
    // narrate, then show the cut line and unlock input.
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::SetUpQuestion>);
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::PlayQuestion>);
    SeqStep(&ilfw::ClassFunc<A4Chop, &A4Chop::StartQuestion>);
}

void A4Chop::PlayHint()
{
    if (m_bFinished)
        return;
    // No hint record: the stage does not level.
    SkipSkippableContext();
    SeqStreamingSound(HINT_CLICK, false, HINT_CATEGORY, 0, SKIPPABLE);
    PlayInactivity();
}

void A4Chop::PlayInactivity()
{
    // Before any cut the question is repeated. After a cut, Quilla's inactivity line plays
    // instead.
    if (m_bChopped)
        PlayQuilla(m_dialogue.m_strInactivity, true);
    else
        PlayQuestion();
}

void A4Chop::Update(il::u32 ms) { A4Question::Update(ms); }
} // namespace game
