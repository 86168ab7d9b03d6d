// The stand-in's application manager records requests: the host ends its run on a pop
// request, and tutorial requests are kept for tests (no tutorial application exists
// here). Guarded by a mutex, as a test may read while a host thread runs the module.
#include "AppManager.h"

#include "StandInApp.h"
#include "StandInState.h"

#include <mutex>

namespace
{
struct AppManagerState
{
    std::mutex mutex;
    std::vector<standin::TutorialRequest> tutorials;
    uint32_t pops = 0;
};

AppManagerState& AppState()
{
    static AppManagerState s_state;
    return s_state;
}

standin::detail::ResetHook s_appManagerReset(
    []
    {
        std::lock_guard<std::mutex> lock(AppState().mutex);
        AppState().tutorials.clear();
        AppState().pops = 0;
    });
} // namespace

CAppManager* CAppManager::Instance()
{
    static CAppManager s_instance;
    return &s_instance;
}

void CAppManager::PushApp(const Glib::ustring& path, const char* arguments)
{
    // The caller's text lives only for this call: keep a copy.
    std::lock_guard<std::mutex> lock(AppState().mutex);
    AppState().tutorials.push_back({path.raw(), arguments != nullptr ? std::string(arguments) : std::string()});
}

void CAppManager::PopApp()
{
    std::lock_guard<std::mutex> lock(AppState().mutex);
    ++AppState().pops;
}

namespace standin
{
std::vector<TutorialRequest> TutorialRequests()
{
    std::lock_guard<std::mutex> lock(AppState().mutex);
    return AppState().tutorials;
}

uint32_t PopRequestCount()
{
    std::lock_guard<std::mutex> lock(AppState().mutex);
    return AppState().pops;
}
} // namespace standin
