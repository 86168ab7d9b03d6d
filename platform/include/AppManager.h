#pragma once
// The device's application manager: starts another application above the running one
// (the system's tutorials) and ends the running one. Reached through Instance; the
// requests take effect in the host, after the calling frame.
#include <glibmm/ustring.h>

class CAppManager
{
public:
    static CAppManager* Instance();

    // Runs the application at path above this one and hands it the argument text
    // (such as "tutorialId=7"). The text is copied during the call; null is no text.
    void PushApp(const Glib::ustring& path, const char* arguments);
    // Ends the running application: the host calls its Exit after the current frame.
    void PopApp();

private:
    CAppManager() = default;
    CAppManager(const CAppManager&) = delete;
    CAppManager& operator=(const CAppManager&) = delete;
};
