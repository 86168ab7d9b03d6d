#pragma once
// The level scenes' drawing of their two animation layers: inside the view camera's
// pass, what the scene draws behind, then the world layer clipped to the camera's
// visible rectangle (animations out of view are not drawn), then what the scene draws
// in front; after the pass, in screen space, the overlay layer. An absent layer (null)
// is skipped. The world scene and the scroller scene both draw through it.
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsUtil2D.h"

namespace ilfw
{
template <typename Behind, typename InFront>
void DrawCameraLayers(const il::Window& view, il::Camera& camera, il::AnimationEngine* world,
                      il::AnimationEngine* overlay, Behind behind, InFront inFront)
{
    {
        il::CameraPass pass(view, camera);
        behind();
        if (world != nullptr)
        {
            world->m_onScreenRect = camera.GetVisibleRectangle();
            world->Draw();
        }
        inFront();
    }
    if (overlay != nullptr)
        overlay->Draw();
}
} // namespace ilfw
