/*
 * Forwards the window's update, draw and input calls to the owning scroller scene, stepping the
 * camera before the scene scrolls its background, and can make the camera follow a character's
 * position.
 */
#include "framework/levels/ScrollerView.h"

#include "engine/graphics/ScreenManager.h"
#include "engine/world/Character.h"
#include "framework/levels/ScrollerScene.h"

namespace ilfw
{
ScrollerView::ScrollerView(ScrollerScene& scene) : m_scene(scene), m_pCharacter(nullptr)
{
    SetVisible(true);
    if (il::Screen* screen = il::ScreenManager::Get())
        SetScreen(screen);
}

void ScrollerView::Update(il::u32 ms)
{
    m_camera.Update(ms);
    m_scene.UpdateBackgrounds(*this);
}

void ScrollerView::Draw() { m_scene.Draw(*this); }

bool ScrollerView::HandleInput() { return m_scene.HandleInput(*this); }

void ScrollerView::TrackCharacter(il::Character* character)
{
    // Null only clears the stored character; the camera keeps following the position it was last
    // given.
    m_pCharacter = character;
    if (character != nullptr)
        m_camera.TrackToPosition(&character->GetPositionReference());
}
} // namespace ilfw
