/*
 * Runs the settings editor as a scene with one view: the view forwards window calls to the overlay
 * and input to this scene, where leave input the overlay did not use ends the scene.
 */
#include "framework/ui/DebugSettingsScene.h"

#include "engine/graphics/ScreenManager.h"
#include "framework/scenes/SceneManager.h"

namespace ilfw
{
IL_DEFINE_RTTI(DebugSettingsScene, "DebugSettingsScene", il::Scene)

DebugSettingsScene::DebugSettingsScene() : m_view(*this)
{
    // Both windows sit at the current screen's origin, and the overlay takes the view's size,
    // which Open divides into rows.
    il::Screen* screen = il::ScreenManager::Get();
    for (il::Window* window : {static_cast<il::Window*>(&m_overlay), static_cast<il::Window*>(&m_view)})
    {
        window->SetScreen(screen);
        window->SetPosition(il::Vector2());
    }
    m_overlay.SetSize(m_view.GetSize());
    m_overlay.Initialize();
}

void DebugSettingsScene::Update(il::u32 ms) { m_overlay.Update(ms); }
void DebugSettingsScene::Enter() {}
void DebugSettingsScene::Leave() {}
il::u32 DebugSettingsScene::GetNumViews() { return 1; }
il::Window* DebugSettingsScene::GetView(il::u32) { return &m_view; }

bool DebugSettingsScene::HandleInput(const DebugSettingsView&)
{
    const bool used = m_overlay.HandleInput();
    // The overlay runs first, so B inside a category goes back to the list instead of ending the
    // scene.
    if (m_overlay.HasLeaveInput() && !used)
        SceneManager::sm_pInstance->DoneScene(ExitReason::eDone);
    return true;
}
} // namespace ilfw
