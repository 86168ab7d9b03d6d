#pragma once
// The input-help pop-up of an activity: when a child presses the d-pad in an activity
// played with the stylus, it blinks the stylus picture in the middle of the screen
// while the narrator says to use the stylus, with the rest of the game's sound paused,
// and once both are over has the scene close it and resume (the mirror prompt, for the
// d-pad, is there for activities played with the d-pad). Every second press only clicks.
//
// The activity scene owns it by value, binds it to its two prompt pictures (tile
// animations of the scene's engine, which it draws; this window draws nothing) and
// opens it as a normal window while the scene is paused. The window steps the
// pictures through its own sequencer.
#include "engine/graphics/Window.h"
#include "engine/sound/Sound.h"
#include "framework/scenes/Sequencer.h"

namespace il
{
class TileAnimation;
}

namespace game
{
class GameActivityScene;

class ActivityInvalidInputWindow : public il::Window
{
    IL_DECLARE_RTTI

public:
    static const char* const STYLUS_NARRATION;
    static const char* const DPAD_NARRATION;
    // The narrations' category, which the window leaves playing.
    static constexpr il::u32 PROMPT_CATEGORY = 8;

    ActivityInvalidInputWindow();
    ~ActivityInvalidInputWindow() override;

    // The scene's pictures and the scene; called once, from the scene's constructor.
    void Bind(il::TileAnimation* dpad, il::TileAnimation* stylus, GameActivityScene* scene);

    void Update(il::u32 ms) override;
    void Draw() override {}
    // Pauses the music and the sound categories but the prompts'.
    void Open() override;
    // Ends the prompt at once: sequence dropped, narration stopped, pictures hidden,
    // the sounds paused by Open resumed.
    void Close() override;
    // Once the prompt has run out and its narration ended: asks the scene to close this
    // window, taking the input; before that lets it pass to the paused scene.
    bool HandleInput() override;

    // Queue the use-the-d-pad (use-the-stylus) prompt, or only a click every second
    // time; nothing while a prompt runs. The scene opens the window afterwards.
    virtual void StylusIsInvalid();
    virtual void DPadIsInvalid();

    ilfw::Sequencer& GetSequencer() { return m_sequencer; }

private:
    // Every second call only clicks; the others queue the narration and four blinks of
    // the picture between its shown and resting looks (holding the resting look first
    // when asked).
    void Prompt(bool& toggle, const char* click, il::StreamingSound& narration, il::TileAnimation* picture,
                il::u32 shown, il::u32 rest, bool holdRest);
    void QueueBlinks(il::TileAnimation* picture, il::u32 shown, il::u32 rest);
    void PauseSounds();
    void ResumeSounds();

    GameActivityScene* m_pScene;
    il::TileAnimation* m_pDPadAnim;
    il::TileAnimation* m_pStylusAnim;
    ilfw::Sequencer m_sequencer;
    il::StreamingSound m_stylusNarration;
    il::StreamingSound m_dpadNarration;
    bool m_bDPadToggle;
    bool m_bStylusToggle;
    // Whether Open paused the music: Close resumes only a pause of its own.
    bool m_bPausedMusic;
};
} // namespace game
