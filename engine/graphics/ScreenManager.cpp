/*
 * Creates the single screen manager, which opens the display, creates the GL wrapper and sets the
 * swap interval before building its one screen. Destroy deletes the manager and then the wrapper.
 */
#include "engine/graphics/ScreenManager.h"

#include "engine/graphics/OpenGLWrapper.h"

namespace il
{
ScreenManager* ScreenManager::sm_pInstance = nullptr;

ScreenManager::ScreenManager() : m_uInitialised(0) {}

ScreenManager::~ScreenManager() = default;

void ScreenManager::Create()
{
    if (sm_pInstance != nullptr)
        return;
    sm_pInstance = new ScreenManager();
    sm_pInstance->Initialize();
}

void ScreenManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
    OpenGLWrapper::Destroy();
}

Screen* ScreenManager::Get() { return sm_pInstance != nullptr ? &sm_pInstance->m_screens[0] : nullptr; }

void ScreenManager::Initialize()
{
    OpenDisplay();
    OpenGLWrapper::Create();
    SetSwapInterval();
    m_uInitialised = 1;
    m_screens[0] = Screen(0, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT);
}

// With one screen, global coordinates are already local, and the call always succeeds.
bool ScreenManager::GlobalToScreen(const Vector2& global, Screen*& screen, Vector2& local)
{
    screen = &m_screens[0];
    local = global;
    return true;
}
} // namespace il
