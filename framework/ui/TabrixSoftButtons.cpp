/*
 * Runs a home button at the screen's top-left and a hint button at its top-right, both in this
 * object's own animation engine, and turns the first touch into a pressed flag. The caller reads
 * the flag and triggers the button, which shows Trigger and clears the flag. A later release
 * re-enables both buttons. The hint button can also be highlighted, and either button hidden.
 */
#include "framework/ui/TabrixSoftButtons.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ViewScreen.h"
#include "framework/ui/Button.h"

namespace game
{
namespace
{
const char* const ACTIVE = "Active";
const char* const TRIGGER = "Trigger";
const char* const HIGHLIGHT = "Highlight";
const il::u32 ORIGIN = il::HashLiteral("Origin");

// The screen's virtual pixels; the whole 320x240 screen before there is one.
il::Rectangle ScreenRectangle()
{
    // The default mapping is replaced when a screen exists.
    il::Rectangle mapping(il::Fixed(), il::Fixed(), il::Fixed(320), il::Fixed(240));
    if (const il::Screen* screen = il::ScreenManager::Get())
        screen->GetVirtualPixelMapping(mapping);
    return mapping;
}

ilfw::Button* MakeButton(il::TileAnimData* data, il::AnimationEngine& engine, il::Fixed x, il::Fixed y)
{
    // Buttons sit at depth 1 and are placed by their animation's Origin anchor.
    ilfw::Button* button = new ilfw::Button(data, engine, il::Vector3(x, y, il::Fixed(1)));
    button->GetAnimation()->SetAnchor(ORIGIN);
    button->Enable();
    return button;
}
} // namespace

TabrixSoftButtons::TabrixSoftButtons(const char* homeAnimData, const char* hintAnimData)
    : m_bHomePressed(false), m_bHintPressed(false), m_bLocked(false)
{
    const il::Rectangle screen = ScreenRectangle();
    // This object owns each animation data and its button; the destructor deletes them.
    m_pHomeData = new il::TileAnimData(homeAnimData, false, false);
    m_pHomeButton = MakeButton(m_pHomeData, m_engine, screen.left, screen.top);
    m_pHintData = new il::TileAnimData(hintAnimData, false, false);
    m_pHintButton = MakeButton(m_pHintData, m_engine, screen.right, screen.top);
}

TabrixSoftButtons::~TabrixSoftButtons()
{
    // The buttons' animations go before the data they show.
    delete m_pHomeButton;
    delete m_pHomeData;
    delete m_pHintButton;
    delete m_pHintData;
}

void TabrixSoftButtons::Update(il::u32 ms) { m_engine.Update(ms); }

void TabrixSoftButtons::Draw() { m_engine.Draw(); }

bool TabrixSoftButtons::HandleInput()
{
    // While locked, all input counts as handled without the touches being read.
    if (m_bLocked)
        return true;
    const il::Screen* screen = ilfw::ViewScreen(*this);
    if (screen == nullptr || screen->GetTouchStates().empty())
        return false;
    // Only the first touch is considered.
    const il::Screen::MultiTouchState& touch = screen->GetTouchStates().front();
    if (!touch.m_bJustPressed)
    {
        // A release ends any press and re-enables both buttons through Untrigger.
        if (touch.m_bJustReleased)
            Untrigger();
        return false;
    }
    // Home first: where the two hotspots overlap, home wins.
    if (m_pHomeButton->HitTest(touch.m_downPosition, true, true))
        return m_bHomePressed = true;
    if (m_pHintButton->HitTest(touch.m_downPosition, true, true))
        return m_bHintPressed = true;
    // A press outside both buttons is left for others.
    return false;
}

void TabrixSoftButtons::Untrigger()
{
    m_pHomeButton->Enable();
    m_pHintButton->Enable();
    m_bHomePressed = false;
    m_bHintPressed = false;
}

void TabrixSoftButtons::TriggerHomeButton()
{
    m_pHomeButton->SetState(TRIGGER);
    // Clearing the flag makes a press act only once.
    m_bHomePressed = false;
}

void TabrixSoftButtons::TriggerHintButton()
{
    m_pHintButton->SetState(TRIGGER);
    m_bHintPressed = false;
}

void TabrixSoftButtons::HighlightHintButton() { m_pHintButton->SetState(HIGHLIGHT); }

// Active is the button's normal state.
void TabrixSoftButtons::UnHighlightHintButton() { m_pHintButton->SetState(ACTIVE); }

void TabrixSoftButtons::SetHomeButtonVisible(bool visible) { m_pHomeButton->SetVisible(visible); }

void TabrixSoftButtons::SetHintButtonVisible(bool visible) { m_pHintButton->SetVisible(visible); }

void TabrixSoftButtons::SetButtonsVisible(bool visible)
{
    SetHomeButtonVisible(visible);
    SetHintButtonVisible(visible);
}
} // namespace game
