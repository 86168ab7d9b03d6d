/*
 * Parses the host's script into ScriptEvents one line at a time: a time, an action word and that
 * action's arguments, with '#' starting a comment and blank lines skipped. The time is a frame
 * number, or milliseconds when it ends in "ms". ACTIONS maps each word to its action and the kind
 * of arguments it reads, and BUTTONS maps button names to Kesto bits. Load reads a file and hands
 * it to Parse, which stops at the first bad line with an error naming the source and the line.
 * AddScreenshot puts command-line screenshots through the same name rules.
 */
#include "HostScript.h"

#include "Kesto/ButtonMPI.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <strings.h>

namespace host
{
namespace
{
// ButtonBit matches these names case-insensitively, so "home" and "HOME" both give kButtonMenu.
const struct
{
    const char* name;
    uint32_t bit;
} BUTTONS[] = {
    {"Up", Vantrel::Kesto::kButtonUp},
    {"Down", Vantrel::Kesto::kButtonDown},
    {"Right", Vantrel::Kesto::kButtonRight},
    {"Left", Vantrel::Kesto::kButtonLeft},
    {"A", Vantrel::Kesto::kButtonA},
    {"B", Vantrel::Kesto::kButtonB},
    {"L", Vantrel::Kesto::kButtonLeftShoulder},
    {"R", Vantrel::Kesto::kButtonRightShoulder},
    {"Home", Vantrel::Kesto::kButtonMenu},
    {"Hint", Vantrel::Kesto::kButtonHint},
    {"Pause", Vantrel::Kesto::kButtonPause},
    {"Brightness", Vantrel::Kesto::kButtonBrightness},
};

struct ActionRow
{
    const char* name;
    ScriptEvent::eAction action;
    enum eArguments
    {
        eNone,
        eButton,
        ePoint,
        eName
    } arguments;
};

const ActionRow ACTIONS[] = {
    {"press", ScriptEvent::ePress, ActionRow::eButton},
    {"release", ScriptEvent::eRelease, ActionRow::eButton},
    {"tap", ScriptEvent::eTap, ActionRow::ePoint},
    {"down", ScriptEvent::eDown, ActionRow::ePoint},
    {"drag", ScriptEvent::eDrag, ActionRow::ePoint},
    {"up", ScriptEvent::eUp, ActionRow::ePoint},
    {"screenshot", ScriptEvent::eScreenshot, ActionRow::eName},
    {"suspend", ScriptEvent::eSuspend, ActionRow::eNone},
    {"resume", ScriptEvent::eResume, ActionRow::eNone},
    {"quit", ScriptEvent::eQuit, ActionRow::eNone},
    {"sync", ScriptEvent::eSync, ActionRow::eNone},
};

// Tap, down, drag and up points are checked against these sizes: x from 0 to 319, y from 0 to 239.
const uint32_t SCREEN_WIDTH = 320;
const uint32_t SCREEN_HEIGHT = 240;
// Frames and times beyond this are typing mistakes, not plans.
const uint32_t MAX_WHEN = 0x7FFFFFFF;

// A whole decimal number of at most max, with nothing after it but suffix.
bool ParseNumber(const std::string& text, const std::string& suffix, uint32_t max, uint32_t& value)
{
    // The text must be longer than the suffix, so an empty word fails with suffix "", and "ms"
    // alone has no digits.
    if (text.size() <= suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits = text.substr(0, text.size() - suffix.size());
    uint64_t number = 0;
    for (char c : digits)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        // number is checked against max after each digit, so it stays small enough that the
        // uint64_t cannot overflow; "320" as an x fails on its last digit.
        number = number * 10 + uint64_t(c - '0');
        if (number > max)
            return false;
    }
    value = uint32_t(number);
    return true;
}

bool ParseWhen(const std::string& text, ScriptEvent& event)
{
    // Only "ms" after at least one character makes a time: "1500ms" is 1500 milliseconds, while
    // "30" is frame 30.
    event.byTime = text.size() > 2 && text.compare(text.size() - 2, 2, "ms") == 0;
    return ParseNumber(text, event.byTime ? "ms" : "", MAX_WHEN, event.when);
}

// A screenshot name becomes a file in the screenshot folder and must stay there: a plain
// name of letters, digits, '_', '-' and '.', not starting with '.'.
bool ScreenshotFileName(const std::string& name, std::string& file)
{
    // Only letters, digits, '_', '-' and '.' are allowed, with no leading '.', so no slash can
    // take the file out of the folder. "title" becomes "title.png", and "shot.png" is kept as it
    // is.
    if (name.empty() || name.size() > 100 || name[0] == '.')
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    const std::string extension = ".png";
    const bool hasExtension = name.size() > extension.size() &&
                              name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    file = hasExtension ? name : name + extension;
    return true;
}

bool ParseArguments(const ActionRow& row, std::istringstream& words, ScriptEvent& event, std::string& error)
{
    std::string first, second;
    switch (row.arguments)
    {
    case ActionRow::eButton:
        words >> first;
        event.buttons = ButtonBit(first);
        // The error is set before the check and only read when false is returned. A missing word
        // leaves first empty, and an empty name matches no button.
        error = "unknown button '" + first + "'";
        return event.buttons != 0;
    case ActionRow::ePoint:
    {
        uint32_t x = 0, y = 0;
        // A missing coordinate leaves its word empty, which ParseNumber rejects.
        words >> first >> second;
        error = "expected a screen point x y (0-319, 0-239)";
        if (!ParseNumber(first, "", SCREEN_WIDTH - 1, x) || !ParseNumber(second, "", SCREEN_HEIGHT - 1, y))
            return false;
        event.x = int16_t(x);
        event.y = int16_t(y);
        return true;
    }
    case ActionRow::eName:
        words >> first;
        error = "bad screenshot name '" + first + "' (letters, digits, '_', '-', '.')";
        return ScreenshotFileName(first, event.name);
    case ActionRow::eNone:
        return true;
    }
    return false;
}
} // namespace

uint32_t ButtonBit(const std::string& name)
{
    for (const auto& button : BUTTONS)
        if (strcasecmp(button.name, name.c_str()) == 0)
            return button.bit;
    return 0;
}

bool HostScript::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file)
    {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The path becomes the source that errors name.
    return Parse(text.str(), path, error);
}

bool HostScript::Parse(const std::string& text, const std::string& source, std::string& error, uint32_t firstLine)
{
    std::istringstream lines(text);
    std::string line;
    // Numbering starts at firstLine, so text that does not begin the script can still report its
    // place in the whole script. Events from lines before a bad line stay in m_events.
    for (uint32_t number = firstLine; std::getline(lines, line); ++number)
    {
        std::string what;
        if (!ParseLine(line, what))
        {
            error = source + ":" + std::to_string(number) + ": " + what;
            return false;
        }
    }
    return true;
}

bool HostScript::AddScreenshot(uint32_t frame, const std::string& name, std::string& error)
{
    ScriptEvent event;
    event.action = ScriptEvent::eScreenshot;
    event.when = frame;
    if (!ScreenshotFileName(name, event.name))
    {
        error = "bad screenshot name '" + name + "' (letters, digits, '_', '-', '.')";
        return false;
    }
    m_events.push_back(event);
    return true;
}

bool HostScript::ParseLine(const std::string& line, std::string& error)
{
    // Everything from '#' on is a comment, and a line with no word left adds nothing.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string when, action;
    if (!(words >> when))
        return true;
    ScriptEvent event;
    if (!ParseWhen(when, event))
    {
        error = "bad time '" + when + "' (a frame number or milliseconds such as 1500ms)";
        return false;
    }
    words >> action;
    // The action must match a row's word exactly, including case. Words left over after the
    // arguments make the line fail rather than being ignored.
    for (const ActionRow& row : ACTIONS)
    {
        if (action != row.name)
            continue;
        event.action = row.action;
        if (!ParseArguments(row, words, event, error))
            return false;
        std::string extra;
        if (words >> extra)
        {
            error = "unexpected '" + extra + "' after " + action;
            return false;
        }
        m_events.push_back(event);
        return true;
    }
    // A missing action word reaches here as an empty name.
    error = "unknown action '" + action + "'";
    return false;
}
} // namespace host
