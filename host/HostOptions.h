#pragma once
// The host's command line: the module, the device's folders, the player, the display,
// how long to run, the script and the screenshots.
#include "StandInFiles.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host
{
struct HostOptions
{
    // Empty: libquilla.so beside the host.
    std::string module;
    // A whole device laid out under one folder (the stand-in's UseFolderTree); the
    // single folders below override its entries.
    std::string device;
    standin::Folders folders;
    bool playerSet = false;
    int32_t player = 0;
    bool gradeSet = false;
    uint32_t grade = 0;
    // The device's locale; unset keeps the stand-in's.
    bool localeSet = false;
    std::string locale;
    // The micro-mod packages ("000001" to "000004") installed for the player: each is
    // the folder of that number in the downloads folder.
    std::vector<std::string> packages;
    bool window = false;
    // The fixed frame period on the stand-in's manual clock; 0 runs on the real clock.
    // Unset: 33 ms headless, the real clock in a window.
    bool frameMsSet = false;
    uint32_t frameMs = 0;
    // The device's wall clock at the start: "now" is the real time, else seconds since
    // 1970 (UTC) from which it moves with the frames' clock. Unset: a fixed instant
    // headless, so that a script meets the same random draws every run; the real
    // time in a window.
    bool wallClockSet = false;
    bool wallClockNow = false;
    int64_t wallClock = 0;
    // 0: no limit.
    uint32_t maxFrames = 0;
    uint32_t maxMs = 0;
    std::string script;
    // The script comes (also) from stdin while the run goes (HostScript.h).
    bool live = false;
    // A line "audio: <file>" on stderr for each sound the application starts.
    bool logAudio = false;
    std::vector<std::pair<uint32_t, std::string>> screenshots;
    std::string shotFolder = ".";
    bool help = false;
};

// False with one line saying what is wrong.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);
std::string HostUsage();
} // namespace host
