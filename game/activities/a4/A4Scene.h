#pragma once
// The cooking activity's scene (scene 15, activity index 3): the kitchen background,
// the heroine, the mixing bowl and the finished dish stay for the whole visit; the
// round manager runs the recipe's four stages and gets the stylus, the hint button
// and the idle prompt. With the debug setting "Choose Recipe" a line of text shows the
// recipe that the d-pad picks and the A button starts. The game scene manager
// creates, enters, plays and deletes it.
#include "engine/graphics/TextSurface.h"
#include "game/activities/a4/A4Recipe.h"
#include "game/shell/GameActivityScene.h"

#include <vector>

namespace il
{
class Font;
class TileAnimation;
} // namespace il

namespace game
{
class A4Bowl;
class A4QuestionManager;
class A4Quilla;

class A4Scene : public GameActivityScene
{
public:
    static constexpr il::u32 SCENE_ID = 15;

    explicit A4Scene(bool firstTime);
    ~A4Scene() override;

    void Update(il::u32 ms) override;
    // Builds (again) the round manager and everything on the screen.
    void Enter() override;
    void Leave() override;
    void Play() override;
    void PressedA() override;
    void PressedDpad(bool left, bool right, bool up, bool down) override;
    void StylusDown(il::Vector2 point) override;
    void StylusUp(il::Vector2 point) override;
    void StylusHeld(il::Vector2 point) override;
    void PressedHint() override;
    // Only while the round waits for the child with nothing queued anywhere.
    bool IdleTimerIsActive() override;
    void PlayIdle() override;

    void DrawCheatText();

    il::TileAnimation* GetBackground() const { return m_pBackground; }
    il::TileAnimation* GetFinishedFood() const { return m_pFinishedFood; }
    A4Bowl* GetBowl() const { return m_pBowl; }
    A4Quilla* GetQuilla() const { return m_pQuilla; }
    A4QuestionManager* GetQuestionManager() const { return m_pQuestionManager; }
    Recipes::eRecipe GetChosenRecipe() const { return *m_itChosenRecipe; }
    const il::TextSurface& GetCheatText() const { return m_cheatText; }

private:
    static bool Setting(const char* name);
    void RemoveAndDelete(il::TileAnimation* animation);
    void MakeBackground();
    void MakeBowl();
    void MakeFinishedFood();

    il::TileAnimation* m_pFinishedFood;
    il::TileAnimation* m_pBackground;
    A4Bowl* m_pBowl;
    A4Quilla* m_pQuilla;
    A4QuestionManager* m_pQuestionManager;
    std::vector<Recipes::eRecipe> m_recipeChoices;
    std::vector<Recipes::eRecipe>::iterator m_itChosenRecipe;
    il::TextSurface m_cheatText;
    il::Font* m_pCheatFont;
    il::TextProperties m_cheatStyle;
};
} // namespace game
