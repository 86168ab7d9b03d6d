/*
 * Builds the view from the screen manager's virtual pixel mapping and forwards drawing and input
 * to the scene that owns it.
 */
#include "framework/scenes/ActivityView.h"

#include "engine/graphics/PixelSnap.h"
#include "engine/graphics/ScreenManager.h"
#include "framework/scenes/ActivityScene.h"

namespace ilfw
{
ActivityView::ActivityView(ActivityScene& scene)
    : m_scene(scene), m_pCameraNotifier(new il::CameraNotifier{nullptr, nullptr})
{
    m_camera.SetCallback(m_pCameraNotifier);
    m_pScreen = il::ScreenManager::Get();
    il::Rectangle mapping;
    if (m_pScreen != nullptr)
        m_pScreen->GetVirtualPixelMapping(mapping);
    // The size is in whole virtual pixels; with no screen, the mapping keeps its
    // default-constructed value.
    const il::Fixed width((mapping.right - mapping.left).ToInt());
    const il::Fixed height((mapping.bottom - mapping.top).ToInt());
    m_size = il::Vector2(width, height);
    // The camera sits on the mapping's centre, snapped to whole pixels: a 256 by 192 mapping puts
    // it at (128, 96).
    m_camera.SnapToPosition(il::Vector3(il::SnapToPixel(width / 2), il::SnapToPixel(height / 2), il::Fixed()));
}

ActivityView::~ActivityView()
{
    // Detached before the notifier is freed, so the camera never holds a freed callback.
    m_camera.SetCallback(nullptr);
    delete m_pCameraNotifier;
}

void ActivityView::Draw() { m_scene.Draw(*this); }

bool ActivityView::HandleInput() { return m_scene.HandleInput(*this); }
} // namespace ilfw
