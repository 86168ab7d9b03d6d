// The scroller scene's device half: its OpenGL ES drawing and the developer-mode query.
#include "framework/levels/ScrollerScene.h"

#include "engine/graphics/GraphicsUtil2D.h"

#include <GLES/gl.h>
#include <VXN/System.h>

namespace ilfw
{
bool ScrollerScene::AreCheatsEnabled() { return VXN::CSystem().AreCheatsEnabled(); }

void ScrollerScene::DrawBackgrounds()
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    m_background.Draw();
}

// The world layer draws through the camera; the overlay layer in screen space after.
void ScrollerScene::Draw(ScrollerView& view)
{
    {
        il::CameraPass pass(view, view.GetCamera());
        DrawBackgrounds();
        m_worldLayer.m_onScreenRect = view.GetCamera().GetVisibleRectangle();
        m_worldLayer.Draw();
        DrawForegrounds();
    }
    m_overlayLayer.Draw();
}
} // namespace ilfw
