#pragma once
// The host's script: buttons, stylus, screenshots and the application's suspend,
// resume and end, each at a frame or at a time on the host's clock. A small text
// format, one event a line:
//
//   # a comment; blank lines are skipped
//   <when> <action> [arguments]
//
// <when> is a frame number counted from 0 ("12") or milliseconds since the first
// frame ("1500ms"). The actions:
//   press <button>, release <button>   a button goes down or up (names: ButtonName)
//   tap <x> <y>                         the stylus touches at x, y and lifts a frame later
//   down <x> <y>, drag <x> <y>, up <x> <y>
//                                       the stylus touches, moves while down, lifts
//   screenshot <name>                   a PNG of the screen after the frame, <name>.png
//   suspend, resume, quit               while suspended the application gets no Update,
//                                       but frames and the clock go on
//   sync                                after the frame (its update, drawing and
//                                       screenshots), the host prints "sync <frame>" on
//                                       stdout, for a program that drives a live run
// Screen points are device pixels, 0 to 319 across and 0 to 239 down.
//
// Live (quilla-host --live), the script comes from stdin while the run goes, in the same
// format, events in any order. The host runs frames as long as some event is still to
// come, reading whatever lines have arrived before each frame; when everything it was
// given has happened it waits for more lines. Headless the clock is the manual one, so
// the waiting changes nothing the application sees. A line for a frame the host has
// already run, or a bad line, is an error: the host says so in one line, ends the run
// (the application's Exit) and exits with the bad script's status. The end of stdin
// ends the run as quit does.
#include <cstdint>
#include <string>
#include <vector>

namespace host
{
struct ScriptEvent
{
    enum eAction
    {
        ePress,
        eRelease,
        eTap,
        eDown,
        eDrag,
        eUp,
        eScreenshot,
        eSuspend,
        eResume,
        eQuit,
        eSync
    };
    eAction action = eQuit;
    // At the frame numbered when, or once the host's clock shows when ms.
    bool byTime = false;
    uint32_t when = 0;
    uint32_t buttons = 0;
    int16_t x = 0;
    int16_t y = 0;
    // The screenshot's file name, ".png" included.
    std::string name;
};

// The raw button bit of a button name ("A", "Home", "Left"...; any case), 0 when none.
uint32_t ButtonBit(const std::string& name);

class HostScript
{
public:
    // Reads a script file; false with one line saying where when it cannot be read or
    // a line is bad. The events of a good file are appended.
    bool Load(const std::string& path, std::string& error);
    // The same for script text; source names it in the error, with the line numbers
    // counted from firstLine.
    bool Parse(const std::string& text, const std::string& source, std::string& error, uint32_t firstLine = 1);
    // A screenshot asked for on the command line; false when the name is unusable.
    bool AddScreenshot(uint32_t frame, const std::string& name, std::string& error);

    const std::vector<ScriptEvent>& Events() const { return m_events; }

private:
    bool ParseLine(const std::string& line, std::string& error);

    std::vector<ScriptEvent> m_events;
};
} // namespace host
