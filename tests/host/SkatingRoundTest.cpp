// Skating played by a person from the picker and back: the round's figures traced from
// the guide points on the screen, the first through a bad start, a long lift and a trace
// off the line by what the voice says, each next figure seen uncovered, the badge, the free
// skate with its roses and summary, and the picker again.
#include "tests/host/SkatingRound.h"
#include "tests/host/LiveGame.h"

#include <gtest/gtest.h>

namespace skating_round_test
{
using hosttest::LiveHost;

#ifdef QUILLA_GAME_MODULE_PATH
using SkatingRound = hosttest::LiveGame;

TEST_F(SkatingRound, APlayerTracesEveryFigureFreeSkatesAndComesBackToThePicker)
{
    LiveHost& host = StartGame();
    uint32_t frame = 0;
    ASSERT_TRUE(hosttest::OpenActivityFromThePicker(host, 4, frame));
    const hosttest::SkatingRound round = hosttest::PlaySkatingRound(host, frame, true);
    std::string figures;
    for (const std::string& figure : round.figures)
        figures += (figures.empty() ? "" : ", ") + figure;
    RecordProperty("figures", figures);
    EXPECT_EQ(round.figures.size(), 3u) << figures;
    EXPECT_TRUE(round.badge) << "no badge after the first round";
    ASSERT_TRUE(round.freeSkate);
    EXPECT_GT(round.roses, 0) << "no rose caught";
    EXPECT_EQ(round.summaryRoses, round.roses) << "the summary's count";
    hosttest::ExpectThePickerAgain(host, frame);
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    hosttest::ExpectNoVoiceOverVoice(run.errors);
}
#endif
} // namespace skating_round_test
