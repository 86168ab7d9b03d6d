#pragma once
// The counting stage, first of every recipe: put a number of one or two ingredients
// into the bowl. Each tap on a board slot places a piece over the bowl and the
// heroine counts it aloud. Level 1 limits the pieces to the number asked, shows
// silhouettes and judges as soon as the counts are right; levels 2 and 3 have no
// limits, let a placed piece be dragged back to the board and judge when Done is
// pressed. A right answer fills the bowl one step and ends the stage; a wrong one is
// explained, the added pieces go, and the question is asked again. It levels with
// the cooking activity's record (it stores the right and wrong counts; the
// measuring stage moves the level). The round manager makes and deletes it.
#include "engine/core/StopWatch.h"
#include "game/activities/a4/A4CountDialogue.h"
#include "game/activities/a4/A4CountQuestionData.h"
#include "game/activities/a4/A4Question.h"
#include "game/activities/a4/A4Recipe.h"

namespace game
{
class A4CountHud;
class A4CountPlacements;
class A4CountQuestionSet;

class A4Count : public A4Question
{
public:
    // Items of the "use these ingredients" help, which the next empty tap replaces.
    static constexpr il::u32 HELP_ID = 123;

    // True until the first wrong answer with too many pieces in this run.
    static bool m_bFirstPlayThisPoweron;

    A4Count(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe);
    // Empties the stage's sequencer before the board and the placements go.
    ~A4Count() override;

    void Update(il::u32 ms) override;
    void Instruction() override;
    void SetupQuestion() override;
    void ProcessAnswer() override;
    void FeedbackCa() override;
    void FeedbackWa() override;
    void PlayHint() override;
    il::u32 GetActivityId() override { return 15; }
    il::u32 GetAssessmentPeriod() override { return 3; }
    void Setup(bool first) override;
    void PlayInactivity() override;
    void StylusUp(il::Vector2 point) override;
    void StylusDown(il::Vector2 point) override;
    void StylusHeld(il::Vector2 point) override;
    bool IsLeveling() override { return true; }

    void PlayQuestion();
    // One more piece, counted aloud; false at the ingredient's limit.
    bool Count(Recipes::eIngredient ingredient, bool wasRight);
    bool AnswerIsCorrect(const A4CountAnswer& answer) const;
    void ResetQuestionSettings();

    Recipes::eIngredient GetIngredient(il::u8 index) const { return m_ingredients[index < 2 ? index : 0]; }
    void SetPrePlacedPressed(bool pressed) { m_bPrePlacedPressed = pressed; }
    const A4CountQuestionData& GetQuestionData() const { return m_question; }
    A4CountHud* GetBoard() const { return m_pBoard; }
    A4CountPlacements* GetPlacementsObject() const { return m_pPlacementsObject; }
    const A4CountAnswer& GetAnswer() const { return m_answer; }

private:
    bool TapCounts() const;
    bool OnDoneButton(il::Vector2 point) const;
    void CountTap(Recipes::eIngredient ingredient);
    void FlashDone();
    void QueueHelp();
    void QueueDoneReminder();
    void HideBoardCounts();
    void ClearAddedPlacements();

    bool m_bPrePlacedPressed;
    A4CountDialogue m_dialogue;
    il::u16 m_uNumbersToCount[2];
    il::u16 m_uFirstIndex;
    il::u16 m_uSecondIndex;
    A4Recipe* m_pRecipe;
    Recipes::eIngredient m_ingredients[2];
    il::u32 m_uKind;
    A4CountAnswer m_answer;
    bool m_bLimits;
    bool m_bDoneButton;
    bool m_bVanish;
    bool m_bWrongOnce;
    bool m_bTwoIngredients;
    bool m_bShowNumber;
    bool m_bJudged;
    bool m_bDragging;
    il::TileAnimation* m_pDragged;
    il::StopWatch m_tapTimer;
    A4CountQuestionSet* m_pQuestionSet;
    A4CountQuestionData m_question;
    A4CountHud* m_pBoard;
    A4CountPlacements* m_pPlacementsObject;
};
} // namespace game
