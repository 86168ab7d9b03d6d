#include "engine/graphics/WindowManager.h"

#include "engine/core/GameHost.h"
#include "engine/graphics/Window.h"

#include <algorithm>

namespace il
{
WindowManager* WindowManager::sm_pInstance = nullptr;

namespace
{
const s32 CLEAR_ALPHA_RAW = 0x00FF0000;

bool RemoveFirst(WindowManager::WindowList& windows, Window* window)
{
    const WindowManager::WindowList::iterator it = std::find(windows.begin(), windows.end(), window);
    if (it == windows.end())
        return false;
    windows.erase(it);
    return true;
}
} // namespace

WindowManager::WindowManager()
    : m_clearColour{Fixed(), Fixed(), Fixed(), Fixed::FromRaw(CLEAR_ALPHA_RAW)}, m_profiler("Test")
{
}

WindowManager::~WindowManager() = default;

void WindowManager::Create()
{
    if (sm_pInstance != nullptr)
        return;
    sm_pInstance = new WindowManager();
    sm_pInstance->Initialize();
}

void WindowManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

void WindowManager::Initialize() {}

void WindowManager::OpenWindow(Window* window, bool onTop)
{
    (onTop ? m_onTopWindows : m_normalWindows).push_back(window);
    window->Open();
}

void WindowManager::CloseWindow(Window* window)
{
    if (!RemoveFirst(m_normalWindows, window))
        RemoveFirst(m_onTopWindows, window);
    window->Close();
}

void WindowManager::Update(u32)
{
    const u32 delta = GameHost::s_pGameHost != nullptr ? GameHost::s_pGameHost->GetFrameDelta() : 0;
    UpdateList(m_normalWindows, delta);
    UpdateList(m_onTopWindows, delta);
}

void WindowManager::UpdateList(WindowList& windows, u32 ms)
{
    // A marker entry (null) behind the window being updated keeps the walk's place:
    // the window may close itself or others, or open new ones (appended behind the
    // marker, so they are updated in this pass too).
    for (WindowList::iterator it = windows.begin(); it != windows.end();)
    {
        Window* window = *it;
        if (window == nullptr)
        {
            ++it;
            continue;
        }
        const WindowList::iterator marker = windows.insert(std::next(it), nullptr);
        window->Update(ms);
        it = windows.erase(marker);
    }
}

void WindowManager::HandleInput()
{
    if (OfferInput(m_onTopWindows))
        return;
    OfferInput(m_normalWindows);
}

bool WindowManager::OfferInput(const WindowList& windows)
{
    // A copy, so a window may open or close windows while it handles the input.
    const WindowList round(windows);
    for (WindowList::const_reverse_iterator it = round.rbegin(); it != round.rend(); ++it)
        if (*it != nullptr && (*it)->HandleInput())
            return true;
    return false;
}
} // namespace il
