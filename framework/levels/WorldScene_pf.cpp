// The world scene's device half: its OpenGL ES drawing and the developer-mode query.
#include "framework/levels/WorldScene.h"

#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/CameraLayers.h"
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

// Behind the world layer the background and the physics engine's debug shapes; in
// front of it the foreground, without its nearly transparent texels.
void WorldScene::Draw(WorldSceneView& view)
{
    const auto behind = [this, &view]
    {
        DrawBackgrounds(view);
        il::PhysicsContext* physics = m_contextPool.m_pPhysicsContext;
        if (physics != nullptr && physics->m_pPhysicsEngine != nullptr)
            physics->m_pPhysicsEngine->Draw();
    };
    const auto inFront = [this]
    {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        if (!m_bForegroundPresent)
            return;
        glEnable(GL_ALPHA_TEST);
        glAlphaFuncx(GL_GREATER, FOREGROUND_ALPHA_REFERENCE);
        m_foreground.Draw();
        glDisable(GL_ALPHA_TEST);
    };
    const auto engine = [](il::AnimationContext* context)
    { return context != nullptr ? context->m_pAnimationEngine : nullptr; };
    DrawCameraLayers(view, view.GetCamera(), engine(m_contextPool.m_pAnimationContext),
                     engine(m_contextPool.m_pSecondAnimationContext), behind, inFront);
}
} // namespace ilfw
