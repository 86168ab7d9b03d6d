#pragma once
// The application host: loads a module, creates its application and drives it the way
// the device does (Enter, one Update a frame, Suspend and Resume on request, Exit when
// the application asks the application manager to end it or the run is over), while
// playing a script of input into the stand-in and taking screenshots. main owns one.
#include "AppInterface.h"
#include "HostOptions.h"
#include "HostScript.h"
#include "LiveInput.h"

#include <string>
#include <vector>

namespace host
{
struct ExitCode
{
    enum eExitCode
    {
        eRanAsAsked = 0,
        eBadOptions = 1,
        eBadScript = 2,
        eModuleNotLoaded = 3,
        eNoEntry = 4,
        eNoApplication = 5,
        eScreenshotFailed = 6
    };
};

class Host
{
public:
    // modulePath is the module to load (the options' or the default one).
    Host(const HostOptions& options, const std::string& modulePath);

    // The whole run; the process's exit status.
    ExitCode::eExitCode Run();
    // Ends the run after the current frame (a signal handler may call it).
    static void RequestClose();

private:
    bool PrepareScript(std::string& error);
    bool PrepareDevice(std::string& error);
    // Lists the packages of the options as installed for the player; false when one
    // has no folder with a "meta.inf" in the downloads folder.
    bool InstallPackages(const std::string& downloads, std::string& error);
    ExitCode::eExitCode Drive(CAppInterface& app);
    void StartFrame(CAppInterface& app);
    // The frame's Update and screenshots; false when a screenshot failed.
    bool RunFrame(CAppInterface& app);
    void Fire(const ScriptEvent& event, CAppInterface& app);
    // Live: takes the lines that have come, and waits for more while no event is still
    // to come. eLineBad after a bad line (said on stderr), eInputEnded once the input
    // has ended and every event has happened.
    enum eLiveRead
    {
        eLiveReady,
        eLineBad,
        eInputEnded
    };
    eLiveRead ReadLive();
    bool AddLiveLine(const std::string& line);
    bool EventsToCome() const;
    void ReportSyncs();
    void LogAudioStarts();
    bool ScreenshotDue() const;
    bool TakeScreenshots();
    bool Due(const ScriptEvent& event) const;
    bool RunIsOver() const;
    uint32_t Now() const;

    HostOptions m_options;
    std::string m_strModulePath;
    HostScript m_script;
    // Per script event, whether it has fired (time events fire once).
    std::vector<bool> m_fired;
    uint32_t m_uFrame = 0;
    uint32_t m_uStartMs = 0;
    uint32_t m_uFrameStartMs = 0;
    uint32_t m_uPopsAtStart = 0;
    bool m_bSuspended = false;
    bool m_bQuit = false;
    LiveInput m_liveInput;
    uint32_t m_uLiveLines = 0;
    bool m_bLiveEnded = false;
    size_t m_uAudioStartsLogged = 0;
    // A tap lifts the stylus one frame after it touched.
    bool m_bTapPending = false;
    int16_t m_tapX = 0;
    int16_t m_tapY = 0;
};
} // namespace host
