#include "framework/ui/CYO.h"

#include "StandIn.h"
#include "StandInCyo.h"
#include "StandInFiles.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/CyoDataWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
using il::u32;
using ilfw::CYO;
using testsupport::ReadFileBytes;

// Words are looked up by their record index, so a dealt word's index must match its position here.
const char* const WORDS[] = {"cat", "dog", "sun", "hat", "pen", "cup", "bus", "map"};

// A word list "L1" of completion 2: the words above (the first count of them) with
// "<word>.ogg" audio and the given platform statuses (0 when none given).
standin::CyoList WordList(size_t count, const std::vector<int32_t>& statuses = {})
{
    // Completion parameter 2: two correct answers master a word, as the mastery test traces.
    standin::CyoList list{"L1", 2, {}};
    for (size_t i = 0; i < count; ++i)
        list.entries.push_back({WORDS[i], std::string(WORDS[i]) + ".ogg", i < statuses.size() ? statuses[i] : 0});
    return list;
}

// The stored file of that list, with the given correct answers per word.
formats::Bytes StoredFile(const standin::CyoList& list, const std::vector<u32>& correct)
{
    std::vector<formats::CyoRecord> records;
    for (size_t i = 0; i < list.entries.size(); ++i)
        records.push_back({list.entries[i].value, list.entries[i].audio, static_cast<uint32_t>(i),
                           i < correct.size() ? correct[i] : 0, static_cast<uint32_t>(list.entries[i].status)});
    return formats::WriteCyoData(records);
}

// Reads only the low byte of a record's correct count: record 1 gives byte 128 + 120 = 248.
u32 CorrectInFile(const formats::Bytes& file, u32 record) { return file[record * 128 + 120]; }

// A player (2) with a save folder, a path registry and the host's generator.
class CYOTest : public ::testing::Test
{
protected:
    // Player 2 owns the save folder; it is created here so CYO can write the file. srand(11) fixes
    // the shuffles for each run.
    CYOTest()
    {
        standin::UseFolderTree(m_temp.Path());
        standin::SetPlayerID(2);
        il::PathRegistry::Create();
        std::filesystem::create_directories(il::PathRegistry::sm_pInstance->GetSavePath());
        m_path = il::PathRegistry::sm_pInstance->GetSavePath() + "/CYOData.bin";
        il::GameHost::Create();
        srand(11);
    }
    ~CYOTest() override
    {
        // Torn down in reverse order of creation.
        il::GameHost::Destroy();
        il::PathRegistry::Destroy();
    }

    testsupport::TempFolder m_temp;
    std::string m_path;
};

// One row per way construction can go: the platform list, the player, what the
// folder holds beforehand and the id the activity expects; then the status, whether
// the progress was reset, word 0's correct answers afterwards and the file's size.
TEST_F(CYOTest, ConstructionResumesOrResetsTheStoredProgress)
{
    // How the platform list is set up: absent, no words, two words both carrying nonzero statuses,
    // or the eight words.
    enum List
    {
        NONE,
        EMPTY,
        ALL_MASTERED,
        EIGHT
    };
    // What the save folder holds beforehand. The two damaged kinds write a main file one record
    // short, with either a good .bak or an equally short one.
    enum Stored
    {
        NO_FILE,
        MATCHING,
        OTHER_WORD,
        SHORT_MAIN_GOOD_BAK,
        BOTH_SHORT
    };
    const struct
    {
        const char* name;
        List list;
        int32_t player;
        Stored stored;
        const char* id;
        u32 status;
        bool reset;
        u32 correct0;
        size_t fileSize;
    } cases[] = {
        {"no list", NONE, 2, NO_FILE, "L1", CYO::eNoList, false, 0, 0},
        {"empty list", EMPTY, 2, NO_FILE, "L1", CYO::eMastered, false, 0, 0},
        {"all mastered", ALL_MASTERED, 2, NO_FILE, "L1", CYO::eMastered, false, 0, 0},
        {"no profile", EIGHT, 3, NO_FILE, "L1", CYO::eNotStored, false, 0, 0},
        {"first time", EIGHT, 2, NO_FILE, "L1", CYO::eReady, true, 0, 1024},
        {"resumed", EIGHT, 2, MATCHING, "L1", CYO::eReady, false, 1, 1024},
        {"another list id", EIGHT, 2, MATCHING, "L2", CYO::eReady, true, 0, 1024},
        {"a word changed", EIGHT, 2, OTHER_WORD, "L1", CYO::eReady, true, 0, 1024},
        {"main damaged, .bak resumed", EIGHT, 2, SHORT_MAIN_GOOD_BAK, "L1", CYO::eReady, false, 1, 1024},
        {"both damaged", EIGHT, 2, BOTH_SHORT, "L1", CYO::eReady, true, 0, 1024},
    };
    // Every case clears the platform list, the player and both files first, so nothing carries
    // over from the previous case.
    for (const auto& c : cases)
    {
        standin::RemoveCyoList(0);
        standin::SetPlayerID(c.player);
        std::filesystem::remove(m_path);
        std::filesystem::remove(m_path + ".bak");
        if (c.list == EMPTY)
            standin::SetCyoList(0, WordList(0));
        else if (c.list == ALL_MASTERED)
            standin::SetCyoList(0, WordList(2, {1, 7}));
        else if (c.list == EIGHT)
            standin::SetCyoList(0, WordList(8));

        // Word 0 has one correct answer and word 1 has two, so a resumed case reads 1 for word 0
        // while a reset reads 0.
        const formats::Bytes good = StoredFile(WordList(8), {1, 2});
        standin::CyoList changed = WordList(8);
        // Changing one word (cup to cap) makes the stored file disagree with the platform list.
        changed.entries[5].value = "cap";
        // Drops the last 128-byte record, leaving 896 of the 1024 bytes.
        const formats::Bytes shortFile(good.begin(), good.end() - 128);
        if (c.stored == MATCHING)
            testsupport::WriteFileBytes(m_path, good);
        else if (c.stored == OTHER_WORD)
            testsupport::WriteFileBytes(m_path, StoredFile(changed, {1, 2}));
        else if (c.stored == SHORT_MAIN_GOOD_BAK || c.stored == BOTH_SHORT)
        {
            testsupport::WriteFileBytes(m_path, shortFile);
            testsupport::WriteFileBytes(m_path + ".bak", c.stored == BOTH_SHORT ? shortFile : good);
        }

        CYO words(c.id);
        EXPECT_EQ(words.GetStatus(), c.status) << c.name;
        EXPECT_EQ(words.WasProgressReset(), c.reset) << c.name;
        if (c.status == CYO::eReady)
        {
            EXPECT_EQ(words.GetData().GetWordCACount(0), c.correct0) << c.name;
        }
        // A ready list always leaves a full file of 8 × 128 = 1024 bytes; the other statuses write
        // none.
        EXPECT_EQ(ReadFileBytes(m_path).size(), c.fileSize) << c.name;
        // A file that could not be read (none yet, or damaged) is one log line.
        const bool unread = c.stored == BOTH_SHORT || (c.stored == NO_FILE && c.status == CYO::eReady);
        // Only the cases that found no readable main or .bak file log this line; a good .bak after
        // a short main does not.
        EXPECT_EQ(testsupport::LogContains("no valid CYOData.bin"), unread) << c.name;
        // Cleared so the next case's log check starts from nothing.
        standin::ClearDebugLines();
        if (c.reset)
        {
            // A reset rewrites the platform's list with all correct counts at zero.
            EXPECT_EQ(ReadFileBytes(m_path), StoredFile(WordList(8), {})) << c.name << ": the fresh list";
        }
    }
}

// Each of three rounds must deal all eight words exactly once, and the fixed seed must shuffle the
// first round away from the stored order.
TEST_F(CYOTest, EveryUnmasteredWordIsDealtOncePerRound)
{
    standin::SetCyoList(0, WordList(8));
    CYO words("L1");
    ASSERT_EQ(words.GetStatus(), CYO::eReady);
    std::vector<u32> firstRound;
    for (int round = 0; round < 3; ++round)
    {
        std::multiset<u32> dealt;
        std::vector<u32> order;
        for (int i = 0; i < 8; ++i)
        {
            const ilfw::CYOStoreData word = words.GetNextWordData();
            EXPECT_EQ(word.GetWord(), WORDS[word.GetIndex()]);
            EXPECT_EQ(word.GetAudio(), std::string(WORDS[word.GetIndex()]) + ".ogg");
            dealt.insert(word.GetIndex());
            order.push_back(word.GetIndex());
        }
        EXPECT_EQ(dealt, (std::multiset<u32>{0, 1, 2, 3, 4, 5, 6, 7})) << "round " << round;
        if (round == 0)
            firstRound = order;
    }
    EXPECT_NE(firstRound, (std::vector<u32>{0, 1, 2, 3, 4, 5, 6, 7})) << "shuffled";
}

// 6 of 8 words mastered: each round holds the 2 others plus up to 3 drawn at random,
// never a word twice.
TEST_F(CYOTest, ShortRoundsAreToppedUpToFiveWithoutRepeats)
{
    // Only words 2 and 5 have status 0; the stored counts match, so construction resumes rather
    // than resets.
    const standin::CyoList list = WordList(8, {1, 1, 0, 1, 1, 0, 1, 1});
    standin::SetCyoList(0, list);
    testsupport::WriteFileBytes(m_path, StoredFile(list, {2, 2, 1, 2, 2, 0, 2, 2}));
    CYO words("L1");
    ASSERT_EQ(words.GetStatus(), CYO::eReady);
    ASSERT_FALSE(words.WasProgressReset());
    for (int round = 0; round < 20; ++round)
    {
        // The round is built when its first word is asked for.
        std::set<u32> dealt = {words.GetNextWordData().GetIndex()};
        // Read after the first draw, since that draw builds the round and fixes its size.
        const std::vector<ilfw::CYOStoreData>& listed = words.GetPracticeList().GetItems();
        const size_t size = listed.size();
        for (size_t i = 1; i < size; ++i)
            dealt.insert(words.GetNextWordData().GetIndex());
        // A set as large as the round means no index was dealt twice.
        EXPECT_EQ(dealt.size(), size) << "round " << round << ": no word twice";
        EXPECT_TRUE(dealt.count(2) && dealt.count(5)) << "round " << round;
        EXPECT_GE(size, 2u);
        EXPECT_LE(size, 5u);
    }
}

TEST_F(CYOTest, MasteryIsReportedOnceTheCountReachesTheCompletionParameter)
{
    standin::SetCyoList(0, WordList(3));
    CYO words("L1");
    ASSERT_EQ(words.GetStatus(), CYO::eReady);
    const u32 expected[] = {1, 2, 2}; // the third answer leaves the count
    // Word 1's count goes 1, then 2, then stays 2: it is not raised past the completion parameter.
    for (u32 count : expected)
    {
        EXPECT_TRUE(words.WordSpelledCorrectlyByIndex(1));
        EXPECT_EQ(CorrectInFile(ReadFileBytes(m_path), 1), count);
    }
    EXPECT_EQ(words.GetData().GetRecord(1).GetStatus(), 1u);
    // Byte 124 of record 1, i.e. offset 252, holds the stored status 1.
    EXPECT_EQ(ReadFileBytes(m_path)[128 + 124], 1) << "status stored";
    // Reported at the answer that reached 2, and again when a later answer finds it there.
    const std::vector<standin::CyoStatusChange> reported = {{0, 1, 1}, {0, 1, 1}};
    // Two identical reports: one from the second answer and one from the third, which finds the
    // count already at 2.
    EXPECT_EQ(standin::CyoStatusChanges(), reported);
    EXPECT_FALSE(words.WordListMastered());
    // The list has words 0 to 2, so index 3 is refused.
    EXPECT_FALSE(words.WordSpelledCorrectlyByIndex(3)) << "no such word";

    // The round's current word: answered through CurrWordSpelledCorrectly.
    words.WordSpelledCorrectlyByIndex(0);
    words.WordSpelledCorrectlyByIndex(0);
    // With words 0 and 1 mastered, the round may deal any of the three words.
    const ilfw::CYOStoreData next = words.GetNextWordData();
    words.CurrWordSpelledCorrectly();
    // Only word 2 is below 2, so it rises to 1; a mastered word dealt here stays at 2.
    EXPECT_EQ(words.GetData().GetWordCACount(next.GetIndex()), next.GetIndex() == 2 ? 1u : 2u);
    words.WordSpelledCorrectlyByIndex(2);
    words.WordSpelledCorrectlyByIndex(2);
    // Word 2 reaching 2 masters all three, which also switches the status to eMastered.
    EXPECT_TRUE(words.WordListMastered());
    EXPECT_EQ(words.GetStatus(), CYO::eMastered);
}

TEST_F(CYOTest, LongTextsAreCutToTheirFieldsAndDealtBack)
{
    standin::CyoList list{"L1", 1, {{"abcdefghijklmnopqrst", std::string(120, 'x'), 0}}};
    standin::SetCyoList(0, list);
    CYO words("L1");
    ASSERT_EQ(words.GetStatus(), CYO::eReady);
    const formats::Bytes file = ReadFileBytes(m_path);
    // One word gives one 128-byte record.
    ASSERT_EQ(file.size(), 128u);
    // The first 16 bytes show the word cut to 15 characters followed by an 'x' where a terminator
    // could have been.
    EXPECT_EQ(std::string(file.begin(), file.begin() + 16), "abcdefghijklmnox") << "no terminator";
    const ilfw::CYOStoreData word = words.GetNextWordData();
    EXPECT_EQ(word.GetWord(), "abcdefghijklmno");
    // The audio text comes back cut to 100 of its 120 characters.
    EXPECT_EQ(word.GetAudio(), std::string(100, 'x'));

    // Resumed from that file: the cut texts compare equal to the platform's, cut.
    CYO again("L1");
    // The stored cut texts are compared with the platform texts after cutting those too, so they
    // match and no reset happens.
    EXPECT_FALSE(again.WasProgressReset());
}

TEST_F(CYOTest, NothingToDealGivesAnEmptyRecord)
{
    CYO words("L1"); // no list
    const ilfw::CYOStoreData word = words.GetNextWordData();
    EXPECT_EQ(word.GetWord(), "");
    // With nothing to deal, GetNextWordData returns a blank record at index 0, and answering it
    // reports false.
    EXPECT_EQ(word.GetIndex(), 0u);
    EXPECT_FALSE(words.CurrWordSpelledCorrectly());
}
} // namespace
