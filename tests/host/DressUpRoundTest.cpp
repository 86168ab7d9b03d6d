// Dress-up from the main menu's Activities and the picker's Dress-up: one whole round
// played as a person plays it (dressing her, the photo with its badge, Done) and back
// to the picker; under the emulator, its first two steps.
#include "tests/host/DressUpRound.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>

#ifdef QUILLA_GAME_MODULE_PATH
namespace dress_up_round_test
{
using hosttest::LiveHost;
using hosttest::Picture;

bool Heard(const hosttest::DressUpRound& round, const std::string& clip)
{
    return std::find(round.heard.begin(), round.heard.end(), clip) != round.heard.end();
}

TEST(DressUpRoundTest, FromThePickerOneWholeRoundAndBackToThePicker)
{
    testsupport::TempFolder folder;
    hosttest::LinkDeviceTitle(folder);
    std::vector<std::string> args = hosttest::GameArgs(folder);
    args.push_back("--log-audio");
    LiveHost host(folder, args);
    host.Send(hosttest::ACTIVITY_TAP);
    const Picture picker = host.ShotAt(hosttest::PICKER_SLOT_FRAME - 5);
    ASSERT_EQ(picker.width, 320u);
    hosttest::ExpectNearColour(picker.At(160, 120), placeholder::PICKER_COLOUR.rgba, "the picker");
    uint32_t frame = hosttest::PICKER_SLOT_FRAME;
    host.Tap(frame, hosttest::PICKER_ACTIVITY[1]);
    const int steps = hosttest::UnderEmulator() ? 2 : hosttest::DRESS_UP_STEPS;
    const hosttest::DressUpRound round = hosttest::PlayDressUpRound(host, frame, steps);
    EXPECT_EQ(round.steps, steps);
    // Her greeting, then the narrator's instruction; a comment on the first item.
    EXPECT_TRUE(Heard(round, "QUQU0136"));
    EXPECT_TRUE(std::any_of(round.heard.begin(), round.heard.end(),
                            [](const std::string& clip) { return clip >= "QUQU0138" && clip <= "QUQU0142"; }));
    if (steps == hosttest::DRESS_UP_STEPS)
    {
        EXPECT_TRUE(round.badge) << "no badge for the first photo";
        EXPECT_TRUE(round.ended);
        EXPECT_TRUE(Heard(round, "QUQU0151")) << "no line for the first photo";
        // The change back plays, then the picker shows.
        Picture back;
        for (uint32_t until = frame + 60; frame < until;)
        {
            back = host.ShotAt(frame += 5);
            if (back.width == 0 || hosttest::NearRgb(back.At(160, 120), placeholder::PICKER_COLOUR.rgba, 12))
                break;
        }
        ASSERT_EQ(back.width, 320u);
        hosttest::ExpectNearColour(back.At(160, 120), placeholder::PICKER_COLOUR.rgba, "the picker again");
    }
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
}
} // namespace dress_up_round_test
#endif
