#include "engine/core/BackupFile.h"

#include "StandIn.h"
#include "StandInFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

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
// Of the right size, but with content the owner's check refuses.
const uint8_t DAMAGED_MARK = 0xDD;
const Bytes DAMAGED = Record(DAMAGED_MARK);
Bytes OtherDamaged()
{
    Bytes bytes = Record(0x03);
    bytes[0] = DAMAGED_MARK;
    return bytes;
}

// The owner's content check: a record is damaged when its first byte is the mark.
bool Intact(const il::u8* bytes) { return bytes[0] != DAMAGED_MARK; }

const char* const BACKUP_USED = "its backup was read instead and the main file restored from it";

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

// What a read says in the log, one line each: every damaged copy is named by its
// own name.
enum Said
{
    NOTHING = 0,
    FELL_BACK = 1,       // the main file was missing or damaged; the backup was read
    BACKUP_REPLACED = 2, // the backup was damaged; the valid main file replaces it
    MAIN_NOT_READ = 4,   // neither copy was valid: the main file is named as damaged
    BACKUP_NOT_READ = 8, // and so is the backup
    BOTH_NOT_READ = MAIN_NOT_READ | BACKUP_NOT_READ,
};

// Which copy is valid is decided before either file is written: a damaged main file
// of the right size never replaces a valid backup. Every pair of main x backup in
// {missing, valid, damaged content, short} has a row.
TEST_F(BackupFileTest, ReadTakesTheMainFileOrFallsBackToTheBackup)
{
    const Bytes shortMain(SIZE - 1, 0x01);
    const Bytes shortBackup(SIZE / 2, 0x04);
    const Bytes longMain(SIZE + 1, 0x01);
    const Bytes otherDamaged = OtherDamaged();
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
        int said;
    } cases[] = {
        {"valid main", OLD, OLDER, true, false, OLD, OLD, OLD, NOTHING},
        {"valid main, no backup", OLD, MISSING, true, false, OLD, OLD, OLD, NOTHING},
        {"valid main, damaged backup", OLD, DAMAGED, true, false, OLD, OLD, OLD, BACKUP_REPLACED},
        {"valid main, short backup", OLD, shortMain, true, false, OLD, OLD, OLD, BACKUP_REPLACED},
        {"damaged main, valid backup", DAMAGED, OLDER, true, true, OLDER, OLDER, OLDER, FELL_BACK},
        {"short main, valid backup", shortMain, OLDER, true, true, OLDER, OLDER, OLDER, FELL_BACK},
        {"long main, valid backup", longMain, OLDER, true, true, OLDER, OLDER, OLDER, FELL_BACK},
        {"no main, valid backup", MISSING, OLDER, true, true, OLDER, OLDER, OLDER, FELL_BACK},
        // No valid copy: nothing is written, and the log names each damaged one.
        {"damaged main, no backup", DAMAGED, MISSING, false, false, m_data, DAMAGED, MISSING, MAIN_NOT_READ},
        {"short main, no backup", shortMain, MISSING, false, false, m_data, shortMain, MISSING, MAIN_NOT_READ},
        {"no main, damaged backup", MISSING, DAMAGED, false, false, m_data, MISSING, DAMAGED, BACKUP_NOT_READ},
        {"no main, short backup", MISSING, shortBackup, false, false, m_data, MISSING, shortBackup, BACKUP_NOT_READ},
        {"both damaged", DAMAGED, otherDamaged, false, false, m_data, DAMAGED, otherDamaged, BOTH_NOT_READ},
        {"damaged main, short backup", DAMAGED, shortMain, false, false, m_data, DAMAGED, shortMain, BOTH_NOT_READ},
        {"short main, damaged backup", shortMain, DAMAGED, false, false, m_data, shortMain, DAMAGED, BOTH_NOT_READ},
        {"both short", shortMain, shortBackup, false, false, m_data, shortMain, shortBackup, BOTH_NOT_READ},
        {"both of the wrong size", shortMain, longMain, false, false, m_data, shortMain, longMain, BOTH_NOT_READ},
        {"no files", MISSING, MISSING, false, false, m_data, MISSING, MISSING, NOTHING},
    };
    const std::vector<testsupport::ExpectedLine> lines = {
        {FELL_BACK, m_strMain + " was missing or damaged; " + BACKUP_USED},
        {BACKUP_REPLACED, "the backup " + m_strBackup + " was damaged and is replaced by the main file"},
        {MAIN_NOT_READ, m_strMain + " was damaged and was not read"},
        {BACKUP_NOT_READ, m_strBackup + " was damaged and was not read"},
    };
    const Bytes start = m_data;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Files(c.main, c.backup);
        m_data = start;
        standin::ClearDebugLines();
        il::BackupFile file(m_strMain, SIZE, m_data.data(), Intact);
        EXPECT_EQ(file.Read(), c.read);
        EXPECT_EQ(file.WasMainRead(), c.read && !c.fromBackup);
        EXPECT_EQ(file.WasBackupRead(), c.fromBackup);
        EXPECT_EQ(m_data, c.data);
        EXPECT_EQ(Main(), c.mainAfter);
        EXPECT_EQ(Backup(), c.backupAfter);
        testsupport::ExpectLogLines(lines, c.said, "BackupFile: ");
    }

    // Without a content check the size alone decides.
    Files(DAMAGED, OLDER);
    EXPECT_TRUE(m_file.Read());
    EXPECT_EQ(m_data, DAMAGED);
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

    // A main file damaged since it was read is not copied over the backup; the write
    // after it, over a valid main file, copies that one.
    Files(DAMAGED, OLDER);
    m_data = NEW;
    il::BackupFile checked(m_strMain, SIZE, m_data.data(), Intact);
    EXPECT_TRUE(checked.Write());
    EXPECT_EQ(Main(), NEW);
    EXPECT_EQ(Backup(), OLDER);
    EXPECT_TRUE(checked.Write());
    EXPECT_EQ(Backup(), NEW);
}

// A write that fails leaves the file it was for as it was; a failed backup write
// still lets the main write go ahead.
TEST_F(BackupFileTest, FailedWritesKeepThePreviousFile)
{
    const struct
    {
        const char* name;
        AtomicFault fault;
        bool mainWritten; // false: the fault is for the main file, true: for the backup
        bool backupWritten;
    } cases[] = {
        {"atomic open fails", {AtomicFault::eFailOpen, AtomicStep::eOpened, 0}, false, true},
        {"write falls short halfway", {AtomicFault::eShortWrite, AtomicStep::eOpened, SIZE / 2}, false, true},
        {"commit fails", {AtomicFault::eFailStep, AtomicStep::eRenamed, 0}, false, true},
        {"sync fails", {AtomicFault::eFailStep, AtomicStep::eSynced, 0}, false, true},
        {"backup write falls short", {AtomicFault::eShortWrite, AtomicStep::eOpened, SIZE / 2}, true, false},
        {"backup commit fails", {AtomicFault::eFailStep, AtomicStep::eRenamed, 0}, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Files(OLD, OLDER);
        m_data = NEW;
        il::BackupFile file(m_strMain, SIZE, m_data.data());
        standin::SetAtomicFault(c.fault, c.mainWritten ? m_strBackup : m_strMain);
        EXPECT_EQ(file.Write(), c.mainWritten);
        standin::SetAtomicFault(AtomicFault());
        EXPECT_EQ(file.WasMainWritten(), c.mainWritten);
        EXPECT_EQ(file.WasBackupWritten(), c.backupWritten);
        EXPECT_EQ(Main(), c.mainWritten ? NEW : OLD);
        EXPECT_EQ(Backup(), c.backupWritten ? OLD : OLDER);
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

// A crash at any moment of a write leaves both files whole: each holds the content it
// had or the one it was being given, and a read then finds a valid record. The crash
// comes inside the atomic replacement of one of the two files, in a child process
// that the stand-in ends abruptly.
TEST_F(BackupFileTest, ACrashAtAnyStepLeavesTheOldOrTheNewRecord)
{
    // The files after the crash, and the block a read then fills.
    struct Outcome
    {
        const Bytes& main;
        const Bytes& backup;
        const Bytes& read;
    };
    struct Crash
    {
        const char* name;
        const Bytes& main;
        const Bytes& backup;
        bool repairByRead; // the child reads (repairing a file) instead of writing NEW
        bool inBackup;     // the crash comes while the backup is written, else the main file
        Outcome cut;       // a crash before the rename
        Outcome committed; // a crash after it
    };
    const Bytes halfMain(OLD.begin(), OLD.begin() + SIZE / 2);
    const Crash cases[] = {
        {"write over a valid pair", OLD, OLDER, false, false, {OLD, OLD, OLD}, {NEW, OLD, NEW}},
        {"write over a main file alone", OLD, MISSING, false, false, {OLD, OLD, OLD}, {NEW, OLD, NEW}},
        {"write, in its backup", OLD, OLDER, false, true, {OLD, OLDER, OLD}, {OLD, OLD, OLD}},
        {"read repairing a short main file", halfMain, OLD, true, false, {halfMain, OLD, OLD}, {OLD, OLD, OLD}},
        {"read repairing a damaged main file", DAMAGED, OLD, true, false, {DAMAGED, OLD, OLD}, {OLD, OLD, OLD}},
        {"read refreshing the backup", OLD, OLDER, true, true, {OLD, OLDER, OLD}, {OLD, OLD, OLD}},
    };
    for (const Crash& c : cases)
    {
        for (int step = AtomicStep::eOpened; step < AtomicStep::eCount; ++step)
        {
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(step));
            Files(c.main, c.backup);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                Bytes data = NEW;
                il::BackupFile file(m_strMain, SIZE, data.data(), Intact);
                standin::SetAtomicFault({AtomicFault::eCrashAfterStep, static_cast<AtomicStep::eAtomicStep>(step), 0},
                                        c.inBackup ? m_strBackup : m_strMain);
                if (c.repairByRead)
                    file.Read();
                else
                    file.Write();
                _exit(0); // not reached: the crash ends the process first
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), standin::ATOMIC_CRASH_EXIT_CODE);

            const Outcome& outcome = step >= AtomicStep::eRenamed ? c.committed : c.cut;
            EXPECT_EQ(Main(), outcome.main);
            EXPECT_EQ(Backup(), outcome.backup);
            Bytes data = Record(0xEE);
            il::BackupFile file(m_strMain, SIZE, data.data(), Intact);
            EXPECT_TRUE(file.Read());
            EXPECT_EQ(data, outcome.read);
        }
    }
}
} // namespace
