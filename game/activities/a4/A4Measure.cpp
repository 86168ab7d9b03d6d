/*
 * Runs one measuring question from set-up to the end of its round. Setup deals one question,
 * builds three answer animations showing its amounts plus an outline highlight, and queues the
 * opening line, the slide-on and the instruction state. StylusUp maps a tap to a slot; slot 0
 * holds the right amount, so the slot alone picks FeedbackCa or FeedbackWa. A wrong answer is
 * marked in m_uGoingSlot and removed once the question has been asked again, or at once when
 * CutQueue empties the queue. Queued items hold pointers to the answers and highlight, so the
 * queue is emptied before they are deleted.
 */
#include "game/activities/a4/A4Measure.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/RandomExhaustiveList.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a4/A4BowlTweener.h"
#include "game/activities/a4/A4MeasureQuestionSet.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Shared.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameUtil.h"

namespace game
{
namespace
{
typedef A4MeasureDialogue D;
typedef A4MeasureQuestionData MeasureQ;

using a4::EFFECTS;
using a4::HINT_CATEGORY;
using a4::HINT_CLICK;
using a4::HUD_DEPTH;
using a4::SLIDE_MS;
// This is only the starting depth: MatchHighlightToMeasurement copies the answer's whole position
// onto the highlight, depth included.
const il::Fixed HIGHLIGHT_DEPTH = 198;
// Base depth of the answers; PlaceInDepth subtracts from it according to height on screen.
const il::Fixed ANSWER_DEPTH = 199;
using a4::CURRENT;
using a4::SCREEN_H;
// The same rect name that A4Question::InHotspot reads, so the check in Hits covers the rect that
// is actually tested.
const il::u32 HOTSPOT = il::HashLiteral("Hotspot0");
// Point names on the HUD animation; SlideAnswersOn hands them out in random order, one per slot.
const char* const PLACES[A4Measure::SLOTS] = {"Placement0", "Placement1", "Placement2"};
// Indexed by a fill-level amount from 0 to 4; amount 5, full, lies past the end, and AnimName
// names it separately.
const char* const FILL_LEVELS[] = {"Empty", "AlmostEmpty", "Third", "Half", "ThreeQuarters"};
using a4::KIND_NAMES;
// The kind's clip for scoops and for cups; "Need" has its own sentence.
const D::Clip COMPARE_CLIPS[][2] = {
    {D::eCompareLeadIn, D::eCompareLeadIn},
    {D::eMostScoops, D::eMostCups},
    {D::eLeastScoops, D::eLeastCups},
    {D::eMiddleScoops, D::eMiddleCups},
};
const il::u32 ACHIEVEMENT = 19;

// Anything other than eScoops counts as cups, so an unknown container value is voiced and drawn as
// cups.
bool Cups(il::u32 container) { return container != MeasureQ::eScoops; }
} // namespace

A4Measure::A4Measure(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe)
    : A4Question(manager, pool, background), m_pRecipe(recipe), m_eIngredient(Recipes::eNoIngredient), m_uChosenSlot(0),
      m_uGoingSlot(NO_SLOT), m_pAnswers{nullptr, nullptr, nullptr}, m_pHighlight(nullptr), m_bFirstHint(true)
{
    // With no recipe the ingredient stays eNoIngredient, for which the dialogue gives no
    // ingredient clip and no praise.
    if (m_pRecipe != nullptr)
        m_eIngredient = m_pRecipe->GetMeasureIngredient();
    // Three levels, with 5, 4 and 2 sublevels; the question set's ChooseFamily picks a family from
    // the level and sublevel.
    SetMaxLevel(3);
    SetSublevelsPerLevel(1, 5);
    SetSublevelsPerLevel(2, 4);
    SetSublevelsPerLevel(3, 2);
    // Input starts locked; the unlock queued at the end of SlideAnswersOn opens it.
    LockInput();
}

A4Measure::~A4Measure()
{
    // Queued items point at the answers and the highlight.
    GetSequencer().Empty();
    // DeleteOwned ignores null entries, so slots already removed by RemoveWrongAnswer are passed
    // over.
    for (il::TileAnimation*& answer : m_pAnswers)
        DeleteOwned(answer);
    DeleteOwned(m_pHighlight);
}

void A4Measure::Setup(bool first)
{
    // Base set-up runs before the question set reads the owner's level and sublevel.
    A4Question::Setup(first);
    {
        // The set lives only in this block; just the dealt copy survives in m_question.
        A4MeasureQuestionSet questions(this);
        questions.Initialize();
        m_question = questions.GetNext();
    }
    m_uQuestionId = m_question.m_uLogQuestionId;
    m_pHud = MakeAnimation("A4_MeasureHud", HUD_DEPTH);
    // The HUD shows only for board-amount questions, holding the right amount's sequence (right
    // amount 2 gives "Measure2"). Even when hidden, its place points are still read in
    // SlideAnswersOn.
    m_pHud->SetVisible(m_question.m_bBoardAmount);
    if (m_question.m_bBoardAmount)
        m_pHud->Hold(il::HashString("Measure" + std::to_string(m_question.m_uAmounts[0])));
    if (m_pBackground != nullptr)
        m_pBackground->Hold(il::HashLiteral("BgMeasure"));
    const std::string data = std::string("A4_Measure") + A4Recipe::GetIngredientString(m_eIngredient);
    for (il::u16 slot = 0; slot < SLOTS; ++slot)
    {
        // Each slot holds the sequence for its own amount (whole scoops with amount 3 give
        // "Scoop3") and stays hidden at the origin until SlideAnswersOn places it.
        m_pAnswers[slot] = MakeAnimation(data, ANSWER_DEPTH);
        PlaceInDepth(m_pAnswers[slot], il::Vector2(0, 0));
        m_pAnswers[slot]->Hold(il::HashString(GetAnimName(m_question.m_uAmounts[slot])));
        m_pAnswers[slot]->SetVisible(false);
    }
    m_pHighlight = MakeAnimation("A4_HintHighlight", HIGHLIGHT_DEPTH);
    m_pHighlight->SetVisible(false);
    // Picks one of the three opening clips at the head of the dialogue table; the clip cannot be
    // skipped.
    PlayQuilla(m_dialogue.m_clips[il::GameHost::s_pGameHost->GetRandomU32(3)], false);
    // The slide is queued ahead of the instruction state, so the answers are moving in before the
    // question is asked.
    SlideAnswersOn();
    SeqState(eInstruction);
}

// Lower answers stand in front: depth 199.0 less y / 240.0.
void A4Measure::PlaceInDepth(il::TileAnimation* answer, il::Vector2 position)
{
    // Example: an answer at y 120 gets depth 199 − 120/240 = 198.5, which puts it in front of an
    // answer at y 0 with depth 199.
    answer->SetPosition(il::Vector3(position.x, position.y, ANSWER_DEPTH - position.y / SCREEN_H));
}

void A4Measure::Update(il::u32 ms) { A4Question::Update(ms); }

void A4Measure::Instruction() { PlayQuestion(); }

void A4Measure::PlayInactivity()
{
    // Repeats the question only when nothing is queued, so it never piles onto feedback or speech
    // already waiting.
    if (SeqIsEmpty())
        PlayQuestion();
}

void A4Measure::PlayQuestion()
{
    const bool cups = Cups(m_question.m_uContainer);
    const il::u16 right = m_question.m_uAmounts[0];
    // Need questions speak a lead-in, the number and the unit: right 1 in cups gives eOneCup, and
    // right 3 in scoops gives eScoops.
    if (m_question.m_uKind == MeasureQ::eNeed)
    {
        PlayNarrator(m_dialogue.m_clips[D::eNeedLeadIn], true);
        PlayNarrator(GameUtil::NumberMiddleInflection(right), true);
        const D::Clip unit = right == 1 ? (cups ? D::eOneCup : D::eOneScoop) : (cups ? D::eCups : D::eScoops);
        PlayNarrator(m_dialogue.m_clips[unit], true);
    }
    else
    {
        // The compare lead-in cannot be skipped; the kind clip after it can.
        PlayNarrator(m_dialogue.m_clips[D::eCompareLeadIn], false);
        // Example: eLeast in cups picks COMPARE_CLIPS[2][1], which is eLeastCups. A kind past the
        // end of the table speaks the lead-in alone.
        if (m_question.m_uKind < std::size(COMPARE_CLIPS))
            PlayNarrator(m_dialogue.m_clips[COMPARE_CLIPS[m_question.m_uKind][cups ? 1 : 0]], true);
    }
    const std::string ingredient = A4MeasureDialogue::GetIngredientClip(m_eIngredient);
    // The ingredient clip closes the question only for measured ingredients.
    if (!ingredient.empty())
        PlayNarrator(ingredient, true);
}

void A4Measure::SlideAnswersOn()
{
    // The lock is queued first, so taps stay ignored until the slide has ended.
    SeqLockInput(false);
    il::RandomExhaustiveList<std::string> places;
    for (const char* place : PLACES)
        places.Add(place);
    // The shuffle lets the right answer in slot 0 land on any of the three places.
    places.Reset();
    std::map<il::TileAnimation*, il::Vector2> targets;
    // 1.5 view widths, for example 480 on a 320-wide view, starts each answer well past the left
    // edge.
    const il::Fixed away = GetViewWidth() * il::Fixed(1.5);
    for (il::TileAnimation* answer : m_pAnswers)
    {
        if (answer == nullptr)
            continue;
        const il::Vector3 target = m_pHud->GetPoint(il::HashString(places.Deal()), -1, CURRENT);
        // Each answer starts at its target's height, so its depth is already the one it ends with.
        PlaceInDepth(answer, il::Vector2(target.x - away, target.y));
        // Keyed by animation, so each answer gets one destination in the joint move.
        targets[answer] = il::Vector2(target.x, target.y);
        answer->SetVisible(true);
    }
    SeqMoveAnims(targets, SLIDE_MS);
    SeqUnlockInput(false);
}

bool A4Measure::Hits(il::u16 slot, il::Vector2 point) const
{
    il::TileAnimation* answer = m_pAnswers[slot];
    const std::string name = GetAnimName(m_question.m_uAmounts[slot]);
    // The name is rebuilt from the question, so it is the sequence Setup held for this slot.
    if (!answer->HasSequence(il::HashString(name)) || !answer->HasRect(HOTSPOT, -1, CURRENT))
    {
        il::AutomationPrintf("A4Measure: answer %u has no sequence or hotspot %s; not hit\n",
                             static_cast<unsigned>(slot), name.c_str());
        return false;
    }
    return InHotspot(answer, point);
}

void A4Measure::StylusUp(il::Vector2 point)
{
    // Taps during slides, feedback and locked lines are ignored.
    if (IsInputLocked())
        return;
    for (il::u16 slot = 0; slot < SLOTS; ++slot)
    {
        // Skips removed answers and the wrong answer still on show; the first slot that is hit
        // wins.
        if (m_pAnswers[slot] == nullptr || slot == m_uGoingSlot || !Hits(slot, point))
            continue;
        m_uChosenSlot = slot;
        // A tap while the question is spoken cuts it off.
        CutQueue();
        // Input is locked from here; after a wrong answer, AskAgain unlocks it.
        LockInput();
        SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eMenuSelect], false, EFFECTS);
        MatchHighlightToMeasurement(slot);
        ShowHighlight();
        // Slot 0 always holds the right amount.
        SeqState(slot == 0 ? eFeedbackCa : eFeedbackWa);
        return;
    }
    // A miss records NO_SLOT, so GetAnswerString reports an empty answer.
    m_uChosenSlot = NO_SLOT;
    NothingWasPressed();
}

void A4Measure::FeedbackWa()
{
    A4Question::FeedbackWa();
    // The tapped answer stays outlined through the line and the question asked again,
    // then goes; it is no longer an answer to tap.
    m_uGoingSlot = m_uChosenSlot;
    SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eWrong], false, EFFECTS);
    PlayQuilla(m_dialogue.m_clips[D::eWrong], true);
    // Queued behind Quilla's line, so AskAgain runs once the line ends.
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Measure, &A4Measure::AskAgain>, this, 0));
}

// Queued behind the wrong answer's line, so that a tap on the line cuts no question
// not yet asked; from here a tap that cuts the question is its answer.
void A4Measure::AskAgain()
{
    // Input is unlocked before the question is queued, so a tap during the question counts as an
    // answer.
    UnlockInput();
    PlayQuestion();
    // The slot is captured when the item is queued; the removal waits until the question has been
    // spoken.
    SeqSequenceItem(new ilfw::ClassFuncSeqItemWithParam<il::u16>(
        &ilfw::ClassFuncWithParam<A4Measure, il::u16, &A4Measure::RemoveWrongAnswer>, this, m_uGoingSlot, 0));
}

// Drops what is queued; a wrong answer still waiting to go goes first.
void A4Measure::CutQueue()
{
    // The queued removal is about to be dropped by Empty, so the wrong answer goes now. Otherwise
    // it would stay shown with m_uGoingSlot still set and could never be tapped.
    if (m_uGoingSlot != NO_SLOT)
        RemoveWrongAnswer(m_uGoingSlot);
    if (!SeqIsEmpty())
        GetSequencer().Empty();
}

void A4Measure::FeedbackCa()
{
    A4Question::FeedbackCa();
    // Slot 0 is never removed, because only a wrong slot becomes m_uGoingSlot, so the right answer
    // is still there for the bowl.
    SlideWrongAnswersOff();
    SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eCorrect], false, EFFECTS);
    const std::string praise = m_dialogue.GetPraise(m_eIngredient);
    // An unmeasured ingredient has empty praise, and nothing is played.
    if (!praise.empty())
        PlayQuilla(praise, false);
    // Called directly rather than queued, so the round end happens before the rest of this
    // feedback plays.
    RoundComplete();
    SlideRightAnswerOff();
    SeqStreamingSound(m_pManager->GetSfx().m_sounds[A4Sfx::eApplauseStage], false, EFFECTS);
    SeqSignalQuestionOver();
    // Runs now, after RoundComplete, so it sees the level and sublevel the round end left.
    AwardMilestone();
}

// Reaching 1.4 or 2.1 completes the first measuring levels; the achievement itself
// is recorded once per save.
void A4Measure::AwardMilestone()
{
    const il::u32 level = GetLevel(), sublevel = GetSublevel();
    // Only 1.4 and 2.1 award the achievement; every other level and sublevel returns here.
    if (!((level == 1 && sublevel == 4) || (level == 2 && sublevel == 1)))
        return;
    il::AutomationPrintf("Awarding TBX_CompleteRivadoVezu1Dot3_49 at: Level: %u. Sublevel: %u.",
                         static_cast<unsigned>(level), static_cast<unsigned>(sublevel));
    // Without a scene manager, nothing is awarded.
    if (GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->AwardAchievement(ACHIEVEMENT);
}

void A4Measure::SlideWrongAnswersOff()
{
    std::map<il::TileAnimation*, il::Vector2> targets;
    const il::Fixed away = GetViewWidth() * il::Fixed(1.5);
    // Slot 0, the right answer, stays put; removed wrong answers are null and are skipped.
    for (il::u16 slot = 1; slot < SLOTS; ++slot)
        if (m_pAnswers[slot] != nullptr)
        {
            const il::Vector3 at = m_pAnswers[slot]->GetPosition();
            targets[m_pAnswers[slot]] = il::Vector2(at.x - away, at.y);
        }
    SeqMoveAnims(targets, SLIDE_MS);
}

void A4Measure::SlideRightAnswerOff()
{
    // The highlight left by the tap is hidden before the right answer moves into the bowl.
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Measure, &A4Measure::HideHighlight>, this, 0));
    SeqSequenceItem(new A4BowlTweener(m_pManager->GetBowl(), m_pAnswers[0], true, 0));
}

void A4Measure::RemoveWrongAnswer(il::u16 slot)
{
    // NO_SLOT deletes nothing but still clears the going mark's highlight.
    if (slot < SLOTS)
        DeleteOwned(m_pAnswers[slot]);
    if (slot == m_uGoingSlot)
        m_uGoingSlot = NO_SLOT;
    HideHighlight();
}

void A4Measure::PlayHint()
{
    // A hint is refused while input is locked, for example during a slide or feedback.
    if (IsInputLocked())
        return;
    A4Question::PlayHint();
    // Also drops the hint click the base queued.
    CutQueue();
    SeqStreamingSound(HINT_CLICK, false, HINT_CATEGORY);
    // The first hint only repeats the question. Later hints outline the right answer in slot 0
    // during Quilla's hint line, then hide the outline.
    if (m_bFirstHint)
    {
        m_bFirstHint = false;
        PlayQuestion();
        return;
    }
    MatchHighlightToMeasurement(0);
    ShowHighlight();
    PlayQuilla(m_dialogue.m_clips[D::eHint], true);
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Measure, &A4Measure::HideHighlight>, this, 0));
}

std::string A4Measure::GetAnimName(il::u16 amount) const
{
    return AnimName(m_question.m_uContainer, m_question.m_uAmountMode, amount);
}

std::string A4Measure::AnimName(il::u32 container, il::u32 mode, il::u16 amount)
{
    // Examples: cups in whole mode with 3 give "Cup3"; scoops in fill-level mode with 2 give
    // "ScoopThird".
    const std::string name = Cups(container) ? "Cup" : "Scoop";
    if (mode == MeasureQ::eWhole)
        return name + std::to_string(amount);
    // Any other mode gets the bare container name.
    if (mode != MeasureQ::eFillLevel)
        return name;
    if (amount < std::size(FILL_LEVELS))
        return name + FILL_LEVELS[amount];
    // A full scoop is the whole-number scoop of one.
    return name + (Cups(container) ? "Full" : "1");
}

std::string A4Measure::OutlineName(il::u32 container, il::u32 mode, il::u16 amount)
{
    // Fill levels share one outline per container whatever the amount. Whole cups always use
    // "Cup2_HL", while whole scoops use "Scoop<n>_HL", so 4 gives "Scoop4_HL".
    if (mode == MeasureQ::eFillLevel)
        return Cups(container) ? "Cup1_HL" : "Scoop1_HL";
    return Cups(container) ? "Cup2_HL" : "Scoop" + std::to_string(amount) + "_HL";
}

void A4Measure::MatchHighlightToMeasurement(il::u16 slot)
{
    // An out-of-range or removed slot leaves the highlight as it was.
    if (slot >= SLOTS || m_pAnswers[slot] == nullptr)
        return;
    m_pHighlight->SetPosition(m_pAnswers[slot]->GetPosition());
    m_pHighlight->Hold(
        il::HashString(OutlineName(m_question.m_uContainer, m_question.m_uAmountMode, m_question.m_uAmounts[slot])));
}

void A4Measure::ShowHighlight() { m_pHighlight->SetVisible(true); }

void A4Measure::HideHighlight() { m_pHighlight->SetVisible(false); }

std::string A4Measure::GetQuestionString() const
{
    // Log text; a kind past the end of the names table logs an empty string.
    return m_question.m_uKind < std::size(KIND_NAMES) ? KIND_NAMES[m_question.m_uKind] : "";
}

std::string A4Measure::GetAnswerString() const
{
    // A miss, recorded as NO_SLOT, logs an empty answer.
    return m_uChosenSlot < SLOTS ? GetAnimName(m_question.m_uAmounts[m_uChosenSlot]) : "";
}
} // namespace game
