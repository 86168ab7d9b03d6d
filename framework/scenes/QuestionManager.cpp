/*
 * Drives a question activity as a state machine: SetState stores the state and calls its handler
 * from a table, and handlers advance the counters, report to the logger, or pick the next state
 * directly. Items queued by the Seq methods run on the manager's sequencer each Update. The
 * counters feed the subclasses' levelling checks in RoundComplete, and Leaving hands the result to
 * the scene manager.
 */
#include "framework/scenes/QuestionManager.h"

#include "engine/core/Debug.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ChangeStateSeqItem.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/FaderSeqItem.h"
#include "framework/scenes/QuestionManager_pf.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "framework/ui/Logger.h"

namespace ilfw
{
namespace
{
typedef void (QuestionManager::*StateHandler)();

// The handler of each state, by state value.
const StateHandler STATE_HANDLERS[QuestionManager::eStateCount] = {
    &QuestionManager::Setup,         &QuestionManager::Introduction,     &QuestionManager::Instruction,
    &QuestionManager::SetupQuestion, &QuestionManager::AskQuestion,      &QuestionManager::WaitForAnswer,
    &QuestionManager::ProcessAnswer, &QuestionManager::FeedbackCa,       &QuestionManager::FeedbackWa,
    &QuestionManager::PlayHint,      &QuestionManager::FeedbackComplete, &QuestionManager::RoundComplete,
    &QuestionManager::Leaving,
};
} // namespace

QuestionManager::QuestionManager()
    : m_uQuestionId(0), m_bFirstTry(true), m_uMaxLevel(1), m_uCaCount(0), m_uWaCount(0), m_uCaRun(0), m_uWaRun(0),
      m_uLevel(1), m_uSublevel(1), m_uRound(1), m_uQuestion(1), m_uRoundCount(0), m_uQuestionCount(0),
      m_uAnswerCount(0), m_uState(eSetup), m_uQuestionsPerRound(2), m_bSubleveledUp(false), m_bSubleveledDown(false),
      m_bCaLoggingActive(true), m_bWaLoggingActive(true), m_bAnsweredCorrectly(false)
{
    // Every level starts with one sublevel until its count is set.
    for (il::u32& count : m_uSublevelsPerLevel)
        count = 1;
}

QuestionManager::~QuestionManager() { m_sequencer.Empty(); }

void QuestionManager::Update(il::u32 ms) { m_sequencer.Update(ms); }

void QuestionManager::SetState(eState state)
{
    m_uState = state;
    // The state is stored before the check, so a value of eStateCount or above is kept but runs
    // nothing; a handler may call SetState again, as FeedbackComplete does.
    if (state >= eStateCount)
        return;
    const StateHandler handler = STATE_HANDLERS[state];
    (this->*handler)();
}

void QuestionManager::SetupQuestion()
{
    // The answer count restarts for each question, while the question count only grows here.
    IncrementQuestionCount(1);
    m_bFirstTry = true;
    SetAnswerCount(0);
}

void QuestionManager::ProcessAnswer() { IncrementAnswerCount(1); }

void QuestionManager::FeedbackCa()
{
    // The flag never goes back to false here, so one correct answer anywhere decides Leaving's
    // exit reason.
    m_bAnsweredCorrectly = true;
    if (GetCaLoggingActive() && Logger::sm_pInstance != nullptr)
        Logger::sm_pInstance->LogAnswer(m_uQuestionId, m_strQuestionText, m_strAnswerText, true);
    // Only the first answer to a question is counted: wrong then right adds one to the wrong count
    // and nothing to the right one.
    if (m_bFirstTry)
        IncrementCaCount(1);
    m_bFirstTry = false;
}

void QuestionManager::FeedbackWa()
{
    if (GetWaLoggingActive() && Logger::sm_pInstance != nullptr)
        Logger::sm_pInstance->LogAnswer(m_uQuestionId, m_strQuestionText, m_strAnswerText, false);
    if (m_bFirstTry)
        IncrementWaCount(1);
    m_bFirstTry = false;
}

void QuestionManager::PlayHint()
{
    if (Logger::sm_pInstance != nullptr)
        Logger::sm_pInstance->LogHint(m_uQuestionId, m_strQuestionText);
}

void QuestionManager::FeedbackComplete()
{
    // With 2 questions per round, the first pass sees a count of 1 and sets up another question;
    // the second sees 2 and completes the round.
    SetState(GetQuestionCount() < GetQuestionsPerRound() ? eSetupQuestion : eRoundComplete);
}

void QuestionManager::RoundComplete()
{
    IncrementRoundCount(1);
    // SublevelDown is asked only when SublevelUp says no, so at most one flag is set; either one
    // restarts the round count at 0.
    m_bSubleveledUp = SublevelUp();
    m_bSubleveledDown = m_bSubleveledUp ? false : SublevelDown();
    if (m_bSubleveledUp || m_bSubleveledDown)
        SetRoundCount(0);
}

void QuestionManager::Leaving()
{
    if (SceneManager::sm_pInstance != nullptr)
        SceneManager::sm_pInstance->DoneScene(m_bAnsweredCorrectly ? ExitReason::eDone : ExitReason::eDoneWrong);
}

void QuestionManager::SetMaxLevel(il::u32 m)
{
    m_uMaxLevel = m;
    // A maximum of 3 with the level at 5 sets the level to 3; a lower level is left as it is.
    if (GetLevel() > m)
        SetLevel(m);
}

void QuestionManager::SetSublevelsPerLevel(il::u32 level, il::u32 count)
{
    if (!IsTableLevel(level))
    {
        il::AutomationPrintf("QuestionManager: no sublevel count for level %u; ignored\n",
                             static_cast<unsigned>(level));
        return;
    }
    // The table is indexed from 0, so level 1 is entry 0 and level 40 entry 39.
    m_uSublevelsPerLevel[level - 1] = count;
    if (GetLevel() == level && GetSublevel() > count)
        SetSublevel(count);
}

il::u32 QuestionManager::GetSublevelsPerLevel(il::u32 level) const
{
    if (!IsTableLevel(level))
    {
        il::AutomationPrintf("QuestionManager: no sublevel count for level %u; taking 1\n",
                             static_cast<unsigned>(level));
        return 1;
    }
    return m_uSublevelsPerLevel[level - 1];
}

void QuestionManager::IncrementCaCount(il::u32 n)
{
    m_uCaCount += n;
    // The opposite run resets before this run grows, so a correct answer after three wrong ones
    // leaves a wrong run of 0 and a correct run of 1.
    SetWaRun(0);
    IncrementCaRun(n);
}

void QuestionManager::IncrementWaCount(il::u32 n)
{
    m_uWaCount += n;
    SetCaRun(0);
    IncrementWaRun(n);
}

void QuestionManager::StartTutorial(std::string path, std::string tutorialId, std::string vars)
{
    std::string arguments = "tutorialId=" + tutorialId;
    // The vars text is appended with no separator added, so it must bring its own.
    if (!vars.empty())
        arguments += vars;
    il::AutomationPrintf("QuestionManager::StartTutorial() path:%s  vars:%s", path.c_str(), arguments.c_str());
    QuestionManager_pf::PushTutorial(path, arguments);
}

void QuestionManager::SeqState(eState state, il::u32 id)
{
    m_sequencer.AppendItem(new ChangeStateSeqItem(this, state, id));
}

void QuestionManager::SeqWait(int ms, il::u32 id)
{
    m_sequencer.AppendItem(new WaitSeqItem(static_cast<il::u32>(ms), id));
}

void QuestionManager::SeqAnim(il::TileAnimation* animation, il::u32 sequenceHash, bool noWait)
{
    SeqAnim(animation, sequenceHash, 0, noWait);
}

void QuestionManager::SeqAnim(il::TileAnimation* animation, il::u32 sequenceHash, il::u32 id, bool noWait)
{
    m_sequencer.AppendItem(new PlayAnimSequenceSeqItem(animation, sequenceHash, 0, noWait, id));
}

void QuestionManager::SeqHold(il::TileAnimation* animation, il::u32 sequenceHash, il::u32 frame)
{
    m_sequencer.AppendItem(new HoldAnimSequenceSeqItem(animation, sequenceHash, static_cast<il::s32>(frame)));
}

void QuestionManager::SeqStreamingSound(std::string clip, bool fireAndForget, il::u32 category, il::u32 priority,
                                        il::u32 id)
{
    m_sequencer.AppendItem(new PlayStreamingSoundSeqItem(clip.c_str(), category, id, fireAndForget, priority));
}

void QuestionManager::SeqStreamingSound(il::StreamingSound& sound, const std::string& clip, bool noWait,
                                        il::u32 category)
{
    m_sequencer.AppendItem(new PlayMyStreamingSoundSeqItem(&sound, category, clip, noWait));
}

void QuestionManager::SeqMemorySound(std::string name, bool fireAndForget, il::u32 category)
{
    m_sequencer.AppendItem(new PlayMemorySoundSeqItem(name.c_str(), category, fireAndForget));
}

void QuestionManager::SeqMemorySound(il::MemorySound& sound, bool noWait, il::u32 category)
{
    m_sequencer.AppendItem(new PlayMyMemorySoundSeqItem(&sound, category, noWait));
}

void QuestionManager::SeqFade(bool fadeIn, il::u32 ms)
{
    // The duration is narrowed to 16 bits: 70000 ms becomes 4464 ms.
    m_sequencer.AppendItem(new FaderSeqItem(static_cast<il::u16>(ms), fadeIn));
}

// These three append the caller's item unchanged; no id or parameters are set here.
void QuestionManager::SeqFunction(ClassFuncSeqItem* item) { m_sequencer.AppendItem(item); }

void QuestionManager::SeqRetBoolFunction(ClassCheckBoolFuncSeqItem* item) { m_sequencer.AppendItem(item); }

void QuestionManager::SeqSequenceItem(SequencerItem* item) { m_sequencer.AppendItem(item); }
} // namespace ilfw
