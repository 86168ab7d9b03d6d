/*
 * Implements the device half of the screen manager. OpenDisplay creates the platform's OpenGL
 * configuration, which holds the EGL display and surface; SetSwapInterval and SwapBuffers both
 * read that configuration, and the destructor deletes it. OpenDisplay must therefore run before
 * either call, because the pointer stays null until it does.
 */
#include "engine/graphics/ScreenManager_pf.h"

#include "Kesto/KestoOpenGLConfig.h"

#include <EGL/egl.h>
#include <GLES/gl.h>

namespace il
{
namespace
{
// The values the device's display set-up expects (buffering and pixel layout).
const Vantrel::Kesto::U32 DISPLAY_BUFFERING = 2;
const Vantrel::Kesto::U32 DISPLAY_LAYOUT = 14;
const GLsizei VIEWPORT_WIDTH = 320;
const GLsizei VIEWPORT_HEIGHT = 240;
} // namespace

ScreenManager_pf::ScreenManager_pf() : m_pDisplayConfig(nullptr) {}

ScreenManager_pf::~ScreenManager_pf() { delete m_pDisplayConfig; }

void ScreenManager_pf::OpenDisplay()
{
    m_pDisplayConfig = new Vantrel::Kesto::KestoOpenGLConfig(DISPLAY_BUFFERING, DISPLAY_LAYOUT);
}

void ScreenManager_pf::SetSwapInterval() { eglSwapInterval(m_pDisplayConfig->eglDisplay, 1); }

void ScreenManager_pf::SetActiveScreen(u32) { glViewport(0, 0, VIEWPORT_WIDTH, VIEWPORT_HEIGHT); }

void ScreenManager_pf::SwapBuffers(u32) { eglSwapBuffers(m_pDisplayConfig->eglDisplay, m_pDisplayConfig->eglSurface); }
} // namespace il
