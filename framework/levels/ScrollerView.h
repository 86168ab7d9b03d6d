#pragma once
// The one window of a scroller scene, with its camera. It steps the camera and then
// has the scene scroll the background, draws and asks input through the scene, and
// can make the camera follow a character. The scene owns it.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Window.h"

namespace il
{
class Character;
}

namespace ilfw
{
class ScrollerScene;

class ScrollerView : public il::Window
{
public:
    // Visible, on the first screen, as large as that screen.
    explicit ScrollerView(ScrollerScene& scene);
    ~ScrollerView() override = default;

    void Update(il::u32 ms) override;
    void Draw() override;
    bool HandleInput() override;
    // The camera follows the character's position from now on; null stops nothing.
    virtual void TrackCharacter(il::Character* character);

    il::Camera& GetCamera() { return m_camera; }
    il::Character* GetTrackedCharacter() const { return m_pCharacter; }

private:
    ScrollerScene& m_scene;
    il::Camera m_camera;
    il::Character* m_pCharacter;
};
} // namespace ilfw
