#pragma once
// The chopping stage, second of every recipe: a board slides in from the left with one
// of the counted ingredients and a cut line where the next cut goes. Each tap on the
// line is one cut, counted aloud, with the next chop picture; after the cuts the
// narrator asked for, the ingredient flies into the bowl and the board slides out.
// One or two ingredients per stage; nothing is judged wrong, and the stage neither
// reads nor moves the level. Only the last flight fills the bowl. The round manager
// makes and deletes it.
#include "game/activities/a4/A4ChopDialogue.h"
#include "game/activities/a4/A4Question.h"
#include "game/activities/a4/A4Recipe.h"

namespace game
{
class A4Chop : public A4Question
{
public:
    static constexpr il::u16 MAX_INGREDIENTS = 2;

    // True until the first chopping instruction of this run of the program (not saved).
    static bool s_bFirstTimeChopping;

    A4Chop(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe);
    // Empties the stage's sequencer before the picture, the board and the cut line go.
    ~A4Chop() override;

    void Update(il::u32 ms) override;
    void Instruction() override;
    void FeedbackCa() override;
    void PlayHint() override;
    il::u32 GetActivityId() override { return 15; }
    void Setup(bool first) override;
    void PlayInactivity() override;
    void StylusUp(il::Vector2 position) override;

    void PlayQuestion();
    void StartQuestion();
    void InitCutLine();
    void InitBoard();
    void SetIngredientIcon();
    void SetUpQuestion();
    void FlashCutLine();
    void FinishQuestion();

    il::u16 GetIngredientCount() const { return m_uIngredientCount; }
    il::u16 GetCurrentIngredient() const { return m_uCurrent; }
    il::u16 GetCutsNeeded(il::u16 index) const { return m_uCutsNeeded[index < MAX_INGREDIENTS ? index : 0]; }
    il::u16 GetCutsMade(il::u16 index) const { return m_uCutsMade[index < MAX_INGREDIENTS ? index : 0]; }
    Recipes::eIngredient GetIngredient(il::u16 index) const
    {
        return m_ingredients[index < MAX_INGREDIENTS ? index : 0];
    }
    bool IsFinished() const { return m_bFinished; }
    il::TileAnimation* GetPicture() const { return m_pPicture; }
    il::TileAnimation* GetBoard() const { return m_pBoard; }
    il::TileAnimation* GetCutLine() const { return m_pCutLine; }

private:
    il::Vector2 BoardPoint() const;
    void SeqStep(void (*step)(void*));

    A4ChopDialogue m_dialogue;
    il::u16 m_uIngredientCount;
    il::u16 m_uCurrent;
    il::u16 m_uCutsNeeded[MAX_INGREDIENTS];
    il::u16 m_uCutsMade[MAX_INGREDIENTS];
    A4Recipe* m_pRecipe;
    Recipes::eIngredient m_ingredients[MAX_INGREDIENTS];
    bool m_bChopped;
    bool m_bFinished;
    bool m_bReminderArmed;
    il::TileAnimation* m_pPicture;
    il::TileAnimation* m_pBoard;
    il::TileAnimation* m_pCutLine;
};
} // namespace game
