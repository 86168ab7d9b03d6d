// The world scene's device half: its OpenGL ES drawing and the developer-mode query.
#include "framework/levels/WorldScene.h"

#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/WorldSceneView.h"

#include <GLES/gl.h>
#include <VXN/System.h>

namespace ilfw
{
namespace
{
// Foreground texels at or below 1 % alpha are not drawn.
const GLfixed FOREGROUND_ALPHA_REFERENCE = 655;
} // namespace

bool WorldScene::AreCheatsEnabled() { return VXN::CSystem().AreCheatsEnabled(); }

void WorldScene::DrawBackgrounds(WorldSceneView&)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_background.Draw();
}

void WorldScene::Draw(WorldSceneView& view)
{
    {
        il::CameraPass pass(view, view.GetCamera());
        DrawBackgrounds(view);
        if (m_contextPool.m_pPhysicsContext != nullptr && m_contextPool.m_pPhysicsContext->m_pPhysicsEngine != nullptr)
            m_contextPool.m_pPhysicsContext->m_pPhysicsEngine->Draw();
        il::AnimationContext* world = m_contextPool.m_pAnimationContext;
        if (world != nullptr && world->m_pAnimationEngine != nullptr)
        {
            world->m_pAnimationEngine->m_onScreenRect = view.GetCamera().GetVisibleRectangle();
            world->m_pAnimationEngine->Draw();
        }
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        if (m_bForegroundPresent)
        {
            glEnable(GL_ALPHA_TEST);
            glAlphaFuncx(GL_GREATER, FOREGROUND_ALPHA_REFERENCE);
            m_foreground.Draw();
            glDisable(GL_ALPHA_TEST);
        }
    }
    il::AnimationContext* overlay = m_contextPool.m_pSecondAnimationContext;
    if (overlay != nullptr && overlay->m_pAnimationEngine != nullptr)
        overlay->m_pAnimationEngine->Draw();
}
} // namespace ilfw
