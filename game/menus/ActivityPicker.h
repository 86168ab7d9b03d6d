#pragma once
// The activity picker, scene 32: five activity buttons (A1 to A5) and a Back button on
// "M2_Background". With the setting "Unlock All Games" on every activity can be
// chosen, otherwise only those finished once (their scene count in the save record).
// A choice plays the select sound to its end, starts the activity's line and ends the
// scene with exit reason 2; the game scene manager then starts scene 11 + the id.
// Back, B and home end the scene at once with exit reason 0. Built locked, hosted and
// deleted by the game scene manager, which unlocks it after the fade-in.
#include "framework/ui/Menu.h"
#include "game/menus/MenuDialogue.h"
#include "game/menus/MenuFrame.h"

namespace game
{
class ActivityPicker : public ilfw::Menu
{
    IL_DECLARE_RTTI

public:
    static constexpr il::u32 BACK_BUTTON_ID = 6;
    static constexpr il::u32 ACTIVITY_COUNT = 5;

    // Both names are ignored (the scene manager passes null).
    ActivityPicker(const char*, const char*);
    ~ActivityPicker() override;

    bool HandleInput() override;
    void Activate() override;
    // A press on a locked activity drops whatever is queued, nothing more.
    void Invalid(ilfw::Button*) override;
    // Ends the scene at once with exit reason 0, leaving the input as it is.
    void Back() override;

    // The button of id 1 to 6.
    ilfw::Button* GetButton(il::u32 id) const { return m_buttons[id - 1]; }
    const M2Dialogue& GetDialogue() const { return m_dialogue; }

private:
    void EnablePlayedActivities();
    // The first of home, B and hint; false when none was pressed.
    bool HandleSystemButtons(il::u32 triggered);

    M2Dialogue m_dialogue;
    MenuButtons m_buttons;
};
} // namespace game
