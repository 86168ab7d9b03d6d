#pragma once
// What every game menu shares: its buttons built from a table on points of the
// background animation, and the interface sounds played directly or queued on the
// menu's sequencer, and the queued end of the scene. The menus own one MenuButtons
// each; the sound helpers are plain functions over the sound manager and a sequencer.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "framework/scenes/SceneData.h"

#include <vector>

namespace il
{
class AnimationEngine;
class Window;
class TileAnimData;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Button;
class Menu;
class Sequencer;
} // namespace ilfw

namespace game
{
// One button of a menu: its id, the animation it draws and the background point it
// stands on.
struct MenuButtonDef
{
    il::u32 id;
    const char* animation;
    const char* point;
    bool enabled;
};

// The buttons of one menu with the animation data each draws; both are owned and
// deleted together, after the menu's sequencer was emptied by its owner.
class MenuButtons
{
public:
    MenuButtons() = default;
    ~MenuButtons();
    MenuButtons(const MenuButtons&) = delete;
    MenuButtons& operator=(const MenuButtons&) = delete;

    // Builds the rows in order: each at its background point (current sequence and
    // frame; a missing point gives (0, 0)) at the depth, enabled or disabled, with its id.
    void Create(const MenuButtonDef* defs, il::u32 count, il::TileAnimation& background, il::AnimationEngine& engine,
                il::Fixed depth);
    // The button of the n-th row.
    ilfw::Button* operator[](il::u32 n) const { return m_buttons[n]; }
    il::u32 Count() const { return static_cast<il::u32>(m_buttons.size()); }

private:
    std::vector<il::TileAnimData*> m_data;
    std::vector<ilfw::Button*> m_buttons;
};

// Directions' neighbours of one button, in the order up, down, left, right, left
// shoulder, right shoulder, as indices into a MenuButtons.
struct MenuLinks
{
    il::u32 button;
    il::u32 links[6];
};

// Registers the buttons with their links, in the table's order.
void RegisterMenuLinks(ilfw::Menu& menu, const MenuButtons& buttons, const MenuLinks* links, il::u32 count);

// The game's sound categories as the menus use them, and the device's interface
// sounds they play.
namespace MenuSound
{
const il::u32 VOICE = 1;
const il::u32 CLICKS = 7;
const il::u32 PROMPTS = 8;
const il::u32 EFFECTS = 10;
const il::u32 SYSTEM = 11;

const char* const SELECT = "h_KROM_MenuSelectSfx_6";
const char* const CLICK = "h_KROM_DefaultClickSfx_6";
const char* const BACK = "h_KROM_BackSfx_6";
const char* const HOME = "h_KROM_HomeSfx_6";
const char* const HINT = "h_KROM_HintButtonSfx_6";
} // namespace MenuSound

// Controller 0's buttons newly pressed this frame; 0 without input.
il::u32 MenuTriggeredButtons();
// Controller 0's buttons released this frame; 0 without input.
il::u32 MenuReleasedButtons();
// The down position of the menu screen's first touch when it went down this frame.
bool MenuTouchJustDown(const il::Window& menu, il::Vector2& position);
// Whether the menu screen's first touch was lifted this frame.
bool MenuTouchJustReleased(const il::Window& menu);

// Anchors an extra animation of a menu at its "Origin" and places it on the
// background's point (current sequence and frame; a missing point gives (0, 0)).
void PlaceMenuAnimation(il::TileAnimation& animation, const il::TileAnimation& background, const char* point,
                        il::Fixed depth);
// Ends the current scene at once through the scene manager.
void EndMenuScene(ilfw::ExitReason::eExitReason reason);

// An interface sound played at once as a copy in the category, at its default priority.
void PlayMenuSound(const char* name, il::u32 category);
// A queued clip or interface sound at priority 100.
void QueueMenuSound(ilfw::Sequencer& sequencer, const char* name, il::u32 category, il::u32 id, bool fireAndForget);
// The queued end of the scene (item id 666).
void QueueDoneScene(ilfw::Sequencer& sequencer, ilfw::ExitReason::eExitReason reason);
} // namespace game
