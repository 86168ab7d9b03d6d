#pragma once
// What the host's tests share: running quilla-host in a child process (under the build's
// emulator in the cross build), the game's device folder and save, the places a player
// taps in the menus, and reading the screenshots back as a player reads the screen.
#include "tests/support/PngPicture.h"
#include "tests/support/TempFolder.h"
#include "tools/formats/FontWriter.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game
{
class GameSaveGame;
}

namespace hosttest
{
class LiveHost;
using testsupport::Picture;
using testsupport::ReadPng;

// A finished run of the host: its exit status (-1 when it did not exit by itself) and
// everything it wrote on stderr.
struct HostRun
{
    int status = -1;
    std::string errors;
};

// True when the host runs under an emulator (the cross build): a frame then costs much
// more, and long runs are cut short.
bool UnderEmulator();
// Why a whole round or day is not played under the emulator: there the tour plays each
// activity's first answer and its second question, and walks the story's rooms.
const char* const PLAYED_NATIVELY =
    "a whole round costs too much under the emulator; the tour plays its first answer and second question";

// The words of a line, split at white space.
std::vector<std::string> Words(const std::string& text);
// The lines of a text file; none when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);
// The clips the host's log names from offset on ("audio: <path>" lines, --log-audio),
// each without its folder and extension; offset moves past the last whole line.
std::vector<std::string> ClipsHeard(const std::string& log, size_t& offset);
// The stand-in's line for a voice clip started while another still sounds or was
// stopped for it.
const char* const VOICE_OVER_VOICE = "audio: voice ";
// Those lines in a run's log, whole.
std::vector<std::string> VoicesOverVoices(const std::string& log);
// Fails the test once for each such line, naming it.
void ExpectNoVoiceOverVoice(const std::string& log);
// The command that runs the host with args (the emulator first, where there is one).
std::vector<std::string> HostCommand(const std::vector<std::string>& args);
// Starts the host with args, its stderr going to the folder's host-stderr.txt.
pid_t StartHost(const testsupport::TempFolder& folder, const std::vector<std::string>& args);
// Waits for the host started in the folder and reads its stderr.
HostRun FinishHost(const testsupport::TempFolder& folder, pid_t child);
HostRun RunHost(const testsupport::TempFolder& folder, const std::vector<std::string>& args);

// Each line somewhere in the host's output, after the one before it.
void ExpectInOrder(const std::string& output, const std::vector<const char*>& lines);
// Home pressed at the frame and released at the next, as script lines.
std::string HomeAt(int frame);

// A colour's red, green or blue (channel 0, 1 or 2) from 0xRRGGBBAA.
int ChannelOf(uint32_t rgba, int channel);
// Each of the pixel's red, green and blue within 12 of the colour's (the screen widens
// 5-bit channels as it likes).
void ExpectNearColour(const std::vector<int>& pixel, uint32_t rgba, const std::string& what);
bool NearRgb(const std::vector<int>& pixel, uint32_t rgba, int tolerance);
int Lightness(const std::vector<int>& pixel);

// A line of text as the game lays it out in a title font: each glyph's cell of the
// atlas at its pen position, with the glyph's spacing before all but the first, in a
// margin of two empty cells (so that a narrow digit does not match inside a wide one).
struct TextMask
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};
TextMask LayOutText(const formats::FontSource& font, const std::string& text);
// How much of the text the screen shows in ink, at its best placement within three
// pixels of centred on (cx, cy): the share of the cells the glyphs cover mostly that
// are nearer the ink than the ground and of the cells they barely touch that are not.
// The ground is what the placement's corner shows (the mask's margin).
double TextMatch(const Picture& shot, int cx, int cy, const TextMask& mask, uint32_t ink);
// The number from 1 to 20 the screen shows near (cx, cy) in the font and ink, or 0
// when no number matches (nearly) every judged cell.
int ReadNumber(const Picture& shot, int cx, int cy, const formats::FontSource& font, uint32_t ink);
// The count of the painting's dots picture centred on (cx, cy), as the title stores it
// (5-5-5-1): every opaque pixel of the picture within 12 of the screen; 0 for none.
int ReadDots(const Picture& shot, int cx, int cy);

// The badge's notice anywhere on the screen: the reward pop-up's yellow card with its
// orange star in the upper middle.
bool BadgeNoticeShown(const Picture& shot);
// How a scene's end went: whether a badge's notice showed, and whether the end came.
struct NoticesWatched
{
    bool badge = false;
    bool ended = false;
};
// Looks at the screen every four frames, at most limit frames, until ended holds for the
// screenshot and no badge notice has been up for the last settle frames (notices queue
// a frame or two apart), so that any notice has come and gone.
NoticesWatched WatchUntilNoticesGone(LiveHost& host, uint32_t& frame, uint32_t limit,
                                     const std::function<bool(const Picture&)>& ended, uint32_t settle = 16);

// The game on the placeholder title. A new player's main menu takes input from frame
// 90 (at 100 ms a frame); its activity button leads to the picker, up 25 frames later,
// which takes the slot's tap at 125.
const int MENU_TAKES_INPUT = 90;
const char* const ACTIVITY_TAP = "90 tap 40 50\n";
const int PICKER_SLOT_FRAME = 125;
// The host's line as the main menu's scene loads.
const char* const MAIN_MENU = "Load animation: M1_Background";

// A place to tap on the screen.
struct TapPoint
{
    int x, y;
};
// The main menu's buttons.
const TapPoint MENU_ACTIVITIES = {40, 50};
const TapPoint MENU_STORY = {144, 50};
const TapPoint MENU_MICRO_MODS = {40, 170};
const TapPoint MENU_BADGES = {250, 170};
// The picker's activity buttons in the game's order (surfing, dress-up, painting,
// cooking, skating) and its Back; an activity's own Back, top left.
const TapPoint PICKER_ACTIVITY[] = {{48, 56}, {160, 56}, {272, 56}, {96, 136}, {224, 136}};
const TapPoint PICKER_BACK = {30, 210};
const TapPoint ACTIVITY_BACK = {20, 10};
// A tap as a script line.
std::string TapAt(int frame, TapPoint point);
// From the main menu's Activities to the picker, seen on the screen, and the picker's
// activity (an index of PICKER_ACTIVITY) tapped: frame comes back as the frame run up
// to, just after the tap. False (the test failed) when the picker did not show.
bool OpenActivityFromThePicker(LiveHost& host, int activity, uint32_t& frame);
// Runs on from frame, looking every five frames, until the picker shows again (the
// change of screen takes a few seconds); the test fails when it does not.
void ExpectThePickerAgain(LiveHost& host, uint32_t& frame);

#ifdef QUILLA_GAME_MODULE_PATH
// The device's title: the process's shared placeholder title, linked (the game only
// reads it) into the folder's "Device".
void LinkDeviceTitle(const testsupport::TempFolder& folder);
// The host's options that run the game on the folder's device for player 1 at 100 ms
// a frame, screenshots going to the folder.
std::vector<std::string> GameArgs(const testsupport::TempFolder& folder);
// A save record of player 1, written by the game's own save record: a new one, as
// edit leaves it.
void PrepareSave(const std::string& device, const std::function<void(game::GameSaveGame&)>& edit);
#endif
} // namespace hosttest
