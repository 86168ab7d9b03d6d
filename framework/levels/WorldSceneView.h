#pragma once
// The window of a world scene, with its own camera (which becomes the current camera
// when the view is made). A subclass draws through the scene's Draw(view), passes
// input to the scene's input handling and, after this Update, asks the scene to
// update its backgrounds.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Window.h"

namespace ilfw
{
class WorldScene;

class WorldSceneView : public il::Window
{
public:
    explicit WorldSceneView(WorldScene& scene) : m_scene(scene) {}

    // The camera's step.
    void Update(il::u32 ms) override { m_camera.Update(ms); }

    il::Camera& GetCamera() { return m_camera; }
    WorldScene& GetScene() { return m_scene; }

protected:
    WorldScene& m_scene;
    il::Camera m_camera;
};
} // namespace ilfw
