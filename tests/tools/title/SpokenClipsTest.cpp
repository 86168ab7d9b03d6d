// The placeholder title's spoken clips: every number, time and answer clip the game's
// helpers name is in the title, and with speech espeak-ng says a clip's words into it.
#include "tools/title/SpokenClips.h"
#include "game/shell/GameUtil.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using testsupport::TempFolder;

bool InTitle(const std::string& clip)
{
    return testsupport::PathExists(gametest::SharedTitle() / ("Title/Audio/" + clip + ".ogg"));
}

TEST(SpokenClips, TheTitleHoldsEveryNumberClipTheGameNames)
{
    for (il::u16 n = 0; n <= 20; ++n)
        for (const std::string& clip :
             {game::GameUtil::NumberMiddleInflection(n), game::GameUtil::NumberEndInflection(n)})
            EXPECT_TRUE(InTitle(clip)) << clip;
    // 101 and 150 have no clip: the alert plays instead.
    for (il::u32 n = 0; n <= 1000; n += (n < 110 ? 1 : 50))
        for (bool atEnd : {false, true})
        {
            const std::string clip = game::GameUtil::NumberToSoundStringNa(n, atEnd);
            EXPECT_TRUE(InTitle(clip)) << n << " gives " << clip;
        }
}

// A clip's length in seconds and its loudest sample; -1 when it cannot be decoded.
struct Decoded
{
    double seconds = -1;
    int peak = 0;
};

Decoded Decode(const std::string& path)
{
    Decoded decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return decoded;
    decoded.seconds = ov_time_total(&file, -1);
    char buffer[4096];
    int section = 0;
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;)
        for (long i = 0; i + 1 < got; i += 2)
        {
            const uint8_t low = static_cast<uint8_t>(buffer[i]), high = static_cast<uint8_t>(buffer[i + 1]);
            decoded.peak = std::max(decoded.peak, std::abs(static_cast<int>(static_cast<int16_t>(low | high << 8))));
        }
    ov_clear(&file);
    return decoded;
}

// The program says several phrases in one run and the recording is cut into them: each
// clip gets its own phrase, as long as its words, markup characters and all.
TEST(SpokenClips, SpeechSaysTheWordsOrLeavesTheClipsAsTheyWere)
{
    TempFolder folder;
    folder.MakeFolder("Audio");
    const struct
    {
        placeholder::SpokenClip clip;
        double shortest, longest;
    } SAID[] = {{{"QUNA0360", "3"}, 0.25, 1.0},
                {{"QUNA0113", "Which animal is the smallest, a pelican or a dolphin?"}, 2.0, 4.0},
                {{"h_KROM_CorrectAnswerSfx_6", "Right!"}, 0.25, 1.0},
                {{"QUQU0217", "Salt & pepper <on top>!"}, 1.6, 3.5}};
    std::vector<placeholder::SpokenClip> clips;
    for (const auto& said : SAID)
    {
        clips.push_back(said.clip);
        ASSERT_TRUE(placeholder::WriteTone(folder.Path(), said.clip.name, 0, 1600));
    }

    // Without the program the silent clips stay.
    EXPECT_TRUE(placeholder::SpeakClips(folder.Path(), clips, "quilla-no-such-speaker"));
    for (const placeholder::SpokenClip& clip : clips)
    {
        const Decoded silent = Decode(folder / ("Audio/" + clip.name + ".ogg"));
        EXPECT_NEAR(silent.seconds, 0.1, 0.01) << clip.name;
        EXPECT_EQ(silent.peak, 0) << clip.name;
    }

    if (std::system("espeak-ng --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "espeak-ng is not installed";
    EXPECT_TRUE(placeholder::SpeakClips(folder.Path(), clips, "espeak-ng"));
    for (const auto& said : SAID)
    {
        const Decoded spoken = Decode(folder / ("Audio/" + said.clip.name + ".ogg"));
        EXPECT_GT(spoken.seconds, said.shortest) << said.clip.name;
        EXPECT_LT(spoken.seconds, said.longest) << said.clip.name;
        EXPECT_GT(spoken.peak, 3000) << said.clip.name;
    }
    // A clip that cannot be written fails the title, and so do words said as silence.
    EXPECT_FALSE(placeholder::SpeakClips(folder / "Missing", clips, "espeak-ng"));
    EXPECT_FALSE(placeholder::SpeakClips(folder.Path(), {{"QUNA0361", "4"}, {"QUNA0362", ","}}, "espeak-ng"));
}
} // namespace
