/*
 * Opens an X11 window with an EGL OpenGL ES 1 surface for the engine to draw into, enlarged by a
 * whole-number scale read from the environment. It turns the window's keys and left-button pointer
 * into the standin's button and touch input. An input thread with its own X connection reads the
 * window's events. The main thread's shared connection creates the window, sends synthetic key,
 * pointer and marker events, and reads pixels back, and WaitForEvents uses a numbered marker to
 * know the input thread has handled everything sent before it. The eglSwapBuffers interposer draws
 * the enlarged copy through a second context just before the real swap.
 */
#include "DisplayWindow.h"

#include "Kesto/ButtonMPI.h"
#include "Kesto/KestoOpenGLConfig.h"

#include "StandInInput.h"
#include "StandInInputState.h"
#include "StandInState.h"
#include "StandInWindow.h"

#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
using Vantrel::Kesto::CDisplayWindow;
using Vantrel::Kesto::U32;

// The window is the screen size times the scale, so at the default scale of 2 it is twice the
// screen each way.
const U32 WIDTH = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_WIDTH;
const U32 HEIGHT = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_HEIGHT;
const U32 DEFAULT_SCALE = 2;
const U32 MAX_SCALE = 6;
// The scaled copy goes through a power-of-two texture.
const GLsizei TEXTURE_WIDTH = 512;
const GLsizei TEXTURE_HEIGHT = 256;
// The name interned for marker client messages; both sending and checking go by the atom of this
// name.
const char* const MARKER_ATOM = "QUILLA_STANDIN_MARKER";

// Set by Open and cleared only by that window's destructor; the swap hook and the standin
// functions read it.
CDisplayWindow* s_pLiveWindow = nullptr;

// Keys of the window and the raw button bits they hold down.
struct KeyButton
{
    KeySym key;
    U32 button;
};
// Several keys may hold the same button: Home and Escape both give Menu, and p and Return both
// give Pause.
const KeyButton KEY_BUTTONS[] = {
    {XK_Up, Vantrel::Kesto::kButtonUp},
    {XK_Down, Vantrel::Kesto::kButtonDown},
    {XK_Right, Vantrel::Kesto::kButtonRight},
    {XK_Left, Vantrel::Kesto::kButtonLeft},
    {XK_z, Vantrel::Kesto::kButtonA},
    {XK_x, Vantrel::Kesto::kButtonB},
    {XK_a, Vantrel::Kesto::kButtonLeftShoulder},
    {XK_s, Vantrel::Kesto::kButtonRightShoulder},
    {XK_h, Vantrel::Kesto::kButtonHint},
    {XK_Home, Vantrel::Kesto::kButtonMenu},
    {XK_Escape, Vantrel::Kesto::kButtonMenu},
    {XK_p, Vantrel::Kesto::kButtonPause},
    {XK_Return, Vantrel::Kesto::kButtonPause},
};

// Returns 0 for keys not in the table, and HandleEvent ignores those.
U32 ButtonForKey(KeySym key)
{
    for (const KeyButton& entry : KEY_BUTTONS)
        if (entry.key == key)
            return entry.button;
    return 0;
}

// Unset, non-numeric or out-of-range values fall back to 2: "0" or "7" give 2, and "3" gives 3.
U32 ScaleFromEnvironment()
{
    const char* text = getenv("QUILLA_WINDOW_SCALE");
    if (text == nullptr)
        return DEFAULT_SCALE;
    const long scale = strtol(text, nullptr, 10);
    return scale >= 1 && scale <= static_cast<long>(MAX_SCALE) ? static_cast<U32>(scale) : DEFAULT_SCALE;
}

// The server connection of the main thread and its EGL display, opened once per
// process and kept (as the headless display is: Mesa loses memory on termination).
Display* SharedXDisplay()
{
    // Opened on the first call and kept; it is null when no X server is reachable, and then every
    // later step fails.
    static Display* s_display = XOpenDisplay(nullptr);
    return s_display;
}

EGLDisplay SharedEglDisplay()
{
    static EGLDisplay s_display = []
    {
        Display* x = SharedXDisplay();
        if (x == nullptr)
            return EGL_NO_DISPLAY;
        // Uses the platform-display extension when it is present, else the older eglGetDisplay on
        // the same X connection.
        PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay display = getPlatformDisplay != nullptr ? getPlatformDisplay(EGL_PLATFORM_X11_KHR, x, nullptr)
                                                           : eglGetDisplay(reinterpret_cast<EGLNativeDisplayType>(x));
        // A failed initialisation is cached as EGL_NO_DISPLAY, so later calls to Open fail at once
        // without retrying.
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
            return EGL_NO_DISPLAY;
        return display;
    }();
    return s_display;
}

// Predicate for XIfEvent: matches the MapNotify of the window whose id the XPointer points at.
Bool IsMapNotify(Display*, XEvent* event, XPointer window)
{
    return event->type == MapNotify && event->xmap.window == *reinterpret_cast<Window*>(window);
}

// Maps window pixels to screen pixels by integer division, then clamps to the screen. At scale 2,
// x 639 gives 319, and x -3 gives -1, which is clamped to 0.
int16_t ToScreen(int windowPixel, U32 scale, U32 extent)
{
    int pixel = windowPixel / static_cast<int>(scale);
    if (pixel < 0)
        pixel = 0;
    if (pixel >= static_cast<int>(extent))
        pixel = static_cast<int>(extent) - 1;
    return static_cast<int16_t>(pixel);
}
} // namespace

namespace Vantrel
{
namespace Kesto
{
// Returns null when there is no display or Create fails. A window that fails Create is deleted,
// and its destructor releases whatever was already made.
CDisplayWindow* CDisplayWindow::Open()
{
    const EGLDisplay display = SharedEglDisplay();
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    CDisplayWindow* window = new CDisplayWindow();
    if (!window->Create(display, ScaleFromEnvironment()))
    {
        delete window;
        return nullptr;
    }
    // Only a fully created window becomes the live one, replacing any earlier pointer.
    s_pLiveWindow = window;
    return window;
}

CDisplayWindow* CDisplayWindow::Live() { return s_pLiveWindow; }

bool CDisplayWindow::Create(EGLDisplay display, U32 scale)
{
    m_display = display;
    m_uScale = scale;
    static const EGLint CONFIG_ATTRIBUTES[] = {EGL_SURFACE_TYPE,
                                               EGL_WINDOW_BIT,
                                               EGL_RENDERABLE_TYPE,
                                               EGL_OPENGL_ES_BIT,
                                               EGL_RED_SIZE,
                                               8,
                                               EGL_GREEN_SIZE,
                                               8,
                                               EGL_BLUE_SIZE,
                                               8,
                                               EGL_DEPTH_SIZE,
                                               16,
                                               EGL_NONE};
    static const EGLint CONTEXT_ATTRIBUTES[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    EGLint visualId = 0;
    // Takes one config with 8-bit colour and a 16-bit depth buffer. Its native visual id selects
    // the X visual, so the window matches the surface.
    if (!eglChooseConfig(display, CONFIG_ATTRIBUTES, &config, 1, &count) || count < 1 ||
        !eglGetConfigAttrib(display, config, EGL_NATIVE_VISUAL_ID, &visualId))
        return false;

    Display* x = SharedXDisplay();
    XVisualInfo pattern = {};
    pattern.visualid = static_cast<VisualID>(visualId);
    int visuals = 0;
    XVisualInfo* visual = XGetVisualInfo(x, VisualIDMask, &pattern, &visuals);
    if (visual == nullptr)
        return false;
    const Window root = RootWindow(x, visual->screen);
    m_colormap = XCreateColormap(x, root, visual->visual, AllocNone);
    XSetWindowAttributes attributes = {};
    attributes.colormap = m_colormap;
    // This connection selects only StructureNotify, which the MapNotify wait below needs; the
    // input thread selects input events on its own connection.
    attributes.event_mask = StructureNotifyMask;
    const unsigned width = WIDTH * scale, height = HEIGHT * scale;
    m_window = XCreateWindow(x, root, 0, 0, width, height, 0, visual->depth, InputOutput, visual->visual,
                             CWColormap | CWBorderPixel | CWEventMask, &attributes);
    XFree(visual);
    XStoreName(x, m_window, "Quilla");
    XSizeHints* hints = XAllocSizeHints();
    // Equal minimum and maximum sizes ask the window manager to keep the window from being
    // resized, so the scale stays exact.
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = static_cast<int>(width);
    hints->min_height = hints->max_height = static_cast<int>(height);
    XSetWMNormalHints(x, m_window, hints);
    XFree(hints);
    XMapWindow(x, m_window);
    XEvent event;
    Window mapped = m_window;
    // Blocks until the server reports the window mapped; XGetImage in ReadPixel needs a viewable
    // window.
    XIfEvent(x, &event, IsMapNotify, reinterpret_cast<XPointer>(&mapped));

    eglBindAPI(EGL_OPENGL_ES_API);
    m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
    // A second context from the same config keeps the blit's texture, matrix and client-array
    // state apart from the engine's context.
    m_blitContext = eglCreateContext(display, config, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
    m_surface = eglCreateWindowSurface(display, config, static_cast<EGLNativeWindowType>(m_window), nullptr);
    if (m_context == EGL_NO_CONTEXT || m_blitContext == EGL_NO_CONTEXT || m_surface == EGL_NO_SURFACE ||
        !eglMakeCurrent(display, m_surface, m_surface, m_context))
        return false;
    m_inputThread = std::thread(&CDisplayWindow::RunInput, this);
    // Events sent before the thread selected them would be lost.
    std::unique_lock<std::mutex> lock(m_markerMutex);
    m_markerSeen.wait(lock, [this] { return m_bInputReady; });
    return true;
}

CDisplayWindow::~CDisplayWindow()
{
    // The live pointer is cleared only if it still points here, so deleting an older window leaves
    // a newer one live.
    if (s_pLiveWindow == this)
        s_pLiveWindow = nullptr;
    // The input thread sees the flag within one 20 ms poll and closes its own connection before
    // the window is destroyed.
    m_bStopInput = true;
    if (m_inputThread.joinable())
        m_inputThread.join();
    if (m_display != EGL_NO_DISPLAY)
    {
        // Contexts are unbound before they and the surface are destroyed.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_surface != EGL_NO_SURFACE)
            eglDestroySurface(m_display, m_surface);
        if (m_blitContext != EGL_NO_CONTEXT)
            eglDestroyContext(m_display, m_blitContext);
        if (m_context != EGL_NO_CONTEXT)
            eglDestroyContext(m_display, m_context);
    }
    Display* x = SharedXDisplay();
    if (m_window != 0)
        XDestroyWindow(x, m_window);
    if (m_colormap != 0)
        XFreeColormap(x, m_colormap);
    // The shared connection itself stays open for the rest of the process.
    XSync(x, False);
}

void CDisplayWindow::PresentScaled()
{
    // At scale 1 the engine's frame already fills the window.
    if (m_uScale == 1)
        return;
    eglMakeCurrent(m_display, m_surface, m_surface, m_blitContext);
    // The texture and the fixed GL state are set up on the first scaled swap and stay in the blit
    // context between swaps.
    if (m_blitTexture == 0)
    {
        glGenTextures(1, &m_blitTexture);
        glBindTexture(GL_TEXTURE_2D, m_blitTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, TEXTURE_WIDTH, TEXTURE_HEIGHT, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // GLfixed is 16.16 fixed point, so 0x10000 is 1.0 and the projection maps the unit square
        // onto the viewport.
        glOrthox(0, 0x10000, 0, 0x10000, -0x10000, 0x10000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // The screen occupies the bottom-left corner of the back buffer (the engine's
    // viewport); the copy keeps GL's bottom-up rows, as the quad does.
    glBindTexture(GL_TEXTURE_2D, m_blitTexture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, WIDTH, HEIGHT);
    static const GLfixed QUAD[] = {0, 0, 0x10000, 0, 0, 0x10000, 0x10000, 0x10000};
    // Texture coordinates cover only the copied corner of the 512x256 texture: WIDTH/512 across
    // and HEIGHT/256 up.
    static const GLfixed TEXELS[] = {0,
                                     0,
                                     0x10000 * WIDTH / TEXTURE_WIDTH,
                                     0,
                                     0,
                                     0x10000 * HEIGHT / TEXTURE_HEIGHT,
                                     0x10000 * WIDTH / TEXTURE_WIDTH,
                                     0x10000 * HEIGHT / TEXTURE_HEIGHT};
    // The viewport covers the whole scaled window, so with nearest filtering each screen pixel
    // becomes a scale-by-scale block.
    glViewport(0, 0, static_cast<GLsizei>(WIDTH * m_uScale), static_cast<GLsizei>(HEIGHT * m_uScale));
    glVertexPointer(2, GL_FIXED, 0, QUAD);
    glTexCoordPointer(2, GL_FIXED, 0, TEXELS);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // The engine's context is made current again before the real swap and the engine's next frame.
    eglMakeCurrent(m_display, m_surface, m_surface, m_context);
}

U32 CDisplayWindow::ReadPixel(U32 x, U32 y) const
{
    Display* display = SharedXDisplay();
    // Waits for the server to finish earlier requests so the read sees what was drawn.
    XSync(display, False);
    XImage* image = XGetImage(display, m_window, static_cast<int>(x), static_cast<int>(y), 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    // Scales a masked channel to the range 0..255. With the mask 0xF800 and every bit set, the
    // field shifts down to 31 and becomes 31*255/31 = 255.
    auto channel = [pixel](unsigned long mask)
    {
        if (mask == 0)
            return 0u;
        unsigned long value = pixel & mask;
        while ((mask & 1u) == 0)
        {
            mask >>= 1;
            value >>= 1;
        }
        return static_cast<unsigned>(value * 255u / mask);
    };
    // Packed as RGBA; the alpha byte is always 0xFF.
    const U32 rgba = (channel(image->red_mask) << 24) | (channel(image->green_mask) << 16) |
                     (channel(image->blue_mask) << 8) | 0xFFu;
    XDestroyImage(image);
    return rgba;
}

bool CDisplayWindow::SendKey(const char* keyName, bool pressed)
{
    Display* display = SharedXDisplay();
    const KeySym key = XStringToKeysym(keyName);
    // Unknown names, or keys with no keycode on this server, return false and send nothing.
    const KeyCode code = key != NoSymbol ? XKeysymToKeycode(display, key) : 0;
    if (code == 0)
        return false;
    XEvent event = {};
    event.xkey.type = pressed ? KeyPress : KeyRelease;
    event.xkey.display = display;
    event.xkey.window = m_window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.keycode = code;
    event.xkey.same_screen = True;
    // Delivered by the server to whichever connection selected key events on the window, which
    // here is the input thread's.
    XSendEvent(display, m_window, False, pressed ? KeyPressMask : KeyReleaseMask, &event);
    XFlush(display);
    return true;
}

bool CDisplayWindow::SendPointer(S32 x, S32 y, bool pressed)
{
    Display* display = SharedXDisplay();
    XEvent event = {};
    // A change of pressed state becomes a button event, and an unchanged state becomes motion
    // carrying the button mask, so a drag arrives as press, motions, release.
    const bool change = pressed != m_bStylusDownSent;
    event.type = change ? (pressed ? ButtonPress : ButtonRelease) : MotionNotify;
    // The button and motion events share their first members.
    event.xbutton.display = display;
    event.xbutton.window = m_window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.same_screen = True;
    long mask = PointerMotionMask;
    if (change)
    {
        event.xbutton.button = Button1;
        mask = pressed ? ButtonPressMask : ButtonReleaseMask;
    }
    else
        event.xmotion.state = pressed ? Button1Mask : 0;
    // Tracks what was sent; m_bStylusDown is separate and is set by the input thread from the
    // events it receives.
    m_bStylusDownSent = pressed;
    XSendEvent(display, m_window, False, mask, &event);
    XFlush(display);
    return true;
}

bool CDisplayWindow::WaitForEvents()
{
    Display* display = SharedXDisplay();
    long marker;
    {
        std::lock_guard<std::mutex> lock(m_markerMutex);
        // Markers only increase, so seeing a later marker also covers this one.
        marker = ++m_lastMarkerSent;
    }
    // A client message that only the input thread's connection hears (it alone selects
    // property changes on the window); the thread has handled everything sent before it
    // when it sees it.
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(display, MARKER_ATOM, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = marker;
    XSendEvent(display, m_window, False, PropertyChangeMask, &event);
    XFlush(display);
    std::unique_lock<std::mutex> lock(m_markerMutex);
    // Gives up after 5 seconds and returns false, as happens when the input thread has no
    // connection.
    if (!m_markerSeen.wait_for(lock, std::chrono::seconds(5), [&] { return m_lastMarkerSeen >= marker; }))
        return false;
    lock.unlock();
    // FlushEvents runs only after the input thread has handled every event sent before the marker.
    standin::FlushEvents();
    return true;
}

void CDisplayWindow::RunInput()
{
    // A connection of its own: Xlib connections are not shared between threads here.
    Display* display = XOpenDisplay(nullptr);
    if (display != nullptr)
    {
        XSelectInput(display, m_window,
                     KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                         PropertyChangeMask);
        // XSync makes the selection take effect before Create is released.
        XSync(display, False);
    }
    {
        std::lock_guard<std::mutex> lock(m_markerMutex);
        // Readiness is signalled even without a connection, so Create never waits forever.
        m_bInputReady = true;
    }
    m_markerSeen.notify_all();
    if (display == nullptr)
        return;
    // Polls the connection with a 20 ms timeout, so the stop flag is checked at least that often.
    pollfd descriptor = {ConnectionNumber(display), POLLIN, 0};
    while (!m_bStopInput)
    {
        // XPending also covers events Xlib has already read into its queue, which poll on the
        // socket would not report.
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            HandleEvent(&event);
        }
        poll(&descriptor, 1, 20);
    }
    XCloseDisplay(display);
}

void CDisplayWindow::HandleEvent(void* data)
{
    XEvent& event = *static_cast<XEvent*>(data);
    switch (event.type)
    {
    case KeyPress:
    case KeyRelease:
    {
        // Index 0 gives the unshifted keysym, so Shift+z still maps to A.
        const U32 button = ButtonForKey(XLookupKeysym(&event.xkey, 0));
        if (button != 0)
            event.type == KeyPress ? standin::PressButtons(button) : standin::ReleaseButtons(button);
        break;
    }
    case ButtonPress:
    case ButtonRelease:
        if (event.xbutton.button != Button1)
            break;
        // Only the left button touches: pressure 100 while it is down, 0 on release.
        m_bStylusDown = event.type == ButtonPress;
        standin::detail::PostTouch(standin::detail::MakeTouchRecord(m_bStylusDown ? 100 : 0,
                                                                    ToScreen(event.xbutton.x, m_uScale, WIDTH),
                                                                    ToScreen(event.xbutton.y, m_uScale, HEIGHT)));
        break;
    case MotionNotify:
        // Motion without the button down is not a touch.
        if (m_bStylusDown)
            standin::detail::PostTouch(standin::detail::MakeTouchRecord(100, ToScreen(event.xmotion.x, m_uScale, WIDTH),
                                                                        ToScreen(event.xmotion.y, m_uScale, HEIGHT)));
        break;
    case ClientMessage:
    {
        std::lock_guard<std::mutex> lock(m_markerMutex);
        // Keeps the highest marker seen, even if messages arrive out of order.
        if (event.xclient.data.l[0] > m_lastMarkerSeen)
            m_lastMarkerSeen = event.xclient.data.l[0];
        m_markerSeen.notify_all();
        break;
    }
    default:
        break;
    }
}
} // namespace Kesto
} // namespace Vantrel

// The engine swaps with the real eglSwapBuffers; this stand-in library comes before
// the EGL library in the lookup order, so the call passes here first and a scaled
// window gets its enlarged copy just before the real swap.
extern "C" EGLAPI EGLBoolean EGLAPIENTRY eglSwapBuffers(EGLDisplay display, EGLSurface surface)
{
    typedef EGLBoolean (*SwapFunction)(EGLDisplay, EGLSurface);
    // Looked up once with RTLD_NEXT, which finds the next eglSwapBuffers in lookup order; if none
    // is found, every swap returns EGL_FALSE.
    static const SwapFunction s_realSwap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "eglSwapBuffers"));
    standin::detail::KeepScreenBeforeSwap(surface);
    CDisplayWindow* window = CDisplayWindow::Live();
    // Only the live window's surface is scaled; other surfaces pass straight through.
    if (window != nullptr && surface == window->GetSurface())
        window->PresentScaled();
    return s_realSwap != nullptr ? s_realSwap(display, surface) : EGL_FALSE;
}

namespace standin
{
bool HasWindow() { return CDisplayWindow::Live() != nullptr; }

// Returns 0 when there is no window, which no valid scale (1 to 6) can be.
uint32_t WindowScale() { return HasWindow() ? CDisplayWindow::Live()->GetScale() : 0; }

// Returns 0 without a window, as on a failed read; a pixel that was read always has alpha 0xFF, so
// it is never 0.
uint32_t ReadWindowPixel(uint32_t x, uint32_t y) { return HasWindow() ? CDisplayWindow::Live()->ReadPixel(x, y) : 0; }

bool SendWindowKey(const char* keyName, bool pressed)
{
    return HasWindow() && CDisplayWindow::Live()->SendKey(keyName, pressed);
}

bool SendWindowPointer(int32_t x, int32_t y, bool pressed)
{
    return HasWindow() && CDisplayWindow::Live()->SendPointer(x, y, pressed);
}

// False without a window or when the marker is not seen in time.
bool WaitForWindowEvents() { return HasWindow() && CDisplayWindow::Live()->WaitForEvents(); }
} // namespace standin
