/*
 * Drives a button menu: touch and controller input choose a selection among registered buttons and
 * move it through the named states "Select", "Active", "Trigger" and "Activate". Unless input is
 * locked, HandleInput handles the first touch, then B or Menu as a back request, then one
 * navigation key or A. Navigation follows each button's MenuItem links past disabled buttons.
 * Unless the menu is paused, Update advances the buttons, then the animation engine, then the
 * sequencer.
 */
#include "framework/ui/Menu.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ViewScreen.h"
#include "framework/ui/Button.h"

#include <GLES/gl.h>

IL_DEFINE_RTTI(ilfw::Menu, "Menu", il::Window)

namespace ilfw
{
namespace
{
namespace EngineButton = il::EngineButton;

// The d-pad and shoulder bits in the order they win when several arrive together.
const struct
{
    il::u32 bit;
    eMenuDirection direction;
} NAVIGATION_KEYS[] = {
    {EngineButton::eUp, eMenuUp},
    {EngineButton::eDown, eMenuDown},
    {EngineButton::eRight, eMenuRight},
    {EngineButton::eLeft, eMenuLeft},
    {EngineButton::eRightShoulder, eMenuRightShoulder},
    {EngineButton::eLeftShoulder, eMenuLeftShoulder},
};

const il::Fixed BACKGROUND_DEPTH = il::Fixed(900);
} // namespace

Menu::Menu(const char* animDataFile, const char* backgroundName)
    : m_pAnimData(nullptr), m_pBackground(nullptr), m_bInputLocked(0), m_bPaused(0), m_pSelected(nullptr)
{
    if (animDataFile != nullptr)
        m_pAnimData = new il::TileAnimData(animDataFile, false, false);
    if (backgroundName != nullptr)
    {
        m_pBackground = m_animDataMap.GetAnimData(backgroundName)->CreateCellAnimation();
        m_pBackground->SetPosition(il::Vector3(il::Fixed(), il::Fixed(), BACKGROUND_DEPTH));
        // Added to the engine so that Update animates it and Draw renders it with the buttons.
        m_animationEngine.AddAnimation(m_pBackground);
        m_pBackground->Play(il::HashLiteral("Idle"), 0);
    }
}

Menu::~Menu()
{
    // Queued feedback may point at the buttons' and background's animations.
    m_sequencer.Empty();
    delete m_pAnimData;
    if (m_pBackground != nullptr)
    {
        m_animationEngine.RemoveAnimation(m_pBackground);
        delete m_pBackground;
    }
    for (auto& entry : m_navigation)
        delete entry.second;
}

void Menu::Update(il::u32 ms)
{
    if (m_bPaused != 0)
        return;
    for (auto& entry : m_navigation)
        entry.first->Update(ms);
    m_animationEngine.Update(ms);
    m_sequencer.Update(ms);
}

void Menu::Draw()
{
    // Saves and restores the modelview matrix so that transforms applied while drawing the engine
    // do not carry into whatever is drawn next.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    m_animationEngine.Draw();
    glPopMatrix();
}

bool Menu::HandleInput()
{
    if (IsInputLocked())
        return false;
    // Every bit of controller 0 is requested; without an input system no key counts as pressed,
    // but touch is still handled.
    const il::u32 triggered =
        il::Input::s_pInput != nullptr ? il::Input::s_pInput->GetController(0)->GetTriggeredButtons(0xFFFFFFFFu) : 0;
    HandleTouch();
    // Back takes priority over navigation and A, and returns true so the key press is consumed.
    if ((triggered & (EngineButton::eB | EngineButton::eMenu)) != 0)
    {
        Back();
        return true;
    }
    return HandleButtons(triggered);
}

void Menu::HandleTouch()
{
    const il::Screen* screen = ViewScreen(*this);
    if (screen == nullptr || screen->GetTouchStates().empty())
        return;
    const il::Screen::MultiTouchState& touch = screen->GetTouchStates().front();
    // A press on a disabled button calls Invalid instead of Select; the button is then triggered
    // and activated only if it is the selection and not already triggered.
    if (touch.m_bJustPressed != 0)
    {
        Button* button = FindButton(touch.m_downPosition);
        if (button != nullptr)
        {
            if (button->IsEnabled())
                Select(button);
            else
                Invalid(button);
            if (button == GetSelected() && !button->IsTriggered())
            {
                Trigger();
                Activate();
            }
        }
    }
    if (touch.m_bJustReleased != 0 && GetSelected() != nullptr)
        Untrigger();
    // While dragging, moving onto another button that is already triggered selects it; moving onto
    // any other button sets the selection back to "Active" without clearing it.
    if (touch.m_bPressed != 0 && GetSelected() != nullptr)
    {
        Button* button = FindButton(touch.m_heldPosition);
        if (button != nullptr && button != GetSelected())
        {
            if (button->IsTriggered())
                Select(button);
            else
                Deselect();
        }
    }
}

bool Menu::HandleButtons(il::u32 triggered)
{
    // Without a selection no key can start navigation; the first selection has to come from a
    // touch or from a call to Select.
    if (GetSelected() == nullptr)
        return false;
    // Only the first pressed navigation key in table order acts, and A is ignored in a frame that
    // navigates.
    for (const auto& key : NAVIGATION_KEYS)
    {
        if ((triggered & key.bit) != 0)
        {
            Navigate(key.direction);
            return true;
        }
    }
    if ((triggered & EngineButton::eA) != 0)
    {
        Trigger();
        Activate();
    }
    return true;
}

void Menu::AddButton(Button* button, Button* up, Button* down, Button* left, Button* right, Button* leftShoulder,
                     Button* rightShoulder)
{
    if (m_navigation.count(button) != 0)
        return;
    // Links follow the enum order: up 0, down 1, left 2, right 3, left shoulder 4, right shoulder
    // 5.
    m_navigation[button] = new MenuItem{button, {up, down, left, right, leftShoulder, rightShoulder}};
}

Button* Menu::Navigate(eMenuDirection direction)
{
    // Links must name registered buttons; a walk without a record does nothing.
    const il::u32 count = static_cast<il::u32>(m_navigation.size());
    // For example, with A, B and C linked in a ring and B and C disabled: from A, steps 1 and 2
    // reach B and C, and step 3 reaches the count of 3, so A is selected again. With nothing
    // selected the loop does not run and null is returned.
    Button* current = GetSelected();
    Button* p = current;
    for (il::u32 steps = 1; p != nullptr; ++steps)
    {
        auto entry = m_navigation.find(p);
        if (entry == m_navigation.end())
            return GetSelected();
        p = entry->second->m_pLinks[direction];
        if (p == nullptr)
            return GetSelected();
        if (steps >= count)
        {
            Select(current);
            break;
        }
        if (p->IsEnabled())
        {
            Select(p);
            break;
        }
    }
    return GetSelected();
}

void Menu::Select(Button* button)
{
    // The previous selection goes back to "Active" before the pointer moves; a null button leaves
    // nothing selected.
    Deselect();
    m_pSelected = button;
    if (button != nullptr)
        button->SetState("Select");
}

void Menu::Deselect() { SetSelectedState("Active"); }

void Menu::Trigger() { SetSelectedState("Trigger"); }

void Menu::Untrigger() { SetSelectedState("Active"); }

void Menu::Activate() { SetSelectedState("Activate"); }

void Menu::SetSelectedState(const char* state)
{
    if (m_pSelected != nullptr)
        m_pSelected->SetState(state);
}

void Menu::Enable(Button* button) { button->Enable(); }

void Menu::Disable(Button* button) { button->Disable(); }

void Menu::Prompt(Button* button) { button->Prompt(); }

void Menu::Back()
{
    // Locked first so that no further input reaches the menu while the scene ends; without a scene
    // manager only the lock happens.
    LockInput();
    if (SceneManager::sm_pInstance != nullptr)
        SceneManager::sm_pInstance->DoneScene(ExitReason::eBackMenu);
}

Button* Menu::GetSelected() const { return m_pSelected; }

il::u32 Menu::GetSelectedId() const { return m_pSelected != nullptr ? m_pSelected->m_uId : 0xFFFFFFFFu; }

void Menu::LockInput() { m_bInputLocked = 1; }

void Menu::UnlockInput() { m_bInputLocked = 0; }

bool Menu::IsInputLocked() { return m_bInputLocked != 0; }

void Menu::Pause()
{
    m_bPaused = 1;
    LockInput();
}

void Menu::Resume()
{
    m_bPaused = 0;
    UnlockInput();
}

bool Menu::IsPaused() { return m_bPaused != 0; }

Button* Menu::FindButton(const il::Vector2& point)
{
    // A point over no animation in the engine is rejected before any button is tested.
    if (m_animationEngine.FindAnimation(point, true) == nullptr)
        return nullptr;
    // The map is ordered by pointer, so where registered buttons overlap, the one at the lower
    // address is found.
    for (auto& entry : m_navigation)
        if (entry.first->HitTest(point, true, true))
            return entry.first;
    return nullptr;
}
} // namespace ilfw
