/*
 * Checks the game's narration and text helpers against fixed tables: number clips, letter sequence
 * hashes, letter sound strings, the bad-word check, and reading a time aloud. Most tests are
 * table-driven and stream the input with each failure, so a failing row names itself. The ReadTime
 * fixture writes short ogg clips into the title's dialogue folder. It then runs the sound player,
 * the sound manager and the sequencer frame by frame, in that order, and returns the file names of
 * the clips started.
 */
#include "game/shell/GameUtil.h"
#include "engine/core/Hash.h"
#include "framework/scenes/Sequencer.h"
#include "tests/engine/sound/SoundFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using game::GameUtil;
using il::u32;

// The expected result for inputs the tables treat as having no clip, such as 101, 950, 1000 or a
// digit.
const std::string ALERT = "L_KROM_AlertSfx_6";

TEST(GameUtil, NarratorNumberClips)
{
    const struct
    {
        il::u16 number;
        const char* middle;
        const char* end;
    } rows[] = {
        {0, "QUNA0358b", "QUNA0378b"}, {1, "QUNA0358", "QUNA0378"},  {10, "QUNA0367", "QUNA0387"},
        {20, "QUNA0377", "QUNA0397"},  {22, "QUNA0379", "QUNA0399"}, {23, "QUNA0380", "QUNA03100"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(GameUtil::NumberMiddleInflection(row.number), row.middle) << row.number;
        EXPECT_EQ(GameUtil::NumberEndInflection(row.number), row.end) << row.number;
    }
}

// Numbers 0 to 100 and whole hundreds up to 900 get a three-digit clip name, and atEnd picks the
// family: 42 at the end gives "CANE042", while 7 elsewhere gives "CANM007". Everything else, up to
// the largest u32, gives ALERT.
TEST(GameUtil, SharedNarrationNumbersCoverToAHundredAndTheHundreds)
{
    const struct
    {
        u32 number;
        bool atEnd;
        std::string clip;
    } rows[] = {
        {0, true, "CANE000"},    {7, false, "CANM007"}, {42, true, "CANE042"},  {100, false, "CANM100"},
        {101, true, ALERT},      {150, true, ALERT},    {200, true, "CANE200"}, {300, false, "CANM300"},
        {900, false, "CANM900"}, {1000, true, ALERT},   {950, false, ALERT},    {0xFFFFFFFFu, true, ALERT},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GameUtil::NumberToSoundStringNa(row.number, row.atEnd), row.clip) << row.number;
}

// Single letters and the listed lower-case pairs get their own sequence, with an H suffix when
// highlighted. In these rows, upper-case pairs, mixed text, the empty string and digits all fall
// back to "A_Lower" or "A_LowerH".
TEST(GameUtil, LetterSequencesByWholeText)
{
    const struct
    {
        const char* text;
        bool highlighted;
        const char* sequence;
    } rows[] = {
        {"A", false, "A_Upper"},     {"Z", true, "Z_UpperH"},     {"q", true, "Q_LowerH"},   {"a", false, "A_Lower"},
        {"sh", false, "SH_Digraph"}, {"oa", true, "OA_DigraphH"}, {"sn", true, "SN_BlendH"}, {"nd", false, "ND_Blend"},
        {"qu", false, "A_Lower"},    {"qu", true, "A_LowerH"},    {"SH", false, "A_Lower"},  {"Ab", false, "A_Lower"},
        {"", false, "A_Lower"},      {"7", true, "A_LowerH"},     {"ck", false, "A_Lower"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GameUtil::CharToSeq(row.text, row.highlighted), il::HashString(row.sequence)) << row.text;
}

TEST(GameUtil, LetterSoundsAnswerEmptyForKnownLettersAndGroups)
{
    // EXPECT_STREQ compares C-string contents, whereas the ALERT checks compare against a
    // std::string.
    EXPECT_STREQ(GameUtil::CharToSoundStringNa("b"), "");
    EXPECT_STREQ(GameUtil::CharToSoundStringNa("Word"), "");
    // '@', '[', '`' and '{' sit just outside the 'A'–'Z' and 'a'–'z' ranges, which probes both
    // ends of each range.
    for (const char* text : {"1", "", "-a", "[", "`", "{", "@"})
        EXPECT_EQ(GameUtil::CharToSoundStringNa(text), ALERT) << text;

    for (const char* group : {"th", "aw", "ck", "ss", "ou", "sc"})
        EXPECT_STREQ(GameUtil::LettersToSoundStringNa(group), "") << group;
    // Upper case, a single letter, three letters, the empty string and an unlisted pair all miss
    // the group table.
    for (const char* group : {"TH", "wh", "t", "thr", ""})
        EXPECT_EQ(GameUtil::LettersToSoundStringNa(group), ALERT) << group;
}

TEST(GameUtil, BadWordsMatchWholeAndInOneCaseOnly)
{
    EXPECT_TRUE(GameUtil::IsBadWord("gin"));
    EXPECT_TRUE(GameUtil::IsBadWord("GIN"));
    for (const char* word : {"Gin", "gIN", "gins", "gi", "", "ginger", "paint"})
        EXPECT_FALSE(GameUtil::IsBadWord(word)) << word;
    // Exactly 35 three-letter words, each in lower case and in capitals.
    int lower = 0;
    int upper = 0;
    // The fourth byte stays zero as the terminator, because only the first three bytes are
    // overwritten.
    char word[4] = {0, 0, 0, 0};
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (char c = 'a'; c <= 'z'; ++c)
            {
                word[0] = a, word[1] = b, word[2] = c;
                const bool bad = GameUtil::IsBadWord(word);
                lower += bad;
                // Subtracting 32 turns an ASCII lower-case letter into its capital, for example
                // 'a' (97) into 'A' (65).
                word[0] -= 32, word[1] -= 32, word[2] -= 32;
                // All 26³ = 17,576 words are checked, and each capital form must agree with its
                // lower-case form, so both tallies reach 35 together.
                EXPECT_EQ(GameUtil::IsBadWord(word), bad) << word;
                upper += GameUtil::IsBadWord(word);
            }
    EXPECT_EQ(lower, 35);
    EXPECT_EQ(upper, 35);
}

// --- Reading a time ------------------------------------------------------------------

class ReadTime : public soundtest::SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        const u32 ids[] = {1};
        const u32 slots[] = {1};
        // One sound id, mapped to one slot, is enough for the single narration channel used here.
        il::SoundManager::Create(1, ids, slots);
        const std::string folder = m_folders.title + "/Audio/Dialogue/";
        std::filesystem::create_directories(folder);
        for (const char* clip : {"CANM001", "CANM002", "CANM045", "CANA0309", "CANA0310", "CANA0311", "CANA0312"})
        {
            tools::OggClip ogg;
            ogg.sampleRate = 16000;
            // 50 × 16 = 800 frames at 16000 Hz, which makes each clip 50 ms long, so a queue
            // finishes in a few 40 ms frames.
            ogg.frames = 50 * 16u;
            ASSERT_TRUE(tools::WriteOggClip(folder + clip + ".ogg", ogg));
        }
    }

    void TearDown() override
    {
        m_sequencer.Empty();
        SoundFixture::TearDown();
    }

    // The clips started, one after the other, until the queue is empty; frames as the
    // title runs them (sound player, sound manager, then the scene's sequencer).
    std::vector<std::string> Read(u32 seconds)
    {
        // Starts recorded before this call are skipped, so repeated Read calls in one test return
        // only their own clips.
        const size_t before = standin::AudioStarts().size();
        GameUtil::SeqReadTimeNa(seconds, m_sequencer);
        // At most 200 frames of 40 ms, that is 8 s, before the emptiness check fails.
        for (int frame = 0; frame < 200 && !m_sequencer.IsEmpty(); ++frame)
        {
            Frame(40);
            il::SoundManager::sm_pInstance->Update(40);
            m_sequencer.Update(40);
        }
        EXPECT_TRUE(m_sequencer.IsEmpty());
        std::vector<std::string> clips;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = before; i < starts.size(); ++i)
        {
            const std::string& path = starts[i].path;
            // Keeps the part after the last '/'; with no slash, npos + 1 wraps to 0 and the whole
            // path is kept.
            clips.push_back(path.substr(path.rfind('/') + 1));
            EXPECT_EQ(starts[i].priority, 1u) << path;
        }
        return clips;
    }

    ilfw::Sequencer m_sequencer;
};

TEST_F(ReadTime, MinutesThenSecondsEachWithItsWord)
{
    typedef std::vector<std::string> Clips;
    // 61 s reads as a count clip and its word for the minute, then the same for the second. 120 s
    // has no seconds part, 45 s has no minutes part, and 0 s queues nothing.
    EXPECT_EQ(Read(61), (Clips{"CANM001.ogg", "CANA0309.ogg", "CANM001.ogg", "CANA0311.ogg"}));
    EXPECT_EQ(Read(120), (Clips{"CANM002.ogg", "CANA0310.ogg"}));
    EXPECT_EQ(Read(45), (Clips{"CANM045.ogg", "CANA0312.ogg"}));
    EXPECT_EQ(Read(0), Clips{});
    EXPECT_TRUE(m_sequencer.IsEmpty());
}
} // namespace
