/*
 * Sets up the EGL display, context and surface that GL drawing goes to. When DISPLAY is set and an
 * X11 window opens, these are taken from the window; otherwise a SCREEN_WIDTH by SCREEN_HEIGHT
 * pbuffer is made on a headless EGL display. Each configuration that opens is pushed onto
 * s_liveConfigs, and the newest is the live one. Release destroys its handles, retires it from the
 * list and makes the previous configuration current again. The standin functions below read pixels
 * from the current surface, keep a copy of the screen before a swap when asked, and clear the live
 * surface on reset.
 */
#include "Kesto/KestoOpenGLConfig.h"

#include <algorithm>
#include <vector>

#include "DisplayWindow.h"
#include "StandInDisplay.h"
#include "StandInState.h"

#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The stand-in draws headless: an off-screen pbuffer of the screen's size on Mesa's
// surfaceless platform (or, where that is missing, the first EGL device). Tests and
// CI need no display server. With DISPLAY set it shows the screen in an X11 window
// instead (DisplayWindow.cpp).

namespace
{
// Configurations in the order they came up; the newest is the live one. When it goes,
// the one before it becomes current again (a test's display under a screen manager's).
std::vector<Vantrel::Kesto::KestoOpenGLConfig*> s_liveConfigs;

// Null when no configuration opened or all have been released; every standin reader below checks
// this before touching GL.
Vantrel::Kesto::KestoOpenGLConfig* LiveConfig() { return s_liveConfigs.empty() ? nullptr : s_liveConfigs.back(); }

// Removes the config from the list wherever it is. Only when it was the newest does the new newest
// entry get made current, so retiring an older configuration leaves the current context alone.
// With none left, nothing is made current here.
void Retire(Vantrel::Kesto::KestoOpenGLConfig* config)
{
    const bool wasLive = LiveConfig() == config;
    s_liveConfigs.erase(std::remove(s_liveConfigs.begin(), s_liveConfigs.end(), config), s_liveConfigs.end());
    Vantrel::Kesto::KestoOpenGLConfig* previous = LiveConfig();
    if (wasLive && previous != nullptr)
        eglMakeCurrent(previous->eglDisplay, previous->eglSurface, previous->eglSurface, previous->eglContext);
}

// Accepts whole space-separated tokens only: in "EGL_EXT_platform_device_x
// EGL_EXT_platform_device" the first hit is skipped because '_' follows it, and the second is
// accepted. A null list, from a failed query, counts as having no extensions.
bool HasExtension(const char* list, const char* name)
{
    if (list == nullptr)
        return false;
    const size_t length = strlen(name);
    for (const char* p = strstr(list, name); p != nullptr; p = strstr(p + length, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0'))
            return true;
    return false;
}

// Without the extension this returns EGL_NO_DISPLAY, so FindHeadlessDisplay moves on to the next
// opener.
EGLDisplay OpenSurfacelessDisplay(PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay, const char* extensions)
{
    if (!HasExtension(extensions, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLDisplay OpenDeviceDisplay(PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay, const char* extensions)
{
    if (!HasExtension(extensions, "EGL_EXT_platform_device"))
        return EGL_NO_DISPLAY;
    PFNEGLQUERYDEVICESEXTPROC queryDevices =
        reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    // Room for one device only: the first device that EGL enumerates is the one used, and count <
    // 1 covers a machine with none.
    EGLDeviceEXT device;
    EGLint count = 0;
    if (queryDevices == nullptr || !queryDevices(1, &device, &count) || count < 1)
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
}

// Tries the headless platforms in order of preference; initialises the one found.
EGLDisplay FindHeadlessDisplay()
{
    // Client extensions are queried without a display; the result may be null, which HasExtension
    // treats as empty.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
        return EGL_NO_DISPLAY;
    // Order is preference: surfaceless first, then device. A display that opens but fails
    // eglInitialize falls through to the next opener.
    EGLDisplay (*const openers[])(PFNEGLGETPLATFORMDISPLAYEXTPROC, const char*) = {OpenSurfacelessDisplay,
                                                                                   OpenDeviceDisplay};
    for (auto open : openers)
    {
        EGLDisplay display = open(getPlatformDisplay, extensions);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
            return display;
    }
    return EGL_NO_DISPLAY;
}

// The display connection is opened once per process and never terminated: Mesa
// unloads its driver at termination and loses memory it still holds, which the leak
// checker of the sanitizer runs would then report. Contexts and surfaces come and go
// with the configurations.
EGLDisplay OpenHeadlessDisplay()
{
    // Function-local static, so FindHeadlessDisplay runs on the first call only; a failure is
    // remembered too, and later OpenHeadless calls fail without retrying.
    static EGLDisplay s_display = FindHeadlessDisplay();
    return s_display;
}

void Fail(const char* step)
{
    // eglGetError reports the last EGL error on the calling thread, so Fail must run right after
    // the failing call.
    fprintf(stderr, "KestoOpenGLConfig: %s failed (EGL error 0x%04X)\n", step, static_cast<unsigned>(eglGetError()));
}
} // namespace

namespace Vantrel
{
namespace Kesto
{
// Both size arguments are ignored; the headless surface always uses SCREEN_WIDTH and
// SCREEN_HEIGHT. Members start empty so that Release and the destructor are harmless when nothing
// opens.
KestoOpenGLConfig::KestoOpenGLConfig(U32, U32)
    : eglDisplay(EGL_NO_DISPLAY), eglContext(EGL_NO_CONTEXT), eglSurface(EGL_NO_SURFACE), m_pWindow(nullptr)
{
    const char* display = getenv("DISPLAY");
    // A window is tried only for a non-empty DISPLAY, and headless drawing is the fallback. The
    // object is registered only when one of them succeeds, so a failed configuration never becomes
    // LiveConfig.
    if ((display != nullptr && display[0] != '\0' && OpenWindow()) || OpenHeadless())
        s_liveConfigs.push_back(this);
}

bool KestoOpenGLConfig::OpenWindow()
{
    m_pWindow = CDisplayWindow::Open();
    if (m_pWindow == nullptr)
    {
        fprintf(stderr, "KestoOpenGLConfig: no window on DISPLAY, drawing headless\n");
        return false;
    }
    // These handles are borrowed from the window; Release deletes the window instead of destroying
    // them.
    eglDisplay = m_pWindow->GetDisplay();
    eglContext = m_pWindow->GetContext();
    eglSurface = m_pWindow->GetSurface();
    return true;
}

bool KestoOpenGLConfig::OpenHeadless()
{

    eglDisplay = OpenHeadlessDisplay();
    if (eglDisplay == EGL_NO_DISPLAY)
    {
        Fail("opening a headless display");
        return false;
    }
    // Asks for 8-bit RGBA, a 16-bit depth buffer, pbuffer support and ES 1 rendering; with room
    // for one result, eglChooseConfig returns its best-ranked match.
    static const EGLint CONFIG_ATTRIBUTES[] = {EGL_SURFACE_TYPE,
                                               EGL_PBUFFER_BIT,
                                               EGL_RENDERABLE_TYPE,
                                               EGL_OPENGL_ES_BIT,
                                               EGL_RED_SIZE,
                                               8,
                                               EGL_GREEN_SIZE,
                                               8,
                                               EGL_BLUE_SIZE,
                                               8,
                                               EGL_ALPHA_SIZE,
                                               8,
                                               EGL_DEPTH_SIZE,
                                               16,
                                               EGL_NONE};
    static const EGLint CONTEXT_ATTRIBUTES[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    // The pbuffer has the screen's size, so ReadScreen's full-frame read covers exactly this
    // surface.
    static const EGLint SURFACE_ATTRIBUTES[] = {EGL_WIDTH, static_cast<EGLint>(SCREEN_WIDTH), EGL_HEIGHT,
                                                static_cast<EGLint>(SCREEN_HEIGHT), EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(eglDisplay, CONFIG_ATTRIBUTES, &config, 1, &count) || count < 1)
    {
        Fail("choosing a configuration");
        // Only eglDisplay is set at this point. Release clears it, and Retire finds nothing,
        // because this object has not been pushed yet.
        Release();
        return false;
    }
    // The API must be bound on this thread before eglCreateContext, which creates a context for
    // the bound API.
    eglBindAPI(EGL_OPENGL_ES_API);
    eglContext = eglCreateContext(eglDisplay, config, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
    if (eglContext != EGL_NO_CONTEXT)
        eglSurface = eglCreatePbufferSurface(eglDisplay, config, SURFACE_ATTRIBUTES);
    // A failed context leaves eglSurface empty, so this one check covers both failures. Making the
    // context current is what sends later GL calls on this thread to the pbuffer.
    if (eglSurface == EGL_NO_SURFACE || !eglMakeCurrent(eglDisplay, eglSurface, eglSurface, eglContext))
    {
        Fail("creating the context and surface");
        Release();
        return false;
    }
    return true;
}

KestoOpenGLConfig::~KestoOpenGLConfig() { Release(); }

// Can be called more than once: after the first call every handle is empty and m_pWindow is null,
// so later calls return at the display check.
void KestoOpenGLConfig::Release()
{
    if (m_pWindow != nullptr)
    {
        // The window owns its context and surface.
        delete m_pWindow;
        m_pWindow = nullptr;
        eglDisplay = EGL_NO_DISPLAY;
        eglContext = EGL_NO_CONTEXT;
        eglSurface = EGL_NO_SURFACE;
        Retire(this);
        return;
    }
    if (eglDisplay == EGL_NO_DISPLAY)
        return;
    // Unbinds first, because EGL defers freeing a surface or context while it is still current.
    eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (eglSurface != EGL_NO_SURFACE)
        eglDestroySurface(eglDisplay, eglSurface);
    if (eglContext != EGL_NO_CONTEXT)
        eglDestroyContext(eglDisplay, eglContext);
    // The display itself stays initialised for reuse (see OpenHeadlessDisplay); only this object's
    // handles are cleared.
    eglDisplay = EGL_NO_DISPLAY;
    eglContext = EGL_NO_CONTEXT;
    eglSurface = EGL_NO_SURFACE;
    Retire(this);
}
} // namespace Kesto
} // namespace Vantrel

namespace standin
{
bool IsDisplayUp() { return LiveConfig() != nullptr; }

std::string DisplayRenderer()
{
    if (LiveConfig() == nullptr)
        return std::string();
    // Asks whichever context is current on the calling thread; a null answer becomes an empty
    // string.
    const GLubyte* renderer = glGetString(GL_RENDERER);
    return renderer != nullptr ? std::string(reinterpret_cast<const char*>(renderer)) : std::string();
}

std::vector<uint32_t> ReadScreen()
{
    const uint32_t width = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_WIDTH;
    const uint32_t height = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_HEIGHT;
    std::vector<uint32_t> pixels;
    if (LiveConfig() == nullptr)
        return pixels;
    // Four bytes per RGBA pixel. Pack alignment 1 keeps rows tightly packed, so row y starts
    // exactly at y * width * 4.
    std::vector<uint8_t> bytes(width * height * 4u);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    // GL rows run bottom-up; the screen's virtual pixels run top-down.
    pixels.resize(width * height);
    // Rows are flipped: with height 4, output row 0 comes from GL row 3.
    for (uint32_t y = 0; y < height; ++y)
    {
        const uint8_t* row = &bytes[(height - 1u - y) * width * 4u];
        for (uint32_t x = 0; x < width; ++x)
        {
            const uint8_t* p = row + x * 4u;
            // Packs as 0xRRGGBBAA: an opaque red (255, 0, 0, 255) becomes 0xFF0000FF.
            pixels[y * width + x] = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        }
    }
    return pixels;
}

// Coordinates are top-down, so screen row y is GL row height - 1 - y. Out-of-range coordinates and
// a missing display both return 0, the same as transparent black.
uint32_t ScreenPixel(uint32_t x, uint32_t y)
{
    const uint32_t width = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_WIDTH;
    const uint32_t height = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_HEIGHT;
    if (LiveConfig() == nullptr || x >= width || y >= height)
        return 0;
    uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(x), static_cast<GLint>(height - 1u - y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

namespace
{
// keep decides whether KeepScreenBeforeSwap copies the screen; screen holds the last copy taken.
struct SwappedScreenState
{
    bool keep = false;
    std::vector<uint32_t> screen;
};

SwappedScreenState& Swapped()
{
    static SwappedScreenState s_swapped;
    return s_swapped;
}

// Turns keeping off and drops any kept screen when the state is reset.
detail::ResetHook s_swappedReset([] { Swapped() = SwappedScreenState(); });
} // namespace

void KeepSwappedScreen(bool keep)
{
    Swapped().keep = keep;
    // Clears on every call, so a screen kept before the call is never returned after it.
    Swapped().screen.clear();
}

// Returns a copy; it stays empty until the live surface is swapped while keep is set.
std::vector<uint32_t> SwappedScreen() { return Swapped().screen; }

namespace detail
{
void KeepScreenBeforeSwap(const void* surface)
{
    // Only swaps of the live configuration's surface are copied. The copy happens before the swap,
    // while the buffer still holds the frame about to be shown.
    if (Swapped().keep && LiveConfig() != nullptr && surface == LiveConfig()->eglSurface)
        Swapped().screen = ReadScreen();
}
} // namespace detail

namespace
{
// A fresh test sees a black screen with an empty depth buffer.
detail::ResetHook s_displayReset(
    []
    {
        // The live configuration is made current again, since another context may be bound. Colour
        // clears to transparent black and depth to 1.0, which is 0x10000 in GLES 16.16 fixed
        // point.
        if (LiveConfig() == nullptr)
            return;
        eglMakeCurrent(LiveConfig()->eglDisplay, LiveConfig()->eglSurface, LiveConfig()->eglSurface,
                       LiveConfig()->eglContext);
        glClearColorx(0, 0, 0, 0);
        glClearDepthx(0x10000);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    });
} // namespace
} // namespace standin
