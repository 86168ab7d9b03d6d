// Dress-up from the main menu's Activities and the picker's Dress-up: one whole round
// played as a person plays it (dressing her, the photo with its badge, Done) and back
// to the picker.
#include "tests/host/DressUpRound.h"
#include "tests/host/LiveGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#ifdef QUILLA_GAME_MODULE_PATH
namespace dress_up_round_test
{
using hosttest::LiveHost;
using DressUpRoundTest = hosttest::LiveGame;

bool Heard(const hosttest::DressUpRound& round, const std::string& clip)
{
    return std::find(round.heard.begin(), round.heard.end(), clip) != round.heard.end();
}

TEST_F(DressUpRoundTest, FromThePickerOneWholeRoundAndBackToThePicker)
{
    LiveHost& host = StartGame();
    uint32_t frame = 0;
    ASSERT_TRUE(hosttest::OpenActivityFromThePicker(host, 1, frame));
    const hosttest::DressUpRound round = hosttest::PlayDressUpRound(host, frame);
    EXPECT_EQ(round.steps, hosttest::DRESS_UP_STEPS);
    // Her greeting, then the narrator's instruction; a comment on the first item.
    EXPECT_TRUE(Heard(round, "QUQU0136"));
    EXPECT_TRUE(std::any_of(round.heard.begin(), round.heard.end(),
                            [](const std::string& clip) { return clip >= "QUQU0138" && clip <= "QUQU0142"; }));
    EXPECT_TRUE(round.badge) << "no badge for the first photo";
    EXPECT_TRUE(round.ended);
    EXPECT_TRUE(Heard(round, "QUQU0151")) << "no line for the first photo";
    hosttest::ExpectThePickerAgain(host, frame);
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    hosttest::ExpectNoVoiceOverVoice(run.errors);
}
} // namespace dress_up_round_test
#endif
