// The scroller scene's device half: its OpenGL ES drawing and the developer-mode query.
#include "framework/levels/ScrollerScene.h"

#include "framework/levels/CameraLayers.h"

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

void ScrollerScene::Draw(ScrollerView& view)
{
    const auto behind = [this] { DrawBackgrounds(); };
    const auto inFront = [this] { DrawForegrounds(); };
    DrawCameraLayers(view, view.GetCamera(), &m_worldLayer, &m_overlayLayer, behind, inFront);
}
} // namespace ilfw
