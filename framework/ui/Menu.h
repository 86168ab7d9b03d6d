#pragma once
// A window of buttons linked into a six-direction navigation graph, with one current
// selection, touch and d-pad handling, trigger and activate steps, an input lock and a
// pause flag. It owns an animation engine (where subclasses create their buttons and
// where the background lives), an animation-data cache and a sequencer on which
// subclasses queue their feedback. The framework menu plays no sound and starts no
// action: the game's menus and pop-ups derive from it, create and delete the buttons,
// register them with AddButton and override the hooks. Every hook is called through
// its virtual slot, so an override takes effect inside the menu's own input handling.
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/Sequencer.h"

#include <map>

namespace il
{
class TileAnimData;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Button;

enum eMenuDirection : il::u32
{
    eMenuUp = 0,
    eMenuDown = 1,
    eMenuLeft = 2,
    eMenuRight = 3,
    eMenuLeftShoulder = 4,
    eMenuRightShoulder = 5,
    eMenuDirectionCount = 6,
};

// A button's place in the graph; a direction without a neighbour links to the button
// itself. Owned by the menu, the buttons are not.
struct MenuItem
{
    Button* m_pButton;
    Button* m_pLinks[eMenuDirectionCount];
};

class Menu : public il::Window
{
    IL_DECLARE_RTTI

public:
    // Either name may be null. The background plays "Idle" at (0, 0), depth 900.
    Menu(const char* animDataFile, const char* backgroundName);
    ~Menu() override;

    void Update(il::u32 ms) override;
    void Draw() override;
    bool HandleInput() override;

    // A button already registered keeps its first links.
    virtual void AddButton(Button* button, Button* up, Button* down, Button* left, Button* right, Button* leftShoulder,
                           Button* rightShoulder);
    // Follows links past disabled buttons; the selection afterwards.
    virtual Button* Navigate(eMenuDirection direction);
    virtual void Cancel() {}
    virtual void Select(Button* button);
    // The selection returns to "Active" but stays selected.
    virtual void Deselect();
    virtual void Trigger();
    virtual void Untrigger();
    virtual void Activate();
    virtual void Enable(Button* button);
    virtual void Disable(Button* button);
    virtual void Prompt(Button* button);
    // A touch on a disabled button.
    virtual void Invalid(Button*) {}
    // Locks input and ends the scene with exit reason 5.
    virtual void Back();
    virtual Button* GetSelected() const;
    // -1 without a selection.
    virtual il::u32 GetSelectedId() const;
    virtual void LockInput();
    virtual void UnlockInput();
    virtual bool IsInputLocked();
    virtual void Pause();
    virtual void Resume();
    virtual bool IsPaused();
    // The registered, visible, unlocked button under the point, or null.
    virtual Button* FindButton(const il::Vector2& point);

protected:
    typedef std::map<Button*, MenuItem*> NavigationMap;

    // Steps 3 to 5 of the input: touch down, up and drag on the first touch record.
    void HandleTouch();
    // The d-pad, shoulders and A; false when nothing is selected.
    bool HandleButtons(il::u32 triggered);
    // Nothing without a selection.
    void SetSelectedState(const char* state);

    il::AnimationEngine m_animationEngine;
    il::AnimDataMap m_animDataMap;
    NavigationMap m_navigation;
    il::TileAnimData* m_pAnimData;
    il::TileAnimation* m_pBackground;
    Sequencer m_sequencer;
    il::u8 m_bInputLocked;
    il::u8 m_bPaused;
    Button* m_pSelected;
};
} // namespace ilfw
