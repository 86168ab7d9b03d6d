/*
 * Shared helpers for the game menus: building a menu's buttons from a table of definitions placed
 * on points of the background animation, registering their directional links with the menu,
 * reading controller 0 and the screen's first touch, and playing interface sounds or queuing them
 * with the end of the scene on a menu's sequencer. MenuButtons keeps each button and the animation
 * data it draws in parallel vectors, one index per row. The input and sound helpers return nothing
 * or zero when the input object, screen, scene manager or sound manager is absent.
 */
#include "game/menus/MenuFrame.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/ViewScreen.h"
#include "framework/ui/Button.h"
#include "framework/ui/Menu.h"
#include "game/shell/DoneSceneSeqItem.h"

namespace game
{
namespace
{
// Every item QueueMenuSound appends gets this priority.
const il::u32 QUEUED_PRIORITY = 100;
}

// Buttons are deleted before the animation data they draw, so no button outlives its data.
MenuButtons::~MenuButtons()
{
    for (ilfw::Button* button : m_buttons)
        delete button;
    for (il::TileAnimData* data : m_data)
        delete data;
}

// Rows are appended to whatever is already held, so a definition's row index matches its
// MenuButtons index only when Create runs once on an empty object: four definitions give indices 0
// to 3.
void MenuButtons::Create(const MenuButtonDef* defs, il::u32 count, il::TileAnimation& background,
                         il::AnimationEngine& engine, il::Fixed depth)
{
    for (il::u32 i = 0; i < count; ++i)
    {
        // Only x and y of the point are kept; z is replaced by the depth argument.
        const il::Vector3 point =
            background.GetPoint(il::HashString(defs[i].point), -1, il::AnimFile::CURRENT_SEQUENCE);
        // Each button gets its own animation data, and m_data keeps it for deletion.
        il::TileAnimData* data = new il::TileAnimData(defs[i].animation, false, false);
        ilfw::Button* button = new ilfw::Button(data, engine, il::Vector3(point.x, point.y, depth));
        if (defs[i].enabled)
            button->Enable();
        else
            button->Disable();
        // The id is set after construction, from the definition row.
        button->m_uId = defs[i].id;
        m_data.push_back(data);
        m_buttons.push_back(button);
    }
}

// Every index in the table, the button's own and its six links, must be below buttons.Count(). A
// link may name the button itself: the micro-mod back button links all six directions to index 0.
void RegisterMenuLinks(ilfw::Menu& menu, const MenuButtons& buttons, const MenuLinks* links, il::u32 count)
{
    for (il::u32 i = 0; i < count; ++i)
    {
        const il::u32* l = links[i].links;
        menu.AddButton(buttons[links[i].button], buttons[l[0]], buttons[l[1]], buttons[l[2]], buttons[l[3]],
                       buttons[l[4]], buttons[l[5]]);
    }
}

il::u32 MenuTriggeredButtons()
{
    // The all-ones mask asks for every button; with no input object the caller sees nothing
    // pressed.
    return il::Input::s_pInput != nullptr ? il::Input::s_pInput->GetController(0)->GetTriggeredButtons(0xFFFFFFFFu) : 0;
}

il::u32 MenuReleasedButtons()
{
    return il::Input::s_pInput != nullptr ? il::Input::s_pInput->GetController(0)->GetReleasedButtons(0xFFFFFFFFu) : 0;
}

bool MenuTouchJustReleased(const il::Window& menu)
{
    // Only the first touch state is examined; further touches are ignored.
    const il::Screen* screen = ilfw::ViewScreen(menu);
    return screen != nullptr && !screen->GetTouchStates().empty() &&
           screen->GetTouchStates().front().m_bJustReleased != 0;
}

void PlaceMenuAnimation(il::TileAnimation& animation, const il::TileAnimation& background, const char* point,
                        il::Fixed depth)
{
    const il::Vector3 at = background.GetPoint(il::HashString(point), -1, il::AnimFile::CURRENT_SEQUENCE);
    // With the anchor on "Origin", the position given next is where that origin lands.
    animation.SetAnchor(il::HashLiteral("Origin"));
    animation.SetPosition(il::Vector3(at.x, at.y, depth));
}

void EndMenuScene(ilfw::ExitReason::eExitReason reason)
{
    // Without a scene manager the call does nothing.
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(reason);
}

bool MenuTouchJustDown(const il::Window& menu, il::Vector2& position)
{
    const il::Screen* screen = ilfw::ViewScreen(menu);
    if (screen == nullptr || screen->GetTouchStates().empty())
        return false;
    const il::Screen::MultiTouchState& touch = screen->GetTouchStates().front();
    if (touch.m_bJustPressed == 0)
        return false;
    // The position is written only when true is returned; on false the caller's vector is left as
    // it was.
    position = touch.m_downPosition;
    return true;
}

void PlayMenuSound(const char* name, il::u32 category)
{
    // Without a sound manager nothing plays and nothing is reported.
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    il::StreamingSound sound(name, true);
    il::SoundManager::sm_pInstance->Play(&sound, category, true);
}

void QueueMenuSound(ilfw::Sequencer& sequencer, const char* name, il::u32 category, il::u32 id, bool fireAndForget)
{
    // The item goes after any already queued, so it starts only when the sequencer reaches it.
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(name, category, id, fireAndForget, QUEUED_PRIORITY));
}

void QueueDoneScene(ilfw::Sequencer& sequencer, ilfw::ExitReason::eExitReason reason)
{
    // Queued rather than done at once, so the scene ends only after the earlier items, such as a
    // spoken line.
    sequencer.AppendItem(new DoneSceneSeqItem(DoneSceneSeqItem::ITEM_ID, reason));
}
} // namespace game
