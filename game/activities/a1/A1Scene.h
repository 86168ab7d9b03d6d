#pragma once
// The surfing activity's scene (scene 12): the sea backdrop with its three wave
// layers, the question manager, the context (HUD, animals, heroine) and the answer
// coordinator. It raises the music level for the activity and restores it when it
// goes, and turns input into question-manager calls: a release while an answer is
// awaited is judged, every press skips skippable speech, the hint button asks for a
// hint and the idle timer replays the question. The game scene manager creates and
// destroys it.
#include "game/activities/a1/A1QuestionManager.h"
#include "game/shell/GameActivityScene.h"

namespace il
{
class TileAnimation;
}

namespace game
{
class A1AnswerCoordinator;
class A1Context;

class A1Scene : public GameActivityScene
{
public:
    static constexpr il::u32 SCENE_ID = 12;
    static constexpr il::u32 ACTIVITY_MUSIC_LEVEL = 95;
    static constexpr il::u32 WAVE_LAYERS = 3;

    explicit A1Scene(bool firstTime);
    ~A1Scene() override;

    void Update(il::u32 ms) override;
    void Play() override;
    void StylusDown(il::Vector2 point) override;
    void StylusUp(il::Vector2 point) override;
    void PressedHint() override;
    bool IdleTimerIsActive() override;
    void PlayIdle() override;

    A1Context* GetA1Context() const { return m_pContext; }
    A1QuestionManager& GetQuestionManager() { return m_questionManager; }
    A1AnswerCoordinator* GetAnswerCoordinator() const { return m_pAnswerCoordinator; }
    il::TileAnimation* GetBackground() const { return m_pBackground; }
    il::u32 GetSavedMusicLevel() const { return m_uSavedMusicLevel; }

private:
    il::TileAnimation* AddBackdrop(const char* name, il::Fixed depth);
    static void SetMusicLevel(il::u32 level);

    il::TileAnimation* m_pBackground;
    il::TileAnimation* m_pWaves[WAVE_LAYERS];
    A1QuestionManager m_questionManager;
    A1AnswerCoordinator* m_pAnswerCoordinator;
    A1Context* m_pContext;
    il::u32 m_uSavedMusicLevel;
};
} // namespace game
