#pragma once
// A scene with nothing of its own: it gives a menu window a place in the scene flow.
// The game scene manager builds the menu, then a simple scene whose one view is that
// menu, and keeps the menu; the scene manager opens the view when it enters the scene
// and closes it when it destroys the scene. The scene never deletes its view.
#include "engine/core/Scene.h"

namespace ilfw
{
class SimpleScene : public il::Scene
{
public:
    SimpleScene() = default;

    il::u32 GetNumViews() override;
    // The view whatever the index (null until one is set).
    il::Window* GetView(il::u32 index) override;
    virtual void SetView(il::Window* window);

private:
    il::Window* m_pView = nullptr;
};
} // namespace ilfw
