#pragma once
// The state machine of a learning activity: set-up, introduction, instruction, then
// per question set-up, ask, wait, process, correct or wrong feedback, hint and
// feedback complete; round complete; leaving. It keeps the counters the game levels
// by (first-try answers, runs, rounds, questions), reports answers and hints to the
// usage log, ends the scene and can launch a tutorial.
//
// The activity scene owns its manager, starts it with SetState(eSetup) and updates
// it every frame. A state's handler queues what the state shows and says on the
// manager's own sequencer and ends with SeqState(next): the next state runs in the
// frame its item is reached. The game's manager derives from this one and adds the
// levelling rules; each activity derives its own from that.
#include "engine/core/Types.h"
#include "framework/scenes/Sequencer.h"

#include <string>

namespace il
{
class MemorySound;
class StreamingSound;
class TileAnimation;
} // namespace il

namespace ilfw
{
class ClassCheckBoolFuncSeqItem;
class ClassFuncSeqItem;

class QuestionManager
{
public:
    enum eState : il::u32
    {
        eSetup = 0,
        eIntroduction = 1,
        eInstruction = 2,
        eSetupQuestion = 3,
        eAskQuestion = 4,
        eWaitForAnswer = 5,
        eProcessAnswer = 6,
        eFeedbackCa = 7,
        eFeedbackWa = 8,
        ePlayHint = 9,
        eFeedbackComplete = 10,
        eRoundComplete = 11,
        eLeaving = 12,
        eStateCount = 13,
    };

    // Levels 1 to this have an entry in the sublevels table.
    static constexpr il::u32 LEVEL_COUNT = 40;

    QuestionManager();
    // Empties the sequencer first: queued items point at this manager.
    virtual ~QuestionManager();
    QuestionManager(const QuestionManager&) = delete;
    QuestionManager& operator=(const QuestionManager&) = delete;

    // Runs the sequencer for this frame.
    virtual void Update(il::u32 ms);

    virtual void Setup() {}
    virtual void Introduction() {}
    virtual void Instruction() {}
    // Counts the question and makes the next answer its first try.
    virtual void SetupQuestion();
    virtual void AskQuestion() {}
    virtual void WaitForAnswer() {}
    virtual void ProcessAnswer();
    // Logs the answer; a first try is counted.
    virtual void FeedbackCa();
    virtual void FeedbackWa();
    // Logs the hint request.
    virtual void PlayHint();
    // The next question, or the end of the round when the round's questions are set up.
    virtual void FeedbackComplete();
    // Counts the round and lets the level checks act; chooses no next state.
    virtual void RoundComplete();
    // Ends the scene: exit reason 2 after any correct answer, else 3.
    virtual void Leaving();

    // Lowers the level to m when it is above.
    virtual void SetMaxLevel(il::u32 m);
    virtual il::u32 GetMaxLevel() const { return m_uMaxLevel; }
    virtual void SetQuestionsPerRound(il::u32 n) { m_uQuestionsPerRound = n; }
    virtual il::u32 GetQuestionsPerRound() const { return m_uQuestionsPerRound; }
    // Levels 1 to 40; another level is ignored with a log line. Lowers the sublevel to
    // count when the level is the current one.
    virtual void SetSublevelsPerLevel(il::u32 level, il::u32 count);
    // 1, with a log line, for a level outside 1 to 40.
    virtual il::u32 GetSublevelsPerLevel(il::u32 level) const;

    virtual il::u32 GetCaCount() const { return m_uCaCount; }
    virtual void SetCaCount(il::u32 n) { m_uCaCount = n; }
    // Also ends a run of wrong answers and extends the run of correct ones.
    virtual void IncrementCaCount(il::u32 n);
    virtual il::u32 GetWaCount() const { return m_uWaCount; }
    virtual void SetWaCount(il::u32 n) { m_uWaCount = n; }
    virtual void IncrementWaCount(il::u32 n);
    virtual il::u32 GetCaRun() const { return m_uCaRun; }
    virtual void SetCaRun(il::u32 n) { m_uCaRun = n; }
    virtual void IncrementCaRun(il::u32 n) { m_uCaRun += n; }
    virtual il::u32 GetWaRun() const { return m_uWaRun; }
    virtual void SetWaRun(il::u32 n) { m_uWaRun = n; }
    virtual void IncrementWaRun(il::u32 n) { m_uWaRun += n; }
    virtual il::u32 GetLevel() const { return m_uLevel; }
    virtual void SetLevel(il::u32 level) { m_uLevel = level; }
    virtual il::u32 GetSublevel() const { return m_uSublevel; }
    virtual void SetSublevel(il::u32 sublevel) { m_uSublevel = sublevel; }
    virtual il::u32 GetRound() const { return m_uRound; }
    virtual void SetRound(il::u32 round) { m_uRound = round; }
    virtual il::u32 GetQuestion() const { return m_uQuestion; }
    virtual void SetQuestion(il::u32 question) { m_uQuestion = question; }
    virtual il::u32 GetRoundCount() const { return m_uRoundCount; }
    virtual void SetRoundCount(il::u32 n) { m_uRoundCount = n; }
    virtual void IncrementRoundCount(il::u32 n) { m_uRoundCount += n; }
    virtual il::u32 GetQuestionCount() const { return m_uQuestionCount; }
    virtual void SetQuestionCount(il::u32 n) { m_uQuestionCount = n; }
    virtual void IncrementQuestionCount(il::u32 n) { m_uQuestionCount += n; }
    virtual il::u32 GetAnswerCount() const { return m_uAnswerCount; }
    virtual void SetAnswerCount(il::u32 n) { m_uAnswerCount = n; }
    virtual void IncrementAnswerCount(il::u32 n) { m_uAnswerCount += n; }
    virtual il::u32 GetState() const { return m_uState; }
    // Stores the state and runs its handler at once; a value beyond the states is
    // only stored.
    virtual void SetState(eState state);
    virtual bool GetSubleveledUp() const { return m_bSubleveledUp; }
    virtual void SetSubleveledUp(bool value) { m_bSubleveledUp = value; }
    virtual bool GetSubleveledDown() const { return m_bSubleveledDown; }
    virtual void SetSubleveledDown(bool value) { m_bSubleveledDown = value; }
    virtual bool GetCaLoggingActive() const { return m_bCaLoggingActive; }
    virtual void SetCaLoggingActive(bool active) { m_bCaLoggingActive = active; }
    virtual bool GetWaLoggingActive() const { return m_bWaLoggingActive; }
    virtual void SetWaLoggingActive(bool active) { m_bWaLoggingActive = active; }
    // Runs the tutorial application at path with the text "tutorialId=" + id + vars.
    // Both go to the device as they are: callers build the path from the device's
    // tutorial folder and ids fixed in code, never from level, package or save data.
    virtual void StartTutorial(std::string path, std::string tutorialId, std::string vars);
    // The levelling decisions; the framework never changes the sublevel.
    virtual bool SublevelUp() { return false; }
    virtual bool SublevelDown() { return false; }

    // Queueing operations: each appends one item (id 0 unless given).
    void SeqState(eState state, il::u32 id = 0);
    void SeqWait(int ms, il::u32 id = 0);
    void SeqAnim(il::TileAnimation* animation, il::u32 sequenceHash, bool noWait);
    void SeqAnim(il::TileAnimation* animation, il::u32 sequenceHash, il::u32 id, bool noWait);
    void SeqHold(il::TileAnimation* animation, il::u32 sequenceHash, il::u32 frame);
    void SeqStreamingSound(std::string clip, bool fireAndForget, il::u32 category, il::u32 priority = 100,
                           il::u32 id = 0);
    void SeqStreamingSound(il::StreamingSound& sound, const std::string& clip, bool noWait, il::u32 category);
    void SeqMemorySound(std::string name, bool fireAndForget, il::u32 category);
    void SeqMemorySound(il::MemorySound& sound, bool noWait, il::u32 category);
    // The duration is kept in 16 bits.
    void SeqFade(bool fadeIn, il::u32 ms);
    // The caller's item; the sequencer owns it from now on.
    void SeqFunction(ClassFuncSeqItem* item);
    void SeqRetBoolFunction(ClassCheckBoolFuncSeqItem* item);
    void SeqSequenceItem(SequencerItem* item);

    Sequencer& GetSequencer() { return m_sequencer; }
    bool GetAnsweredCorrectly() const { return m_bAnsweredCorrectly; }

protected:
    // The current question has not been answered yet.
    bool IsFirstTry() const { return m_bFirstTry; }
    void SetFirstTry(bool firstTry) { m_bFirstTry = firstTry; }

    // What answers and hints are reported with; the subclasses set them.
    il::u32 m_uQuestionId;
    std::string m_strQuestionText;
    std::string m_strAnswerText;

private:
    static bool IsTableLevel(il::u32 level) { return level >= 1 && level <= LEVEL_COUNT; }

    Sequencer m_sequencer;
    bool m_bFirstTry;
    il::u32 m_uMaxLevel;
    il::u32 m_uCaCount;
    il::u32 m_uWaCount;
    il::u32 m_uCaRun;
    il::u32 m_uWaRun;
    il::u32 m_uLevel;
    il::u32 m_uSublevel;
    il::u32 m_uRound;
    il::u32 m_uQuestion;
    il::u32 m_uRoundCount;
    il::u32 m_uQuestionCount;
    il::u32 m_uAnswerCount;
    il::u32 m_uState;
    il::u32 m_uQuestionsPerRound;
    il::u32 m_uSublevelsPerLevel[LEVEL_COUNT];
    bool m_bSubleveledUp;
    bool m_bSubleveledDown;
    bool m_bCaLoggingActive;
    bool m_bWaLoggingActive;
    bool m_bAnsweredCorrectly;
};
} // namespace ilfw
