#pragma once
// The yes/no prompt that asks whether to leave the current scene, and where to: the
// main menu, the activity picker or out of the game. The game scene manager owns one
// for the whole run and opens it as a normal window over a paused scene; Yes ends the
// scene (or the application), No resumes the scene and closes the prompt.
#include "framework/ui/Menu.h"

#include <string>

namespace il
{
class StreamingSound;
}

namespace ilfw
{
class Button;
}

namespace game
{
// The shared narration's clips for the prompt's targets.
struct ExitPopUpDialogue
{
    std::string m_exitGame = "CANA0058";
    std::string m_mainMenu = "CANA0059";
    std::string m_unused = "CANA0060";
    std::string m_activityPicker = "CANA0061";
    std::string m_unusedB = "CANA0061b";
};

class GameExitPopUp : public ilfw::Menu
{
public:
    static constexpr il::u32 YES_ID = 1;
    static constexpr il::u32 NO_ID = 2;
    // Target of leaving the game rather than changing the scene.
    static constexpr unsigned long EXIT_TARGET = 1;

    GameExitPopUp();
    ~GameExitPopUp() override;

    // Shows and reads out the question for the target (31, 32 or EXIT_TARGET) and
    // keeps the target.
    void ExitPrompt(unsigned long target);
    void Open() override;
    bool HandleInput() override;
    void Activate() override;

    unsigned long GetTarget() const { return m_uTarget; }
    // The narration chosen for the target; "NONE" for any other target.
    const std::string& GetChosenClip() const { return m_chosenClip; }
    ilfw::Button* GetYesButton() const { return m_pYesButton; }
    ilfw::Button* GetNoButton() const { return m_pNoButton; }

private:
    ilfw::Button* MakeButton(const char* name, il::u32 id, il::TileAnimData*& data);
    // True when the press only selected Yes.
    bool HandleNavigationPress();
    void HandleTouchAnswer();
    void PlayDialogue();
    void StopDialogue();
    void AnswerYes();
    void AnswerNo();

    ExitPopUpDialogue m_dialogue;
    il::StreamingSound* m_pDialogueSound;
    unsigned long m_uTarget;
    std::string m_chosenClip;
    il::TileAnimData* m_pTextData;
    il::TileAnimation* m_pText;
    il::TileAnimData* m_pYesData;
    ilfw::Button* m_pYesButton;
    il::TileAnimData* m_pNoData;
    ilfw::Button* m_pNoButton;
};
} // namespace game
