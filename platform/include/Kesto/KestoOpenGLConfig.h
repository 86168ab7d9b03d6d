#pragma once
// Display configuration of the device: brings up the OpenGL ES 1.1 context on the
// 320x240 screen and hands out the EGL display and surface. The screen manager
// constructs one at start-up and deletes it at shutdown; while it lives its context
// is current on the constructing thread.
#include "Kesto/KestoTypes.h"

#include <EGL/egl.h>

namespace Vantrel
{
namespace Kesto
{
class CDisplayWindow;

class KestoOpenGLConfig
{
public:
    // Width and height of the device's screen in pixels.
    static const U32 SCREEN_WIDTH = 320;
    static const U32 SCREEN_HEIGHT = 240;

    // The two values pick the device's buffering and pixel layout (the engine passes
    // 2 and 14); every value gives double-buffered 8-bit colour with a 16-bit depth buffer.
    // With a display server at hand (DISPLAY set) the screen is a window on it;
    // otherwise, or when the window cannot be opened, it is headless.
    KestoOpenGLConfig(U32 buffering, U32 layout);
    ~KestoOpenGLConfig();

    EGLDisplay GetDisplay() const { return eglDisplay; }
    EGLSurface GetSurface() const { return eglSurface; }
    EGLContext GetContext() const { return eglContext; }
    // False when the display could not be brought up (the handles are then EGL_NO_*).
    bool IsReady() const { return eglSurface != EGL_NO_SURFACE; }

    // Public in this order: the display handle is the object's first word and the
    // surface handle its third.
    EGLDisplay eglDisplay;
    EGLContext eglContext;
    EGLSurface eglSurface;

private:
    KestoOpenGLConfig(const KestoOpenGLConfig&) = delete;
    KestoOpenGLConfig& operator=(const KestoOpenGLConfig&) = delete;

    bool OpenWindow();
    bool OpenHeadless();
    void Release();

    // The window the screen is shown in; null when headless.
    CDisplayWindow* m_pWindow;
};
} // namespace Kesto
} // namespace Vantrel
