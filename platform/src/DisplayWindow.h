#pragma once
// The stand-in's display window: an X11 window showing the 320x240 screen at an integer
// scale, with the EGL context and window surface the engine draws into, and a thread
// that turns the window's keyboard and mouse events into button bits and touch records.
// The display configuration owns one while it lives, when DISPLAY is set.
#include "Kesto/KestoTypes.h"

#include <EGL/egl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Vantrel
{
namespace Kesto
{
class CDisplayWindow
{
public:
    // Null when no window can be had (no server, no suitable configuration).
    static CDisplayWindow* Open();
    // The window of the live display configuration, if any.
    static CDisplayWindow* Live();
    ~CDisplayWindow();

    EGLDisplay GetDisplay() const { return m_display; }
    EGLContext GetContext() const { return m_context; }
    EGLSurface GetSurface() const { return m_surface; }
    U32 GetScale() const { return m_uScale; }

    // Before the real buffer swap: spreads the screen's 320x240 corner of the back
    // buffer over the whole scaled window.
    void PresentScaled();

    U32 ReadPixel(U32 x, U32 y) const;
    bool SendKey(const char* keyName, bool pressed);
    bool SendPointer(S32 x, S32 y, bool pressed);
    bool WaitForEvents();

private:
    CDisplayWindow() = default;
    CDisplayWindow(const CDisplayWindow&) = delete;
    CDisplayWindow& operator=(const CDisplayWindow&) = delete;

    bool Create(EGLDisplay display, U32 scale);
    void RunInput();
    void HandleEvent(void* event);

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    // Draws the scaled copy, so the engine's context keeps all of its state.
    EGLContext m_blitContext = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
    unsigned long m_window = 0;
    unsigned long m_colormap = 0;
    unsigned m_blitTexture = 0;
    U32 m_uScale = 1;

    std::thread m_inputThread;
    std::atomic<bool> m_bStopInput{false};
    // The input thread's view of the left button, and the one the control calls sent.
    bool m_bStylusDown = false;
    bool m_bStylusDownSent = false;
    std::mutex m_markerMutex;
    std::condition_variable m_markerSeen;
    bool m_bInputReady = false;
    long m_lastMarkerSent = 0;
    long m_lastMarkerSeen = 0;
};
} // namespace Kesto
} // namespace Vantrel
