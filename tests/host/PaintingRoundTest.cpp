// The painting activity played by a person from the main menu: Activities, the
// picker's Painting, one whole picture painted by reading the dots and numbers, and
// the picker again. Under the emulator only up to the second question.
#include "tests/host/PaintingRound.h"
#include "game/shell/GameSaveGame.h"
#include "tests/host/LiveHost.h"

#include <gtest/gtest.h>

namespace painting_round_test
{
using hosttest::LiveHost;

// A new player's first painting: the demonstration paints one area, then the player
// paints the rest and the first painting's badge comes. Under the emulator the player
// has seen the demonstration before, which saves its frames.
TEST(PaintingRound, AWholePictureFromThePickerBackToThePicker)
{
    testsupport::TempFolder folder;
    hosttest::LinkDeviceTitle(folder);
    const bool whole = !hosttest::UnderEmulator();
    if (!whole)
        hosttest::PrepareSave(folder / "Device",
                              [](game::GameSaveGame& save) { save.SetData_A3FirstInstruction(false); });
    std::vector<std::string> args = hosttest::GameArgs(folder);
    args.push_back("--log-audio");
    LiveHost host(folder, args);
    uint32_t frame = 0;
    ASSERT_TRUE(hosttest::OpenActivityFromThePicker(host, 2, frame));
    const hosttest::PaintingRound round = hosttest::PlayPaintingRound(host, frame, whole ? -1 : 1);
    if (!whole)
    {
        EXPECT_EQ(round.answers.size(), 1u);
        return;
    }
    // Five to seven areas, one of them painted by the demonstration.
    EXPECT_GE(round.answers.size(), 4u);
    EXPECT_LE(round.answers.size(), 6u);
    EXPECT_TRUE(round.finished);
    EXPECT_TRUE(round.badge);
    hosttest::ExpectThePickerAgain(host, frame);
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
}
} // namespace painting_round_test
