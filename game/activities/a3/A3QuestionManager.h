#pragma once
// Runs one painting of the painting activity (activity id 14) as the question
// manager's state machine: chooses from the level which numbers the pots carry and how
// pots and areas show them, introduces the activity (with a demonstration on the first
// visit), lets the child pick a pot and tap areas, judges each tap, gives feedback,
// and at the end awards badges, hangs the painting in a picture frame of the save
// record and leaves with exit reason 2. Also the hint cycle, the idle prompts and the
// maths tutorials. The scene owns it and forwards input; handlers only queue.
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a3/A3Dialogue.h"
#include "game/activities/a3/A3Painting.h"
#include "game/shell/GameQuestionManager.h"

#include <string>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace game
{
class A3Area;
class A3PaintPot;
class A3Scene;

class A3QuestionManager : public GameQuestionManager
{
public:
    static constexpr il::u32 ACTIVITY_ID = 14;
    static constexpr int ACTIVITY_INDEX = 2;

    explicit A3QuestionManager(A3Scene* scene);
    ~A3QuestionManager() override;

    void Setup() override;
    void Introduction() override;
    void Instruction() override;
    void SetupQuestion() override;
    void AskQuestion() override;
    void WaitForAnswer() override;
    void ProcessAnswer() override;
    void FeedbackCa() override;
    void FeedbackWa() override;
    void PlayHint() override;
    void FeedbackComplete() override;
    void RoundComplete() override;
    il::u32 GetActivityId() override { return ACTIVITY_ID; }
    bool GetFastTrackUp() override { return m_bNoWaYet; }
    bool GetFastTrackDown() override { return m_bNoCaYet; }
    bool IsFirstAnswer() override;

    void PaintPotPressed(A3PaintPot* pot);
    void AreaPressed(A3Area* area);
    void SelectPot(A3PaintPot* pot);
    void DeselectCurrentPot(bool exhausted);
    void DeselectCurrentPotTutorial();
    bool IsActivePaintPot(A3PaintPot* pot);
    void TutorialFeedbackCa();
    void AwardBadges();
    void PlayQuestion();
    void SkipSkippableContent();
    void PlayInactivity();
    void HighlightMatchingAreas();
    void DeHighlightMatchingAreas();
    // The debug skip to the next painting: nothing of the old painting stays current.
    void ForgetPainting();

    A3PaintPot* GetCurrentPot() const { return m_pCurrentPot; }
    A3Area* GetCurrentArea() const { return m_pCurrentArea; }
    bool IsPotReady() const { return m_uPotReady != 0; }
    il::u16 GetHintPress() const { return m_uHintPress; }
    A3Painting::VisualTypes GetPotVisualType() const { return m_potVisualType; }
    A3Painting::VisualTypes GetAreaVisualType() const { return m_areaVisualType; }
    il::TileAnimation* GetStylusPointer() const { return m_pStylus; }
    il::u32 GetQuestionId() const { return m_uQuestionId; }

private:
    // A row of the level table: values first to last in steps, the pots' and the
    // areas' looks and the usage-log question id.
    struct LevelRow
    {
        il::u32 level, sublevel;
        il::u16 first, last, step;
        A3Painting::VisualTypes pot, area;
        il::u32 questionId;
    };
    // The row for the level and sublevel.
    static const LevelRow& RowFor(il::u32 level, il::u32 sublevel);

    // Voice, waited for, skippable.
    void Say(const std::string& clip);
    void SayClip(A3Dialogue::Clip clip) { Say(m_dialogue.m_clips[clip]); }
    // Category 10, not waited for.
    void PlaySfx(const std::string& sound);
    void PlayDemonstration();
    void SayPotValue(il::u16 value);
    void NoPotPrompt();
    void SayHintLine(il::u16 press, il::u16 value);
    void StartHintTutorial();
    // Platform half: the device's folder of tutorials.
    static std::string BaseTutorialPath();
    void HangPainting();

    A3Scene* m_pScene;
    A3Dialogue m_dialogue;
    A3Sfx m_sfx;
    il::u16 m_uWrongFeedbacks;
    il::u16 m_uHintPress;
    bool m_bFirstPrompt;
    A3PaintPot* m_pCurrentPot;
    A3Area* m_pCurrentArea;
    il::u32 m_uPotReady;
    A3Painting::VisualTypes m_potVisualType;
    A3Painting::VisualTypes m_areaVisualType;
    il::TileAnimation* m_pStylus;
    il::RandomExhaustiveList<std::string> m_praise;
    il::RandomExhaustiveList<std::string> m_encouragement;
    bool m_bRoundComplete;
};
} // namespace game
