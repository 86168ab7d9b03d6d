#pragma once
// The window manager: the singleton that keeps the open windows in two lists, normal
// and on-top, in opening order. Once per frame the title has it offer the input to the
// windows (on-top first, newest first, until one takes it), update them, clear the
// frame and draw them (normal then on-top, in opening order), each on a fresh depth
// buffer. It holds pointers only and never deletes a window.
#include "engine/core/Vector3.h"
#include "engine/graphics/Profiler.h"

#include <list>

namespace il
{
class Window;

class WindowManager
{
public:
    typedef std::list<Window*> WindowList;

    static WindowManager* sm_pInstance;

    static void Create();
    static void Destroy();

    virtual ~WindowManager();

    void Initialize();
    // Appends to the on-top or normal list, then opens the window. No duplicate check.
    void OpenWindow(Window* window, bool onTop);
    // Unlinks the first entry of the window (normal list first), then always closes it.
    void CloseWindow(Window* window);
    // Updates every listed window with the host clock's frame delta; the argument is
    // ignored. Windows may open and close windows meanwhile.
    void Update(u32 ms);
    void HandleInput();
    void Clear();
    void Draw();

    const WindowList& GetNormalWindows() const { return m_normalWindows; }
    const WindowList& GetOnTopWindows() const { return m_onTopWindows; }
    const Vector3& GetGlobalOffset() const { return m_globalOffset; }
    void SetGlobalOffset(const Vector3& offset) { m_globalOffset = offset; }

private:
    WindowManager();

    static void UpdateList(WindowList& windows, u32 ms);
    static bool OfferInput(const WindowList& windows);
    static void DrawList(const WindowList& windows);

    WindowList m_normalWindows;
    WindowList m_onTopWindows;
    Vector3 m_globalOffset;
    // Red, green, blue and alpha. Alpha is 255.0, which GL clamps to 1.0.
    Fixed m_clearColour[4];
    Profiler m_profiler;
};
} // namespace il
