#include "tests/host/LiveHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hosttest
{
namespace live_host
{
// How long the host may take: to start and to end, and per frame asked for (a frame of
// the game costs far less natively, about 0.4 s under the emulator).
const int64_t START_MS = 60000;
const int64_t END_MS = 60000;
int64_t FrameMs() { return UnderEmulator() ? 3000 : 500; }

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Line(uint32_t frame, const std::string& action) { return std::to_string(frame) + " " + action + "\n"; }
} // namespace live_host

LiveHost::LiveHost(const testsupport::TempFolder& folder, std::vector<std::string> hostArgs)
    : m_folder(folder), m_strErrorsPath(folder / "live-host-stderr.txt")
{
    hostArgs.insert(hostArgs.end(), {"--live", "--shots", folder.Path()});
    std::vector<std::string> command = HostCommand(hostArgs);
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    // The input is a socket, so that writing to a host that has died fails instead of
    // raising SIGPIPE in the test.
    int input[2], output[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 || pipe2(output, O_CLOEXEC) != 0)
    {
        ADD_FAILURE() << "cannot make the host's pipes";
        m_bFinished = true;
        return;
    }
    m_child = fork();
    if (m_child == 0)
    {
        const int errors = open(m_strErrorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(input[1], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(input[1]);
    close(output[1]);
    m_input = input[0];
    m_output = output[0];
}

LiveHost::~LiveHost()
{
    // A test that stopped early may have left the host far-off events: it is closed
    // instead, which still ends the run with the application's Exit after its frame.
    if (!m_bFinished && m_child > 0)
    {
        m_pending.clear();
        kill(m_child, SIGTERM);
    }
    Finish();
}

void LiveHost::Send(const std::string& lines)
{
    std::istringstream text(lines);
    for (std::string line; std::getline(text, line);)
    {
        // A line at a frame waits for the RunTo that reaches it; any other (a time, a
        // comment) goes with the next one.
        const size_t digits = line.find_first_not_of("0123456789");
        const bool atFrame = digits > 0 && digits <= 9 && digits != std::string::npos && line[digits] == ' ';
        m_pending.push_back({atFrame ? uint32_t(std::stoul(line.substr(0, digits))) : 0u, line + "\n"});
    }
}

void LiveHost::Flush(uint32_t upTo)
{
    // All in one write: the host reads what has come before each frame it runs, so
    // lines written together are all seen before the earliest of them is due.
    std::string text;
    std::vector<std::pair<uint32_t, std::string>> later;
    for (const auto& line : m_pending)
        if (line.first <= upTo)
            text += line.second;
        else
            later.push_back(line);
    m_pending.swap(later);
    for (size_t sent = 0; sent < text.size() && m_input >= 0;)
    {
        const ssize_t count = send(m_input, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // the host is gone: RunTo tells
        sent += size_t(count);
    }
}

bool LiveHost::RunTo(uint32_t frame)
{
    if (HasRun(frame))
        return true;
    if (m_bFinished)
    {
        ADD_FAILURE() << "the host's run is over; frame " << frame << " was never run";
        return false;
    }
    Send(live_host::Line(frame, "sync"));
    Flush(frame);
    const int64_t deadline = live_host::NowMs() + live_host::START_MS + live_host::FrameMs() * (frame - m_uFrame);
    const std::string expected = "sync " + std::to_string(frame);
    std::string line;
    bool timedOut = false;
    while (ReadLine(line, deadline, timedOut))
        if (line == expected)
        {
            m_uFrame = frame;
            m_bRan = true;
            return true;
        }
    if (timedOut)
        Kill();
    ADD_FAILURE() << "the host " << (timedOut ? "hung" : "ended") << " before frame " << frame << " (last run to "
                  << m_uFrame << "); its stderr ends:\n"
                  << LogTail();
    return false;
}

Picture LiveHost::ShotAt(uint32_t frame)
{
    if (HasRun(frame))
    {
        ADD_FAILURE() << "frame " << frame << " has been run already (up to " << m_uFrame << ")";
        return Picture();
    }
    const std::string name = "live-shot-" + std::to_string(++m_uShots) + "-" + std::to_string(frame) + ".png";
    Send(live_host::Line(frame, "screenshot " + name));
    if (!RunTo(frame))
        return Picture();
    Picture shot = ReadPng(m_folder / name);
    EXPECT_EQ(shot.width, 320u) << "no screenshot of frame " << frame << "; the host's stderr ends:\n" << LogTail();
    return shot;
}

std::string LiveHost::Log() const
{
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(m_strErrorsPath);
    return std::string(bytes.begin(), bytes.end());
}

std::string LiveHost::LogTail() const
{
    const size_t tail = 6000;
    const std::string log = Log();
    return log.size() > tail ? "..." + log.substr(log.size() - tail) : log;
}

HostRun LiveHost::Finish()
{
    if (m_bFinished)
        return m_run;
    m_bFinished = true;
    Flush(std::numeric_limits<uint32_t>::max());
    close(m_input);
    m_input = -1;
    // The host may still write; its stdout is read to its end so that it never blocks.
    std::string line;
    bool timedOut = false;
    const int64_t deadline = live_host::NowMs() + live_host::END_MS;
    while (ReadLine(line, deadline, timedOut))
    {
    }
    if (timedOut)
    {
        ADD_FAILURE() << "the host did not end when its input ended; killed";
        Kill();
    }
    int status = 0;
    if (m_child > 0 && waitpid(m_child, &status, 0) == m_child && WIFEXITED(status))
        m_run.status = WEXITSTATUS(status);
    m_child = -1;
    close(m_output);
    m_output = -1;
    m_run.errors = Log();
    return m_run;
}

bool LiveHost::ReadLine(std::string& line, int64_t deadlineMs, bool& timedOut)
{
    timedOut = false;
    for (;;)
    {
        const size_t end = m_outputBuffer.find('\n');
        if (end != std::string::npos)
        {
            line = m_outputBuffer.substr(0, end);
            m_outputBuffer.erase(0, end + 1);
            return true;
        }
        const int64_t left = deadlineMs - live_host::NowMs();
        if (left <= 0)
        {
            timedOut = true;
            return false;
        }
        pollfd output = {m_output, POLLIN, 0};
        const int ready = poll(&output, 1, int(std::min<int64_t>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        char bytes[4096];
        const ssize_t count = read(m_output, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        m_outputBuffer.append(bytes, size_t(count));
    }
}

void LiveHost::Tap(uint32_t frame, int x, int y)
{
    Send(live_host::Line(frame, "tap " + std::to_string(x) + " " + std::to_string(y)));
}

void LiveHost::Press(uint32_t frame, const std::string& button)
{
    Send(live_host::Line(frame, "press " + button) + live_host::Line(frame + 1, "release " + button));
}

uint32_t LiveHost::Drag(uint32_t frame, const std::vector<TapPoint>& points, uint32_t framesPerStep)
{
    if (points.empty())
        return frame;
    const auto at = [](const TapPoint& point) { return std::to_string(point.x) + " " + std::to_string(point.y); };
    std::string lines = live_host::Line(frame, "down " + at(points.front()));
    for (size_t i = 1; i < points.size(); ++i)
        lines += live_host::Line(frame += framesPerStep, "drag " + at(points[i]));
    lines += live_host::Line(frame += framesPerStep, "up " + at(points.back()));
    Send(lines);
    return frame;
}

void LiveHost::Kill()
{
    if (m_child > 0)
        kill(m_child, SIGKILL);
}
} // namespace hosttest
