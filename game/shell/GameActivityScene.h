#pragma once
// The base of the game's activity scenes: the framework's activity scene with what
// every activity shares. A back button in the top left corner leaves the activity
// (exit reason 0); an idle timer calls PlayIdle after ten seconds without input while
// the activity is idle-active, so that it can repeat its question; a d-pad press in an
// activity played with the stylus pauses the scene and opens the input-help pop-up;
// the buttons an activity does not use click; leaving stops the activity's voices and
// effects.
//
// The game scene manager creates, enters, plays, leaves and deletes the activities.
// Subclasses call the base Update, StylusDown and Leave from their own, narrow
// IdleTimerIsActive (and-ing the base's answer) and override PlayIdle and PressedHint.
#include "engine/core/StopWatch.h"
#include "framework/scenes/ActivityScene.h"
#include "game/shell/ActivityInvalidInputWindow.h"

namespace ilfw
{
class Button;
}

namespace game
{
class GameActivityScene : public ilfw::ActivityScene
{
public:
    // Ten seconds without input make an idle prompt.
    static constexpr il::u32 IDLE_MS = 10000;

    explicit GameActivityScene(bool firstTime);
    ~GameActivityScene() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    // Closes the pop-up and stops the voice, cut-scene click and effect categories.
    void Leave() override;
    // The pop-up closes; the scene stays paused.
    void Pause() override;
    void Resume() override;
    bool HandleInput(ilfw::ActivityView& view) override;
    void PressedA() override;
    void PressedB() override;
    void PressedLeftShoulder() override;
    void PressedRightShoulder() override;
    void PressedDpad(bool left, bool right, bool up, bool down) override;
    void HeldDpad(bool, bool, bool, bool) override {}
    // The back button: a hit leaves the activity with exit reason 0.
    void StylusDown(il::Vector2 point) override;
    void StylusUp(il::Vector2) override {}
    void StylusHeld(il::Vector2) override {}
    void PressedHint() override;
    void PressedPause() override {}
    // The home button is the game title's.
    void PressedMenu() override {}

    // Pause the scene and open the use-the-d-pad (use-the-stylus) pop-up.
    virtual void StylusIsInvalid();
    virtual void DPadIsInvalid();
    virtual bool IdleTimerIsActive();
    virtual void PlayIdle() {}

    // The pop-up's end: closes it and resumes the scene.
    void CloseActivityInvalidInputWindow();
    // The click of a tap on nothing.
    void NothingWasPressed();
    // Plays a copy of the streamed clip in the sound category (the manager owns it).
    static void PlayClip(const char* clip, il::u32 category);

    ilfw::Button* GetBackButton() const { return m_pBackButton; }
    il::TileAnimation* GetDPadPrompt() const { return m_pDPadPrompt; }
    il::TileAnimation* GetStylusPrompt() const { return m_pStylusPrompt; }
    ActivityInvalidInputWindow& GetInvalidInputWindow() { return m_invalidInputWindow; }
    const il::StopWatch& GetIdleTimer() const { return m_IdleTimer; }

protected:
    ilfw::Button* m_pBackButton;
    il::StopWatch m_IdleTimer;

private:
    il::TileAnimation* MakePrompt(const char* name, const char* heldSequence);
    void OpenInvalidInputWindow();
    void CloseInvalidInputWindowIfOpen();
    void UpdateIdleTimer(il::u32 ms);
    bool HadInput(const ilfw::ActivityView& view) const;

    il::TileAnimation* m_pDPadPrompt;
    il::TileAnimation* m_pStylusPrompt;
    ActivityInvalidInputWindow m_invalidInputWindow;
};
} // namespace game
