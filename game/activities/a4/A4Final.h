#pragma once
// The final stage, last of every recipe: the finished dish stands close up where the
// bowl was, and four extras (two sensible, two fun, dealt by the recipe) slide in
// from the left. Whatever the child picks becomes the dish's special ingredient: it
// lights up, the others vanish, a puff marks it, the heroine comments, it disappears
// into the dish with a second puff, and the finished-dish count rises by one. Nothing
// is judged and the level is not touched. Its destructor puts the scene back in its
// opening look with the dish seen from afar. The round manager makes and deletes it.
#include "game/activities/a4/A4FinalDialogue.h"
#include "game/activities/a4/A4Question.h"
#include "game/activities/a4/A4Recipe.h"

namespace game
{
class A4Final : public A4Question
{
public:
    static constexpr il::u16 PLACES = 4;

    A4Final(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe* recipe);
    // Empties the stage's sequencer before the extras and the puff go.
    ~A4Final() override;

    void Update(il::u32 ms) override;
    void Instruction() override {}
    void PlayHint() override;
    il::u32 GetActivityId() override { return 15; }
    void Setup(bool first) override;
    void PlayInactivity() override;
    void StylusUp(il::Vector2 position) override;
    void StylusDown(il::Vector2) override {}

    void SlideIngredientsIn();
    void SlideIngredientsOut();
    void SetHighlightPosToBowl();

    il::u16 GetChosenPlace() const { return m_uChosenPlace; }
    Recipes::eIngredient GetExtra(il::u16 place) const { return m_extras[place < PLACES ? place : 0]; }
    il::TileAnimation* GetPicture(il::u16 place) const { return m_pPictures[place < PLACES ? place : 0]; }
    il::TileAnimation* GetPuff() const { return m_pPuff; }

private:
    il::Vector2 HudPoint(const std::string& name) const;
    void Choose(il::u16 place);
    void ShowPuff();
    void HideChosen();

    il::u16 m_uChosenPlace;
    A4FinalDialogue m_dialogue;
    A4Recipe* m_pRecipe;
    Recipes::eIngredient m_extras[PLACES];
    il::TileAnimation* m_pPictures[PLACES];
    il::TileAnimation* m_pFinishedFood;
    il::TileAnimation* m_pPuff;
};
} // namespace game
