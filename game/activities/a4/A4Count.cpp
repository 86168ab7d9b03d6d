/*
 * Runs the counting stage, where taps on the HUD board's ingredient slots put pieces into the bowl
 * until each count matches its target. Setup takes the first question from A4CountQuestionSet and
 * passes its settings to A4CountHud and to A4CountPlacements, which holds the pieces, the limits
 * and the answer. Taps are spaced by a timer. In done-button questions pieces can be dragged and
 * the button judges the answer; otherwise the first right count is judged at once. A right answer
 * saves the totals and ends the stage, and a wrong one explains the miss and asks again.
 */
#include "game/activities/a4/A4Count.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4CountHud.h"
#include "game/activities/a4/A4CountPlacements.h"
#include "game/activities/a4/A4CountQuestionSet.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4QuillaVOSeqItem.h"
#include "game/activities/a4/A4Shared.h"
#include "game/explore/CompositeSeqItem.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSeqItems.h"
#include "game/shell/GameUtil.h"

namespace game
{
// Cleared only in FeedbackWa after an over-count. Until then, each Instruction adds the first-play
// line, and the too-many clip can still play.
bool A4Count::m_bFirstPlayThisPoweron = true;

namespace
{
using a4::EFFECTS;
using a4::HINT_CATEGORY;
using a4::PRIORITY;
using a4::SKIPPABLE;
using a4::VOICE;
// The minimum number of ms between counted taps, used when no Settings object supplies "Count Tap
// Delay".
const il::u32 DEFAULT_TAP_DELAY = 150;
const il::Fixed DONE_DEPTH = 100;
using a4::CURRENT;
using a4::IDLE;
const char* const CLICK = "h_KROM_DefaultClickSfx_6";
const char* const CORRECT = "h_KROM_CorrectAnswerSfx_6";
const char* const WRONG = "h_KROM_WrongAnswerSfx_6";
const char* const MENU_SELECT = "h_KROM_MenuSelectSfx_6";
using a4::HINT_CLICK;
const char* const APPLAUSE = "SFX_Applause03";
const char* const PRE_PLACED = "QUNA0278b";
const char* const TOO_MANY = "QUNA0278c";
const char* const USE_THESE = "QUNA0304";
// Clip numbers after "QUNA0" / "QUQU0" that the counts are added to.
const il::u32 ASK_ONE = 175, ASK_SECOND = 185, ASK_ON_FROM = 189, ALREADY_IN = 199, COUNTED = 181;

std::string Clip(const char* stem, il::u32 number) { return stem + std::to_string(number); }

using a4::Save;
} // namespace

A4Count::A4Count(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe)
    : A4Question(manager, pool, background), m_bPrePlacedPressed(false), m_uNumbersToCount{0, 0}, m_uFirstIndex(0),
      m_uSecondIndex(0), m_pRecipe(recipe), m_ingredients{Recipes::eNoIngredient, Recipes::eNoIngredient}, m_uKind(0),
      m_answer(A4CountAnswer::WrongAnswer), m_bLimits(false), m_bDoneButton(false), m_bVanish(false),
      m_bWrongOnce(false), m_bTwoIngredients(false), m_bShowNumber(false), m_bJudged(false), m_bDragging(false),
      m_pDragged(nullptr), m_pQuestionSet(nullptr), m_pBoard(nullptr), m_pPlacementsObject(nullptr)
{
    // Both slots ask the recipe for an ingredient, even when the question uses only one.
    if (m_pRecipe != nullptr)
    {
        m_ingredients[0] = m_pRecipe->GetCountIngredient();
        m_ingredients[1] = m_pRecipe->GetCountIngredient();
    }
    SetMaxLevel(3);
    SetSublevelsPerLevel(1, 5);
    SetSublevelsPerLevel(2, 4);
    SetSublevelsPerLevel(3, 2);
    // The board and the placements queue items on this stage's sequencer, which is why the
    // destructor empties it before deleting them.
    m_pBoard = new A4CountHud(&pool, GetSequencer());
    m_pPlacementsObject = new A4CountPlacements(&pool, GetSequencer(), manager->GetBowl());
    LockInput();
}

A4Count::~A4Count()
{
    // Queued items point at the board and the placements.
    GetSequencer().Empty();
    delete m_pQuestionSet;
    delete m_pBoard;
    delete m_pPlacementsObject;
}

void A4Count::Setup(bool first)
{
    A4Question::Setup(first);
    // The question set is built only now, with this stage, and its first question is copied before
    // its flags are cached in the members used below.
    m_pQuestionSet = new A4CountQuestionSet(this);
    m_pQuestionSet->Initialize();
    m_question = m_pQuestionSet->GetNext();
    m_uKind = m_question.m_uKind;
    m_bLimits = m_question.m_bLimits;
    m_bDoneButton = m_question.m_bDoneButton;
    m_bVanish = m_question.m_bVanish;
    m_bTwoIngredients = m_question.m_bTwoIngredients;
    m_bShowNumber = m_question.m_bShowNumber;
    m_pPlacementsObject->SetIngredientsDisappear(m_bVanish);
    m_pBoard->SetIngredients(m_bTwoIngredients ? 2 : 1, m_ingredients);
    if (m_pBackground != nullptr)
        m_pBackground->Hold(il::HashLiteral("BgCount"), 0, m_pBackground->GetHFlip(), m_pBackground->GetVFlip());
    SetupQuestion();
    // The button sits at the layout's "DoneButton" point in its current frame, is anchored on
    // "Origin" and is drawn at DONE_DEPTH.
    if (m_bDoneButton)
    {
        il::AnimationContext& context = *m_pPool->m_pAnimationContext;
        // Only a source of points: not in the engine.
        m_pPlacements = new il::TileAnimation(context.m_pAnimDataMap->GetAnimData("A4_CountPlacements"));
        m_pDoneButton = new il::TileAnimation(context.m_pAnimDataMap->GetAnimData("A4_DoneButton"));
        context.m_pAnimationEngine->AddAnimation(m_pDoneButton);
        m_pDoneButton->SetAnchor(il::HashLiteral("Origin"));
        const il::Vector3 place = m_pPlacements->GetPoint(il::HashLiteral("DoneButton"), -1, CURRENT);
        m_pDoneButton->SetPosition(il::Vector2(place.x, place.y));
        m_pDoneButton->SetDepth(DONE_DEPTH);
        m_pDoneButton->SetVisible(true);
        m_pDoneButton->Hold(IDLE, 0, m_pDoneButton->GetHFlip(), m_pDoneButton->GetVFlip());
    }
    m_pManager->SeqShowBowl(0);
    LockInput();
    PlayQuilla(first ? m_dialogue.m_strOpeningFirst : m_dialogue.m_strOpeningLater, false);
    m_pBoard->MoveOn();
    SeqState(eInstruction);
}

void A4Count::SetupQuestion()
{
    // Every new question starts unjudged and without a wrong try. The second index is 1 only when
    // the question has two ingredients.
    m_bJudged = false;
    m_bWrongOnce = false;
    m_uFirstIndex = 0;
    m_uSecondIndex = m_bTwoIngredients ? 1 : 0;
    if (m_pRecipe != nullptr)
    {
        // Each question records its counted ingredients on the recipe, and the second one only
        // when it is used.
        m_pRecipe->AddCountedIngredient(m_ingredients[0]);
        if (m_bTwoIngredients)
            m_pRecipe->AddCountedIngredient(m_ingredients[1]);
    }
    // Clears the previous question's pieces before the new targets, limits and existing pieces are
    // set.
    ResetQuestionSettings();
    m_uNumbersToCount[0] = m_question.m_uTargets[0];
    m_uNumbersToCount[1] = m_question.m_uTargets[1];
    m_pPlacementsObject->SetRoundIngredients(m_bTwoIngredients ? 2 : 1, m_ingredients);
    // The limits and the existing counts are handed over before the Create calls, and silhouettes
    // are made only when there are limits.
    if (m_bLimits)
        m_pPlacementsObject->SetLimits(m_uNumbersToCount);
    m_pPlacementsObject->SetExistingPlacements(m_question.m_uExisting);
    if (m_bLimits)
        m_pPlacementsObject->CreateSilhouettes();
    m_pPlacementsObject->CreateExistingPlacements();
    if (m_bShowNumber)
        m_pBoard->ShowNumberToCount(m_uNumbersToCount[0]);
    m_uQuestionId = m_question.m_uLogQuestionId;
}

void A4Count::ResetQuestionSettings()
{
    m_pPlacementsObject->ClearAll();
    m_pBoard->HideCountText();
    m_bJudged = false;
}

void A4Count::Instruction()
{
    // Queued first, so input opens as soon as the sequencer reaches this item, before the question
    // clips that follow have finished.
    SeqUnlockInput(false);
    PlayQuestion();
    if (!m_bFirstPlayThisPoweron)
        return;
    PlayQuilla(m_dialogue.m_strFirstPlay, true);
    if (m_pDoneButton != nullptr)
        QueueDoneReminder();
}

void A4Count::QueueDoneReminder()
{
    // Groups the spoken reminder and the button flash into one skippable item. Either part is left
    // out when there is no Quilla or no flash item.
    CompositeSeqItem* item = new CompositeSeqItem(SKIPPABLE);
    if (m_pQuilla != nullptr)
        item->AddItem(new A4QuillaVOSeqItem(m_pQuilla, m_dialogue.m_strDoneReminder, 0));
    if (ActAndIdleSeqItem* flash = MakeFlashDoneSeqItem(true))
        item->AddItem(flash);
    SeqSequenceItem(item);
}

void A4Count::PlayQuestion()
{
    const il::u16 x = m_uNumbersToCount[0];
    const il::u16 y = m_uNumbersToCount[1];
    const std::string first = A4CountDialogue::GetEndIngredient(m_ingredients[0], x > 1);
    il::TileAnimation* layout = m_pBoard->GetLayout();
    switch (m_uKind)
    {
    // With x = 3 and y = 2, this plays "QUNA0178", the first ingredient in plural, "QUNA0187",
    // then the second ingredient in plural.
    case A4CountQuestionData::eCountTwo:
        PlayNarrator(Clip("QUNA0", x + ASK_ONE), true);
        PlayNarrator(first, true);
        PlayNarrator(Clip("QUNA0", y + ASK_SECOND), true);
        PlayNarrator(A4CountDialogue::GetEndIngredient(m_ingredients[1], y > 1), true);
        break;
    case A4CountQuestionData::eCountShown:
        // The layout's highlight sequence runs between the two halves of the count-up line, and
        // then its plain sequence returns.
        PlayNarrator(m_dialogue.m_strCountUpTo, true);
        PlayNarrator(first, true);
        SeqAnim(layout, il::HashLiteral(m_bTwoIngredients ? "TwoIngredients_Highlight" : "OneIngredients_Highlight"),
                false);
        PlayNarrator(m_dialogue.m_strCountUpToEnd, true);
        SeqAnim(layout, il::HashLiteral(m_bTwoIngredients ? "TwoIngredients" : "OneIngredients"), false);
        break;
    case A4CountQuestionData::eCountOnFrom:
        // Counting on: x + 189, then the ingredient, then the pieces already placed + 199, so 2
        // placed pieces give "QUNA0201".
        PlayNarrator(Clip("QUNA0", x + ASK_ON_FROM), true);
        PlayNarrator(first, true);
        PlayNarrator(Clip("QUNA0", m_pPlacementsObject->GetNumberPlaced(m_ingredients[0]) + ALREADY_IN), true);
        break;
    default:
        PlayNarrator(Clip("QUNA0", x + ASK_ONE), true);
        PlayNarrator(first, true);
        break;
    }
}

bool A4Count::OnDoneButton(il::Vector2 point) const
{
    const il::Rectangle hotspot = m_pDoneButton->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT);
    return hotspot.left <= point.x && point.x <= hotspot.right && hotspot.top <= point.y && point.y <= hotspot.bottom;
}

void A4Count::StylusDown(il::Vector2 point)
{
    if (IsInputLocked())
        return;
    // Pieces can be picked up for dragging only in done-button questions.
    if (m_bDoneButton)
    {
        m_pDragged = m_pPlacementsObject->GetPressedPlacement(point);
        if (m_pDragged != nullptr)
            m_bDragging = true;
        else if (m_bPrePlacedPressed)
        {
            PlayNarrator(PRE_PLACED, true);
            PlayQuestion();
        }
    }
    if (m_pDoneButton != nullptr)
        m_pDoneButton->Play(OnDoneButton(point) ? il::HashLiteral("Press") : IDLE, 0);
    m_pBoard->GetPressedIngredient(point, true);
}

void A4Count::StylusHeld(il::Vector2 point)
{
    if (!IsInputLocked() && m_bDragging && m_pDragged != nullptr)
        m_pDragged->SetPosition(point);
}

void A4Count::StylusUp(il::Vector2 point)
{
    if (IsInputLocked())
        return;
    bool somethingPressed = false;
    bool donePressed = false;
    if (m_bDoneButton && m_pDoneButton != nullptr)
    {
        m_pDoneButton->Play(IDLE, 0);
        // A release on the button freezes the placements' answer, locks input and queues the
        // judgement.
        if (OnDoneButton(point))
        {
            LockInput();
            m_answer = m_pPlacementsObject->GetAnswer();
            SeqStreamingSound(MENU_SELECT, false, VOICE);
            SeqState(eProcessAnswer);
            somethingPressed = donePressed = true;
        }
    }
    // A drag release goes to the placements together with whether it landed on the board, and it
    // never counts as a tap.
    if (m_bDragging)
    {
        m_bDragging = false;
        m_pPlacementsObject->DragReleased(m_pBoard->GetBoard()->HitTest(point));
        m_bPrePlacedPressed = false;
        return;
    }
    // The answer is frozen and judged: this tap counts nothing more.
    if (donePressed)
    {
        m_bPrePlacedPressed = false;
        return;
    }
    const Recipes::eIngredient ingredient = m_pBoard->GetPressedIngredient(point, false);
    if (ingredient != Recipes::eNoIngredient)
        somethingPressed = true;
    // A tap on an ingredient counts only if the tap delay has passed. Taps on nothing queue the
    // help prompt.
    if (ingredient != Recipes::eNoIngredient && TapCounts())
        CountTap(ingredient);
    if (!somethingPressed && !m_bPrePlacedPressed)
        QueueHelp();
    m_bPrePlacedPressed = false;
}

bool A4Count::TapCounts() const
{
    il::u32 delay = DEFAULT_TAP_DELAY;
    if (il::Settings::s_pSettings != nullptr)
        delay = il::Settings::s_pSettings->GetU32Value("Count Tap Delay");
    // While the timer is not running, any tap counts. With the 150 ms default and the timer
    // running, a tap 100 ms after the last counted tap is ignored. Ignored taps do not restart the
    // timer, so a tap at 150 ms counts.
    return !m_tapTimer.m_bRunning || m_tapTimer.m_uElapsedMs >= delay;
}

void A4Count::CountTap(Recipes::eIngredient ingredient)
{
    // The timer restarts for every counted tap, even a tap on an ingredient this question does not
    // use.
    m_tapTimer.Start();
    if (ingredient != m_ingredients[0] && !(m_bTwoIngredients && ingredient == m_ingredients[1]))
        return;
    // A tap at the limit places nothing: a click plays and the done button flashes. Otherwise
    // Count is told whether the answer was already right before this piece.
    if (m_pPlacementsObject->AtLimit(ingredient))
    {
        SeqStreamingSound(CLICK, true, EFFECTS);
        FlashDone();
    }
    else
        Count(ingredient, AnswerIsCorrect(m_pPlacementsObject->GetAnswer()));
    // Without a done button, the first right count is judged at once, and m_bJudged stops later
    // taps from queueing the judgement again.
    if (!m_bDoneButton && !m_bJudged)
    {
        m_answer = m_pPlacementsObject->GetAnswer();
        if (AnswerIsCorrect(m_answer))
        {
            m_bJudged = true;
            LockInput();
            SeqState(eProcessAnswer);
        }
    }
    // After a wrong answer, reaching the right count flashes the done button as a prompt.
    if (m_bWrongOnce && AnswerIsCorrect(m_pPlacementsObject->GetAnswer()))
        FlashDone();
}

void A4Count::FlashDone()
{
    if (ActAndIdleSeqItem* flash = MakeFlashDoneSeqItem(true))
        SeqSequenceItem(flash);
}

void A4Count::QueueHelp()
{
    ilfw::Sequencer& sequencer = GetSequencer();
    // Earlier help items are cut off by their id, so repeated empty taps do not stack prompts.
    sequencer.TerminateItemID(HELP_ID, true);
    const il::u16 slots = m_bTwoIngredients ? 2 : 1;
    for (il::u16 i = 0; i < slots; ++i)
    {
        const std::string name = A4Recipe::GetIngredientString(m_ingredients[i]);
        // Each used slot plays its "<name>Highlight" sequence, the "use these" clip follows, and
        // then each slot returns to its plain name sequence.
        sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pBoard->GetSlot(i), il::HashString(name + "Highlight"),
                                                               0, false, HELP_ID));
    }
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(USE_THESE, VOICE, HELP_ID, false, PRIORITY));
    for (il::u16 i = 0; i < slots; ++i)
        sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(
            m_pBoard->GetSlot(i), il::HashString(A4Recipe::GetIngredientString(m_ingredients[i])), 0, true, HELP_ID));
}

bool A4Count::Count(Recipes::eIngredient ingredient, bool wasRight)
{
    if (m_pPlacementsObject->AtLimit(ingredient))
        return false;
    m_pPlacementsObject->PlaceIngredient(ingredient, false, true);
    const bool full = m_pPlacementsObject->AtLimit(ingredient);
    // The last piece a limit allows, and one that spoils a right count, are not cut short.
    const bool skippable = !full && !wasRight;
    SeqStreamingSound(CORRECT, true, EFFECTS, PRIORITY, skippable ? SKIPPABLE : 0);
    // The count clip is the number of pieces placed plus 181, so the second piece plays
    // "QUQU0183".
    PlayQuilla(Clip("QUQU0", m_pPlacementsObject->GetNumberPlaced(ingredient) + COUNTED), skippable);
    return true;
}

bool A4Count::AnswerIsCorrect(const A4CountAnswer& answer) const
{
    return answer.m_uFirstCount == m_uNumbersToCount[0] &&
           (!m_bTwoIngredients || answer.m_uSecondCount == m_uNumbersToCount[1]);
}

void A4Count::ProcessAnswer()
{
    GameQuestionManager::ProcessAnswer();
    SeqState(AnswerIsCorrect(m_answer) ? eFeedbackCa : eFeedbackWa);
}

void A4Count::HideBoardCounts() { m_pBoard->HideCountText(); }

void A4Count::ClearAddedPlacements() { m_pPlacementsObject->ClearPlacements(); }

void A4Count::FeedbackCa()
{
    A4Question::FeedbackCa();
    // Queued, so the count text hides in order with the feedback rather than at once.
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Count, &A4Count::HideBoardCounts>, this));
    SeqStreamingSound(CORRECT, false, EFFECTS, 0);
    PlayQuilla(m_dialogue.m_strPraise[il::GameHost::s_pGameHost->GetRandomU32(A4CountDialogue::PRAISE_COUNT)], false);
    // In vanish questions the bowl fills as soon as FeedbackCa runs, not when the queued sounds
    // reach it. Otherwise the placements' accept animation is started.
    if (m_bVanish)
        m_pManager->GetBowl()->IncrementFullness();
    else
        m_pPlacementsObject->AcceptAnswerAnim(true);
    SeqStreamingSound(APPLAUSE, false, EFFECTS);
    if (Save() != nullptr)
    {
        const int index = static_cast<int>(GetActivityId() - FIRST_ACTIVITY_ID);
        Save()->SetData_ActivityCa(index, static_cast<il::u16>(GetCaCount()));
        Save()->SetData_ActivityWa(index, static_cast<il::u16>(GetWaCount()));
    }
    m_pBoard->MoveOff();
    SeqSignalQuestionOver();
}

void A4Count::FeedbackWa()
{
    A4Question::FeedbackWa();
    SeqStreamingSound(WRONG, false, EFFECTS, 0);
    const il::u16 x = m_uNumbersToCount[0];
    // The too-many clip plays only after an over-count while the first-play flag is still set, and
    // playing it clears the flag.
    if (m_answer.m_uFirstCount > x && m_bFirstPlayThisPoweron)
    {
        PlayNarrator(TOO_MANY, false);
        m_bFirstPlayThisPoweron = false;
    }
    // The narrator says "you put" with the first count, then "we need" with the target. In
    // two-ingredient questions only the first count is spoken.
    PlayNarrator(m_dialogue.m_strYouPut, false);
    PlayNarrator(GameUtil::NumberEndInflection(m_answer.m_uFirstCount), false);
    PlayNarrator(m_dialogue.m_strWeNeed, false);
    PlayNarrator(GameUtil::NumberEndInflection(x), false);
    // The added pieces are cleared in queue order after the explanation, then the question is
    // replayed, and input unlocks at the end.
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Count, &A4Count::ClearAddedPlacements>, this));
    PlayQuilla(m_dialogue.m_strTryAgain, false);
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Count, &A4Count::PlayQuestion>, this));
    // Setting this makes a later right count flash the done button. Clearing m_bJudged lets
    // automatic judging happen again.
    m_bWrongOnce = true;
    m_bJudged = false;
    m_pBoard->HideCountText();
    SeqUnlockInput(false);
}

void A4Count::PlayHint()
{
    if (IsInputLocked())
        return;
    A4Question::PlayHint();
    // Also drops the click the base queued.
    if (!GetSequencer().IsEmpty())
        GetSequencer().Empty();
    SeqStreamingSound(HINT_CLICK, false, HINT_CATEGORY);
    PlayInactivity();
}

void A4Count::PlayInactivity()
{
    PlayQuestion();
    if (!m_pPlacementsObject->HaveAnyBeenCounted())
        return;
    // Nothing more is said until a piece has been counted. After that, level 1 gets a spoken
    // reminder and higher levels get the done reminder.
    if (GetLevel() == 1)
        PlayQuilla(m_dialogue.m_strLevel1Reminder, false);
    else
        QueueDoneReminder();
}

void A4Count::Update(il::u32 ms)
{
    A4Question::Update(ms);
    // The tap timer advances by the frame's time, which TapCounts reads.
    m_tapTimer.Update(ms);
}
} // namespace game
