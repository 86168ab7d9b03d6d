// A whole round of cooking played as a person plays it: from the main menu's
// Activities and the picker's Cooking through the four stages to the finished dish,
// its badge, and back to the picker.
#include "tests/host/CookingRound.h"
#include "tests/host/LiveGame.h"

#include <gtest/gtest.h>

namespace cooking_round_test
{
using hosttest::LiveHost;

#ifdef QUILLA_GAME_MODULE_PATH
using HostRounds = hosttest::LiveGame;

// A new player's first recipe earns the first cooking badge.
TEST_F(HostRounds, CookingFromThePickerToItsBadgeAndBackToThePicker)
{
    LiveHost& host = StartGame();
    uint32_t frame = 0;
    ASSERT_TRUE(hosttest::OpenActivityFromThePicker(host, 3, frame));
    const hosttest::CookingRound round = hosttest::PlayCookingRound(host, frame);
    EXPECT_EQ(round.stagesAnswered, 4);
    EXPECT_TRUE(round.finished);
    EXPECT_TRUE(round.badge);
    hosttest::ExpectThePickerAgain(host, frame);
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    hosttest::ExpectNoVoiceOverVoice(run.errors);
}
#endif
} // namespace cooking_round_test
