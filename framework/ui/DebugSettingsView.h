#pragma once
// The debug settings scene's one view: the window the scene manager opens and closes.
// It hands input to its scene and drawing, opening, closing and its state to the
// scene's overlay, so the overlay is open exactly while the view is.
#include "engine/graphics/Window.h"

namespace ilfw
{
class DebugSettingsScene;

class DebugSettingsView : public il::Window
{
public:
    explicit DebugSettingsView(DebugSettingsScene& scene) : m_scene(scene) {}

    void Draw() override;
    void Open() override;
    void Close() override;
    il::u32 GetWindowState() override;
    bool HandleInput() override;

private:
    DebugSettingsScene& m_scene;
};
} // namespace ilfw
