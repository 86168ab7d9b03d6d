#include "game/shell/GameSaveGame.h"

#include "StandIn.h"
#include "StandInFiles.h"
#include "StandInProfile.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using game::GameSaveGame;
using game::GameSaveOffsets;
using standin::AtomicFault;
using standin::AtomicStep;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
typedef std::vector<uint8_t> Bytes;

const size_t RECORD_SIZE = 636;
const char* const LEVEL_LINE = "Setting the activity level to";

// Seeds drawn from the clock: the framework list's seed and the game's twelve.
bool IsSeedByte(size_t offset)
{
    return (offset >= 272 && offset < 276) || (offset >= 476 && offset < 500) || (offset >= 524 && offset < 548);
}

// A fresh record for a profile of grade 1, written out by hand, seeds zeroed.
Bytes FreshRecord()
{
    Bytes bytes(RECORD_SIZE, 0);
    const auto put = [&bytes](size_t offset, std::initializer_list<uint8_t> values, size_t times = 1)
    {
        for (size_t t = 0; t < times; ++t)
            for (uint8_t value : values)
                bytes[offset++] = value;
    };
    put(0, {0x50, 0x41, 0x52, 0x00});      // identifier
    put(4, {1});                           // grade
    put(5, {2}, 8);                        // levels from grade 1
    put(13, {1}, 8);                       // sublevels
    put(282, {1});                         // first activation
    put(324, {0xFF, 0xFF, 0xFF, 0xFF});    // no story activity
    put(333, {0xFF});                      // no family member met
    put(340, {0xFF, 0x01, 0x00, 0x00});    // items 0 to 8 found
    put(360, {0xFF, 0x01, 0x00, 0x00});    // and shown
    put(368, {1});                         // item set visited
    put(377, {1, 1});                      // no photo yet, painting's first instruction
    put(548, {0x64, 0x00}, 4);             // empty picture frames, none filled last
    put(556, {1});                         // badge book introduction
    put(560, {0xE3, 0xCE, 0x86, 0x7C}, 2); // "Idle"
    return bytes;
}

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str()))
    {
        for (dirent64* entry = readdir64(dir); entry != nullptr; entry = readdir64(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

Bytes WithoutSeeds(Bytes bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        if (IsSeedByte(i))
            bytes[i] = 0;
    return bytes;
}

class SaveGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_temp.Path());
        standin::SetPlayerID(1);
        standin::SetPlayerGrade(1, 1);
        il::GameHost::Create();
        il::PathRegistry::Create();
        m_strMain = il::PathRegistry::sm_pInstance->GetSavePath() + "/SaveGame.bin";
        m_strBackup = m_strMain + ".bak";
    }

    void TearDown() override
    {
        GameSaveGame::Destroy();
        il::PathRegistry::Destroy();
        il::GameHost::Destroy();
    }

    // A new save object for the current player, read at once.
    GameSaveGame* Open(bool* read = nullptr)
    {
        GameSaveGame::Destroy();
        GameSaveGame::Create();
        const bool result = GameSaveGame::s_pSaveGame->ReadAllData();
        if (read != nullptr)
            *read = result;
        return GameSaveGame::s_pSaveGame;
    }

    // A valid file whose play time is playTime.
    Bytes SavedFile(uint32_t playTime)
    {
        unlink(m_strMain.c_str());
        unlink(m_strBackup.c_str());
        GameSaveGame* save = Open();
        save->SetData_PlayTime(playTime);
        EXPECT_TRUE(save->WriteAllData());
        GameSaveGame::Destroy();
        return ReadFileBytes(m_strMain);
    }

    static size_t LevelLines() { return testsupport::CountLogLines(LEVEL_LINE); }

    testsupport::TempFolder m_temp;
    std::string m_strMain;
    std::string m_strBackup;
};

TEST_F(SaveGameTest, AFreshRecordIsWrittenWithEveryFieldAtItsOffset)
{
    bool read = true;
    GameSaveGame* save = Open(&read);
    EXPECT_FALSE(read); // no file yet
    EXPECT_EQ(LevelLines(), 8u);
    EXPECT_TRUE(save->WriteAllData());
    const Bytes file = ReadFileBytes(m_strMain);
    ASSERT_EQ(file.size(), RECORD_SIZE);
    EXPECT_EQ(WithoutSeeds(file), FreshRecord());

    // The twelve game seeds are the first numbers of the generator seeded with the
    // framework's seed, drawn alternately for the two kinds of list.
    srand(save->GetData_RandomExhaustSeed(0));
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(save->GetData_ListSeed(i), static_cast<uint32_t>(rand()) % 0xFFFFFFFFu) << i;
        EXPECT_EQ(save->GetData_ItemListSeed(i), static_cast<uint32_t>(rand()) % 0xFFFFFFFFu) << i;
    }
    // Accessors read the fields the layout names.
    EXPECT_EQ(save->GetData_StoryActivity(), -1);
    EXPECT_EQ(save->GetData_PictureFrame(2), 100);
    EXPECT_EQ(save->GetData_MenuSkin(), 0x7C86CEE3u);
    EXPECT_TRUE(save->GetData_FirstActivation());
    EXPECT_TRUE(save->IsNewGame());
}

TEST_F(SaveGameTest, TheStartLevelComesFromTheGradeAndAFreshRecordAlwaysTakesIt)
{
    struct Case
    {
        int32_t player;
        uint8_t grade;
        uint8_t level;
    };
    // 99 is also the marker a fresh record stores before it takes the grade.
    const Case cases[] = {{1, 0, 2}, {1, 8, 2}, {1, 9, 1}, {1, 99, 1}, {1, 255, 1}, {-1, 4, 1}, {3, 4, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("player " + std::to_string(c.player) + ", grade " + std::to_string(c.grade));
        standin::SetPlayerID(c.player);
        standin::SetPlayerGrade(c.player, c.grade);
        GameSaveGame* save = Open();
        for (int i = 0; i < 8; ++i)
        {
            EXPECT_EQ(save->GetData_ActivityLevel(i), c.level);
            EXPECT_EQ(save->GetData_ActivitySublevel(i), 1);
        }
    }
}

// What reading says in the log, one line each: every damaged copy is named by its own
// name, and a save that cannot be read by the copy kept aside.
enum Said
{
    NOTHING = 0,
    FELL_BACK = 1,       // the main file was missing or damaged; the backup was read
    BACKUP_REPLACED = 2, // the damaged backup is replaced by the valid main file
    MAIN_NOT_READ = 4,   // neither copy was valid: the main file is named as damaged
    BACKUP_NOT_READ = 8, // and so is the backup
    MAIN_KEPT = 16,      // the main file is said unreadable and kept aside
    BACKUP_KEPT = 32,    // so is the backup, when there is no main file
    MAIN_LOST = MAIN_NOT_READ | MAIN_KEPT,
    BOTH_LOST = MAIN_NOT_READ | BACKUP_NOT_READ | MAIN_KEPT,
    BACKUP_LOST = BACKUP_NOT_READ | BACKUP_KEPT,
};

TEST_F(SaveGameTest, ReadingTakesTheMainFileOrTheBackupOrMakesTheRecordFresh)
{
    const Bytes older = SavedFile(50);
    const Bytes old = SavedFile(100);
    Bytes wrongIdent = old;
    wrongIdent[2] = 0x53;
    Bytes noise(RECORD_SIZE), otherNoise(RECORD_SIZE);
    for (size_t i = 0; i < RECORD_SIZE; ++i)
    {
        noise[i] = static_cast<uint8_t>(i * 151u + 7u);
        otherNoise[i] = static_cast<uint8_t>(i * 89u + 3u);
    }
    const std::string kept = m_strMain + ".unreadable";
    const Bytes shortOld(old.begin(), old.end() - 1);
    Bytes longOld = old;
    longOld.push_back(0);
    const Bytes shortNoise(noise.begin(), noise.begin() + 20);
    const Bytes shortOtherNoise(otherNoise.begin(), otherNoise.end() - 1);
    const Bytes cutOtherNoise(otherNoise.begin(), otherNoise.begin() + 5);
    // A save of the right size is judged by its identifier before either file is
    // written: a damaged main file never costs a valid backup. Every pair of main x
    // backup in {missing, valid, random bytes, truncated} has a row.
    struct Case
    {
        const char* name;
        Bytes main;
        Bytes backup;
        bool read;
        uint32_t playTime;
        Bytes mainAfter; // empty: as it was
        Bytes kept;      // what is kept aside as unreadable; empty: nothing
        int said;
    };
    const Case cases[] = {
        {"valid main file", old, {}, true, 100, {}, {}, NOTHING},
        {"valid main file, older valid backup", old, older, true, 100, {}, {}, NOTHING},
        {"valid main file, random bytes in backup", old, noise, true, 100, {}, {}, BACKUP_REPLACED},
        {"valid main file, wrong identifier in backup", old, wrongIdent, true, 100, {}, {}, BACKUP_REPLACED},
        {"valid main file, truncated backup", old, shortOld, true, 100, {}, {}, BACKUP_REPLACED},
        {"random bytes in main, valid backup", noise, old, true, 100, old, {}, FELL_BACK},
        {"wrong identifier, valid backup", wrongIdent, old, true, 100, old, {}, FELL_BACK},
        {"main one byte short, valid backup", shortOld, old, true, 100, old, {}, FELL_BACK},
        {"main one byte long, valid backup", longOld, old, true, 100, old, {}, FELL_BACK},
        {"no main, valid backup", {}, old, true, 100, old, {}, FELL_BACK},
        {"neither", {}, {}, false, 0, {}, {}, NOTHING},
        {"wrong identifier", wrongIdent, {}, false, 0, {}, wrongIdent, MAIN_LOST},
        {"random bytes in main, no backup", noise, {}, false, 0, {}, noise, MAIN_LOST},
        {"truncated main, no backup", shortNoise, {}, false, 0, {}, shortNoise, MAIN_LOST},
        {"random bytes in both", noise, otherNoise, false, 0, {}, noise, BOTH_LOST},
        {"random bytes in main, wrong identifier in backup", noise, wrongIdent, false, 0, {}, noise, BOTH_LOST},
        {"random bytes in main, truncated backup", noise, cutOtherNoise, false, 0, {}, noise, BOTH_LOST},
        {"truncated main, random bytes in backup", shortNoise, otherNoise, false, 0, {}, shortNoise, BOTH_LOST},
        {"short main, short backup", shortNoise, shortOtherNoise, false, 0, {}, shortNoise, BOTH_LOST},
        // With no main file the backup's bytes are kept, and said by the backup's name.
        {"no main, random bytes in backup", {}, otherNoise, false, 0, {}, otherNoise, BACKUP_LOST},
        {"no main, short backup", {}, cutOtherNoise, false, 0, {}, cutOtherNoise, BACKUP_LOST},
    };
    const std::string keptAs = " was unreadable and the save record was made fresh; the unreadable file is kept as ";
    const std::vector<testsupport::ExpectedLine> lines = {
        {FELL_BACK, m_strMain + " was missing or damaged; its backup was read instead and the main file restored"},
        {BACKUP_REPLACED, "the backup " + m_strBackup + " was damaged and is replaced by the main file"},
        {MAIN_NOT_READ, m_strMain + " was damaged and was not read"},
        {BACKUP_NOT_READ, m_strBackup + " was damaged and was not read"},
        {MAIN_KEPT, m_strMain + keptAs + kept},
        {BACKUP_KEPT, m_strBackup + keptAs + kept},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        unlink(m_strMain.c_str());
        unlink(m_strBackup.c_str());
        unlink(kept.c_str());
        if (!c.main.empty())
        {
            ASSERT_TRUE(WriteFileBytes(m_strMain, c.main));
        }
        if (!c.backup.empty())
        {
            ASSERT_TRUE(WriteFileBytes(m_strBackup, c.backup));
        }
        standin::ClearDebugLines();
        bool read = !c.read;
        GameSaveGame* save = Open(&read);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(save->GetData_PlayTime(), c.playTime);
        EXPECT_EQ(save->IsNewGame(), !c.read);
        EXPECT_EQ(ReadFileBytes(m_strMain), c.mainAfter.empty() ? c.main : c.mainAfter);
        // A record read leaves its copy in both files; nothing is written otherwise.
        EXPECT_EQ(ReadFileBytes(m_strBackup), c.read ? old : c.backup);
        EXPECT_EQ(ReadFileBytes(kept), c.kept);
        // Each line once, and only its own row's; nothing else is said of the files.
        testsupport::ExpectLogLines(lines, c.said, "SaveGame.bin");
    }
    // The next write replaces a file that could not be read, and the write after it the
    // damaged backup; the copy kept aside stays.
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    ASSERT_TRUE(save->WriteAllData());
    EXPECT_EQ(ReadFileBytes(m_strMain).size(), RECORD_SIZE);
    EXPECT_EQ(ReadFileBytes(m_strMain)[2], 0x52);
    EXPECT_EQ(ReadFileBytes(m_strBackup), cutOtherNoise);
    save->SetData_PlayTime(7);
    ASSERT_TRUE(save->WriteAllData());
    EXPECT_EQ(ReadFileBytes(m_strBackup).size(), RECORD_SIZE);
    EXPECT_EQ(ReadFileBytes(m_strBackup)[2], 0x52);
    EXPECT_EQ(ReadFileBytes(kept), cutOtherNoise);
}

TEST_F(SaveGameTest, AChangedGradeRestartsTheActivitiesOfAValidFile)
{
    GameSaveGame* save = Open();
    save->SetData_ActivityLevel(0, 5);
    save->SetData_ActivitySublevel(0, 3);
    save->SetData_ActivityRound(0, 4);
    save->SetData_ActivityCa(0, 7);
    save->SetData_ActivityWa(0, 2);
    save->SetData_PlayTime(60);
    ASSERT_TRUE(save->WriteAllData());

    standin::ClearDebugLines();
    save = Open(); // same grade: the levels stay
    EXPECT_EQ(save->GetData_ActivityLevel(0), 5);
    EXPECT_EQ(save->GetData_ActivityCa(0), 7);
    EXPECT_EQ(LevelLines(), 0u);

    standin::SetPlayerGrade(1, 2);
    save = Open();
    EXPECT_EQ(LevelLines(), 8u);
    EXPECT_TRUE(testsupport::LogContains("Setting the activity level to 2 from the player's grade"));
    EXPECT_EQ(save->GetData_Grade(), 2);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(save->GetData_ActivityLevel(i), 2);
        EXPECT_EQ(save->GetData_ActivitySublevel(i), 1);
        EXPECT_EQ(save->GetData_ActivityRound(i), 0);
        EXPECT_EQ(save->GetData_ActivityCa(i), 0);
        EXPECT_EQ(save->GetData_ActivityWa(i), 0);
    }
    EXPECT_EQ(save->GetData_PlayTime(), 60u); // the rest of the record stays
}

TEST_F(SaveGameTest, WithoutAProfileNothingIsReadOrWritten)
{
    SavedFile(100); // player 1's file, which must not be taken for anyone else's
    for (int32_t player : {-1, 3})
    {
        SCOPED_TRACE(player);
        standin::SetPlayerID(player);
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        const std::string main = il::PathRegistry::sm_pInstance->GetSavePath() + "/SaveGame.bin";
        bool read = false;
        GameSaveGame* save = Open(&read);
        EXPECT_TRUE(read);
        EXPECT_EQ(save->GetData_PlayTime(), 0u);
        save->SetData_PlayTime(5);
        EXPECT_TRUE(save->WriteAllData());
        EXPECT_FALSE(testsupport::PathExists(main));
        EXPECT_FALSE(testsupport::PathExists(main + ".bak"));
    }
}

TEST_F(SaveGameTest, FieldsOutOfRangeAreReplacedByTheirFreshValues)
{
    struct Case
    {
        const char* field;
        size_t offset;
        Bytes bad;
        Bytes fresh;
    };
    const Case cases[] = {
        {"ActivityLevel", 5 + 3, {0}, {2}},
        {"ActivityLevel", 5, {41}, {2}},
        {"ActivitySublevel", 13 + 7, {0}, {1}},
        {"Badge", 242 + 29, {2}, {0}},
        {"SceneUnlocked", 160 + 40, {7}, {0}},
        {"FirstActivation", 282, {0xFF}, {1}},
        {"AchievementAwarded", 292 + 22, {3}, {0}},
        {"CurrentRoom", 316, {9, 0, 0, 0}, {0, 0, 0, 0}},
        {"PendingWalkIn", 320, {2, 0, 0, 0}, {0, 0, 0, 0}},
        {"StoryActivity", 324, {5, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"StoryActivity", 324, {0xFE, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"PreviousStoryActivity", 328, {0, 0, 0, 0x80}, {0, 0, 0, 0}},
        {"LastFamilyMember", 333, {6}, {0xFF}},
        {"KitchenDish", 336, {6, 0, 0, 0}, {0, 0, 0, 0}},
        {"GiftBoxRoom", 348, {5, 0, 0, 0}, {0, 0, 0, 0}},
        {"GiftBoxItem", 352, {8, 0, 0, 0}, {0, 0, 0, 0}},
        {"GiftBoxItem", 356, {31, 0, 0, 0}, {0, 0, 0, 0}},
        {"TimeOfDay", 379, {16}, {0}},
        {"A5Rotation", 382, {3}, {0}},
        {"PictureFrame", 552, {11, 0}, {100, 0}},
        {"PictureFrame", 548, {0, 0}, {100, 0}},
        {"LastPictureFrame", 554, {3, 0}, {100, 0}},
        {"MoggaCarried", 332, {2}, {0}},
        {"FirstArrival", 634, {0x10}, {0}},
    };
    const Bytes valid = SavedFile(0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " at " + std::to_string(c.offset));
        Bytes file = valid;
        std::copy(c.bad.begin(), c.bad.end(), file.begin() + c.offset);
        ASSERT_TRUE(WriteFileBytes(m_strMain, file));
        standin::ClearDebugLines();
        bool read = false;
        GameSaveGame* save = Open(&read);
        EXPECT_TRUE(read);
        const uint8_t* record = reinterpret_cast<const uint8_t*>(&save->GetRecord());
        EXPECT_EQ(Bytes(record + c.offset, record + c.offset + c.fresh.size()), c.fresh);
        EXPECT_TRUE(testsupport::LogContains(std::string("SaveGame: ") + c.field + "["));
        // Nothing else was touched.
        ASSERT_TRUE(save->WriteAllData());
        Bytes expected = valid;
        std::copy(c.fresh.begin(), c.fresh.end(), expected.begin() + c.offset);
        EXPECT_EQ(ReadFileBytes(m_strMain), expected);
    }
    // Values at the ends of their ranges, and the extra "none" values, stay.
    Bytes edges = valid;
    for (const std::pair<size_t, uint8_t>& value : std::vector<std::pair<size_t, uint8_t>>{{5, 40},
                                                                                           {13, 99},
                                                                                           {316, 8},
                                                                                           {320, 0xFF},
                                                                                           {321, 0xFF},
                                                                                           {322, 0xFF},
                                                                                           {323, 0xFF},
                                                                                           {324, 4},
                                                                                           {325, 0},
                                                                                           {326, 0},
                                                                                           {327, 0},
                                                                                           {352, 9},
                                                                                           {356, 30},
                                                                                           {379, 15},
                                                                                           {382, 2},
                                                                                           {548, 1},
                                                                                           {550, 10}})
        edges[value.first] = value.second;
    ASSERT_TRUE(WriteFileBytes(m_strMain, edges));
    standin::ClearDebugLines();
    Open();
    EXPECT_FALSE(testsupport::LogContains("SaveGame: "));
    EXPECT_EQ(Bytes(reinterpret_cast<const uint8_t*>(&GameSaveGame::s_pSaveGame->GetRecord()),
                    reinterpret_cast<const uint8_t*>(&GameSaveGame::s_pSaveGame->GetRecord()) + RECORD_SIZE),
              edges);
}

// A crash at any step of a save, in the main file or in its backup, leaves both files
// whole: the backup holds the save before, the main file that one or the new one.
TEST_F(SaveGameTest, ACrashAtAnyStepOfASaveLeavesTheOldOrTheNewRecord)
{
    for (const bool inBackup : {false, true})
    {
        for (int step = AtomicStep::eOpened; step < AtomicStep::eCount; ++step)
        {
            SCOPED_TRACE(std::string(inBackup ? "backup" : "main file") + ", crash after step " + std::to_string(step));
            const Bytes saved = SavedFile(100);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                GameSaveGame* save = Open();
                save->SetData_PlayTime(200);
                standin::SetAtomicFault({AtomicFault::eCrashAfterStep, static_cast<AtomicStep::eAtomicStep>(step), 0},
                                        inBackup ? m_strBackup : m_strMain);
                save->WriteAllData();
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), standin::ATOMIC_CRASH_EXIT_CODE);
            const bool committed = !inBackup && step >= AtomicStep::eRenamed;
            EXPECT_EQ(ReadFileBytes(m_strBackup), saved);
            if (!committed)
            {
                EXPECT_EQ(ReadFileBytes(m_strMain), saved);
            }
            bool read = false;
            GameSaveGame* save = Open(&read);
            EXPECT_TRUE(read);
            EXPECT_EQ(save->GetData_PlayTime(), committed ? 200u : 100u);
            // One more save, and the folder holds the save and its backup only.
            save->SetData_PlayTime(300);
            EXPECT_TRUE(save->WriteAllData());
            EXPECT_EQ(FolderNames(il::PathRegistry::sm_pInstance->GetSavePath()),
                      (std::vector<std::string>{"SaveGame.bin", "SaveGame.bin.bak"}));
            GameSaveGame::Destroy();
        }
    }
}

TEST_F(SaveGameTest, AccessorRules)
{
    GameSaveGame* save = Open();
    save->SetData_Badge(4, true);
    save->SetData_Badge(4, false); // an earned badge stays earned
    EXPECT_TRUE(save->GetData_Badge(4));
    save->SetData_UnlockedCount(255);
    save->SetData_IncUnlockedCount();
    EXPECT_EQ(save->GetData_UnlockedCount(), 0);
    save->ResetData();
    EXPECT_TRUE(save->IsNewGame());
    save->SetData_PlayTime(1);
    EXPECT_FALSE(save->IsNewGame());
    // Game fields change only the game part.
    save->ResetData();
    save->SetData_DishesMade(20);
    save->SetData_PendingWalkIn(-1);
    EXPECT_TRUE(save->IsNewGame());
    EXPECT_EQ(save->GetData_PendingWalkIn(), -1);
    EXPECT_EQ(save->GetData_DishesMade(), 20u);
}

TEST_F(SaveGameTest, CreateKeepsTheFirstObject)
{
    GameSaveGame::Create();
    GameSaveGame* first = GameSaveGame::s_pSaveGame;
    GameSaveGame::Create();
    EXPECT_EQ(GameSaveGame::s_pSaveGame, first);
    GameSaveGame::Destroy();
    EXPECT_EQ(GameSaveGame::s_pSaveGame, nullptr);
}
} // namespace
