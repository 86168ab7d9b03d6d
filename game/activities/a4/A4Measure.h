#pragma once
// The measuring stage, third of every recipe: the recipe's measured ingredient stands
// in three scoops or cups that slide onto the tray's three places, and the child taps
// the one the narrator asks for (a number of scoops or cups, or the most, least or
// middle fill). Slot 0 always holds the right answer, which lands on a random place.
// A wrong tap is explained and that answer removed; the right one flies into the
// bowl. It levels with the cooking activity's record and runs the round end that
// moves the level. The round manager makes and deletes it.
#include "game/activities/a4/A4MeasureDialogue.h"
#include "game/activities/a4/A4MeasureQuestionData.h"
#include "game/activities/a4/A4Question.h"
#include "game/activities/a4/A4Recipe.h"

#include <string>

namespace game
{
class A4Measure : public A4Question
{
public:
    static constexpr il::u16 SLOTS = 3;
    // The chosen slot after a tap that hit no answer.
    static constexpr il::u16 NO_SLOT = 3;

    A4Measure(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe);
    // Empties the stage's sequencer before the answers and the highlight go.
    ~A4Measure() override;

    void Update(il::u32 ms) override;
    void Instruction() override;
    void FeedbackCa() override;
    void FeedbackWa() override;
    void PlayHint() override;
    il::u32 GetActivityId() override { return 15; }
    il::u32 GetAssessmentPeriod() override { return 3; }
    void Setup(bool first) override;
    void PlayInactivity() override;
    void StylusUp(il::Vector2 point) override;
    bool IsLeveling() override { return true; }

    void PlayQuestion();
    void SlideAnswersOn();
    void SlideWrongAnswersOff();
    void SlideRightAnswerOff();
    void RemoveWrongAnswer(il::u16 slot);
    std::string GetAnimName(il::u16 amount) const;
    // The answer's sequence and the outline's for an amount in a container and mode.
    static std::string AnimName(il::u32 container, il::u32 mode, il::u16 amount);
    static std::string OutlineName(il::u32 container, il::u32 mode, il::u16 amount);
    void MatchHighlightToMeasurement(il::u16 slot);
    void ShowHighlight();
    void HideHighlight();
    std::string GetQuestionString() const;
    std::string GetAnswerString() const;

    il::TileAnimation* GetAnswer(il::u16 slot) const { return slot < SLOTS ? m_pAnswers[slot] : nullptr; }
    il::TileAnimation* GetHighlight() const { return m_pHighlight; }
    const A4MeasureQuestionData& GetQuestionData() const { return m_question; }
    il::u16 GetChosenSlot() const { return m_uChosenSlot; }
    Recipes::eIngredient GetIngredient() const { return m_eIngredient; }

private:
    void PlaceInDepth(il::TileAnimation* answer, il::Vector2 position);
    // Whether the tap lies on the slot's answer; an answer without its sequence or
    // hotspot is reported and never hit.
    bool Hits(il::u16 slot, il::Vector2 point) const;
    void AwardMilestone();
    void AskAgain();
    void CutQueue();

    A4MeasureDialogue m_dialogue;
    A4Recipe* m_pRecipe;
    Recipes::eIngredient m_eIngredient;
    A4MeasureQuestionData m_question;
    il::u16 m_uChosenSlot;
    // The wrong answer shown until the question has been asked again (NO_SLOT for none).
    il::u16 m_uGoingSlot;
    il::TileAnimation* m_pAnswers[SLOTS];
    il::TileAnimation* m_pHighlight;
    bool m_bFirstHint;
};
} // namespace game
