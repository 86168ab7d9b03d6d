// The placeholder title's spoken clips: every number, time and answer clip the game's
// helpers name is in the title, every voice clip the title writes has words, and with
// speech espeak-ng says a clip's words into it.
#include "tools/title/SpokenClips.h"
#include "game/shell/GameUtil.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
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

// Named like a voice line: four capitals ("QUQU", "QUNA", "CANA", "SLNA"...), the
// line's number in three or four digits, then a letter and "_alt" at most.
bool VoiceNamed(const std::string& name)
{
    const auto in = [&name](size_t i, char first, char last)
    { return i < name.size() && name[i] >= first && name[i] <= last; };
    size_t at = 0;
    while (at < 4 && in(at, 'A', 'Z'))
        ++at;
    while (at < 8 && in(at, '0', '9'))
        ++at;
    if (at < 7 || !in(3, 'A', 'Z'))
        return false;
    at += in(at, 'a', 'z') || in(at, 'A', 'Z') ? 1 : 0;
    at += name.compare(at, 4, "_alt") == 0 ? 4 : 0;
    return at == name.size();
}

// Every clip the title writes that is named like a voice line has words to be said: none
// stays a tone or silence in the spoken title, and one that nothing plays is not written.
TEST(SpokenClips, EveryVoiceClipTheTitleWritesHasWords)
{
    std::map<std::string, std::string> words;
    for (const placeholder::SpokenClip& clip : placeholder::SpokenClips())
        words[clip.name] = clip.words;
    std::set<std::string> wordless;
    bool titleCard = false;
    for (const auto& entry : std::filesystem::directory_iterator(gametest::SharedTitle() / "Title/Audio"))
    {
        const std::string clip = entry.path().stem().string();
        if (entry.path().extension() != ".ogg" || !VoiceNamed(clip))
            continue;
        titleCard = titleCard || clip == "QUQU0001";
        const auto found = words.find(clip);
        if (found == words.end() || found->second.empty())
            wordless.insert(clip);
    }
    ASSERT_TRUE(titleCard) << "the title card's clip is not found as a voice clip";
    std::string names;
    for (const std::string& clip : wordless)
        names += " " + clip;
    EXPECT_TRUE(wordless.empty()) << wordless.size() << " written without words:" << names;
}

// A clip's length in seconds, its loudest sample and its samples (the first channel's);
// -1 when it cannot be decoded.
struct Decoded
{
    double seconds = -1;
    int peak = 0;
    int rate = 0;
    std::vector<int16_t> samples;
};

Decoded Decode(const std::string& path)
{
    Decoded decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return decoded;
    decoded.seconds = ov_time_total(&file, -1);
    const vorbis_info* info = ov_info(&file, -1);
    decoded.rate = info != nullptr ? static_cast<int>(info->rate) : 0;
    char buffer[4096];
    int section = 0;
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;)
        for (long i = 0; i + 1 < got; i += 2)
        {
            const uint8_t low = static_cast<uint8_t>(buffer[i]), high = static_cast<uint8_t>(buffer[i + 1]);
            const int16_t sample = static_cast<int16_t>(low | high << 8);
            decoded.peak = std::max(decoded.peak, std::abs(static_cast<int>(sample)));
            decoded.samples.push_back(sample);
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
                {{"QUQU0126", "Right!"}, 0.25, 1.0},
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

// The pitch heard over a stretch of a clip (from..to in seconds), by its rising zero
// crossings: a chime's notes and a buzz's low tone are told apart by it.
double PitchHz(const Decoded& clip, double from, double to)
{
    const size_t first = static_cast<size_t>(from * clip.rate),
                 last = std::min(clip.samples.size(), static_cast<size_t>(to * clip.rate));
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i)
        crossings += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    return last > first ? crossings * double(clip.rate) / double(last - first) : 0;
}

// Speech says only the clips named like voice lines: the effects stay the sounds the
// title gave them, each one heard and told apart from the others without words.
TEST(SpokenClips, SpeechSaysOnlyVoiceClipsAndTheEffectsAreSounds)
{
    std::set<std::string> spoken;
    for (const placeholder::SpokenClip& clip : placeholder::SpokenClips())
    {
        spoken.insert(clip.name);
        EXPECT_TRUE(VoiceNamed(clip.name)) << clip.name << " is spoken but is no voice clip";
    }
    const std::vector<std::string> effects = placeholder::EffectSoundNames();
    std::map<std::string, Decoded> heard;
    for (const std::string& effect : effects)
    {
        EXPECT_EQ(spoken.count(effect), 0u) << effect;
        const Decoded clip = Decode(gametest::SharedTitle() / ("Title/Audio/" + effect + ".ogg"));
        EXPECT_GT(clip.peak, 3000) << effect;
        EXPECT_GT(clip.seconds, 0.03) << effect;
        EXPECT_LT(clip.seconds, 1.0) << effect;
        heard[effect] = clip;
    }
    for (size_t i = 0; i < effects.size(); ++i)
        for (size_t j = i + 1; j < effects.size(); ++j)
            EXPECT_NE(heard[effects[i]].samples, heard[effects[j]].samples) << effects[i] << " " << effects[j];

    // Right rises, wrong is low, nearly steps up only a little.
    const Decoded& right = heard["h_KROM_CorrectAnswerSfx_6"];
    const Decoded& wrong = heard["h_KROM_WrongAnswerSfx_6"];
    const Decoded& nearly = heard["SFX_SemiCorrect"];
    EXPECT_GT(PitchHz(right, right.seconds - 0.2, right.seconds), 1.5 * PitchHz(right, 0.01, 0.08));
    EXPECT_LT(PitchHz(wrong, 0.01, wrong.seconds), 150);
    const double nearlyLow = PitchHz(nearly, 0.01, 0.18), nearlyHigh = PitchHz(nearly, 0.25, 0.45);
    EXPECT_GT(nearlyHigh, nearlyLow * 1.05);
    EXPECT_LT(nearlyHigh, nearlyLow * 1.3);
}
} // namespace
