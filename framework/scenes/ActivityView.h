#pragma once
// The one window of an activity scene: it draws the scene and hands it the frame's
// input. It carries the camera through which the scene's world layer is drawn; the
// scene updates the camera every frame. The scene owns the view by value and the
// scene manager opens and closes it.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Window.h"

namespace ilfw
{
class ActivityScene;

class ActivityView : public il::Window
{
public:
    // On the current screen at its full size, the camera on the screen's centre.
    explicit ActivityView(ActivityScene& scene);
    ~ActivityView() override;

    void Draw() override;
    bool HandleInput() override;

    il::Camera& GetCamera() { return m_camera; }

private:
    il::Camera m_camera;
    ActivityScene& m_scene;
    // Tells nobody: the camera needs one, activity scenes listen to no camera events.
    il::CameraNotifier* m_pCameraNotifier;
};
} // namespace ilfw
