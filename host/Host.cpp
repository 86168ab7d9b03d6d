/*
 * Runs an application module on a device set up from options, driven by a script or by lines on
 * stdin. Run sets up the script and the device (folders, player, grade, locale, packages and
 * clocks), loads the module and creates the application. Drive then loops over frames until the
 * application asks to end, a limit or close request comes, the script quits or live input ends.
 * Each frame, StartFrame fires the input, suspend and quit events that are due. RunFrame then
 * updates the application, writes due screenshots from the swapped frame, logs audio starts,
 * prints sync lines and advances a manual clock. m_fired holds one flag per script event and grows
 * as live lines add events.
 */
#include "Host.h"

#include "AppModule.h"
#include "PngWriter.h"

#include "Kesto/KernelMPI.h"
#include "Kesto/KestoOpenGLConfig.h"
#include "StandIn.h"
#include "StandInApp.h"
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace host
{
namespace
{
// volatile sig_atomic_t is the type a signal handler may write; Drive and ReadLive read it every
// loop.
volatile std::sig_atomic_t s_closeRequested = 0;

// Headless runs are deterministic: the clock moves by this much a frame, about 30
// frames a second, the rate the title throttles to.
const uint32_t HEADLESS_FRAME_MS = 33;
// The wall clock of a headless run unless told otherwise: 2026-01-05 08:00:00 UTC.
const int64_t HEADLESS_WALL_CLOCK = 1767600000;

// Messages go to stderr so that stdout carries only the sync lines.
void Report(const std::string& line) { std::fprintf(stderr, "quilla-host: %s\n", line.c_str()); }

// Now subtracts the reading taken after Enter, so time-based events count from there.
uint32_t ClockMs() { return Vantrel::Kesto::CKernelMPI().GetElapsedTimeAsMSecs(); }

// Each folder given on its own replaces the device tree's entry.
void Override(std::string& folder, const std::string& given)
{
    // An empty option keeps the folder from the device tree or the defaults.
    if (!given.empty())
        folder = given;
}

// The grade the current player's profile reports for the run.
void ApplyGrade(int32_t player, uint32_t grade) { standin::SetPlayerGrade(player, static_cast<uint8_t>(grade)); }

// Live, the host waits for input in slices of this, to notice a request to close.
const uint32_t LIVE_WAIT_MS = 100;
} // namespace

Host::Host(const HostOptions& options, const std::string& modulePath)
    : m_options(options), m_strModulePath(modulePath), m_liveInput(STDIN_FILENO)
{
}

// This only sets the flag; the run ends at the next check in Drive or ReadLive.
void Host::RequestClose() { s_closeRequested = 1; }

ExitCode::eExitCode Host::Run()
{
    std::string error;
    // The script is checked before the device is touched, so a bad script changes no device state.
    if (!PrepareScript(error))
    {
        Report(error);
        return ExitCode::eBadScript;
    }
    if (!PrepareDevice(error))
    {
        Report(error);
        return ExitCode::eBadOptions;
    }
    AppModule module;
    switch (module.Load(m_strModulePath, error))
    {
    case AppModule::LoadResult::eNotLoaded:
        Report(error);
        return ExitCode::eModuleNotLoaded;
    case AppModule::LoadResult::eNoEntry:
        Report(error);
        return ExitCode::eNoEntry;
    case AppModule::LoadResult::eLoaded:
        break;
    }
    tAppInterfacePtr app = module.CreateApp();
    if (!app)
    {
        Report(m_strModulePath + ": CreateApp gave no application");
        return ExitCode::eNoApplication;
    }
    const ExitCode::eExitCode code = Drive(*app);
    // The application's code lives in the module: release it first.
    app.reset();
    return code;
}

bool Host::PrepareScript(std::string& error)
{
    if (!m_options.script.empty() && !m_script.Load(m_options.script, error))
        return false;
    for (const auto& shot : m_options.screenshots)
        if (!m_script.AddScreenshot(shot.first, shot.second, error))
            return false;
    // One flag per event, none fired.
    m_fired.assign(m_script.Events().size(), false);
    return true;
}

bool Host::InstallPackages(const std::string& downloads, std::string& error)
{
    if (m_options.packages.empty())
        return true;
    std::vector<std::string> folders;
    for (const std::string& number : m_options.packages)
    {
        const std::string folder = downloads + "/" + number;
        // A package counts as installed only if its meta.inf opens; the downloads go to player 0
        // when no player was given.
        if (std::FILE* meta = std::fopen((folder + "/meta.inf").c_str(), "rb"))
            std::fclose(meta);
        else
        {
            error = "--packages: no package " + number + " (no " + folder + "/meta.inf)";
            return false;
        }
        folders.push_back(folder);
    }
    standin::SetDownloadedPackages(m_options.playerSet ? m_options.player : 0, folders);
    return true;
}

bool Host::PrepareDevice(std::string& error)
{
    // The stand-in opens its window when DISPLAY is set, and only then.
    const char* display = std::getenv("DISPLAY");
    if (m_options.window && (display == nullptr || display[0] == '\0'))
    {
        error = "--window needs a display server (DISPLAY is not set)";
        return false;
    }
    // With DISPLAY removed no window opens, so headless runs stay headless even inside a desktop
    // session.
    if (!m_options.window)
        unsetenv("DISPLAY");

    standin::Folders folders =
        m_options.device.empty() ? standin::GetFolders() : standin::UseFolderTree(m_options.device);
    Override(folders.title, m_options.folders.title);
    Override(folders.base, m_options.folders.base);
    Override(folders.cart, m_options.folders.cart);
    Override(folders.downloads, m_options.folders.downloads);
    Override(folders.localData, m_options.folders.localData);
    Override(folders.tutorials, m_options.folders.tutorials);
    standin::SetFolders(folders);
    if (m_options.playerSet)
        standin::SetPlayerID(m_options.player);
    if (m_options.gradeSet)
        ApplyGrade(m_options.player, m_options.grade);
    if (m_options.localeSet)
        standin::SetLocale(m_options.locale);
    if (!InstallPackages(folders.downloads, error))
        return false;

    if (!m_options.frameMsSet)
        m_options.frameMs = m_options.window ? 0 : HEADLESS_FRAME_MS;
    standin::UseManualClock(m_options.frameMs > 0);
    if (!m_options.wallClockSet)
    {
        // Unless given, a windowed run uses the real wall clock and a headless one a fixed time,
        // so headless runs repeat exactly.
        m_options.wallClockNow = m_options.window;
        m_options.wallClock = HEADLESS_WALL_CLOCK;
    }
    if (m_options.wallClockNow)
        standin::UseRealWallClock();
    else
        standin::SetWallClock(m_options.wallClock);
    // The baseline keeps a pop counted before the run from ending it.
    m_uPopsAtStart = standin::PopRequestCount();
    return true;
}

ExitCode::eExitCode Host::Drive(CAppInterface& app)
{
    app.Enter();
    m_uStartMs = ClockMs();
    const char* ending = "the application ended itself";
    ExitCode::eExitCode code = ExitCode::eRanAsAsked;
    bool shotsTaken = true;
    for (;;)
    {
        // Asked in a frame or in Enter: the application manager ends the application.
        if (standin::PopRequestCount() != m_uPopsAtStart)
            break;
        if (RunIsOver())
        {
            ending = s_closeRequested ? "the host was closed" : "the run's limit was reached";
            break;
        }
        if (m_options.live)
        {
            const eLiveRead read = ReadLive();
            if (read == eLineBad)
            {
                ending = "a bad line on stdin";
                code = ExitCode::eBadScript;
                break;
            }
            if (read == eInputEnded)
            {
                ending = "stdin ended";
                break;
            }
            // A close request skips the frame; the next pass ends the run through RunIsOver.
            if (s_closeRequested)
                continue;
        }
        m_uFrameStartMs = Now();
        StartFrame(app);
        if (m_bQuit)
        {
            ending = "the script quit";
            break;
        }
        // RunFrame is called first so that frames go on after a failed screenshot, while the flag
        // stays false once any shot failed.
        shotsTaken = RunFrame(app) && shotsTaken;
    }
    app.Exit();
    Report(std::to_string(m_uFrame) + " frames; " + ending);
    // A run that ended with another code keeps it; otherwise a failed screenshot turns eRanAsAsked
    // into eScreenshotFailed.
    return code != ExitCode::eRanAsAsked || shotsTaken ? code : ExitCode::eScreenshotFailed;
}

bool Host::RunFrame(CAppInterface& app)
{
    // What a frame shows is kept at its swap: a window's back buffer holds nothing
    // certain after it.
    const bool shotDue = ScreenshotDue();
    // The swapped frame is kept only when a shot is due, and released right after.
    standin::KeepSwappedScreen(shotDue);
    // A suspended application gets no update, but screenshots, syncs and the clock still go on.
    if (!m_bSuspended)
        app.Update();
    const bool shotsTaken = !shotDue || TakeScreenshots();
    standin::KeepSwappedScreen(false);
    if (m_options.logAudio)
        LogAudioStarts();
    ReportSyncs();
    ++m_uFrame;
    // The clock moves after the frame, so with 33 ms frame 3 starts at 99 ms.
    if (m_options.frameMs > 0)
        standin::AdvanceClock(m_options.frameMs);
    return shotsTaken;
}

void Host::StartFrame(CAppInterface& app)
{
    // A tap is pressed in one frame and released at the start of the next, so the application sees
    // it down for exactly one update.
    if (m_bTapPending)
    {
        standin::TouchUp(m_tapX, m_tapY);
        m_bTapPending = false;
    }
    const std::vector<ScriptEvent>& events = m_script.Events();
    for (size_t i = 0; i < events.size() && !m_bQuit; ++i)
    {
        // Screenshots and syncs are marked later, by TakeScreenshots and ReportSyncs after the
        // update; a quit stops the loop and leaves later events unfired.
        if (m_fired[i] || events[i].action == ScriptEvent::eScreenshot || events[i].action == ScriptEvent::eSync ||
            !Due(events[i]))
            continue;
        m_fired[i] = true;
        Fire(events[i], app);
    }
}

void Host::Fire(const ScriptEvent& event, CAppInterface& app)
{
    switch (event.action)
    {
    case ScriptEvent::ePress:
        standin::PressButtons(event.buttons);
        break;
    case ScriptEvent::eRelease:
        standin::ReleaseButtons(event.buttons);
        break;
    case ScriptEvent::eTap:
        m_bTapPending = true;
        m_tapX = event.x;
        m_tapY = event.y;
        standin::TouchDown(event.x, event.y);
        break;
    case ScriptEvent::eDown:
    case ScriptEvent::eDrag:
        standin::TouchDown(event.x, event.y);
        break;
    case ScriptEvent::eUp:
        standin::TouchUp(event.x, event.y);
        break;
    case ScriptEvent::eSuspend:
    case ScriptEvent::eResume:
        // The device pairs them: a second suspend, or a resume of a running
        // application, is not passed on.
        if (m_bSuspended == (event.action == ScriptEvent::eResume))
        {
            m_bSuspended = !m_bSuspended;
            m_bSuspended ? app.Suspend() : app.Resume();
        }
        else
            Report("frame " + std::to_string(m_uFrame) + ": " + (m_bSuspended ? "already suspended" : "not suspended") +
                   ", ignored");
        break;
    case ScriptEvent::eQuit:
        m_bQuit = true;
        break;
    case ScriptEvent::eScreenshot:
    case ScriptEvent::eSync:
        break;
    }
}

Host::eLiveRead Host::ReadLive()
{
    for (;;)
    {
        // With events still unfired, the read only polls (0 ms) and lets the frame run; with none
        // left, it waits in 100 ms slices for a line.
        const bool waiting = !EventsToCome();
        if (m_bLiveEnded)
            return waiting ? eInputEnded : eLiveReady;
        std::string line;
        switch (m_liveInput.Next(line, waiting ? LIVE_WAIT_MS : 0))
        {
        case LiveInput::eLine:
            if (!AddLiveLine(line))
                return eLineBad;
            break;
        case LiveInput::eEnd:
            m_bLiveEnded = true;
            break;
        case LiveInput::eNothing:
            if (!waiting || s_closeRequested)
                return eLiveReady;
            break;
        }
    }
}

bool Host::AddLiveLine(const std::string& line)
{
    ++m_uLiveLines;
    const size_t first = m_script.Events().size();
    std::string error;
    if (!m_script.Parse(line, "stdin", error, m_uLiveLines))
    {
        Report(error);
        return false;
    }
    const std::vector<ScriptEvent>& events = m_script.Events();
    // Flags for the new events start unfired.
    m_fired.resize(events.size(), false);
    for (size_t i = first; i < events.size(); ++i)
        if (!events[i].byTime && events[i].when < m_uFrame)
        {
            Report("stdin:" + std::to_string(m_uLiveLines) + ": frame " + std::to_string(events[i].when) +
                   " has passed (the next frame is " + std::to_string(m_uFrame) + ")");
            return false;
        }
    return true;
}

bool Host::EventsToCome() const { return std::find(m_fired.begin(), m_fired.end(), false) != m_fired.end(); }

void Host::ReportSyncs()
{
    const std::vector<ScriptEvent>& events = m_script.Events();
    bool synced = false;
    for (size_t i = 0; i < events.size(); ++i)
        if (!m_fired[i] && events[i].action == ScriptEvent::eSync && Due(events[i]))
        {
            m_fired[i] = true;
            synced = true;
        }
    if (!synced)
        return;
    // One line per frame however many syncs fell due; m_uFrame is not yet incremented, so it names
    // the frame just run, and the flush lets a reader on a pipe see it at once.
    std::printf("sync %u\n", m_uFrame);
    std::fflush(stdout);
}

void Host::LogAudioStarts()
{
    const std::vector<standin::AudioStart> starts = standin::AudioStarts();
    // Only starts added since the last call are printed; min keeps the loop in range if the list
    // has shrunk.
    for (size_t i = std::min(m_uAudioStartsLogged, starts.size()); i < starts.size(); ++i)
    {
        const standin::AudioStart& start = starts[i];
        if (start.memory)
            std::fprintf(stderr, "audio: in memory, %u bytes at %u Hz\n", start.dataSize, start.sampleRate);
        else
            std::fprintf(stderr, "audio: %s\n", start.path.c_str());
    }
    m_uAudioStartsLogged = starts.size();
}

bool Host::ScreenshotDue() const
{
    const std::vector<ScriptEvent>& events = m_script.Events();
    for (size_t i = 0; i < events.size(); ++i)
        if (!m_fired[i] && events[i].action == ScriptEvent::eScreenshot && Due(events[i]))
            return true;
    return false;
}

bool Host::TakeScreenshots()
{
    const uint32_t width = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_WIDTH;
    const uint32_t height = Vantrel::Kesto::KestoOpenGLConfig::SCREEN_HEIGHT;
    // A frame without a swap (suspended, or nothing drawn) shows what is on the screen.
    std::vector<uint32_t> screen = standin::SwappedScreen();
    if (screen.empty())
        screen = standin::ReadScreen();
    bool taken = true;
    const std::vector<ScriptEvent>& events = m_script.Events();
    for (size_t i = 0; i < events.size(); ++i)
    {
        if (m_fired[i] || events[i].action != ScriptEvent::eScreenshot || !Due(events[i]))
            continue;
        m_fired[i] = true;
        // Every due shot of the frame is written from the same screen pixels.
        const std::string path = m_options.shotFolder + "/" + events[i].name;
        if (!standin::WritePng(path, screen, width, height))
        {
            Report("frame " + std::to_string(m_uFrame) + ": cannot write the screenshot " + path +
                   (standin::IsDisplayUp() ? "" : " (no display is up)"));
            taken = false;
        }
    }
    return taken;
}

bool Host::Due(const ScriptEvent& event) const
{
    // Time events fire on the first frame starting at or after their time; frame events match
    // exactly one frame.
    return event.byTime ? m_uFrameStartMs >= event.when : m_uFrame == event.when;
}

bool Host::RunIsOver() const
{
    // A limit of 0 means no limit.
    return s_closeRequested != 0 || (m_options.maxFrames > 0 && m_uFrame >= m_options.maxFrames) ||
           (m_options.maxMs > 0 && Now() >= m_options.maxMs);
}

uint32_t Host::Now() const { return ClockMs() - m_uStartMs; }
} // namespace host
