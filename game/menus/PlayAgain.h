#pragma once
// The play-again prompt, scene 35, built for a request of scene 36 to 40 while that
// id's scene record stays current: a Yes and a No button on "M5_Background". On
// opening it plays the prompt sound, then its question. A, B or a tap on a button
// answers: Yes ends the scene with exit reason 6, No with 5, after the select sound
// has started; the record's exits lead on from there. Nothing in the scene tables
// leads to these ids. Built, hosted and deleted by the game scene manager; the home
// button does nothing here.
#include "framework/ui/Menu.h"
#include "game/menus/MenuFrame.h"

#include <string>

namespace game
{
class PlayAgain : public ilfw::Menu
{
    IL_DECLARE_RTTI

public:
    enum eButtonId : il::u32
    {
        eYesButton = 1,
        eNoButton = 2,
    };

    // Both names are ignored (the scene manager passes null).
    PlayAgain(const char*, const char*);
    ~PlayAgain() override;

    // Opens the window, then queues the prompt sound and the question.
    void Open() override;
    // Always true: the prompt takes every input while it is open.
    bool HandleInput() override;
    // Answers with the selected button and locks the input for good.
    void Activate() override;

    ilfw::Button* GetButton(eButtonId id) const { return m_buttons[id - 1]; }
    const std::string& GetClip() const { return m_clip; }

private:
    void Answer(eButtonId id);

    std::string m_clip;
    MenuButtons m_buttons;
};
} // namespace game
