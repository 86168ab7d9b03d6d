#pragma once
// The base of every activity's question manager: the framework's state machine with
// the game's levelling. At set-up it reads the activity's level, sublevel, round count
// and first-answer counts from the save record (the debug settings "Curriculum Level"
// and "Curriculum Sublevel" override the start); at the end of each round the sublevel
// moves up or down by the share of correct first answers over an assessment period of
// rounds, with the level-up pop-up and usage-log records, and the counts go back to
// the save record. It also queues the hint click and writes the activities' marker
// lines to the debug output. Each activity fills in the contract (its id, period,
// percentages, fast tracks, what counts as a first answer); its scene owns it.
//
// The save record's per-activity arrays serve activity ids 12 to 19, its rounds
// completed and question-list positions ids 12 to 16 only: a manager with another id
// skips those fields with a log line rather than touch a neighbouring field.
#include "framework/scenes/QuestionManager.h"

#include <string>

namespace game
{
class GameQuestionManager : public ilfw::QuestionManager
{
public:
    static constexpr il::u32 FIRST_ACTIVITY_ID = 12;
    // The question-list position that makes an activity's list reshuffle at its next set-up.
    static constexpr il::u32 LIST_RESHUFFLE = 999;

    GameQuestionManager();
    // Empties the sequencer before the framework part goes. An activity whose queued
    // items point at its own members (sounds, animations) empties it in its own
    // destructor, since those are gone by the time this one runs.
    ~GameQuestionManager() override;

    void Setup() override;
    // Also the marker line with the level and sublevel.
    void AskQuestion() override;
    // The first-try flag is taken from IsFirstAnswer; also the marker line.
    void FeedbackCa() override;
    void FeedbackWa() override;
    // Also queues the hint click; a state queued next waits for its end.
    void PlayHint() override;
    void RoundComplete() override;
    // Always exit reason 2: an activity is done whether or not an answer was right.
    void Leaving() override;
    void IncrementCaCount(il::u32 n) override;
    void IncrementWaCount(il::u32 n) override;
    bool SublevelUp() override;
    bool SublevelDown() override;
    // Also marks the activity's levels as declared: Setup then keeps level and
    // sublevel within them.
    void SetMaxLevel(il::u32 m) override;

    // The contract an activity fills in.
    virtual il::u32 GetActivityId() { return FIRST_ACTIVITY_ID; }
    // True moves the level at once, whatever the period and the percentage.
    virtual bool GetFastTrackUp() { return false; }
    virtual bool GetFastTrackDown() { return false; }
    virtual void AwardAchievement(il::u8 n);
    virtual std::string GetMilestoneName() { return std::string(); }
    virtual il::u32 GetMilestoneId() { return 0; }
    // In rounds.
    virtual il::u32 GetAssessmentPeriod() { return 2; }
    virtual il::u32 GetPercentToLevelUp();
    virtual il::u32 GetPercentToLevelDown();
    virtual bool IsFirstAnswer() { return IsFirstTry(); }

protected:
    // No wrong (correct) first answer counted since this manager was built.
    bool m_bNoWaYet;
    bool m_bNoCaYet;
    // The activity has declared its levels (SetMaxLevel).
    bool m_bLevelsDeclared = false;

private:
    // Whether the period is complete and the correct first answers' share (whole
    // percent, truncated) reaches the level-up or level-down mark; never for a period
    // that counted no first answer.
    bool PercentDue(bool up);
    // Counts and runs back to 0: a new assessment period starts.
    void ClearCounts();
    // The activity's index into a save-record array whose entries stand for ids 12
    // onwards: false, with a log line naming the field skipped, when the array has no
    // entry for the id. The per-activity arrays have 8 entries (ids 12 to 19), the
    // rounds completed and question-list positions 5 (ids 12 to 16).
    bool SaveIndex(il::u32 slots, const char* field, int& index);
    void StoreLevel();
    // Level and sublevel into the activity's declared ranges (SetMaxLevel,
    // SetSublevelsPerLevel); nothing for an activity that declared none.
    void ClampLevel();
    void ShowLevelUp();
};
} // namespace game
