#pragma once
// A live run of quilla-host for a test that plays as a person does: it sends script
// lines while the run goes, runs the host up to a frame, looks at that frame's
// screenshot and the host's log, and decides what to do next. The host runs with --live
// (host/HostScript.h): it waits for more lines once it has run everything it was given,
// so the game sees the same frames however long the test takes to decide.
#include "tests/host/HostSupport.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hosttest
{
class LiveHost
{
public:
    // Starts the host with hostArgs and --live (under the emulator where the build has
    // one); screenshots go to the folder, the host's stderr to its live-host-stderr.txt.
    LiveHost(const testsupport::TempFolder& folder, std::vector<std::string> hostArgs);
    // Ends a run not finished yet: lines not sent are dropped and the host is closed
    // (it ends after its current frame, the application's Exit called).
    ~LiveHost();
    LiveHost(const LiveHost&) = delete;
    LiveHost& operator=(const LiveHost&) = delete;

    // Queues script lines, with absolute frame numbers, in any order: each goes to the
    // host with the first RunTo or ShotAt that reaches its frame (or with Finish), so
    // the host never runs past the frame asked for and the frames after it stay open.
    // A line for a frame the host has run is an error that ends the run.
    void Send(const std::string& lines);
    // Runs the host up to and including the frame (nothing when it has run it already).
    // False, with the test failed and the host's stderr shown, when the host ended or
    // hung before it.
    bool RunTo(uint32_t frame);
    // The screenshot of the frame, which must be still to come; an empty picture (width
    // 0, the test failed) when the host did not reach it.
    Picture ShotAt(uint32_t frame);

    // The last frame run up to (0 before the first RunTo).
    uint32_t Frame() const { return m_uFrame; }
    // The host's stderr so far.
    std::string Log() const;
    // Ends the host's input, waits for the run to end (killing a host that hangs) and
    // gives its status and stderr. Later calls give the same.
    HostRun Finish();

    // A tap at the frame (the stylus lifts a frame later).
    void Tap(uint32_t frame, int x, int y);
    void Tap(uint32_t frame, TapPoint point) { Tap(frame, point.x, point.y); }
    // The button goes down at the frame and up at the next.
    void Press(uint32_t frame, const std::string& button);
    // The stylus goes down on the first point at the frame, moves to each next point
    // framesPerStep later, and lifts on the last one framesPerStep after reaching it.
    // The frame it lifts at.
    uint32_t Drag(uint32_t frame, const std::vector<TapPoint>& points, uint32_t framesPerStep = 1);

private:
    // The next line of the host's stdout, waiting until the deadline (ms on the
    // monotonic clock); false at its end or at the deadline (timedOut tells which).
    bool ReadLine(std::string& line, int64_t deadlineMs, bool& timedOut);
    // Writes the queued lines up to the frame to the host.
    void Flush(uint32_t upTo);
    // The end of the host's stderr, for a failure message.
    std::string LogTail() const;
    void Kill();
    bool HasRun(uint32_t frame) const { return m_bRan && frame <= m_uFrame; }

    const testsupport::TempFolder& m_folder;
    std::string m_strErrorsPath;
    pid_t m_child = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_outputBuffer;
    // The lines not sent yet, each with its frame.
    std::vector<std::pair<uint32_t, std::string>> m_pending;
    uint32_t m_uFrame = 0;
    bool m_bRan = false;
    uint32_t m_uShots = 0;
    bool m_bFinished = false;
    HostRun m_run;
};
} // namespace hosttest
