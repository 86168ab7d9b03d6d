// Surfing played to its end as a person plays it: from the main menu's Activities and
// the picker's Surfing, one whole round at a level of each kind of question, answered
// from the screen and the speech, each answer right at the first try and followed by
// the next question on the screen; the round ends with its badges, seen over the
// activity before the change of screen, and the picker is back. Not under the emulator
// (the tour answers surfing's first question there).
#include "tests/host/SurfingRound.h"
#include "game/shell/GameSaveGame.h"
#include "tests/host/LiveGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace surfing_round_test
{
using hosttest::LiveHost;

struct Case
{
    il::u8 level, sublevel;
    // The kinds of question the round asks.
    std::vector<std::string> kinds;
};

void PrintTo(const Case& c, std::ostream* out) { *out << "level " << int(c.level) << "." << int(c.sublevel); }

class SurfingRound : public hosttest::LiveGame, public ::testing::WithParamInterface<Case>
{
};

TEST_P(SurfingRound, IsPlayedToItsEndFromThePicker)
{
    const Case c = GetParam();
    hosttest::PrepareSave(folder / "Device",
                          [&c](game::GameSaveGame& save)
                          {
                              save.SetData_ActivityLevel(0, c.level);
                              save.SetData_ActivitySublevel(0, c.sublevel);
                          });
    LiveHost& host = StartGame();
    uint32_t frame = 0;
    ASSERT_TRUE(hosttest::OpenActivityFromThePicker(host, 0, frame));

    const hosttest::SurfingRound round = hosttest::PlaySurfingRound(host, frame);
    ASSERT_EQ(round.questions.size(), 3u);
    for (const hosttest::SurfingQuestion& question : round.questions)
    {
        EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), question.kind), c.kinds.end()) << question.kind;
        EXPECT_TRUE(question.rightFirst) << question.kind;
    }
    EXPECT_TRUE(round.ended);
    EXPECT_TRUE(round.badge);
    EXPECT_FALSE(round.noticeOverTheChange);
    hosttest::ExpectThePickerAgain(host, frame);
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    hosttest::ExpectNoVoiceOverVoice(run.errors);
}

// Level 1 begins with the size questions (the smallest of three, then the largest),
// level 2 counts one animal among others and compares groups, level 3 asks the number
// after the one shown.
INSTANTIATE_TEST_SUITE_P(Levels, SurfingRound,
                         ::testing::Values(Case{1, 1, {"smallest"}}, Case{1, 2, {"largest"}}, Case{2, 2, {"how many"}},
                                           Case{2, 4, {"fewer"}}, Case{3, 1, {"number after"}}));
} // namespace surfing_round_test
