/*
 * Runs one round of the painting activity as a state machine on GameQuestionManager. Setup picks
 * the level's row and deals its values to the scene, then the states step from introduction to
 * instruction, question and waiting. A pot press selects a pot; an area press with a ready pot
 * goes to ProcessAnswer and on to correct or wrong feedback. FeedbackComplete loops back to
 * waiting until no area is left unfilled, then the round ends by hanging the painting. Speech and
 * visual steps are queued with the Seq calls and run in order after each state returns.
 * m_pCurrentPot, m_uPotReady and m_pCurrentArea carry the selection between states.
 */
#include "game/activities/a3/A3QuestionManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a3/A3Area.h"
#include "game/activities/a3/A3PaintPot.h"
#include "game/activities/a3/A3Quilla.h"
#include "game/activities/a3/A3Scene.h"
#include "game/activities/a3/A3Shared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameSeqItems.h"
#include "game/shell/GameUtil.h"

namespace game
{
namespace
{
using a3::VOICE;
const il::u32 EFFECTS = 10;
const il::u32 PRIORITY = 100;
using a3::SKIPPABLE;
// The stylus stays on the pot, and later on the area, for one second in the demonstration.
const il::u32 DEMO_PAUSE_MS = 1000;
const il::u32 NAME_PAUSE_MS = 500;
// HangPainting only counts a frame as a candidate when its stored value is above this.
const il::u16 EMPTY_FRAME_ABOVE = 10;
const il::u32 FRAME_COUNT = 3;

// The save game may be absent; every use here checks for null.
GameSaveGame* Save() { return GameSaveGame::s_pSaveGame; }

using a3::Random;

// One badge per milestone of rounds completed.
const struct
{
    // A badge is awarded only when the count equals a milestone, so each one comes on a single
    // round.
    il::u32 rounds;
    il::u32 badge;
} ROUND_BADGES[] = {{1, 14}, {5, 15}, {10, 16}};
// From the sixteenth completed round on, the achievement is requested on every round completed.
const il::u32 MANY_ROUNDS = 16;
const il::u32 MANY_ROUNDS_ACHIEVEMENT = 5;

// Tutorials of the hint's second press, by area visual type (none for dots and
// three-term facts).
const struct
{
    A3Painting::VisualTypes type;
    const char* file;
    const char* id;
} TUTORIALS[] = {
    {A3Painting::eNumeral, "MN_Tutorials.swf", "MN.1.1"},
    {A3Painting::eAddition, "EnglishMathFactsTutorial.so", "MF.1.1"},
    {A3Painting::eDoubles, "EnglishMathFactsTutorial.so", "MF.1.1"},
    {A3Painting::eSubtraction, "EnglishMathFactsTutorial.so", "MF.1.2"},
};
} // namespace

// Clamps the level and sublevel, then finds the matching row. Level 7 becomes 3, and sublevel 5 of
// level 2 becomes 3; sublevel 0 becomes 1. Each clamped pair has a row in the table, so the final
// fallback is never reached.
const A3QuestionManager::LevelRow& A3QuestionManager::RowFor(il::u32 level, il::u32 sublevel)
{
    static const LevelRow ROWS[] = {
        {1, 1, 1, 5, 1, A3Painting::eDots, A3Painting::eDots, 3},
        {1, 2, 1, 5, 1, A3Painting::eNumeral, A3Painting::eNumeral, 17},
        {1, 3, 1, 10, 1, A3Painting::eNumeral, A3Painting::eNumeral, 18},
        {2, 1, 11, 20, 1, A3Painting::eNumeral, A3Painting::eNumeral, 19},
        {2, 2, 1, 10, 1, A3Painting::eDots, A3Painting::eNumeral, 20},
        {2, 3, 1, 10, 1, A3Painting::eNumeral, A3Painting::eDots, 21},
        {3, 1, 1, 10, 1, A3Painting::eNumeral, A3Painting::eAddition, 22},
        {3, 2, 1, 9, 1, A3Painting::eNumeral, A3Painting::eSubtraction, 23},
        {3, 3, 2, 20, 2, A3Painting::eNumeral, A3Painting::eDoubles, 24},
        {3, 4, 1, 10, 1, A3Painting::eNumeral, A3Painting::eThreeTerm, 25},
    };
    // Levels 1 and 2 take their third row from sublevel 3 on; any other level is 3.
    // The game base has clamped level and sublevel; the row is clamped once more so
    // that no level deals an empty list.
    if (level != 1 && level != 2)
        level = 3;
    const il::u32 top = level == 3 ? 4 : 3;
    sublevel = sublevel < 1 ? 1 : (sublevel > top ? top : sublevel);
    for (const LevelRow& row : ROWS)
        if (row.level == level && row.sublevel == sublevel)
            return row;
    return ROWS[0];
}

// The three levels with 3, 3 and 4 sublevels match the rows of RowFor. Praise uses clips 30 to 34
// and encouragement 35 to 38. The stylus joins the world engine here, hidden and anchored at its
// tip, for the demonstration.
A3QuestionManager::A3QuestionManager(A3Scene* scene)
    : m_pScene(scene), m_uWrongFeedbacks(0), m_uHintPress(0), m_bFirstPrompt(true), m_pCurrentPot(nullptr),
      m_pCurrentArea(nullptr), m_uPotReady(0), m_potVisualType(A3Painting::eDots), m_areaVisualType(A3Painting::eDots),
      m_pStylus(nullptr), m_bRoundComplete(false)
{
    SetMaxLevel(3);
    SetSublevelsPerLevel(1, 3);
    SetSublevelsPerLevel(2, 3);
    SetSublevelsPerLevel(3, 4);
    for (int i = 0; i < 5; ++i)
        m_praise.Add(m_dialogue.m_clips[A3Dialogue::ePraiseFirst + i]);
    for (int i = 0; i < 4; ++i)
        m_encouragement.Add(m_dialogue.m_clips[A3Dialogue::eEncourageFirst + i]);
    m_praise.Reset();
    m_encouragement.Reset();

    m_pStylus = new il::TileAnimation(scene->GetAnimDataMap().GetAnimData("Stylus"));
    m_pStylus->Hold(il::HashLiteral("Show"));
    m_pStylus->SetAnchor(il::HashLiteral("Tip"));
    m_pStylus->SetVisible(false);
    scene->GetWorldEngine().AddAnimation(m_pStylus);
}

A3QuestionManager::~A3QuestionManager()
{
    // Queued items point at the stylus, the pots and the areas.
    GetSequencer().Empty();
    if (Save() != nullptr)
    {
        // The level and sublevel are saved on leaving, so the next visit starts where this one
        // stopped.
        Save()->SetData_ActivityLevel(ACTIVITY_INDEX, static_cast<il::u8>(GetLevel()));
        Save()->SetData_ActivitySublevel(ACTIVITY_INDEX, static_cast<il::u8>(GetSublevel()));
    }
    m_pScene->GetWorldEngine().RemoveAnimation(m_pStylus);
    delete m_pStylus;
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->StopBackgroundMusic();
}

// Speech queued with the SKIPPABLE id can be cut by SkipSkippableContent, while sound effects use
// id 0 and always play out.
void A3QuestionManager::Say(const std::string& clip) { SeqStreamingSound(clip, false, VOICE, PRIORITY, SKIPPABLE); }

void A3QuestionManager::PlaySfx(const std::string& sound) { SeqStreamingSound(sound, true, EFFECTS, PRIORITY, 0); }

void A3QuestionManager::Setup()
{
    GameQuestionManager::Setup();
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->PlayBackgroundMusic("MUS_Quilla_Artist", false);
    const LevelRow& row = RowFor(GetLevel(), GetSublevel());
    m_potVisualType = row.pot;
    m_areaVisualType = row.area;
    m_uQuestionId = row.questionId;
    std::vector<il::u16> values;
    // Builds the answer values from the row. Row (3, 3) has first 2, last 20 and step 2, which
    // gives 2, 4 and so on up to 20, ten values for doubles.
    for (il::u16 value = row.first; value <= row.last; value = static_cast<il::u16>(value + row.step))
        values.push_back(value);
    m_pScene->SetPaintPotAnswerType(m_potVisualType);
    m_pScene->SetAreaAnswerType(m_areaVisualType);
    m_pScene->SetAnswers(values);
    SeqState(eIntroduction);
}

void A3QuestionManager::Introduction()
{
    GameQuestionManager::Introduction();
    m_pScene->SetupIntro();
    // PlayVo queues the intro clip on this manager's sequencer, so it plays before the states
    // queued after it.
    m_pScene->GetQuilla()->PlayVo(GetSequencer(), m_dialogue.m_clips[A3Dialogue::eIntro], true);
    SeqState(eSetupQuestion);
}

void A3QuestionManager::SetupQuestion()
{
    GameQuestionManager::SetupQuestion();
    m_pScene->SetupGame();
    SeqState(eInstruction);
}

void A3QuestionManager::Instruction()
{
    GameQuestionManager::Instruction();
    // The full demonstration plays only while the save flag is set; later visits, or no save, get
    // just the two instruction clips.
    if (Save() != nullptr && Save()->GetData_A3FirstInstruction())
    {
        // Cleared at once: leaving during the demonstration does not bring it back.
        Save()->SetData_A3FirstInstruction(false);
        PlayDemonstration();
    }
    else
    {
        SayClip(A3Dialogue::eDemo2);
        SayClip(A3Dialogue::eDemo3);
    }
    SeqState(eAskQuestion);
}

// Queues a walk-through on one pot and one area it matches. The stylus moves to the pot, which is
// selected; after a second it moves to the area, and the base class's correct-answer step runs.
// The area is then marked matched and the pot deselected. The voice lambda uses id 0, so
// demonstration speech cannot be skipped.
void A3QuestionManager::PlayDemonstration()
{
    A3PaintPot* pot = m_pScene->GetAPaintPot();
    A3Area* area = m_pScene->GetAnArea(pot);
    const auto voice = [this](A3Dialogue::Clip clip)
    { SeqStreamingSound(m_dialogue.m_clips[clip], false, VOICE, PRIORITY, 0); };
    if (area == nullptr)
    {
        il::AutomationPrintf("A3QuestionManager: no area for the demonstration; instruction only\n");
        voice(A3Dialogue::eDemo2);
        voice(A3Dialogue::eDemo3);
        return;
    }
    il::Animation* stylus = m_pStylus;
    const auto show = [this, stylus](bool visible)
    {
        SeqSequenceItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
            ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>, stylus, visible));
    };
    voice(A3Dialogue::eDemo1);
    voice(A3Dialogue::eDemo2);
    SeqSequenceItem(new SetTileAnimPosition(m_pStylus, pot->GetPosition()));
    show(true);
    PlaySfx(m_sfx.m_strSemiCorrect);
    SeqFunction(new ilfw::ClassFuncSeqItem(ilfw::ClassFunc<A3PaintPot, &A3PaintPot::Select>, pot));
    SeqWait(DEMO_PAUSE_MS);
    show(false);
    SeqSequenceItem(new SetTileAnimPosition(m_pStylus, area->GetPosition()));
    voice(A3Dialogue::eDemo3);
    show(true);
    SeqFunction(
        new ilfw::ClassFuncSeqItem(ilfw::ClassFunc<A3QuestionManager, &A3QuestionManager::TutorialFeedbackCa>, this));
    PlaySfx(m_sfx.m_strCorrect);
    SeqWait(DEMO_PAUSE_MS);
    SeqSequenceItem(new ilfw::ClassFuncSeqItemWithParam<bool>(ilfw::ClassFuncWithParam<A3Area, bool, &A3Area::Matched>,
                                                              area, false));
    show(false);
    SeqFunction(new ilfw::ClassFuncSeqItem(ilfw::ClassFunc<A3PaintPot, &A3PaintPot::Deselect>, pot));
    // Set now, not in the queue, so the queued DeselectCurrentPotTutorial finds this pot when it
    // runs and then clears it.
    m_pCurrentPot = pot;
    SeqFunction(new ilfw::ClassFuncSeqItem(
        ilfw::ClassFunc<A3QuestionManager, &A3QuestionManager::DeselectCurrentPotTutorial>, this));
    voice(A3Dialogue::eDemoEnd);
}

void A3QuestionManager::AskQuestion()
{
    GameQuestionManager::AskQuestion();
    PlayQuestion();
    SeqState(eWaitForAnswer);
}

void A3QuestionManager::PlayQuestion()
{
    const il::u32 level = GetLevel();
    const il::u32 sublevel = GetSublevel();
    A3Dialogue::Clip clip;
    // Level 2 sublevel 1 reuses the level 1 question clip. A level above 3 queues nothing.
    if (level == 1)
        clip = sublevel == 1 ? A3Dialogue::eQuestion11 : A3Dialogue::eQuestion12;
    else if (level == 2)
        clip = sublevel == 1 ? A3Dialogue::eQuestion12
                             : (sublevel == 2 ? A3Dialogue::eQuestion22 : A3Dialogue::eQuestion23);
    else if (level == 3)
        clip = A3Dialogue::eQuestion3;
    else
        return;
    SeqStreamingSound(m_dialogue.m_clips[clip], false, EFFECTS, PRIORITY, SKIPPABLE);
}

void A3QuestionManager::WaitForAnswer()
{
    // Input is unlocked before the base state runs; ProcessAnswer locks it again.
    m_pScene->UnlockInput();
    GameQuestionManager::WaitForAnswer();
}

// The value is always said with its end inflection. For dots and numeral areas a sentence follows
// with the value in its middle inflection, using the singular clip for 1 dot. Fact areas get just
// the number.
void A3QuestionManager::SayPotValue(il::u16 value)
{
    Say(GameUtil::NumberEndInflection(value));
    if (m_areaVisualType == A3Painting::eDots)
    {
        SayClip(A3Dialogue::eDotsBefore);
        Say(GameUtil::NumberMiddleInflection(value));
        SayClip(value == 1 ? A3Dialogue::eDotsAfterOne : A3Dialogue::eDotsAfter);
    }
    else if (m_areaVisualType == A3Painting::eNumeral)
    {
        SayClip(A3Dialogue::eNumeralBefore);
        Say(GameUtil::NumberMiddleInflection(value));
        SayClip(A3Dialogue::eNumeralAfter);
    }
}

void A3QuestionManager::PaintPotPressed(A3PaintPot* pot)
{
    // Ignored outside the waiting state, when the current pot is pressed again, or when the pot
    // has no matching unfilled area.
    if (GetState() != eWaitForAnswer || pot == m_pCurrentPot || m_pScene->GetUnfilledCount(pot) == 0)
        return;
    m_uPotReady = 1;
    SayPotValue(pot->m_uValue);
    // Restores the fuller first prompt for the next time no pot is chosen.
    m_bFirstPrompt = true;
    m_pScene->DeHighlightAllPots();
    SelectPot(pot);
}

void A3QuestionManager::SelectPot(A3PaintPot* pot)
{
    // The previous pot turns exhausted when nothing it matches is left unfilled; otherwise it goes
    // back to idle.
    if (m_pCurrentPot != nullptr)
        DeselectCurrentPot(m_pScene->GetUnfilledCount(m_pCurrentPot) == 0);
    m_pCurrentPot = pot;
    pot->Select();
    // Each new pot starts the hint cycle again at its first press.
    m_uHintPress = 0;
}

void A3QuestionManager::DeselectCurrentPot(bool exhausted)
{
    if (m_pCurrentPot == nullptr)
        return;
    if (exhausted)
        m_pCurrentPot->Exhausted();
    else
        m_pCurrentPot->Deselect();
    m_pCurrentPot = nullptr;
}

void A3QuestionManager::DeselectCurrentPotTutorial() { DeselectCurrentPot(!IsActivePaintPot(m_pCurrentPot)); }

bool A3QuestionManager::IsActivePaintPot(A3PaintPot* pot)
{
    return pot != nullptr && m_pScene->GetUnfilledCount(pot) != 0;
}

void A3QuestionManager::TutorialFeedbackCa() { GameQuestionManager::FeedbackCa(); }

void A3QuestionManager::AreaPressed(A3Area* area)
{
    if (GetState() != eWaitForAnswer)
        return;
    // With a ready pot, any tap is judged, including a null area from a tap outside every area.
    if (m_uPotReady == 1 && m_pCurrentPot != nullptr)
    {
        m_pCurrentArea = area;
        SeqState(eProcessAnswer);
        return;
    }
    // Without a pot, the reminder is spoken only while nothing is queued, so repeated taps do not
    // stack up speech.
    if (!GetSequencer().IsEmpty())
        return;
    const A3Dialogue::Clip clip =
        m_pScene->GetTotalFilledCount() == 0 ? A3Dialogue::eNoPotNothingPainted : A3Dialogue::eNoPot;
    SeqStreamingSound(m_dialogue.m_clips[clip], false, VOICE, PRIORITY, 0);
}

void A3QuestionManager::ProcessAnswer()
{
    GameQuestionManager::ProcessAnswer();
    m_pScene->LockInput();
    const bool right =
        m_pCurrentArea != nullptr && m_pCurrentArea->Matches(m_pCurrentPot) && m_pCurrentArea->IsActive();
    SeqState(right ? eFeedbackCa : eFeedbackWa);
}

// With no area chosen this counts as a first answer.
bool A3QuestionManager::IsFirstAnswer() { return m_pCurrentArea == nullptr || !m_pCurrentArea->HasBeenAnswered(); }

// Speaks the area's fact piece by piece until it returns an empty string, then marks the area
// matched. One unfilled area left before the mark means this is the last, so true is passed.
// Praise is reshuffled once all five have been dealt and is spoken only when Random(2) is
// non-zero. The run of wrong answers restarts.
void A3QuestionManager::FeedbackCa()
{
    GameQuestionManager::FeedbackCa();
    PlaySfx(m_sfx.m_strCorrect);
    for (std::string clip = m_pCurrentArea->GetNextAudioQuestionBit(); !clip.empty();
         clip = m_pCurrentArea->GetNextAudioQuestionBit())
        Say(clip);
    m_pCurrentArea->Matched(m_pScene->GetTotalUnfilledCount() == 1);
    if (m_praise.GetDealtCount() == m_praise.GetCount())
        m_praise.Shuffle();
    if (Random(2) != 0)
        Say(m_praise.Deal());
    m_uWrongFeedbacks = 0;
    m_pScene->DehighlightAreas();
    SeqState(eFeedbackComplete);
}

void A3QuestionManager::FeedbackWa()
{
    // A painted area is judged wrong but leaves no wrong-answer record.
    const bool painted = m_pCurrentArea != nullptr && !m_pCurrentArea->IsActive();
    if (painted)
        SetWaLoggingActive(false);
    GameQuestionManager::FeedbackWa();
    if (painted)
        SetWaLoggingActive(true);
    SeqStreamingSound(m_sfx.m_strWrong, false, EFFECTS, PRIORITY, 0);
    m_pScene->DehighlightAreas();
    // Wrong answers alternate: the first, third and so on get encouragement, the second, fourth
    // and so on highlight an area that matches the pot. A correct answer restarts the run.
    if (m_uWrongFeedbacks % 2 == 1)
    {
        SayClip(A3Dialogue::eWrongHighlight);
        m_pScene->HighlightAnArea(m_pScene->GetAnArea(m_pCurrentPot));
    }
    else
    {
        if (m_encouragement.GetDealtCount() == m_encouragement.GetCount())
            m_encouragement.Shuffle();
        Say(m_encouragement.Deal());
    }
    ++m_uWrongFeedbacks;
    SeqState(eFeedbackComplete);
}

void A3QuestionManager::FeedbackComplete()
{
    if (m_pCurrentArea != nullptr)
        m_pCurrentArea->NoteAttemptedAnswer();
    // A pot with no matching unfilled area left is made exhausted and no longer ready, so the next
    // area tap asks for a pot.
    if (!IsActivePaintPot(m_pCurrentPot))
    {
        m_uPotReady = 0;
        DeselectCurrentPot(true);
    }
    else
    {
        m_uPotReady = 1;
    }
    if (m_pScene->GetTotalUnfilledCount() != 0)
    {
        SeqState(eWaitForAnswer);
        return;
    }
    // Once all areas are painted, the painting's name is spoken after half a second and the round
    // ends.
    SeqWait(NAME_PAUSE_MS);
    Say(m_pScene->GetPaintingNameVo());
    SeqState(eRoundComplete);
}

void A3QuestionManager::RoundComplete()
{
    // The flag makes a second entry do nothing, so badges and the painting are handed out once.
    if (m_bRoundComplete)
        return;
    m_bRoundComplete = true;
    GameQuestionManager::RoundComplete();
    AwardBadges();
    GameSceneManager* scenes = GameSceneManager::Get();
    if (scenes != nullptr && GetLevel() == 2 && GetSublevel() == 1)
        scenes->AwardAchievement(17);
    if (scenes != nullptr && GetLevel() == 3 && GetSublevel() == 2)
        scenes->AwardAchievement(18);
    m_pScene->SetupOutro();
    // Random(3) picks among the three outro clips, 39 to 41.
    const il::u32 outro = Random(3);
    m_pScene->GetQuilla()->PlayVo(GetSequencer(), m_dialogue.m_clips[A3Dialogue::eOutroFirst + outro], true);
    HangPainting();
    SeqState(eLeaving);
}

void A3QuestionManager::AwardBadges()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    if (Save() == nullptr || scenes == nullptr)
        return;
    const il::u32 rounds = Save()->GetData_RoundsCompleted(ACTIVITY_INDEX);
    for (const auto& milestone : ROUND_BADGES)
        if (rounds == milestone.rounds)
            scenes->AwardBadge(milestone.badge);
    if (rounds >= MANY_ROUNDS)
        scenes->AwardAchievement(MANY_ROUNDS_ACHIEVEMENT);
}

void A3QuestionManager::HangPainting()
{
    if (Save() == nullptr)
        return;
    // Candidates are the frames whose stored value is above 10; if none is, all three are
    // candidates. With stored values 0, 12 and 3 only frame 1 can be dealt. The frame then stores
    // the painting index plus 1.
    il::RandomExhaustiveList<il::u16> frames;
    for (il::u16 i = 0; i < FRAME_COUNT; ++i)
        if (Save()->GetData_PictureFrame(i) > EMPTY_FRAME_ABOVE)
            frames.Add(i);
    if (frames.GetCount() == 0)
        for (il::u16 i = 0; i < FRAME_COUNT; ++i)
            frames.Add(i);
    frames.Reset();
    const il::u16 frame = frames.Deal();
    Save()->SetData_PictureFrame(frame, static_cast<il::u16>(m_pScene->GetPaintingIndex() + 1));
    Save()->SetData_LastPictureFrame(frame);
}

void A3QuestionManager::SkipSkippableContent()
{
    // The SKIPPABLE items are cut, then two updates with no elapsed time let the items queued
    // after them start at once.
    GetSequencer().TerminateItemID(SKIPPABLE, true);
    GetSequencer().Update(0);
    GetSequencer().Update(0);
}

// Clears the pot, the area and the ready flag; after this an area tap asks for a pot again.
void A3QuestionManager::ForgetPainting()
{
    m_pCurrentArea = nullptr;
    m_pCurrentPot = nullptr;
    m_uPotReady = 0;
}

// --- Hints and idle prompts -----------------------------------------------------------

void A3QuestionManager::NoPotPrompt()
{
    // The first prompt after each pot press plays the two first-prompt clips. Later prompts clear
    // the pot highlights and queue a skippable highlight of a pot between two clips.
    if (m_bFirstPrompt)
    {
        m_bFirstPrompt = false;
        SayClip(A3Dialogue::eFirstPrompt1);
        SayClip(A3Dialogue::eFirstPrompt2);
        return;
    }
    m_pScene->DeHighlightAllPots();
    SayClip(A3Dialogue::ePrompt1);
    SeqFunction(new ilfw::ClassFuncSeqItem(ilfw::ClassFunc<A3Scene, &A3Scene::HighlightAPot>, m_pScene, SKIPPABLE));
    SayClip(A3Dialogue::ePrompt2);
}

void A3QuestionManager::PlayInactivity()
{
    // With no ready pot the player is asked to pick one; otherwise the inactivity clips play.
    if (m_uPotReady == 0)
    {
        NoPotPrompt();
        return;
    }
    SayClip(A3Dialogue::eInactive1);
    SayClip(A3Dialogue::eInactive2);
}

void A3QuestionManager::SayHintLine(il::u16 press, il::u16 value)
{
    if (m_areaVisualType == A3Painting::eDots)
    {
        // On dot areas the first press adds the dots hint clip before the count sentence.
        if (press == 1)
            SayClip(A3Dialogue::eDotsHint);
        SayClip(A3Dialogue::eDotsBefore);
        Say(GameUtil::NumberMiddleInflection(value));
        SayClip(value == 1 ? A3Dialogue::eDotsAfterOne : A3Dialogue::eDotsAfter);
        return;
    }
    // Numeral areas get the numeral lead-in; fact areas get the fact hint.
    SayClip(m_areaVisualType == A3Painting::eNumeral ? A3Dialogue::eNumeralBefore : A3Dialogue::eFactHint);
    Say(GameUtil::NumberMiddleInflection(value));
    SayClip(A3Dialogue::eNumeralAfter);
}

// Only numeral, addition, subtraction and doubles have entries, so dots and three-term facts start
// nothing. Numeral passes "&myNum=" and the pot value. The others take their variables from an
// area that matches the pot, or pass none when there is no such area. A slash is added to the
// folder when it lacks one.
void A3QuestionManager::StartHintTutorial()
{
    for (const auto& tutorial : TUTORIALS)
    {
        if (tutorial.type != m_areaVisualType)
            continue;
        std::string variables;
        if (m_areaVisualType == A3Painting::eNumeral)
        {
            variables = "&myNum=" + std::to_string(m_pCurrentPot->m_uValue);
        }
        else if (const A3Area* area = m_pScene->GetAnArea(m_pCurrentPot))
        {
            variables = area->GetTutorialVariables();
        }
        std::string folder = BaseTutorialPath();
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        StartTutorial(folder + tutorial.file, tutorial.id, variables);
        return;
    }
}

void A3QuestionManager::PlayHint()
{
    GameQuestionManager::PlayHint();
    // Highlights from an earlier hint are cleared first.
    DeHighlightMatchingAreas();
    if (m_uPotReady == 0 || m_pCurrentPot == nullptr)
    {
        NoPotPrompt();
        return;
    }
    // Presses cycle 1, 2, 3, 1: a count of 3 becomes 3 % 3 + 1 = 1.
    m_uHintPress = static_cast<il::u16>(m_uHintPress % 3 + 1);
    const il::u16 value = m_pCurrentPot->m_uValue;
    const bool dots = m_areaVisualType == A3Painting::eDots;
    const bool tutorial = !dots && m_areaVisualType != A3Painting::eThreeTerm;
    // On the second press, areas with a tutorial open it instead of speaking.
    if (m_uHintPress == 2 && tutorial)
    {
        StartHintTutorial();
        return;
    }
    SayHintLine(m_uHintPress, value);
    // The second and third presses also light up the matching areas; the first only speaks.
    if (m_uHintPress != 1)
        HighlightMatchingAreas();
}

void A3QuestionManager::HighlightMatchingAreas()
{
    // Lights every still-active area that matches the current pot.
    for (A3Area* area : m_pScene->GetAllAreas(m_pCurrentPot))
        area->Hilight();
}

void A3QuestionManager::DeHighlightMatchingAreas() { m_pScene->DehighlightAreas(); }
} // namespace game
