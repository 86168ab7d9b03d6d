#pragma once
// The developer's settings editor as a scene (id 3 of the framework scene table): the
// scene manager creates it when the title's settings gesture ends a scene toward it,
// and it leads back to the scene it was opened from. It owns the overlay that lists
// and edits the settings and the view through which the window manager reaches it.
// While it is current it takes all input; B on the category list or A inside a
// category ends it with exit reason 2.
#include "engine/core/Scene.h"
#include "framework/ui/DebugSettingsOverlay.h"
#include "framework/ui/DebugSettingsView.h"

namespace ilfw
{
class DebugSettingsScene : public il::Scene
{
    IL_DECLARE_RTTI

public:
    DebugSettingsScene();

    void Update(il::u32 ms) override;
    void Enter() override;
    void Leave() override;
    il::u32 GetNumViews() override;
    // The view, whatever the index.
    il::Window* GetView(il::u32 index) override;

    // The overlay's input, then the end of the scene on leave input it had no use for.
    // Always true.
    bool HandleInput(const DebugSettingsView& view);

    DebugSettingsOverlay& GetOverlay() { return m_overlay; }

private:
    DebugSettingsOverlay m_overlay;
    DebugSettingsView m_view;
};
} // namespace ilfw
