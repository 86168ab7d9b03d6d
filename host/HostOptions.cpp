/*
 * Turns the host's command line into HostOptions through one table, OPTIONS, whose rows pair each
 * flag with the name of its value, a help line and a parser. ParseHostOptions walks argv, finds
 * each flag's row, hands the row the next argument when the row names a value, and stops at the
 * first failure with one line of error. HostUsage prints the same rows, so a flag added to the
 * table is both parsed and listed in --help. The helpers above the table check the text of
 * numbers, lists, locales and dates before any of it reaches the options.
 */
#include "HostOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace host
{
namespace
{
bool ParseUnsigned(const std::string& text, uint32_t& value)
{
    // At most ten decimal digits are accepted, so strtoull cannot overflow; the result is then
    // capped at 0x7FFFFFFF, so "4294967295" passes the digit check but returns false. value is
    // written even when the number is too large.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10)
        return false;
    const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    value = uint32_t(number);
    return number <= 0x7FFFFFFFu;
}

bool ParsePlayer(const std::string& text, int32_t& player)
{
    uint32_t magnitude = 0;
    // A leading '-' is stripped before the digits are checked: "-1" gives -1, while a bare "-"
    // fails as an empty number.
    const bool negative = !text.empty() && text[0] == '-';
    if (!ParseUnsigned(negative ? text.substr(1) : text, magnitude))
        return false;
    player = negative ? -int32_t(magnitude) : int32_t(magnitude);
    return true;
}

// "FRAME:NAME"; the name is checked with the script's rules when the run starts.
bool ParseScreenshot(const std::string& text, std::pair<uint32_t, std::string>& shot)
{
    // Splits at the first colon: "12:title" gives frame 12 and name "title", while "12:" fails
    // because its name is empty.
    const size_t colon = text.find(':');
    return colon != std::string::npos && ParseUnsigned(text.substr(0, colon), shot.first) &&
           !(shot.second = text.substr(colon + 1)).empty();
}

// A comma-separated list of six-digit package numbers; an empty list installs none.
bool ParsePackages(const std::string& text, std::vector<std::string>& packages)
{
    packages.clear();
    for (size_t start = 0; start < text.size();)
    {
        // find returns npos for the last item, so the end is clamped to the text's size and substr
        // takes the rest: for "000001,000003" the items are [0,6) and [7,13). A leading or doubled
        // comma gives an empty item, which fails the six-digit check.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string number = text.substr(start, comma - start);
        if (number.size() != 6 || number.find_first_not_of("0123456789") != std::string::npos)
            return false;
        packages.push_back(number);
        start = comma + 1;
    }
    return true;
}

// A locale such as "en-gb": letters, digits, '-' and '_' only, as it names nothing on disk.
bool ParseLocale(const std::string& text, std::string& locale)
{
    const char* const allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    // An empty text passes, because find_first_not_of finds nothing in it, so the locale can be
    // set to empty.
    if (text.size() > 32 || text.find_first_not_of(allowed) != std::string::npos)
        return false;
    locale = text;
    return true;
}

// "now", seconds since 1970, or a UTC date and time as 2026-01-05T08:00:00 (the
// seconds, or the whole time, may be left out).
bool ParseWallClock(const std::string& text, HostOptions& options)
{
    // wallClockNow is set or cleared before anything else, so a later --wall-clock with seconds
    // undoes an earlier "now".
    options.wallClockNow = text == "now";
    if (options.wallClockNow)
        return true;
    uint32_t seconds = 0;
    // Plain seconds are tried before the date form, within ParseUnsigned's limit of 0x7FFFFFFF.
    if (ParseUnsigned(text, seconds))
    {
        options.wallClock = seconds;
        return true;
    }
    tm date{};
    char end = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &date.tm_year, &date.tm_mon, &date.tm_mday,
                                 &date.tm_hour, &date.tm_min, &date.tm_sec, &end);
    // sscanf returns how many fields it filled: 3 for a date alone, 5 with hours and minutes, 6
    // with seconds. A character after the seconds fills end and makes 7, which is rejected, as is
    // a lone hour, which makes 4. Fields left out stay zero from the tm initialiser, so
    // "2026-01-05" means midnight.
    if ((read != 3 && read != 5 && read != 6) || date.tm_year < 1970 || date.tm_mon < 1 || date.tm_mon > 12 ||
        date.tm_mday < 1 || date.tm_mday > 31 || date.tm_hour > 23 || date.tm_min > 59 || date.tm_sec > 60)
        return false;
    // tm counts years from 1900 and months from 0, and timegm reads the fields as UTC rather than
    // local time.
    date.tm_year -= 1900;
    date.tm_mon -= 1;
    options.wallClock = static_cast<int64_t>(timegm(&date));
    return true;
}

// The parser for one option: it stores the value in the options and returns whether the value was
// accepted. The rows use captureless lambdas, which convert to this pointer type.
typedef bool (*Apply)(HostOptions& options, const std::string& value);

struct OptionRow
{
    const char* name;
    const char* value; // null: the option takes none
    const char* help;
    Apply apply;
};

// The order of the rows is the order of --help. Path rows assign the value and then reject it if
// empty. Each *Set flag takes the result of its parse, so a bad value leaves that flag false. The
// flag rows return true through their assignment; --headless does it by negating false.
const OptionRow OPTIONS[] = {
    {"--module", "PATH", "the application module (default: libquilla.so beside the host)",
     [](HostOptions& o, const std::string& v) { return !(o.module = v).empty(); }},
    {"--device", "DIR", "lay the device's folders out under DIR (Title, Base, Cart, ...)",
     [](HostOptions& o, const std::string& v) { return !(o.device = v).empty(); }},
    {"--title", "DIR", "the title's folder",
     [](HostOptions& o, const std::string& v) { return !(o.folders.title = v).empty(); }},
    {"--base", "DIR", "the system's base folder",
     [](HostOptions& o, const std::string& v) { return !(o.folders.base = v).empty(); }},
    {"--cart", "DIR", "the cartridge folder",
     [](HostOptions& o, const std::string& v) { return !(o.folders.cart = v).empty(); }},
    {"--downloads", "DIR", "the downloaded packages' folder",
     [](HostOptions& o, const std::string& v) { return !(o.folders.downloads = v).empty(); }},
    {"--player-data", "DIR", "the root of the players' data folders",
     [](HostOptions& o, const std::string& v) { return !(o.folders.localData = v).empty(); }},
    {"--tutorials", "DIR", "the system's tutorial folder",
     [](HostOptions& o, const std::string& v) { return !(o.folders.tutorials = v).empty(); }},
    {"--player", "ID", "the current player's id (-1 or 3: no child profile)",
     [](HostOptions& o, const std::string& v) { return o.playerSet = ParsePlayer(v, o.player); }},
    {"--grade", "N", "the player's grade in the player profile",
     [](HostOptions& o, const std::string& v) { return o.gradeSet = ParseUnsigned(v, o.grade) && o.grade <= 255; }},
    {"--locale", "NAME", "the device's locale, such as en-gb (may be empty)",
     [](HostOptions& o, const std::string& v) { return o.localeSet = ParseLocale(v, o.locale); }},
    {"--packages", "LIST", "packages installed for the player, as 000001,000003 (in --downloads)",
     [](HostOptions& o, const std::string& v) { return ParsePackages(v, o.packages); }},
    {"--headless", nullptr, "draw off screen (the default)",
     [](HostOptions& o, const std::string&) { return !(o.window = false); }},
    {"--window", nullptr, "show the screen in a window on DISPLAY; keyboard and mouse drive it",
     [](HostOptions& o, const std::string&) { return o.window = true; }},
    {"--frame-ms", "MS", "advance a manual clock by MS each frame (0: the real clock)",
     [](HostOptions& o, const std::string& v) { return o.frameMsSet = ParseUnsigned(v, o.frameMs); }},
    {"--wall-clock", "WHEN", "the device's date at the start: now, SECONDS or 2026-01-05T08:00:00 (UTC)",
     [](HostOptions& o, const std::string& v) { return o.wallClockSet = ParseWallClock(v, o); }},
    {"--frames", "N", "stop after N frames",
     [](HostOptions& o, const std::string& v) { return ParseUnsigned(v, o.maxFrames) && o.maxFrames > 0; }},
    {"--time", "MS", "stop once MS have passed on the host's clock",
     [](HostOptions& o, const std::string& v) { return ParseUnsigned(v, o.maxMs) && o.maxMs > 0; }},
    {"--script", "FILE", "the script of input, screenshots, suspend, resume and quit",
     [](HostOptions& o, const std::string& v) { return !(o.script = v).empty(); }},
    {"--live", nullptr, "read more script from stdin while running; wait for it when all has run",
     [](HostOptions& o, const std::string&) { return o.live = true; }},
    {"--log-audio", nullptr, "print 'audio: FILE' on stderr for each sound the application starts",
     [](HostOptions& o, const std::string&) { return o.logAudio = true; }},
    {"--screenshot", "FRAME:NAME", "a PNG of the screen after frame FRAME (repeatable)",
     [](HostOptions& o, const std::string& v)
     {
         // The entry is pushed before parsing, so ParseScreenshot fills it where it lies; a bad
         // value ends the whole parse anyway.
         std::pair<uint32_t, std::string> shot;
         o.screenshots.push_back(shot);
         return ParseScreenshot(v, o.screenshots.back());
     }},
    {"--shots", "DIR", "the folder screenshots go to (default: the current folder)",
     [](HostOptions& o, const std::string& v) { return !(o.shotFolder = v).empty(); }},
    {"--help", nullptr, "this text", [](HostOptions& o, const std::string&) { return o.help = true; }},
};

const OptionRow* FindOption(const std::string& name)
{
    // The match is exact and case-sensitive on the whole argument, so "--frames=5" is an unknown
    // option.
    for (const OptionRow& row : OPTIONS)
        if (name == row.name)
            return &row;
    return nullptr;
}
} // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error)
{
    // argv[0] is the program and is skipped. Repeated options apply in order: later values replace
    // earlier ones, while --screenshot entries add up.
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        const OptionRow* row = FindOption(name);
        if (row == nullptr)
        {
            error = "unknown option '" + name + "' (see --help)";
            return false;
        }
        if (row->value != nullptr && i + 1 >= argc)
        {
            error = name + " needs " + row->value;
            return false;
        }
        // The value is the next argument whatever it looks like, so "--script --live" takes
        // "--live" as the file name; i moves past it.
        const std::string value = row->value != nullptr ? argv[++i] : std::string();
        if (!row->apply(options, value))
        {
            error = "bad value '" + value + "' for " + name + " " + (row->value != nullptr ? row->value : "");
            return false;
        }
    }
    return true;
}

std::string HostUsage()
{
    std::string usage = "usage: quilla-host [options]\n";
    for (const OptionRow& row : OPTIONS)
    {
        const std::string option = std::string(row.name) + (row.value != nullptr ? std::string(" ") + row.value : "");
        // Pads the flag and its value to 26 columns, with at least one space: "--module PATH" is
        // 13 characters and gets 13 spaces.
        usage += "  " + option + std::string(option.size() < 26 ? 26 - option.size() : 1, ' ') + row.help + "\n";
    }
    usage += "exit status: 0 the run ended as asked; 1 bad options; 2 bad script; 3 module not loaded;\n"
             "  4 no CreateApp in the module; 5 CreateApp gave no application; 6 a screenshot failed\n"
             "--live: lines of script on stdin (events in any order, none for a frame already run);\n"
             "  'N sync' prints 'sync N' on stdout after frame N; the end of stdin ends the run\n";
    return usage;
}
} // namespace host
