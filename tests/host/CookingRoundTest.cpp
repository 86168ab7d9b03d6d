// A whole round of cooking played as a person plays it: from the main menu's
// Activities and the picker's Cooking through the four stages to the finished dish,
// its badge, and back to the picker.
#include "tests/host/CookingRound.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

namespace cooking_round_test
{
using hosttest::LiveHost;
using hosttest::Picture;
using testsupport::TempFolder;

#ifdef QUILLA_GAME_MODULE_PATH
// A new player's first recipe earns the first cooking badge. Under the emulator the
// round is played up to its second question only.
TEST(HostRounds, CookingFromThePickerToItsBadgeAndBackToThePicker)
{
    TempFolder folder;
    hosttest::LinkDeviceTitle(folder);
    std::vector<std::string> args = hosttest::GameArgs(folder);
    args.push_back("--log-audio");
    LiveHost host(folder, args);
    host.Tap(hosttest::MENU_TAKES_INPUT, hosttest::MENU_ACTIVITIES);
    host.Tap(hosttest::PICKER_SLOT_FRAME, hosttest::PICKER_ACTIVITY[3]);
    uint32_t frame = hosttest::PICKER_SLOT_FRAME + 1;
    ASSERT_TRUE(host.RunTo(frame));
    const bool whole = !hosttest::UnderEmulator();
    const hosttest::CookingRound round = hosttest::PlayCookingRound(host, frame, whole ? 4 : 1);
    EXPECT_EQ(round.stagesAnswered, whole ? 4 : 1);
    if (whole)
    {
        EXPECT_TRUE(round.finished);
        EXPECT_TRUE(round.badge);
        // The screen transition into the picker takes a few seconds.
        Picture picker = host.ShotAt(frame + 1);
        for (int look = 0; look < 20 && picker.width == 320 &&
                           !hosttest::NearRgb(picker.At(160, 120), placeholder::PICKER_COLOUR.rgba, 12);
             ++look)
            picker = host.ShotAt(host.Frame() + 5);
        ASSERT_EQ(picker.width, 320u);
        hosttest::ExpectNearColour(picker.At(160, 120), placeholder::PICKER_COLOUR.rgba, "the picker again");
    }
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
}
#endif
} // namespace cooking_round_test
