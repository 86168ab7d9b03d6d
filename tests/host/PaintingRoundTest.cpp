// The painting activity played by a person from the main menu: Activities, the
// picker's Painting, one whole picture painted by reading the dots and numbers, and
// the picker again. Not under the emulator (the tour paints its first area there).
#include "tests/host/PaintingRound.h"
#include "tests/host/LiveGame.h"

#include <gtest/gtest.h>

namespace painting_round_test
{
using hosttest::LiveHost;

using PaintingRound = hosttest::LiveGame;

// A new player's first painting: the demonstration paints one area, then the player
// paints the rest and the first painting's badge comes.
TEST_F(PaintingRound, AWholePictureFromThePickerBackToThePicker)
{
    LiveHost& host = StartGame();
    uint32_t frame = 0;
    ASSERT_TRUE(hosttest::OpenActivityFromThePicker(host, 2, frame));
    const hosttest::PaintingRound round = hosttest::PlayPaintingRound(host, frame);
    // Five to seven areas, one of them painted by the demonstration.
    EXPECT_GE(round.answers.size(), 4u);
    EXPECT_LE(round.answers.size(), 6u);
    EXPECT_TRUE(round.finished);
    EXPECT_TRUE(round.badge);
    hosttest::ExpectThePickerAgain(host, frame);
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    hosttest::ExpectNoVoiceOverVoice(run.errors);
}
} // namespace painting_round_test
