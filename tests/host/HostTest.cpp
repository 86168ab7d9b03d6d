// The host end to end: quilla-host runs the test module (tests/host/module) in a child
// process, under the build's emulator in the cross build. The module writes what it
// saw to calls.txt in the title folder; screenshots are read back as PNG files.
#include "StandInFiles.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "game/shell/GameSaveGame.h"
#include "tests/host/CookingRound.h"
#include "tests/host/DressUpRound.h"
#include "tests/host/HostSupport.h"
#include "tests/host/SkatingRound.h"
#include "tests/host/StoryWordsOnScreen.h"
#include "tests/host/SurfingRound.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <unistd.h>

namespace host_test
{
using namespace hosttest;
using testsupport::TempFolder;

// A run of the test module on a fresh title folder with a script.
struct ModuleRun
{
    TempFolder folder;
    HostRun run;

    ModuleRun(const std::string& script, std::vector<std::string> args)
    {
        folder.MakeFolder("Title");
        folder.WriteFile("script.txt", script);
        const std::vector<std::string> common = {"--module", QUILLA_TEST_MODULE_PATH, "--title", folder / "Title",
                                                 "--script", folder / "script.txt",   "--shots", folder.Path()};
        args.insert(args.begin(), common.begin(), common.end());
        run = RunHost(folder, args);
    }

    std::vector<std::string> Calls() const { return hosttest::ReadLines(folder / "Title/calls.txt"); }
};

// The updates the module recorded between Enter and Exit, as "Update <n> <buttons>".
std::vector<std::string> Updates(uint32_t count)
{
    std::vector<std::string> lines = {"Enter"};
    for (uint32_t i = 0; i < count; ++i)
        lines.push_back("Update " + std::to_string(i) + " 0x000");
    lines.push_back("Exit");
    return lines;
}

TEST(Host, DrivesTheApplicationFrameByFrameUntilItPopsItself)
{
    // Suspended from frame 2 to 4, the application gets no Update; Home at frame 6
    // makes it pop itself in its fifth Update, and the host calls Exit after that frame.
    ModuleRun module("2 suspend\n4 resume\n6 press Home\n", {"--frames", "50"});
    EXPECT_EQ(module.run.status, 0) << module.run.errors;
    const std::vector<std::string> expected = {"Enter",          "Update 0 0x000", "Update 1 0x000",
                                               "Suspend",        "Resume",         "Update 2 0x000",
                                               "Update 3 0x000", "Update 4 0x100", "Exit"};
    EXPECT_EQ(module.Calls(), expected);
    EXPECT_NE(module.run.errors.find("7 frames; the application ended itself"), std::string::npos) << module.run.errors;
}

TEST(Host, EndsTheRunAtItsLimitOrTheScriptsQuit)
{
    const struct
    {
        const char* script;
        std::vector<std::string> args;
        uint32_t updates;
    } cases[] = {
        {"", {"--frames", "3"}, 3},
        // Frames start at 0, 25, 50 and 75 ms on the manual clock.
        {"", {"--time", "100", "--frame-ms", "25"}, 4},
        {"2 quit\n", {"--frames", "10"}, 2},
        // A second suspend and a resume of a running application are not passed on.
        {"0 resume\n1 suspend\n1 suspend\n2 quit\n", {}, 1},
    };
    for (const auto& c : cases)
    {
        ModuleRun module(c.script, c.args);
        EXPECT_EQ(module.run.status, 0) << c.script << module.run.errors;
        std::vector<std::string> expected = Updates(c.updates);
        if (std::string(c.script).find("suspend") != std::string::npos)
            expected.insert(expected.end() - 1, "Suspend");
        EXPECT_EQ(module.Calls(), expected) << c.script;
    }
}

// The device's wall clock, as the module reads it on entering and after 50 frames of
// 100 ms: headless it starts at a fixed instant unless told otherwise, so a script
// meets the same random draws on every run.
TEST(Host, TheWallClockStartsWhereAskedAndMovesWithTheFrames)
{
    const struct
    {
        std::vector<std::string> args;
        long long start; // 0: the real time
    } cases[] = {
        {{}, 1767600000},
        {{"--wall-clock", "2026-03-01T10:00"}, 1772359200},
        {{"--wall-clock", "1000"}, 1000},
        {{"--wall-clock", "now"}, 0},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args = {"--frames", "50", "--frame-ms", "100"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ModuleRun module("", args);
        ASSERT_EQ(module.run.status, 0) << module.run.errors;
        const std::vector<std::string> times = ReadLines(module.folder / "Title/time.txt");
        ASSERT_EQ(times.size(), 2u);
        const long long start = std::stoll(times[0]);
        const long long end = std::stoll(times[1]);
        if (c.start != 0)
        {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.start + 5);
        }
        else
            EXPECT_LE(std::llabs(start - static_cast<long long>(time(nullptr))), 60);
    }
    EXPECT_EQ(ModuleRun("", {"--wall-clock", "2026-13-01"}).run.status, 1);
}

TEST(Host, ClosingTheHostStillExitsTheApplication)
{
    // An endless run, ended by a termination signal once the module has run a frame:
    // the application's Exit (where a title writes its save file) must still come.
    TempFolder folder;
    folder.MakeFolder("Title");
    const std::string calls = folder / "Title/calls.txt";
    const pid_t host = StartHost(folder, {"--module", QUILLA_TEST_MODULE_PATH, "--title", folder / "Title"});
    ASSERT_GT(host, 0);
    for (int wait = 0; wait < 6000 && testsupport::ReadFileBytes(calls).size() < 40; ++wait)
        usleep(10000);
    kill(host, SIGTERM);
    const HostRun run = FinishHost(folder, host);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("the host was closed"), std::string::npos) << run.errors;
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(calls);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.compare(0, 6, "Enter\n"), 0) << text.substr(0, 100);
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "Exit\n");
}

TEST(Host, ScriptedButtonsAndTouchesReachTheModule)
{
    // 33 ms a frame: the time event is due in frame 4, which starts at 132 ms.
    ModuleRun module("1 press A\n2 tap 300 20   # lifts in frame 3\n3 release a\n100ms press B\n"
                     "5 down 10 200\n6 drag 12 201\n7 up 12 201\n8 quit\n",
                     {});
    EXPECT_EQ(module.run.status, 0) << module.run.errors;
    const std::vector<std::string> expected = {"Enter",
                                               "Update 0 0x000",
                                               "Update 1 0x010",
                                               "touch 100 300 20",
                                               "Update 2 0x010",
                                               "touch 0 300 20",
                                               "Update 3 0x000",
                                               "Update 4 0x020",
                                               "touch 100 10 200",
                                               "Update 5 0x020",
                                               "touch 100 12 201",
                                               "Update 6 0x020",
                                               "touch 0 12 201",
                                               "Update 7 0x020",
                                               "Exit"};
    EXPECT_EQ(module.Calls(), expected);
}

// Screenshots of a run, headless or in a window (args).
void ExpectScreenshotsOfTheFrames(const std::vector<std::string>& args)
{
    std::vector<std::string> allArgs = {"--screenshot", "2:lifted"};
    allArgs.insert(allArgs.end(), args.begin(), args.end());
    ModuleRun module("0 screenshot start\n1 press A\n1 tap 300 20\n1 screenshot tapped.png\n3 quit\n", allArgs);
    ASSERT_EQ(module.run.status, 0) << module.run.errors;
    const std::vector<int> blue = {0, 0, 64}, red = {255, 0, 64}, white = {255, 255, 255};
    const struct
    {
        const char* file;
        uint32_t x, y;
        std::vector<int> rgb;
    } cases[] = {
        {"start.png", 0, 0, blue},      {"start.png", 319, 239, blue},  {"tapped.png", 0, 0, red},
        {"tapped.png", 300, 20, white}, {"tapped.png", 304, 24, white}, {"tapped.png", 305, 20, red},
        {"tapped.png", 300, 220, red},  {"lifted.png", 300, 20, red},
    };
    for (const auto& c : cases)
    {
        const Picture picture = ReadPng(module.folder / c.file);
        ASSERT_EQ(picture.width, 320u) << c.file;
        ASSERT_EQ(picture.height, 240u) << c.file;
        const std::vector<int> pixel = picture.At(c.x, c.y);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(pixel[i], c.rgb[i], 1) << c.file << " at " << c.x << "," << c.y << " channel " << i;
    }
}

TEST(Host, ScreenshotsShowTheFrameAfterItsUpdate) { ExpectScreenshotsOfTheFrames({}); }

// Run by test_host_window under a virtual X server of its own.
TEST(HostWindow, ScreenshotsShowTheFrameTheWindowShowed)
{
    if (getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display server";
    ExpectScreenshotsOfTheFrames({"--window"});
}

TEST(Host, RefusesBadInputWithOneLineSayingWhere)
{
    const struct
    {
        const char* what;
        std::vector<std::string> args;
        const char* script;
        int status;
        const char* message;
    } cases[] = {
        {"unknown option", {"--fast"}, "", 1, "unknown option '--fast'"},
        {"bad frame count", {"--frames", "many"}, "", 1, "bad value 'many' for --frames N"},
        {"unknown action", {}, "0 press A\n\n1 jump\n", 2, "script.txt:3: unknown action 'jump'"},
        {"unknown button", {}, "3 press Q\n", 2, "script.txt:1: unknown button 'Q'"},
        {"tap off screen", {}, "0 tap 320 5\n", 2, "script.txt:1: expected a screen point"},
        {"bad time", {}, "soon quit\n", 2, "script.txt:1: bad time 'soon'"},
        {"trailing word", {}, "1 quit now\n", 2, "script.txt:1: unexpected 'now' after quit"},
        // A screenshot's name must not lead out of the screenshot folder.
        {"screenshot path", {}, "0 screenshot ../escape\n", 2, "script.txt:1: bad screenshot name '../escape'"},
        {"screenshot option", {"--screenshot", "1:/tmp/x"}, "", 2, "bad screenshot name '/tmp/x'"},
        {"missing module", {"--module", "/nonexistent/libquilla.so"}, "", 3, "cannot load the module"},
        {"missing symbol", {"--module", QUILLA_NO_ENTRY_MODULE_PATH}, "", 4, "exports no CreateApp"},
        {"no application", {"--module", QUILLA_NO_APP_MODULE_PATH}, "", 5, "CreateApp gave no application"},
        // Package numbers are six digits; each must be a package of the downloads folder.
        {"bad package", {"--packages", "000001,12"}, "", 1, "bad value '000001,12' for --packages LIST"},
        {"missing package", {"--packages", "000001"}, "", 1, "--packages: no package 000001"},
        {"bad locale", {"--locale", "../en"}, "", 1, "bad value '../en' for --locale NAME"},
    };
    for (const auto& c : cases)
    {
        ModuleRun module(c.script, c.args);
        EXPECT_EQ(module.run.status, c.status) << c.what << ": " << module.run.errors;
        EXPECT_NE(module.run.errors.find(c.message), std::string::npos) << c.what << ": " << module.run.errors;
        EXPECT_TRUE(module.Calls().empty()) << c.what;
    }

    // A screenshot that cannot be written fails the run, which still ends properly.
    ModuleRun unwritable("1 screenshot shot\n2 quit\n", {"--shots", "/nonexistent"});
    EXPECT_EQ(unwritable.run.status, 6);
    EXPECT_NE(unwritable.run.errors.find("frame 1: cannot write the screenshot /nonexistent/shot.png"),
              std::string::npos)
        << unwritable.run.errors;
    EXPECT_EQ(unwritable.Calls(), Updates(2));

    // Without --module the host looks for libquilla.so in its own folder.
    TempFolder folder;
    const HostRun run = RunHost(folder, {"--frames", "1"});
    EXPECT_EQ(run.status, 3);
    const std::string host = QUILLA_HOST_PATH;
    EXPECT_NE(run.errors.find(host.substr(0, host.rfind('/')) + "/libquilla.so"), std::string::npos) << run.errors;
}

TEST(Host, ModuleExportsOnlyItsEntry)
{
    void* module = dlopen(QUILLA_TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, "CreateApp"), nullptr);
    EXPECT_EQ(dlsym(module, "TestModuleHiddenMarker"), nullptr);
    dlclose(module);
}
#ifdef QUILLA_GAME_MODULE_PATH
// The game itself, as the device would run it, on the placeholder title: the logo, the
// title card and the main menu on screen, then home in the menu ends the application.
TEST(HostGame, RunsFromTheLogoToTheMainMenuAndEndsByHome)
{
    TempFolder folder;
    LinkDeviceTitle(folder);
    // The player's save is unreadable in both copies, and a save cut off before its
    // rename left its temporary file: the game starts fresh, says so once, keeps the
    // old bytes aside and leaves nothing else behind.
    const std::string saves = folder / "Device/LocalData/Player1/Quilla";
    std::vector<uint8_t> noise(636);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 151u + 7u);
    folder.MakeFolder("Device/LocalData/Player1/Quilla");
    ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/SaveGame.bin", noise));
    ASSERT_TRUE(
        testsupport::WriteFileBytes(saves + "/SaveGame.bin.bak", std::vector<uint8_t>(noise.rbegin(), noise.rend())));
    ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/SaveGame.bin.tmp-Ab12Cd", noise));
    folder.WriteFile("script.txt", "12 screenshot logo\n42 screenshot card\n90 screenshot menu\n95 press Home\n"
                                   "96 release Home\n");
    const HostRun run = RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player",
                                         "1", "--frame-ms", "100", "--frames", "200", "--script", folder / "script.txt",
                                         "--shots", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("the application ended itself"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("MUS_Quilla_Menu"), std::string::npos);
    const struct
    {
        const char* shot;
        uint32_t rgba;
    } shots[] = {{"logo", placeholder::LOGO_COLOUR.rgba},
                 {"card", placeholder::TITLE_CARD_COLOUR.rgba},
                 {"menu", placeholder::MAIN_MENU_COLOUR.rgba}};
    for (const auto& shot : shots)
    {
        const Picture picture = ReadPng(folder / (std::string(shot.shot) + ".png"));
        ASSERT_EQ(picture.width, 320u) << shot.shot;
        ExpectNearColour(picture.At(160, 120), shot.rgba, shot.shot);
    }
    const std::vector<uint8_t> log = testsupport::ReadFileBytes(folder / "Device/LocalData/Player1/UsageLog.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()), "CTitleStart\t4242\tPH-0001\t0.1.0\t1\nCTitleExit\t1\n");
    EXPECT_TRUE(testsupport::PathExists(saves + "/SaveGame.bin"));
    EXPECT_EQ(testsupport::ReadFileBytes(saves + "/SaveGame.bin.unreadable"), noise);
    EXPECT_FALSE(testsupport::PathExists(saves + "/SaveGame.bin.tmp-Ab12Cd"));
    const std::string unreadable = "SaveGame.bin was unreadable and the save record was made fresh";
    const size_t said = run.errors.find(unreadable);
    EXPECT_NE(said, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(unreadable, said + 1), std::string::npos);
}

// A save damaged in place, of the right size, beside a good backup: the game starts
// from the backup, says so once, and the progress stays in both files.
TEST(HostGame, ADamagedSaveStartsFromItsGoodBackup)
{
    TempFolder folder;
    LinkDeviceTitle(folder);
    PrepareSave(folder / "Device",
                [](game::GameSaveGame& save)
                {
                    save.SetData_ActivityLevel(2, 7);
                    save.SetData_Badge(5, true);
                    save.SetData_FirstActivation(false);
                });
    const std::string saves = folder / "Device/LocalData/Player1/Quilla";
    const std::vector<uint8_t> good = testsupport::ReadFileBytes(saves + "/SaveGame.bin");
    ASSERT_EQ(good.size(), 636u);
    ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/SaveGame.bin.bak", good));
    std::vector<uint8_t> noise(good.size());
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 151u + 7u);
    ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/SaveGame.bin", noise));
    const HostRun run = RunHost(
        folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player", "1", "--frames", "1"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string fromBackup =
        "SaveGame.bin was missing or damaged; its backup was read instead and the main file restored from it";
    const size_t said = run.errors.find(fromBackup);
    EXPECT_NE(said, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(fromBackup, said + 1), std::string::npos);
    EXPECT_EQ(run.errors.find("Setting the activity level"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("was unreadable"), std::string::npos) << run.errors;
    EXPECT_FALSE(testsupport::PathExists(saves + "/SaveGame.bin.unreadable"));
    // The backup keeps the good bytes; the main file holds the progress again.
    EXPECT_EQ(testsupport::ReadFileBytes(saves + "/SaveGame.bin.bak"), good);
    CheckSave(folder / "Device",
              [](game::GameSaveGame& save)
              {
                  EXPECT_EQ(save.GetData_ActivityLevel(2), 7);
                  EXPECT_TRUE(save.GetData_Badge(5));
              });
}

// The menu skin switched on in the micro-mod menu with its package installed by the
// host shows in the main menu, and again after the host is started anew.
TEST(HostGame, TheMenuSkinOfAPackageSurvivesARestart)
{
    TempFolder folder;
    LinkDeviceTitle(folder);
    ASSERT_TRUE(placeholder::WritePlaceholderPackages(folder / "Device/Downloads"));
    // The main menu is open for input by frame 90; the micro-mods button, then the
    // skin's check, then back. Each run quits once its screenshot is taken.
    folder.WriteFile("first.txt", "90 tap 40 170\n130 tap 170 74\n145 press B\n146 release B\n"
                                  "180 screenshot skin\n181 quit\n");
    folder.WriteFile("second.txt", "90 screenshot again\n91 quit\n");
    for (const char* script : {"first.txt", "second.txt"})
    {
        const HostRun run =
            RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player", "1",
                             "--packages", "000002", "--locale", "en-gb", "--frame-ms", "100", "--frames", "200",
                             "--script", folder / script, "--shots", folder.Path()});
        ASSERT_EQ(run.status, 0) << script << ": " << run.errors;
    }
    for (const char* shot : {"skin", "again"})
    {
        const Picture picture = ReadPng(folder / (std::string(shot) + ".png"));
        ASSERT_EQ(picture.width, 320u) << shot;
        // A corner that no button covers.
        ExpectNearColour(picture.At(300, 10), placeholder::MENU_SKIN_COLOUR.rgba, shot);
    }
}
// A scene's screenshot and the one taken back in the menu after it: the menu's colour
// at the centre of the second, and something else than the menu at the first.
void ExpectSceneThenMenu(const std::string& insidePath, const std::string& backPath, placeholder::SceneColour menu)
{
    const Picture inside = ReadPng(insidePath);
    const Picture back = ReadPng(backPath);
    ASSERT_EQ(back.width, 320u) << backPath;
    ASSERT_EQ(inside.width, 320u) << insidePath;
    ExpectNearColour(back.At(160, 120), menu.rgba, backPath);
    int insideDifference = 0;
    for (int channel = 0; channel < 3; ++channel)
        insideDifference += std::abs(inside.At(160, 120)[channel] - ChannelOf(menu.rgba, channel));
    EXPECT_GT(insideDifference, 36) << "the scene itself was never on screen: " << insidePath;
}

// The story's scenes end to end, from a new save or one prepared for the room: the
// host taps its way in from the main menu (open for input by frame 90), lets the scene
// run, and Home leads back to the main menu, where Home ends the run. The host's log
// shows the scenes loading in that order; the screenshot taken back in the menu shows
// it. (The activities and the other menus are entered and left in the tour's runs,
// below.)
struct SceneRun
{
    const char* name;
    std::string script;
    // Lines that must appear in the host's output, in this order, from the main menu's.
    std::vector<const char*> log;
    // The screenshot "back" shows this colour at the centre.
    placeholder::SceneColour back;
    // Prepares the device folder before the run (a save record for story mode).
    void (*prepare)(const std::string& device) = nullptr;
};

// Story mode: the story stands at the location and time of day, the first morning done.
void PrepareStory(const std::string& device, il::u32 location, il::u8 timeOfDay)
{
    PrepareSave(device,
                [location, timeOfDay](game::GameSaveGame& save)
                {
                    save.SetData_CurrentRoom(location);
                    save.SetData_TimeOfDay(timeOfDay);
                    save.SetData_FirstMorningDone(true);
                });
}

void PrepareBathroom(const std::string& device) { PrepareStory(device, 0, 3); }
void PrepareBackyard(const std::string& device) { PrepareStory(device, 5, 3); }

// The story button, then (in the room by frame 120) a tap on an object, an arrow out
// into the next room (in by 185), and Home back to the main menu (up by 240), where
// Home ends the run.
std::string StoryScript(const char* object, const char* arrow)
{
    return std::string("90 tap 144 50\n") + object + "150 screenshot inside\n" + arrow + HomeAt(210) +
           "260 screenshot back\n" + HomeAt(280);
}

std::vector<SceneRun> SceneRuns()
{
    return {
        {"bathroom",
         StoryScript("125 tap 64 36\n", "160 tap 304 116\n"),
         {MAIN_MENU, "Load animation: BG_Bathroom", "Clicked on Mirror, with ID 13", "Load animation: BG_Bedroom",
          MAIN_MENU},
         placeholder::MAIN_MENU_COLOUR,
         PrepareBathroom},
        {"backyard",
         StoryScript("125 tap 104 156\n", "160 tap 16 116\n"),
         {MAIN_MENU, "Load animation: BG_Backyard", "Clicked on Snowman, with ID 24", "Load animation: BG_Kitchen",
          MAIN_MENU},
         placeholder::MAIN_MENU_COLOUR,
         PrepareBackyard},
        // A new save's story: the morning cut-scene (her plan for the day, then her fixed
        // line, where a tap ends it), then the wake-up bedroom with the narrator's
        // first-morning line; Home leads back to the main menu.
        {"story morning",
         "90 tap 144 50\n215 tap 160 120\n250 screenshot inside\n" + HomeAt(260) + "310 screenshot back\n" +
             HomeAt(330),
         {MAIN_MENU, "Load animation: BG_MorningNIS", "Load animation: Quilla_MorningNIS",
          "Playing audio file: QUQU0014", "Load animation: BG_MorningNIS", "Playing audio file: QUNA0100b", MAIN_MENU},
         placeholder::MAIN_MENU_COLOUR},
    };
}

class HostScenes : public ::testing::TestWithParam<SceneRun>
{
};

// Under the emulator the tour's story part is the rooms' end-to-end run: it walks the
// same rooms in and out in the same build, and a second walk costs minutes there.
const char* const WALKED_BY_THE_TOUR = "the tour's story part walks these rooms under the emulator";

TEST_P(HostScenes, GoesInFromTheMainMenuAndComesBack)
{
    if (hosttest::UnderEmulator())
        GTEST_SKIP() << WALKED_BY_THE_TOUR;
    const SceneRun& scene = GetParam();
    TempFolder folder;
    LinkDeviceTitle(folder);
    folder.WriteFile("script.txt", scene.script);
    if (scene.prepare != nullptr)
        scene.prepare(folder / "Device");
    const HostRun run = RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player",
                                         "1", "--frame-ms", "100", "--frames", "500", "--script", folder / "script.txt",
                                         "--shots", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    ExpectInOrder(run.errors, scene.log);
    EXPECT_NE(run.errors.find("the application ended itself"), std::string::npos) << run.errors;
    ExpectSceneThenMenu(folder / "inside.png", folder / "back.png", scene.back);
}

INSTANTIATE_TEST_SUITE_P(Game, HostScenes, ::testing::ValuesIn(SceneRuns()),
                         [](const ::testing::TestParamInfo<SceneRun>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
// The story's living room end to end, from a save prepared with the game's own save
// code in the player's folder: the heroine stands in the right half, the arrow walks
// her to the left half while the screen scrolls, the next arrow walks her off the
// level into the next room (the bedroom); Home leads to the main menu.
TEST(HostGame, TheLivingRoomScrollsBetweenItsHalvesAndLeadsOut)
{
    if (hosttest::UnderEmulator())
        GTEST_SKIP() << WALKED_BY_THE_TOUR;
    TempFolder folder;
    LinkDeviceTitle(folder);
    PrepareStory(folder / "Device", 3, 4);
    ASSERT_TRUE(testsupport::PathExists(folder / "Device/LocalData/Player1/Quilla/SaveGame.bin"));
    // The story button at 90, in the room's right half by 170; the left arrow at 180
    // walks her across, and again at 270 out of the room into the bedroom (in by 320);
    // Home there, and the main menu is up by 360.
    folder.WriteFile("script.txt", "90 tap 144 50\n170 screenshot right\n180 tap 16 116\n260 screenshot left\n"
                                   "270 tap 16 116\n" +
                                       HomeAt(330) + "370 screenshot back\n" + HomeAt(380));
    const HostRun run = RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player",
                                         "1", "--frame-ms", "100", "--frames", "500", "--script", folder / "script.txt",
                                         "--shots", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    ExpectInOrder(run.errors,
                  {MAIN_MENU, "Load animation: Livingroom_Clickables", "Exiting because of Quilla is offscreen",
                   "Load animation: BG_Bedroom", MAIN_MENU, "the application ended itself"});
    // A corner of the floor that nothing covers, in each half's colour, then the menu.
    const struct
    {
        const char* shot;
        uint32_t rgba;
    } shots[] = {{"right", placeholder::LIVING_ROOM_PAN_COLOURS[1].rgba},
                 {"left", placeholder::LIVING_ROOM_PAN_COLOURS[0].rgba},
                 {"back", placeholder::MAIN_MENU_COLOUR.rgba}};
    for (const auto& shot : shots)
    {
        const Picture picture = ReadPng(folder / (std::string(shot.shot) + ".png"));
        ASSERT_EQ(picture.width, 320u) << shot.shot;
        const std::vector<int> pixel =
            shot.rgba == placeholder::MAIN_MENU_COLOUR.rgba ? picture.At(160, 120) : picture.At(220, 195);
        ExpectNearColour(pixel, shot.rgba, shot.shot);
    }
    // She left walking left from the left half into the bedroom (location 1), which
    // took her walk-in from the right and cleared it.
    CheckSave(folder / "Device",
              [](game::GameSaveGame& save)
              {
                  EXPECT_EQ(save.GetData_CurrentRoom(), 1u);
                  EXPECT_EQ(save.GetData_PendingWalkIn(), 0);
              });
}

// The activities' questions read off the screen as a player reads them: the numbers
// the game sets in the title's fonts, and the dots pictures of the painting.

// Runs the game from a save with the activity at the level and sublevel, taps into it
// from the main menu (the activity button, then its picker button at frame 125), taps
// once more at skipAt (when not 0) to cut the heroine's greeting short, and takes the
// screenshots "shot<frame>.png" at the frames.
std::vector<Picture> ActivityShots(int activity, il::u8 level, il::u8 sublevel, const char* pickerTap,
                                   const std::vector<int>& frames, int skipAt = 0)
{
    TempFolder folder;
    LinkDeviceTitle(folder);
    PrepareSave(folder / "Device",
                [activity, level, sublevel](game::GameSaveGame& save)
                {
                    save.SetData_ActivityLevel(activity, level);
                    save.SetData_ActivitySublevel(activity, sublevel);
                });
    std::string script = std::string(ACTIVITY_TAP) + std::to_string(PICKER_SLOT_FRAME) + " tap " + pickerTap + "\n";
    if (skipAt > 0)
        script += std::to_string(skipAt) + " tap 300 230\n";
    for (const int frame : frames)
        script += std::to_string(frame) + " screenshot shot" + std::to_string(frame) + "\n";
    folder.WriteFile("script.txt", script + std::to_string(frames.back() + 1) + " quit\n");
    const HostRun run = RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player",
                                         "1", "--frame-ms", "100", "--frames", "1000", "--script",
                                         folder / "script.txt", "--shots", folder.Path()});
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<Picture> shots;
    for (const int frame : frames)
    {
        shots.push_back(ReadPng(folder / ("shot" + std::to_string(frame) + ".png")));
        EXPECT_EQ(shots.back().width, 320u) << "frame " << frame;
    }
    return shots;
}

// The menus' buttons show their words: where each button stands, the screenshot shows
// the title's own picture of it, in the state it rests in (each colour within 12 of
// the stored one: the screen widens 5-bit channels as it likes).
TEST(HostGame, TheMainMenuAndThePickerShowTheirButtonsWords)
{
    TempFolder folder;
    LinkDeviceTitle(folder);
    folder.WriteFile("script.txt", "88 screenshot menu\n90 tap 40 50\n135 screenshot picker\n136 quit\n");
    const HostRun run =
        RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player", "1",
                         "--frame-ms", "100", "--script", folder / "script.txt", "--shots", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const struct
    {
        const char* shot;
        const char* button;
        const char* state;
        uint32_t left, top;
    } cases[] = {
        {"menu", "M1_ActivityButton", "Active", 24, 40},  {"menu", "M1_StoryButton", "Active", 128, 40},
        {"menu", "M1_MicroModButton", "Active", 24, 160}, {"menu", "M1_BadgeButton", "Active", 232, 160},
        {"picker", "M2_A1Button", "Active", 16, 40},      {"picker", "M2_A2Button", "Active", 128, 40},
        {"picker", "M2_A3Button", "Active", 240, 40},     {"picker", "M2_A4Button", "Active", 64, 120},
        {"picker", "M2_A5Button", "Active", 192, 120},    {"picker", "BackButton", "Active", 8, 200},
    };
    for (const auto& c : cases)
    {
        const Picture shot = ReadPng(folder / (std::string(c.shot) + ".png"));
        ASSERT_EQ(shot.width, 320u) << c.shot;
        const placeholder::StoredPicture button = placeholder::ButtonPicture(c.button, c.state);
        ASSERT_FALSE(button.rgba.empty()) << c.button;
        int differing = 0, shown = 0;
        for (uint32_t y = 0; y < button.height; ++y)
            for (uint32_t x = 0; x < button.width; ++x)
            {
                const uint32_t stored = button.rgba[y * button.width + x];
                if ((stored & 0xFF) == 0)
                    continue;
                ++shown;
                const std::vector<int> pixel = shot.At(c.left + x, c.top + y);
                for (int channel = 0; channel < 3; ++channel)
                    if (std::abs(pixel[channel] - ChannelOf(stored, channel)) > 12)
                    {
                        ++differing;
                        break;
                    }
            }
        EXPECT_GT(shown, 1000) << c.button;
        EXPECT_EQ(differing, 0) << c.shot << ": " << c.button << " " << c.state << " at " << c.left << "," << c.top;
        for (const std::string& line :
             IllegibleWords(shot, {c.button, c.state, 0, static_cast<int>(c.left), static_cast<int>(c.top)}))
            ADD_FAILURE() << c.shot << ": " << line;
    }
    // The screens' own names.
    for (const char* shot : {"menu", "picker"})
        for (const std::string& line :
             IllegibleWords(ReadPng(folder / (std::string(shot) + ".png")),
                            {shot[0] == 'm' ? "M1_Background" : "M2_Background", "Idle", 0, 0, 0}))
            ADD_FAILURE() << shot << ": " << line;
}

// Log lines that tell of an asset the game asked for and the title lacks: an animation,
// its picture, a texture, font, glyph, model, level or resident sound, or a clip or
// voice line.
const char* const MISSING_ASSET_LINES[] = {
    "Missing animation",
    "Missing texture",
    "Damaged ",
    "Couldn't find sequence",
    "Font: cannot",
    "no glyph for character",
    "no line height",
    "TileResourceFile: cannot",
    "ModelFile: cannot",
    "missing",
    "no model",
    "has no material",
    "not found",
    "has no arena",
    "has no spawn point",
    "no texture ",
    "no rink mask",
    "has no guide points",
    "no flake animation",
    "has no sequence or hotspot",
    "no resident sound",
    "SoundBuffer:",
    "Failed to find audio",
    "Could not find VO",
};

// A host script's lines, each as its frame and the rest of the line (comments and
// blank lines left out).
struct ScriptLine
{
    int frame;
    std::string action;
};

std::vector<ScriptLine> ReadScript(const std::string& path)
{
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(path);
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<ScriptLine> lines;
    for (std::string line; std::getline(text, line);)
    {
        const std::vector<std::string> words = Words(line.substr(0, line.find('#')));
        if (words.size() < 2)
            continue;
        ScriptLine read = {std::stoi(words[0]), ""};
        for (size_t i = 1; i < words.size(); ++i)
            read.action += (i > 1 ? " " : "") + words[i];
        lines.push_back(read);
    }
    return lines;
}

// Surfing at level 2 asks how many of one animal swim by: once the answer bar has slid
// in, each of its three plates shows a number from 1 to 5 in the bar's dark blue ink,
// three different ones, and one of them is the count of the animals in the sea.
// Read off the screen natively and under the sanitizers; under the emulator the scene
// tests deal the same questions in process, and the tour answers each activity's first.
const char* const READ_NATIVELY = "the numbers are read off the screen natively; the scene tests deal them here";

TEST(HostGame, TheSurfingAnswersShowTheirNumbers)
{
    if (hosttest::UnderEmulator())
        GTEST_SKIP() << READ_NATIVELY;
    const formats::FontSource font = placeholder::TitleFont("VTCurry", 14);
    const uint32_t ink = 0x000065FFu;
    const std::vector<Picture> shots = ActivityShots(0, 2, 1, "48 56", {255, 275}, 217);
    for (size_t shot = 0; shot < shots.size() && shots[shot].width == 320; ++shot)
    {
        std::set<int> numbers;
        for (const int x : {64, 160, 256})
        {
            const int number = ReadNumber(shots[shot], x, 60, font, ink);
            EXPECT_TRUE(number >= 1 && number <= 5) << "shot " << shot << ", answer at x " << x << ": " << number;
            numbers.insert(number);
        }
        EXPECT_EQ(numbers.size(), 3u) << "shot " << shot;
        EXPECT_EQ(numbers.count(hosttest::SurfingAnimalsInSea(shots[shot])), 1u)
            << "shot " << shot << ": " << hosttest::SurfingAnimalsInSea(shots[shot]) << " animals";
    }
}

// Painting at level 1 shows dots on pots and areas, from its second sublevel numerals
// in black: the pots show the numbers from 1 to 5, and every area still to paint shows
// one of the pots' numbers (the first visit's demonstration has painted one).
TEST(HostGame, ThePaintingPotsAndAreasShowTheirNumbers)
{
    if (hosttest::UnderEmulator())
        GTEST_SKIP() << READ_NATIVELY;
    const formats::FontSource font = placeholder::TitleFont("VTCurry", 10);
    for (const il::u8 sublevel : {1, 2})
    {
        const auto read = [&font, sublevel](const Picture& shot, placeholder::ScreenPoint point) {
            return sublevel == 1 ? ReadDots(shot, point.x, point.y)
                                 : ReadNumber(shot, point.x, point.y, font, 0x000000FFu);
        };
        const Picture shot = ActivityShots(2, 1, sublevel, "272 56", {235}, 200).front();
        if (shot.width != 320)
            continue;
        std::set<int> pots;
        for (int pot = 0; pot < 5; ++pot)
        {
            const int number = read(shot, placeholder::A3PotPoint(pot));
            EXPECT_TRUE(number >= 1 && number <= 5) << "sublevel " << int(sublevel) << ", pot " << pot;
            pots.insert(number);
        }
        EXPECT_EQ(pots.size(), 5u) << "sublevel " << int(sublevel);
        int areas = 0;
        for (int area = 0; area < 7; ++area)
        {
            const int number = read(shot, placeholder::A3AreaPoint(area));
            if (number == 0)
                continue;
            ++areas;
            EXPECT_EQ(pots.count(number), 1u) << "sublevel " << int(sublevel) << ", area " << area << ": " << number;
        }
        EXPECT_GE(areas, 4) << "sublevel " << int(sublevel);
    }
}

// The run command's tour, in five parts that run side by side (under the emulator the
// whole tour is one very long run): the activities in three parts (surfing and
// dress-up; painting and cooking; skating), the badge book and the micro-mod menu, then
// the story. A part is the tour's lines from its first frame up to the next part's,
// moved so that its first tap comes as soon as the main menu takes input, on a new
// player. Where the next part would begin (or the tour quits), the main menu is up
// again and Home ends the run. The tour goes from dress-up to painting within the
// picker: the part before leaves the picker by its Back, and the part after opens it
// first and takes its first step once the picker is up.
//
// The parts are also the end-to-end runs of the activities and the menus: each visit
// enters a scene from the menus, takes the tour's screenshots in it (an activity's last
// one shows its second question), and leaves; the test
// adds a screenshot on the frame before the tour's next step after leaving, which must
// show the menu the scene was entered from.
struct TourVisit
{
    // The tour's last screenshot in the scene.
    const char* shot;
    placeholder::SceneColour menu;
};

struct TourPart
{
    int from, to;
    // Lines of the host's output, in this order.
    std::vector<const char*> log;
    std::vector<TourVisit> visits;
    // The activities entered, each with its start and exit in the usage log.
    size_t activities;
    // Whether the tour is in the activity picker at the part's first and last frame.
    bool startsInPicker = false;
    bool endsInPicker = false;
};

// The tour runs at 100 ms a frame from the host's headless wall clock.
const int FRAMES_A_SECOND = 10;
const int64_t TOUR_WALL_CLOCK = 1767600000;
const char* const PICKER = "Load animation: M2_Background";
const char* const FANTASY_CHANGE = "Playing audio file: SFX_FantasyTransition";
// The picker is up by this frame after the main menu's Activities tap at
// MENU_TAKES_INPUT; a part that starts in it takes its first step at the first frame
// from here that keeps the part moved by whole seconds.
const int PICKER_TAKES_INPUT = 120;
// The main menu is up again this long after the picker's Back.
const int MENU_AFTER_PICKER_BACK = 50;
const TourPart TOUR_PARTS[] = {
    {0,
     589,
     {MAIN_MENU, PICKER, FANTASY_CHANGE, "Load animation: A1_Background", "Playing audio file: MUS_Quilla_HangFour",
      PICKER, "Load animation: A2_Background", "Playing audio file: MUS_Quilla_DressUp", PICKER, MAIN_MENU},
     {{"surfing-second-question", placeholder::PICKER_COLOUR}, {"dress-up-with-a-hat", placeholder::PICKER_COLOUR}},
     2,
     false,
     true},
    {589,
     1370,
     {MAIN_MENU, PICKER, FANTASY_CHANGE, "Load animation: A3_Background", "Playing audio file: MUS_Quilla_Artist",
      PICKER, FANTASY_CHANGE, "Load animation: A4_Background", "Playing audio file: MUS_Quilla_RivadoVezu", PICKER,
      MAIN_MENU},
     {{"painting-second-question", placeholder::PICKER_COLOUR},
      {"cooking-second-question", placeholder::PICKER_COLOUR}},
     2,
     true},
    {1370,
     1850,
     {MAIN_MENU, PICKER, FANTASY_CHANGE, "Load animation: A5_", PICKER, MAIN_MENU},
     {{"skating-second-question", placeholder::PICKER_COLOUR}},
     1},
    {1850,
     2070,
     {MAIN_MENU, "Load animation: M3_Background", MAIN_MENU, "Load animation: M4_Background", MAIN_MENU},
     {{"badge-book", placeholder::MAIN_MENU_COLOUR}, {"micro-mods", placeholder::MAIN_MENU_COLOUR}},
     0},
    {2070,
     std::numeric_limits<int>::max(),
     {MAIN_MENU, "Load animation: BG_MorningNIS", "Load animation: BG_Bathroom", "Load animation: BG_Bedroom",
      "Load animation: Livingroom_Clickables", "Load animation: BG_Kitchen", "Load animation: BG_Backyard", MAIN_MENU},
     {},
     0},
};

// How often a usage-log record appears.
size_t CountRecords(const std::string& usage, const std::string& record)
{
    size_t count = 0;
    for (size_t at = usage.find(record + "\t"); at != std::string::npos; at = usage.find(record + "\t", at + 1))
        count += at == 0 || usage[at - 1] == '\n';
    return count;
}

class HostTour : public ::testing::TestWithParam<int>
{
};

// Every word of the tour's activity screens a person reads there, whole and legible:
// surfing's key of the animals, dress-up's names (the screen's, the windows', the
// tiles', the camera's, hers and, once dressed, the hat's on her), cooking's (the
// stage's, hers, the bowl's, the board's and its piece's), skating's (the figure's
// caption and numbers) and the back buttons; and the badge book's and the micro-mod
// menu's names.
void ExpectTourWordsLegible(const testsupport::TempFolder& folder, const std::vector<std::string>& shots)
{
    std::vector<int> worn;
    for (const std::string& shot : shots)
    {
        const Picture picture = ReadPng(folder / (shot + ".png"));
        std::vector<std::string> illegible;
        if (shot.compare(0, 7, "surfing") == 0)
            illegible = SurfingIllegible(picture);
        else if (shot == "dress-up")
        {
            illegible = DressUpIllegible(picture);
            // The tour drags the hat window's item onto her next.
            worn = {DressUpIconShown(picture, 1)};
        }
        else if (shot == "dress-up-with-a-hat" && !worn.empty() && worn.front() >= 0)
            illegible = DressUpIllegible(picture, worn);
        else if (shot.compare(0, 7, "cooking") == 0)
            illegible = CookingIllegible(picture);
        else if (shot.compare(0, 7, "skating") == 0)
            illegible = SkatingIllegible(picture);
        else if (shot == "badge-book" || shot == "micro-mods")
            illegible =
                IllegibleWords(picture, {shot == "badge-book" ? "M3_Background" : "M4_Background", "Idle", 0, 0, 0});
        // The activities' back button, at the screen's top left corner (cooking's and
        // skating's are read with their screens).
        if (shot.compare(0, 7, "surfing") == 0 || shot.compare(0, 8, "dress-up") == 0 ||
            shot.compare(0, 8, "painting") == 0)
            for (const std::string& line : IllegibleWords(picture, {"BackButton", "Active", 0, 0, 0}))
                illegible.push_back(line);
        for (const std::string& line : illegible)
            ADD_FAILURE() << shot << ": " << line;
    }
}

// Each part on the run's freshly written title reaches its scenes in their order, takes
// its screenshots, shows the menu again after each visit, and the game finds every
// asset and sound it names.
TEST_P(HostTour, ReachesEverySceneAndFindsEveryAssetItNames)
{
    const TourPart& part = TOUR_PARTS[GetParam()];
    const int firstStep = part.startsInPicker ? PICKER_TAKES_INPUT + (part.from - PICKER_TAKES_INPUT) % FRAMES_A_SECOND
                                              : MENU_TAKES_INPUT;
    const int shift = part.from == 0 ? 0 : firstStep - part.from;
    // The part's wall clock reads what the tour's does at the same step, so that it
    // meets the tour's questions (the device clock counts whole seconds).
    ASSERT_EQ(shift % FRAMES_A_SECOND, 0) << "the part is not moved by whole seconds";
    const int64_t wallClock = TOUR_WALL_CLOCK - shift / FRAMES_A_SECOND;
    std::vector<ScriptLine> lines;
    int end = part.to;
    for (const ScriptLine& line : ReadScript(QUILLA_TOUR_SCRIPT))
    {
        if (line.action == "quit")
            end = std::min(end, line.frame);
        else if (line.frame >= part.from && line.frame < part.to)
            lines.push_back(line);
    }
    std::string script = part.startsInPicker ? TapAt(MENU_TAKES_INPUT, MENU_ACTIVITIES) : "";
    std::vector<std::string> shots;
    for (const ScriptLine& line : lines)
    {
        script += std::to_string(line.frame + shift) + " " + line.action + "\n";
        if (line.action.compare(0, 11, "screenshot ") == 0)
            shots.push_back(line.action.substr(11));
    }
    for (const TourVisit& visit : part.visits)
    {
        // The visit's screenshot, the step that leaves (a press and its release, a frame
        // apart, are one step), then the next step or the part's end.
        size_t next = 0;
        while (next < lines.size() && lines[next].action != std::string("screenshot ") + visit.shot)
            ++next;
        ASSERT_LT(next, lines.size()) << "the tour takes no screenshot " << visit.shot;
        next += 2;
        while (next < lines.size() && lines[next].frame <= lines[next - 1].frame + 1)
            ++next;
        const int back = (next < lines.size() ? lines[next].frame : end) - 1;
        script += std::to_string(back + shift) + " screenshot after-" + visit.shot + "\n";
    }
    if (part.endsInPicker)
    {
        script += TapAt(end + shift, PICKER_BACK);
        end += MENU_AFTER_PICKER_BACK;
    }
    TempFolder folder;
    LinkDeviceTitle(folder);
    folder.WriteFile("part.txt", script + HomeAt(end + shift));
    const HostRun run =
        RunHost(folder, {"--module", QUILLA_GAME_MODULE_PATH, "--device", folder / "Device", "--player", "1",
                         "--frame-ms", "100", "--frames", std::to_string(end + shift + 100), "--wall-clock",
                         std::to_string(wallClock), "--script", folder / "part.txt", "--shots", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<const char*> log = part.log;
    log.push_back("the application ended itself");
    ExpectInOrder(run.errors, log);
    std::istringstream output(run.errors);
    std::string missingLines;
    for (std::string line; std::getline(output, line);)
        for (const char* missing : MISSING_ASSET_LINES)
            if (line.find(missing) != std::string::npos)
            {
                missingLines += line + "\n";
                break;
            }
    EXPECT_EQ(missingLines, "");
    ExpectNoVoiceOverVoice(run.errors);
    EXPECT_FALSE(shots.empty());
    for (const std::string& shot : shots)
        EXPECT_TRUE(testsupport::PathExists(folder / (shot + ".png"))) << shot;
    ExpectTourWordsLegible(folder, shots);
    for (const TourVisit& visit : part.visits)
        ExpectSceneThenMenu(folder / (std::string(visit.shot) + ".png"),
                            folder / ("after-" + std::string(visit.shot) + ".png"), visit.menu);
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(folder / "Device/LocalData/Player1/UsageLog.txt");
    const std::string usage(bytes.begin(), bytes.end());
    EXPECT_EQ(CountRecords(usage, "CActivityStart"), part.activities) << usage;
    EXPECT_EQ(CountRecords(usage, "CActivityExit"), part.activities) << usage;
}

INSTANTIATE_TEST_SUITE_P(Parts, HostTour, ::testing::Range(0, static_cast<int>(std::size(TOUR_PARTS))));
#endif
} // namespace host_test
