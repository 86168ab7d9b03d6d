/*
 * Drives one surfing round as a chain of states. Each handler calls the base handler, queues
 * sounds and waits on the sequencer, makes direct HUD, animal and heroine calls, then queues the
 * next state with SeqState. SetupQuestion deals through the question set, which calls back
 * SetQuestionData so the manager and the answer coordinator hold the new question. ProcessAnswer
 * switches at once to right or wrong feedback. Wrong feedback loops back to asking, while right
 * feedback goes to FeedbackComplete, which chooses the next question or the round's end. The long
 * spoken form is used until the first right answer, and hint presses alternate between a replay
 * and a real hint.
 */
#include "game/activities/a1/A1QuestionManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Settings.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a1/A1AnimalSet.h"
#include "game/activities/a1/A1Answer.h"
#include "game/activities/a1/A1AnswerCoordinator.h"
#include "game/activities/a1/A1Context.h"
#include "game/activities/a1/A1Hud.h"
#include "game/activities/a1/A1Quilla.h"
#include "game/activities/a1/A1Scene.h"
#include "game/activities/a1/A1Shared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameUtil.h"

namespace game
{
namespace
{
using a1::EFFECTS;
using a1::PRIORITY;
using a1::VOICE;
// Sequencer item id that SkipSkippableContent ends; items queued with 0 instead cannot be skipped.
const il::u32 SKIPPABLE = 1;
const il::u32 NUMBER_PAUSE_MS = 250;
const il::u32 FINAL_PAUSE_MS = 500;
// Slot of the save record's completed-round counts that AwardBadges reads.
const int ROUNDS_INDEX = 0;
const char* const MUSIC = "MUS_Quilla_HangFour";
const char* const TUTORIAL_FILE = "MN_Tutorials.swf";
// Indexed by level minus one: level 1 has 5 sublevels, level 2 has 4 and level 3 has 3, matching
// the question set's generator table.
const il::u32 SUBLEVELS[A1QuestionManager::MAX_LEVEL] = {5, 4, 3};

// Badges and achievements of the surfing rounds.
const il::u32 FIRST_ROUND_BADGE = 17;
const il::u32 NO_WRONG_FIRST_TRY_BADGE = 18;
const il::u32 FIFTH_ROUND_BADGE = 19;
const il::u32 TWENTIETH_ROUND_ACHIEVEMENT = 3;
const il::u32 EASIEST_TOP_ACHIEVEMENT = 15;
const il::u32 TOP_ACHIEVEMENT = 16;

using a1::Random;

il::Settings* SettingsOrNull() { return il::Settings::s_pSettings; }

// Gives 0 when there is no settings object, so the questions per round and the trick percentage
// are then both 0.
il::u16 SettingU16(const char* name) { return SettingsOrNull() != nullptr ? SettingsOrNull()->GetU16Value(name) : 0; }

il::SoundManager* Sounds() { return il::SoundManager::sm_pInstance; }
} // namespace

A1QuestionManager::A1QuestionManager(A1Scene* scene)
    : m_pScene(scene), m_uQuestionType(0), m_pLastAnswer(nullptr), m_bLongQuestionForm(true),
      m_bFirstInvalidPress(true), m_bHintReplaysQuestion(true), m_bSayNumber(false), m_questionSet(this)
{
    // Configures the base class before any state runs: round length from settings, three levels,
    // and each level's sublevel count.
    SetQuestionsPerRound(SettingU16("Surfing Questions Per Round"));
    SetMaxLevel(MAX_LEVEL);
    for (il::u32 level = 1; level <= MAX_LEVEL; ++level)
        SetSublevelsPerLevel(level, SUBLEVELS[level - 1]);
    SetCaLoggingActive(true);
    SetWaLoggingActive(true);
}

// Stops the music that Setup started, if a sound manager exists.
A1QuestionManager::~A1QuestionManager()
{
    if (Sounds() != nullptr)
        Sounds()->StopBackgroundMusic();
}

// Null without a scene; GetHud, GetAnimalSet and GetQuilla pass that null on.
A1Context* A1QuestionManager::Context() const { return m_pScene != nullptr ? m_pScene->GetA1Context() : nullptr; }

A1Hud* A1QuestionManager::GetHud() const { return Context() != nullptr ? Context()->GetHud() : nullptr; }

A1AnimalSet* A1QuestionManager::GetAnimalSet() const
{
    return Context() != nullptr ? Context()->GetAnimalSet() : nullptr;
}

A1Quilla* A1QuestionManager::GetQuilla() const { return Context() != nullptr ? Context()->GetQuilla() : nullptr; }

// Advances the sequencer by the elapsed milliseconds; the items the handlers queued run only from
// here.
void A1QuestionManager::Update(il::u32 ms) { GetSequencer().Update(ms); }

void A1QuestionManager::Say(const std::string& clip) { SeqStreamingSound(clip, false, VOICE, PRIORITY, SKIPPABLE); }

void A1QuestionManager::SeqWaitForAnimals(bool skippable)
{
    // Queues an item that polls the animal set's IsFinishedSequence and holds the sequencer until
    // it returns true; given the SKIPPABLE id, a skip also ends the wait.
    SeqRetBoolFunction(
        new ilfw::ClassCheckBoolFuncSeqItem(&ilfw::ClassReturnFunc<A1AnimalSet, &A1AnimalSet::IsFinishedSequence>,
                                            GetAnimalSet(), true, skippable ? SKIPPABLE : 0));
}

void A1QuestionManager::SeqWaitForQuilla(bool skippable)
{
    SeqRetBoolFunction(new ilfw::ClassCheckBoolFuncSeqItem(
        &ilfw::ClassReturnFunc<A1Quilla, &A1Quilla::IsFinishedSequence>, GetQuilla(), true, skippable ? SKIPPABLE : 0));
}

// Keeps its own copy because the question set passes a local that is gone after the deal; type,
// say-number flag and log id are cached before the coordinator is set up.
void A1QuestionManager::SetQuestionData(A1Question& question)
{
    m_currentQuestion = question;
    m_uQuestionType = question.type;
    m_bSayNumber = question.sayNumber;
    m_uQuestionId = question.logQuestionId;
    if (Context() != nullptr && Context()->GetAnswerCoordinator() != nullptr)
        Context()->GetAnswerCoordinator()->SetupForQuestion(question);
}

// --- States ---------------------------------------------------------------------------

void A1QuestionManager::Setup()
{
    GameQuestionManager::Setup();
    if (Sounds() != nullptr)
        Sounds()->PlayBackgroundMusic(MUSIC, false);
    // The count is zeroed before the list is built; Initialize picks its generator from the
    // current level and sublevel.
    SetQuestionCount(0);
    m_questionSet.Initialize();
    SeqState(eIntroduction);
}

void A1QuestionManager::Introduction()
{
    GameQuestionManager::Introduction();
    // Only a first visit plays the intro, but the skippable wait is queued either way.
    if (m_pScene != nullptr && m_pScene->IsFirstTime())
        GetQuilla()->PlayIntro();
    SeqWaitForQuilla(true);
    SeqState(eInstruction);
}

void A1QuestionManager::Instruction()
{
    GameQuestionManager::Instruction();
    SeqState(eSetupQuestion);
}

void A1QuestionManager::SetupQuestion()
{
    GameQuestionManager::SetupQuestion();
    // Each new question restarts the hint cycle with a replay.
    m_bHintReplaysQuestion = true;
    if (Sounds() != nullptr)
        Sounds()->Stop(VOICE);
    GetHud()->MarkAllOptionAsUnused();
    // Dealing calls back SetQuestionData, so the current question is already the new one when the
    // animals move on.
    m_questionSet.SetupNextQuestion();
    GetAnimalSet()->MoveAnimalsOn();
    // Not skippable: the question is asked only once the animals are in place.
    SeqWaitForAnimals(false);
    SeqState(eAskQuestion);
}

void A1QuestionManager::AskQuestion()
{
    GameQuestionManager::AskQuestion();
    // Also reached again after wrong feedback, so the question is repeated after each wrong
    // answer, still in the long form until the first right answer.
    PlayQuestion();
    // The bar slides in once the question has been spoken.
    GetHud()->Show();
    SeqState(eWaitForAnswer);
}

void A1QuestionManager::WaitForAnswer() { GameQuestionManager::WaitForAnswer(); }

void A1QuestionManager::ProcessAnswer(A1Answer* answer)
{
    m_pLastAnswer = answer;
    // SetState switches at once rather than queuing; the answer is kept so FeedbackWa can remove
    // that option from the bar.
    SetState(answer->IsRightAnswer() ? eFeedbackCa : eFeedbackWa);
}

void A1QuestionManager::FeedbackCa()
{
    // From here on, every asking, idle repeat and hint replay of this visit uses the short form.
    m_bLongQuestionForm = false;
    GameQuestionManager::FeedbackCa();
    SeqStreamingSound(m_sfx.correctAnswerSound, false, EFFECTS);
    GetHud()->HighlightCa();
    // Counting questions end by speaking the counted number in its end-of-sentence form, for
    // example counts[0] 3 speaks three; other questions pause a quarter second instead.
    if (m_bSayNumber)
        SeqStreamingSound(GameUtil::NumberEndInflection(m_currentQuestion.counts[0]), false, VOICE);
    else
        SeqWait(NUMBER_PAUSE_MS);
    GetHud()->Hide();
    SeqState(eFeedbackComplete);
}

void A1QuestionManager::FeedbackWa()
{
    GameQuestionManager::FeedbackWa();
    SeqStreamingSound(m_sfx.wrongAnswerSound, false, EFFECTS);
    // The heroine's reaction must finish before the wrong option leaves the bar and the question
    // is asked again.
    GetQuilla()->PlayWa();
    SeqWaitForQuilla(false);
    // The chosen option, or every option showing the tapped animal, leaves the bar.
    GetHud()->HideWrongAnswer(m_pLastAnswer);
    SeqState(eAskQuestion);
}

void A1QuestionManager::FeedbackComplete()
{
    // With 5 questions per round, a count of 4 goes back to SetupQuestion, while 5 ends the round.
    const il::u32 asked = GetQuestionCount();
    const il::u32 perRound = GetQuestionsPerRound();
    const il::u16 draw = static_cast<il::u16>(Random(100));
    // A draw below the setting picks the heroine's trick; a setting of 0 never does, because no
    // unsigned draw is below 0, so an animal tricks instead.
    if (draw < SettingU16("Quilla Trick Percentage"))
    {
        GetQuilla()->PlayCaAndTrick();
    }
    else
    {
        GetAnimalSet()->PlayAnimalTrick();
        GetQuilla()->PlayCa();
    }
    // Both waits must end before the next state, so the next question's animals never arrive while
    // these are still leaving.
    GetAnimalSet()->MoveAnimalsOff();
    SeqWaitForQuilla(false);
    SeqWaitForAnimals(false);
    SeqState(asked < perRound ? eSetupQuestion : eRoundComplete);
}

void A1QuestionManager::RoundComplete()
{
    // Badges are checked before the base RoundComplete, so AwardBadges sees the round count and
    // level from before this round is counted and levelled.
    AwardBadges();
    GameQuestionManager::RoundComplete();
    if (GameSceneManager* scenes = GameSceneManager::Get())
    {
        // Checked after the base call, so these see the level it leaves: level 1 sublevel 5 and
        // level 3 sublevel 3 are each the last sublevel of their level.
        if (GetLevel() == 1 && GetSublevel() == 5)
            scenes->AwardAchievement(EASIEST_TOP_ACHIEVEMENT);
        if (GetLevel() == 3 && GetSublevel() == 3)
            scenes->AwardAchievement(TOP_ACHIEVEMENT);
    }
    GetQuilla()->PlayOutro();
    SeqWaitForQuilla(true);
    SeqWait(FINAL_PAUSE_MS, SKIPPABLE);
    SeqState(eLeaving);
}

void A1QuestionManager::Leaving()
{
    // Cuts any voice still playing before the base class leaves.
    if (Sounds() != nullptr)
        Sounds()->Stop(VOICE);
    GameQuestionManager::Leaving();
}

void A1QuestionManager::AwardBadges()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    // Without a scene manager or a save record, no badge or achievement is given.
    if (scenes == nullptr || save == nullptr)
        return;
    // The number of this round, before it is counted.
    const il::u32 round = save->GetData_RoundsCompleted(ROUNDS_INDEX) + 1;
    // For example, 4 rounds saved makes this round 5, which gives the fifth-round badge.
    if (round == 1)
        scenes->AwardBadge(FIRST_ROUND_BADGE);
    if (m_bNoWaYet)
        scenes->AwardBadge(NO_WRONG_FIRST_TRY_BADGE);
    if (round == 5)
        scenes->AwardBadge(FIFTH_ROUND_BADGE);
    if (round == 20)
        scenes->AwardAchievement(TWENTIETH_ROUND_ACHIEVEMENT);
    // The last sublevel of the top level played, before this round's levelling.
    if (GetLevel() >= GetMaxLevel() && GetSublevel() >= GetSublevelsPerLevel(GetLevel()))
        scenes->AwardAchievement(TOP_ACHIEVEMENT);
}

// --- Spoken question, hints, invalid presses -------------------------------------------

void A1QuestionManager::PlayQuestion()
{
    // Shared by AskQuestion, Idle and the replay step of PlayHint.
    if (m_bLongQuestionForm)
        PlayLongQuestion();
    else
        PlayShortQuestion();
}

void A1QuestionManager::PlayLongQuestion()
{
    const A1Question& q = m_currentQuestion;
    // Each case queues its clips in sentence order; an unknown type says nothing.
    switch (m_uQuestionType)
    {
    case A1QuestionType::Smallest:
        Say(m_dialogue.smallest);
        break;
    case A1QuestionType::Largest:
        Say(m_dialogue.largest);
        break;
    case A1QuestionType::HowManyIntro:
    case A1QuestionType::HowMany:
        Say(m_dialogue.howManyStart);
        Say(A1Dialogue::GetSoundAnimalMid(q.animals[0], true));
        Say(m_dialogue.howManyEnd);
        break;
    case A1QuestionType::More:
    case A1QuestionType::Fewer:
    {
        // Which animal is named first is drawn at every asking.
        const bool swapped = Random(2) == 0;
        const bool more = m_uQuestionType == A1QuestionType::More;
        Say(more ? m_dialogue.moreStart : m_dialogue.fewerStart);
        // When swapped, animals[1] is named first and animals[0] last; the right answer stays
        // animals[0] either way.
        Say(A1Dialogue::GetSoundAnimalMid(q.animals[swapped ? 1 : 0], true));
        Say(more ? m_dialogue.moreMiddle : m_dialogue.fewerMiddle);
        Say(A1Dialogue::GetSoundAnimalEnd(q.animals[swapped ? 0 : 1], true));
        break;
    }
    case A1QuestionType::NumberAfter:
    case A1QuestionType::NumberBefore:
    {
        const bool after = m_uQuestionType == A1QuestionType::NumberAfter;
        // The number of animals shown.
        const il::u16 shown = static_cast<il::u16>(after ? q.counts[0] - 1 : q.counts[0] + 1);
        // For NumberAfter with counts[0] 4, three animals are shown: the many-opening, then three,
        // the animal, the after-middle and three again. A shown count of 1 picks the single
        // opening, and NumberBefore shows counts[0] + 1.
        Say(shown == 1 ? m_dialogue.numberOpeningOne : m_dialogue.numberOpeningMany);
        Say(GameUtil::NumberMiddleInflection(shown));
        Say(A1Dialogue::GetSoundAnimalEnd(q.animals[0], shown > 1));
        Say(after ? m_dialogue.numberAfterMiddle : m_dialogue.numberBeforeMiddle);
        Say(GameUtil::NumberEndInflection(shown));
        break;
    }
    default:
        break;
    }
}

void A1QuestionManager::PlayShortQuestion()
{
    // Only counting questions still name the animal; the others repeat one fixed clip.
    switch (m_uQuestionType)
    {
    case A1QuestionType::Smallest:
        Say(m_dialogue.smallestRepeat);
        break;
    case A1QuestionType::Largest:
        Say(m_dialogue.largestRepeat);
        break;
    case A1QuestionType::HowManyIntro:
    case A1QuestionType::HowMany:
        Say(m_dialogue.howManyRepeatStart);
        Say(A1Dialogue::GetSoundAnimalEnd(m_currentQuestion.animals[0], true));
        break;
    case A1QuestionType::More:
        Say(m_dialogue.moreRepeat);
        break;
    case A1QuestionType::Fewer:
        Say(m_dialogue.fewerRepeat);
        break;
    case A1QuestionType::NumberAfter:
        Say(m_dialogue.numberAfterRepeat);
        break;
    case A1QuestionType::NumberBefore:
        Say(m_dialogue.numberBeforeRepeat);
        break;
    default:
        break;
    }
}

void A1QuestionManager::Idle()
{
    // Other states ignore idleness, so a repeat never speaks over feedback or animal movement.
    if (GetState() == eWaitForAnswer)
        PlayQuestion();
}

void A1QuestionManager::PlayHint()
{
    GameQuestionManager::PlayHint();
    // The flag flips on each press and SetupQuestion sets it back, so the presses go replay, hint,
    // replay and so on.
    if (m_bHintReplaysQuestion)
    {
        m_bHintReplaysQuestion = false;
        PlayQuestion();
        return;
    }
    m_bHintReplaysQuestion = true;
    // Level 3 sublevels 1 and 2, the number-after and number-before questions, open the tutorial;
    // every other sublevel says the hint and flashes the right option.
    if (GetLevel() == 3 && (GetSublevel() == 1 || GetSublevel() == 2))
    {
        StartHintTutorial();
        return;
    }
    Say(m_dialogue.hint);
    GetHud()->FlashCa();
}

void A1QuestionManager::StartHintTutorial()
{
    // Only the device's folder, a fixed file and id and the in-memory count reach the
    // request: nothing from assets or the save record.
    std::string path = BaseTutorialPath();
    // A separator is added only when missing, so folders written with and without a trailing slash
    // give the same path; an empty folder leaves just the file name.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += TUTORIAL_FILE;
    // Sublevel 1 takes the first id, and any other sublevel takes the second; only sublevel 2
    // otherwise reaches here.
    const char* id = GetSublevel() == 1 ? "MN.1.2" : "MN.1.3";
    // For example, counts[0] 5 sends &myNum=5.
    StartTutorial(path, id, "&myNum=" + std::to_string(m_currentQuestion.counts[0]));
}

void A1QuestionManager::HandleInvalidPress()
{
    // Only the first invalid press of the visit is explained by voice with the options flashing;
    // later presses only click.
    if (!m_bFirstInvalidPress)
    {
        SeqStreamingSound(m_sfx.clickSound, true, EFFECTS);
        return;
    }
    m_bFirstInvalidPress = false;
    SeqStreamingSound(m_sfx.clickSound, false, VOICE);
    SeqStreamingSound(m_dialogue.invalidPress, false, VOICE);
    GetHud()->FlashOptions();
}

void A1QuestionManager::SkipSkippableContent()
{
    // Ends every queued item that carries the SKIPPABLE id, then lets the context skip its own
    // content.
    GetSequencer().TerminateItemID(SKIPPABLE, true);
    if (Context() != nullptr)
        Context()->SkipSkippableContent();
}
} // namespace game
