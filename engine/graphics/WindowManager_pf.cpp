// The drawing half of il::WindowManager: the GL calls that clear the frame and set up
// the state under which every window draws.
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/Window.h"
#include "engine/graphics/WindowManager.h"

#include <GLES/gl.h>

namespace il
{
namespace
{
// Depth 0 on the near plane, depth 1000 on the far plane.
const Fixed NEAR_PLANE(0);
const Fixed FAR_PLANE(-1000.0);
} // namespace

void WindowManager::Clear()
{
    glClearColorx(m_clearColour[0].GetRaw(), m_clearColour[1].GetRaw(), m_clearColour[2].GetRaw(),
                  m_clearColour[3].GetRaw());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WindowManager::Draw()
{
    ApplyOrthographicProjection(ScreenManager::Get(), NEAR_PLANE, FAR_PLANE);
    glShadeModel(GL_FLAT);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatex(m_globalOffset.x.GetRaw(), m_globalOffset.y.GetRaw(), m_globalOffset.z.GetRaw());
    DrawList(m_normalWindows);
    DrawList(m_onTopWindows);
}

void WindowManager::DrawList(const WindowList& windows)
{
    ScreenManager* manager = ScreenManager::GetPtr();
    for (Window* window : windows)
    {
        if (window == nullptr || !window->GetVisible())
            continue;
        const Screen* screen = window->GetScreen();
        if (manager != nullptr)
            manager->SetActiveScreen(screen != nullptr ? screen->GetId() : 0);
        // Each window starts on an empty depth buffer over the colours of those before.
        glClear(GL_DEPTH_BUFFER_BIT);
        window->Draw();
    }
}
} // namespace il
