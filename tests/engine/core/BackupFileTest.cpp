#include "engine/core/BackupFile.h"

#include "StandInFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using standin::AtomicFault;
using standin::AtomicStep;
using testsupport::PathExists;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

const il::u32 SIZE = 636;
typedef std::vector<uint8_t> Bytes;

Bytes Record(uint8_t fill) { return Bytes(SIZE, fill); }
const Bytes OLDER = Record(0x0D);
const Bytes OLD = Record(0x01);
const Bytes NEW = Record(0x02);
const Bytes MISSING;

// A save record over a block, as its owners keep it.
class BackupFileTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(standin::OpenAtomicFileCount(), 0u); }

    void Files(const Bytes& main, const Bytes& backup)
    {
        unlink(m_strMain.c_str());
        unlink(m_strBackup.c_str());
        if (!main.empty())
        {
            ASSERT_TRUE(WriteFileBytes(m_strMain, main));
        }
        if (!backup.empty())
        {
            ASSERT_TRUE(WriteFileBytes(m_strBackup, backup));
        }
    }
    Bytes Main() const { return PathExists(m_strMain) ? ReadFileBytes(m_strMain) : MISSING; }
    Bytes Backup() const { return PathExists(m_strBackup) ? ReadFileBytes(m_strBackup) : MISSING; }

    testsupport::TempFolder m_temp;
    std::string m_strMain = m_temp / "SaveGame.bin";
    std::string m_strBackup = m_strMain + ".bak";
    Bytes m_data = Record(0xAA);
    il::BackupFile m_file{m_strMain, SIZE, m_data.data()};
};

TEST_F(BackupFileTest, ReadTakesTheMainFileOrFallsBackToTheBackup)
{
    const Bytes shortMain(SIZE - 1, 0x01);
    const Bytes longMain(SIZE + 1, 0x01);
    const struct
    {
        const char* name;
        const Bytes& main;
        const Bytes& backup;
        bool read;
        bool fromBackup;
        const Bytes& data;      // the block afterwards
        const Bytes& mainAfter; // the files afterwards
        const Bytes& backupAfter;
    } cases[] = {
        {"valid main", OLD, OLDER, true, false, OLD, OLD, OLD},
        {"valid main, no backup", OLD, MISSING, true, false, OLD, OLD, OLD},
        {"short main, valid backup", shortMain, OLDER, true, true, OLDER, OLDER, OLDER},
        {"long main, valid backup", longMain, OLDER, true, true, OLDER, OLDER, OLDER},
        {"no main, valid backup", MISSING, OLDER, true, true, OLDER, OLDER, OLDER},
        {"both bad", shortMain, longMain, false, false, m_data, shortMain, longMain},
        {"no files", MISSING, MISSING, false, false, m_data, MISSING, MISSING},
    };
    const Bytes start = m_data;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Files(c.main, c.backup);
        m_data = start;
        il::BackupFile file(m_strMain, SIZE, m_data.data());
        EXPECT_EQ(file.Read(), c.read);
        EXPECT_EQ(file.WasMainRead(), c.read && !c.fromBackup);
        EXPECT_EQ(file.WasBackupRead(), c.fromBackup);
        EXPECT_EQ(m_data, c.data);
        EXPECT_EQ(Main(), c.mainAfter);
        EXPECT_EQ(Backup(), c.backupAfter);
    }
}

TEST_F(BackupFileTest, FreshStartCreatesTheMainFileThenTheBackup)
{
    // The block equals the zero-filled cache: without a valid cache the first
    // write must still happen.
    Bytes zeros(SIZE, 0);
    il::BackupFile file(m_strMain, SIZE, zeros.data());
    EXPECT_FALSE(file.Read());
    EXPECT_TRUE(file.IsCacheDirty());
    EXPECT_TRUE(file.Write());
    EXPECT_EQ(Main(), zeros);
    EXPECT_EQ(Backup(), MISSING);
    EXPECT_TRUE(file.Write()); // the backup follows at the next write
    EXPECT_EQ(Backup(), zeros);
    EXPECT_TRUE(file.WasBackupWritten());
    unlink(m_strMain.c_str());
    EXPECT_TRUE(file.Write()); // unchanged now: no file access, the last result
    EXPECT_EQ(Main(), MISSING);
}

TEST_F(BackupFileTest, WritesFollowChangesOfTheBlock)
{
    Files(OLD, OLDER);
    ASSERT_TRUE(m_file.Read());
    EXPECT_FALSE(m_file.Write()); // unchanged after a valid read: nothing written
    EXPECT_EQ(Backup(), OLD);

    m_data = NEW;
    EXPECT_TRUE(m_file.Write());
    EXPECT_EQ(Main(), NEW);
    EXPECT_EQ(Backup(), OLD);    // the previous content
    EXPECT_TRUE(m_file.Write()); // the cache held the old content: once more
    EXPECT_EQ(Backup(), NEW);
    unlink(m_strMain.c_str());
    EXPECT_TRUE(m_file.Write()); // now in step: nothing is touched
    EXPECT_EQ(Main(), MISSING);

    // After a read that fell back to the backup the main file was rewritten.
    Files(MISSING, OLDER);
    il::BackupFile repaired(m_strMain, SIZE, m_data.data());
    EXPECT_TRUE(repaired.Read());
    EXPECT_TRUE(repaired.Write());
    EXPECT_EQ(Main(), OLDER);
}

TEST_F(BackupFileTest, FailedMainWritesKeepThePreviousFile)
{
    const struct
    {
        const char* name;
        AtomicFault fault;
    } cases[] = {
        {"atomic open fails", {AtomicFault::eFailOpen, AtomicStep::eOpened, 0}},
        {"write falls short halfway", {AtomicFault::eShortWrite, AtomicStep::eOpened, SIZE / 2}},
        {"commit fails", {AtomicFault::eFailStep, AtomicStep::eRenamed, 0}},
        {"sync fails", {AtomicFault::eFailStep, AtomicStep::eSynced, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Files(OLD, OLDER);
        m_data = NEW;
        il::BackupFile file(m_strMain, SIZE, m_data.data());
        standin::SetAtomicFault(c.fault);
        EXPECT_FALSE(file.Write());
        standin::SetAtomicFault(AtomicFault());
        EXPECT_FALSE(file.WasMainWritten());
        EXPECT_TRUE(file.WasBackupWritten());
        EXPECT_EQ(Main(), OLD);
        EXPECT_EQ(Backup(), OLD);
        EXPECT_EQ(standin::OpenAtomicFileCount(), 0u); // discarded, not left open
        EXPECT_TRUE(file.Write());                     // the next write goes through
        EXPECT_EQ(Main(), NEW);
    }
}

TEST_F(BackupFileTest, CreatedFilesAreNotWritableByOthers)
{
    const mode_t previous = umask(0);
    m_data = NEW;
    EXPECT_TRUE(m_file.Write());
    EXPECT_TRUE(m_file.Write());
    umask(previous);
    for (const std::string& path : {m_strMain, m_strBackup})
    {
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 07777, 0644u) << path;
    }
}

// A crash at any moment of a write leaves a file that Read accepts, holding either
// the old or the new record. Crashes inside the atomic replacement run in a child
// process that the stand-in ends abruptly; crashes inside the plain ".bak" write
// are given as the states that write can leave behind.
TEST_F(BackupFileTest, ACrashAtAnyStepLeavesTheOldOrTheNewRecord)
{
    struct Crash
    {
        const char* name;
        const Bytes& main;
        const Bytes& backup;
        bool repairByRead; // the child reads (repairing the main file) instead of writing
        int step;          // crash after this atomic step; eCount: no crash
    };
    const Bytes halfBackup(OLD.begin(), OLD.begin() + SIZE / 2);
    std::vector<Crash> cases;
    for (int step = AtomicStep::eOpened; step <= AtomicStep::eCount; ++step)
    {
        cases.push_back({"write over a valid pair", OLD, OLDER, false, step});
        cases.push_back({"write over a main file alone", OLD, MISSING, false, step});
        cases.push_back({"read repairing the main file", halfBackup, OLD, true, step});
    }
    for (const Crash& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(c.step));
        Files(c.main, c.backup);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            Bytes data = NEW;
            il::BackupFile file(m_strMain, SIZE, data.data());
            standin::SetAtomicFault({c.step == AtomicStep::eCount ? AtomicFault::eNone : AtomicFault::eCrashAfterStep,
                                     static_cast<AtomicStep::eAtomicStep>(c.step % AtomicStep::eCount), 0});
            if (c.repairByRead)
                file.Read();
            else
                file.Write();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.step == AtomicStep::eCount ? 0 : standin::ATOMIC_CRASH_EXIT_CODE);

        Bytes data = Record(0xEE);
        il::BackupFile file(m_strMain, SIZE, data.data());
        EXPECT_TRUE(file.Read());
        const bool committed = !c.repairByRead && c.step >= AtomicStep::eRenamed;
        EXPECT_EQ(data, committed ? NEW : OLD);
    }

    // States an interrupted plain write of the ".bak" file leaves: the main file
    // is untouched then.
    for (size_t length : {size_t(0), halfBackup.size()})
    {
        Files(OLD, MISSING);
        ASSERT_TRUE(WriteFileBytes(m_strBackup, Bytes(OLD.begin(), OLD.begin() + length)));
        Bytes data = Record(0xEE);
        il::BackupFile file(m_strMain, SIZE, data.data());
        EXPECT_TRUE(file.Read());
        EXPECT_EQ(data, OLD);
    }
}
} // namespace
