#pragma once
// The cooking round: one recipe per visit. It deals the recipe from a kept order of
// the five (or takes the debug chooser's), introduces it, runs the four stages one
// after the other inside its wait state, shows the finished dish, records the recipe,
// awards the cooking badges, tells the story kitchen which dish was made and ends the
// scene. The cooking scene owns it and routes frames, taps, hints and idle prompts
// to it; it passes them on to the running stage.
#include "engine/core/Vector2.h"
#include "game/activities/a4/A4Dialogue.h"
#include "game/activities/a4/A4Recipe.h"
#include "game/shell/GameQuestionManager.h"

#include <string>

namespace il
{
struct ContextPool;
}

namespace game
{
class A4Bowl;
class A4Question;
class A4Scene;

class A4QuestionManager : public GameQuestionManager
{
public:
    enum QuestionType : il::u32
    {
        eCount = 0,
        eChop = 1,
        eMeasure = 2,
        eFinal = 3,
    };
    static constexpr il::u32 STAGE_COUNT = 4;
    static constexpr il::u32 RECIPE_COUNT = 5;

    A4QuestionManager(A4Scene* scene, il::ContextPool& pool, bool firstTime);
    // Empties its sequencer, deletes the stage (which empties its own) and the recipe.
    ~A4QuestionManager() override;

    void Update(il::u32 ms) override;
    void Setup() override;
    void Introduction() override;
    void SetupQuestion() override;
    void WaitForAnswer() override;
    void PlayHint() override;
    void FeedbackComplete() override;
    void RoundComplete() override;
    il::u32 GetActivityId() override { return 15; }
    il::u32 GetAssessmentPeriod() override { return 3; }
    il::u32 GetPercentToLevelUp() override { return 100; }
    il::u32 GetPercentToLevelDown() override { return GetLevel() == 1 ? 66 : 33; }

    void SetRecipeType(Recipes::eRecipe type) { m_eRecipeType = type; }
    void StylusDown(il::Vector2 point);
    void StylusUp(il::Vector2 point);
    void StylusHeld(il::Vector2 point);
    void PlayInactivity();
    void SkipSkippableContent();
    bool SeqsAreEmpty();
    // A stage is over: the round moves on, once.
    void SeqQuestionOver();
    void SeqQuilla(const std::string& clip, bool skippable);
    void SeqShowBowl(int ms);
    void SeqHideBowl(int ms);
    A4Bowl* GetBowl() const;
    void RecordRecipeMade(Recipes::eRecipe type);
    il::u8 GetNumberOfRecipesMade() const;
    void AwardBadges();

    A4Question* GetStage() const { return m_pStage; }
    A4Recipe* GetRecipe() const { return m_pRecipe; }
    il::u32 GetStageIndex() const { return m_uStageIndex; }
    const A4Sfx& GetSfx() const { return m_sfx; }
    A4Scene* GetScene() const { return m_pScene; }

private:
    Recipes::eRecipe DealRecipe();
    A4Question* MakeStage(QuestionType type);
    bool StageTakesInput() const;
    void ShowBowl();
    void HideBowl();
    void ShowFinishedFood();
    void RecordDish();

    A4Scene* m_pScene;
    il::ContextPool* m_pPool;
    A4Dialogue m_dialogue;
    A4Sfx m_sfx;
    bool m_bFirstTime;
    QuestionType m_stageOrder[STAGE_COUNT];
    il::u32 m_uStageIndex;
    A4Question* m_pStage;
    A4Recipe* m_pRecipe;
    Recipes::eRecipe m_eRecipeType;
};
} // namespace game
