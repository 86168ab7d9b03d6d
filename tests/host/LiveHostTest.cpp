// The host's live runs, driven as a round test drives them: lines sent while the run
// goes, the run taken up to a frame, that frame's screenshot and the sounds heard.
#include "tests/host/LiveHost.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace live_host_test
{
using hosttest::HostRun;
using hosttest::LiveHost;
using hosttest::Picture;
using testsupport::TempFolder;

// The test module on a fresh title folder, live; it records what it sees in calls.txt.
struct LiveModule
{
    TempFolder folder;
    LiveHost host;

    LiveModule()
        : host((folder.MakeFolder("Title"), folder), {"--module", QUILLA_TEST_MODULE_PATH, "--title", folder / "Title"})
    {
    }

    std::vector<std::string> Calls() const { return hosttest::ReadLines(folder / "Title/calls.txt"); }
};

// Red while A is held, else blue; white where the stylus is down.
void ExpectPixel(const Picture& shot, uint32_t x, uint32_t y, uint32_t rgba, const std::string& what)
{
    ASSERT_EQ(shot.width, 320u) << what;
    hosttest::ExpectNearColour(shot.At(x, y), rgba, what);
}

TEST(LiveHost, RunsUpToEachSyncAndWaitsThereForMoreInput)
{
    const uint32_t blue = 0x000040FFu, red = 0xFF0040FFu, white = 0xFFFFFFFFu;
    LiveModule module;
    module.host.Send("2 press A\n");
    ASSERT_TRUE(module.host.RunTo(3));
    // The host has run frames 0 to 3 and waits: the module has seen no more.
    const std::vector<std::string> upToThree = {"Enter", "Update 0 0x000", "Update 1 0x000", "Update 2 0x010",
                                                "Update 3 0x010"};
    EXPECT_EQ(module.Calls(), upToThree);
    EXPECT_EQ(module.host.Frame(), 3u);
    module.host.Tap(5, 300, 20);
    const Picture tapped = module.host.ShotAt(5);
    ExpectPixel(tapped, 0, 0, red, "A held");
    ExpectPixel(tapped, 300, 20, white, "the stylus down");
    module.host.Send("6 release A\n");
    const Picture lifted = module.host.ShotAt(7);
    ExpectPixel(lifted, 0, 0, blue, "A released");
    ExpectPixel(lifted, 300, 20, blue, "the stylus lifted");
    // B's release at frame 9 waits for a RunTo that reaches it: the host stops at 8.
    module.host.Press(8, "B");
    ASSERT_TRUE(module.host.RunTo(8));
    EXPECT_EQ(module.Calls().back(), "Update 8 0x020");
    // The end of the input ends the run once the lines still queued have run.
    const HostRun run = module.host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("10 frames; stdin ended"), std::string::npos) << run.errors;
    const std::vector<std::string> calls = module.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "Exit");
    EXPECT_EQ(calls[calls.size() - 2], "Update 9 0x000");
}

TEST(LiveHost, ALateOrBadLineEndsTheRunAndTheTestSeesWhy)
{
    const struct
    {
        const char* line;
        const char* message;
    } cases[] = {
        {"2 press A", "stdin:2: frame 2 has passed (the next frame is 5)"},
        {"6 jump", "stdin:2: unknown action 'jump'"},
    };
    for (const auto& c : cases)
    {
        LiveModule module;
        ASSERT_TRUE(module.host.RunTo(4));
        module.host.Send(c.line);
        EXPECT_NONFATAL_FAILURE(module.host.RunTo(8), "ended before frame 8");
        const HostRun run = module.host.Finish();
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        const std::vector<std::string> calls = module.Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "Exit") << c.line;
    }
}
// A test that stops early may leave its host running towards events far off (here a
// time, which goes at once): the host is closed, not run up to them, the lines still
// queued are dropped, and the application still gets its Exit.
TEST(LiveHost, AHostLeftWithFarOffEventsIsClosed)
{
    TempFolder folder;
    folder.MakeFolder("Title");
    {
        LiveHost host(folder, {"--module", QUILLA_TEST_MODULE_PATH, "--title", folder / "Title"});
        host.Send("2000000 press A\n600000ms press B\n");
        host.Tap(3, 10, 10);
        ASSERT_TRUE(host.RunTo(4));
    }
    const std::vector<std::string> calls = hosttest::ReadLines(folder / "Title/calls.txt");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "Exit");
    // 600 s at 33 ms a frame are some 18000 frames.
    EXPECT_LT(calls.size(), 9000u);
    EXPECT_NE(hosttest::ReadLines(folder / "live-host-stderr.txt").back().find("the host was closed"),
              std::string::npos);
}
#ifdef QUILLA_GAME_MODULE_PATH
// The game, live: the main menu is on screen at its frame, and the sounds it starts are
// named on the log as they start (the menu's music).
TEST(LiveHostGame, ShowsTheMainMenuAndNamesItsMusic)
{
    TempFolder folder;
    hosttest::LinkDeviceTitle(folder);
    std::vector<std::string> args = hosttest::GameArgs(folder);
    args.push_back("--log-audio");
    LiveHost host(folder, args);
    const Picture menu = host.ShotAt(88);
    ExpectPixel(menu, 160, 120, placeholder::MAIN_MENU_COLOUR.rgba, "the main menu");
    std::istringstream log(host.Log());
    std::string music;
    for (std::string line; std::getline(log, line);)
        if (line.compare(0, 7, "audio: ") == 0 && line.find("MUS_Quilla_Menu") != std::string::npos)
            music = line;
    EXPECT_NE(music, "") << host.Log();
    const HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
}

// Headless, the sounds keep the frames' clock: the logo's, the card's and the menu's
// lines, each started when the one before it has ended, start on the same frames in two
// runs, however long each frame took.
TEST(LiveHostGame, TwoRunsStartEachSoundOnTheSameFrame)
{
    if (hosttest::UnderEmulator())
        GTEST_SKIP() << "a frame at a time costs too much under the emulator";
    const auto startsByFrame = []
    {
        TempFolder folder;
        hosttest::LinkDeviceTitle(folder);
        std::vector<std::string> args = hosttest::GameArgs(folder);
        args.push_back("--log-audio");
        LiveHost host(folder, args);
        std::string starts;
        size_t offset = 0;
        for (uint32_t frame = 1; frame <= 100 && host.RunTo(frame); ++frame)
            for (const std::string& clip : hosttest::ClipsHeard(host.Log(), offset))
                starts += std::to_string(frame) + " " + clip + "\n";
        EXPECT_EQ(host.Finish().status, 0);
        return starts;
    };
    const std::string first = startsByFrame();
    EXPECT_NE(first.find("MUS_Quilla_Menu"), std::string::npos) << first;
    EXPECT_EQ(startsByFrame(), first);
}
#endif
} // namespace live_host_test
