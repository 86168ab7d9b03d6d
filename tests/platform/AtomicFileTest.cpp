/*
 * Drives fopenAtomic, fcloseAtomic and fdiscardAtomic in a real temporary folder. A write goes to
 * a temporary file beside the target, and only a successful close puts it in place; a discard or a
 * failure leaves the old content. standin::SetAtomicFault injects a failing step, a short write or
 * a crash at a chosen AtomicStep, optionally for one path only. Each test then checks the content
 * left and that no temporary file remains. The fixture writes the old content before each test and
 * expects every atomic stream to be closed or discarded by the end.
 */
#include "AtomicFile.h"
#include "StandIn.h"
#include "StandInFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using standin::AtomicFault;
using standin::AtomicStep;
using testsupport::ReadFileBytes;
using testsupport::TempFolder;

// The two contents have one length but different fill bytes, so a read tells which write won, and
// a partial write cannot pass for either.
const std::vector<uint8_t> OLD_CONTENT(636, 0x11);
const std::vector<uint8_t> NEW_CONTENT(636, 0x22);

// Everything in the folder except the target file (temporary files left behind).
std::vector<std::string> Leftovers(const std::string& folder, const std::string& target)
{
    // readdir64 lists the dot entries too, so those and the target are filtered out; anything else
    // left in the folder counts as a leftover.
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    for (dirent64* entry = readdir64(dir); entry != nullptr; entry = readdir64(dir))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != target)
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// Writes content atomically; the result of fcloseAtomic, or -2 when the open failed
// and -3 when the write fell short (the file is then discarded).
int WriteAtomically(const std::string& path, const std::vector<uint8_t>& content)
{
    FILE* file = fopenAtomic(path.c_str(), "wb");
    if (file == nullptr)
        return -2;
    // A short fwrite discards instead of closing, so the target never gets a partial file. -2 and
    // -3 lie outside the 0 or EOF that fcloseAtomic answers in these tests, which keeps the cases
    // apart.
    if (fwrite(content.data(), 1, content.size(), file) != content.size())
    {
        fdiscardAtomic(file);
        return -3;
    }
    return fcloseAtomic(file);
}

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::WriteFileBytes(m_strPath, OLD_CONTENT)); }
    // The count must be back at zero, so every test has to close or discard each stream it opened,
    // failure paths included.
    void TearDown() override { EXPECT_EQ(standin::OpenAtomicFileCount(), 0u); }

    TempFolder m_temp;
    std::string m_strPath = m_temp / "SaveGame.bin";
};

TEST_F(AtomicFileTest, CloseCommitsAndDiscardKeepsTheOldContent)
{
    // With umask 0, a plain create would give 0666, so the mode check shows that the commit
    // narrows the file to 0644 itself.
    const mode_t previous = umask(0);
    EXPECT_EQ(WriteAtomically(m_strPath, NEW_CONTENT), 0);
    umask(previous);
    EXPECT_EQ(ReadFileBytes(m_strPath), NEW_CONTENT);
    struct stat info;
    ASSERT_EQ(stat(m_strPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u); // never wider, whatever the umask

    // A discarded 100-byte write leaves the previous commit untouched and removes its own
    // temporary file.
    FILE* file = fopenAtomic(m_strPath.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(standin::OpenAtomicFileCount(), 1u);
    EXPECT_EQ(fwrite(OLD_CONTENT.data(), 1, 100, file), 100u);
    EXPECT_EQ(fdiscardAtomic(file), 0);
    EXPECT_EQ(ReadFileBytes(m_strPath), NEW_CONTENT);
    EXPECT_TRUE(Leftovers(m_temp.Path(), "SaveGame.bin").empty());

    // A new file in an empty place is created by the commit alone.
    EXPECT_EQ(WriteAtomically(m_temp / "Fresh.bin", NEW_CONTENT), 0);
    EXPECT_EQ(ReadFileBytes(m_temp / "Fresh.bin"), NEW_CONTENT);
}

TEST_F(AtomicFileTest, RefusesWhatItCannotDo)
{
    // errno is cleared first so that EINVAL can only come from this refusal.
    errno = 0;
    EXPECT_EQ(fopenAtomic(m_strPath.c_str(), "rb"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    // Only "wb" is accepted here: "w+" is refused like "rb", and so is a path whose folder does
    // not exist.
    EXPECT_EQ(fopenAtomic(m_strPath.c_str(), "w+"), nullptr);
    EXPECT_EQ(fopenAtomic((m_temp / "missing/SaveGame.bin").c_str(), "wb"), nullptr);
    EXPECT_EQ(fcloseAtomic(stdout), EOF); // not an atomic stream: left alone
    EXPECT_EQ(fdiscardAtomic(stdout), EOF);
}

TEST_F(AtomicFileTest, InjectedFaultsLeaveTheOldContent)
{
    // Each fault is a kind, a step and a byte count. A short write lets that many bytes through,
    // so 10 and 0 fall short of the 636 written, while 636 does not. Failing the open or write
    // step shows up as -2 or -3 from WriteAtomically; later steps show up as EOF from the close.
    const struct
    {
        const char* name;
        AtomicFault fault;
        int result;
        const std::vector<uint8_t>& content;
    } cases[] = {
        {"failed open", {AtomicFault::eFailOpen, AtomicStep::eOpened, 0}, -2, OLD_CONTENT},
        {"short write", {AtomicFault::eShortWrite, AtomicStep::eOpened, 10}, -3, OLD_CONTENT},
        {"no room at all", {AtomicFault::eShortWrite, AtomicStep::eOpened, 0}, -3, OLD_CONTENT},
        {"open step fails", {AtomicFault::eFailStep, AtomicStep::eOpened, 0}, -2, OLD_CONTENT},
        {"write step fails", {AtomicFault::eFailStep, AtomicStep::eWritten, 0}, -3, OLD_CONTENT},
        {"flush fails", {AtomicFault::eFailStep, AtomicStep::eFlushed, 0}, EOF, OLD_CONTENT},
        {"sync fails", {AtomicFault::eFailStep, AtomicStep::eSynced, 0}, EOF, OLD_CONTENT},
        {"close fails", {AtomicFault::eFailStep, AtomicStep::eClosed, 0}, EOF, OLD_CONTENT},
        {"rename fails", {AtomicFault::eFailStep, AtomicStep::eRenamed, 0}, EOF, OLD_CONTENT},
        // In place already, but not known to be durable: reported as a failure.
        {"folder sync fails", {AtomicFault::eFailStep, AtomicStep::eFolderSynced, 0}, EOF, NEW_CONTENT},
        {"room enough", {AtomicFault::eShortWrite, AtomicStep::eOpened, 636}, 0, NEW_CONTENT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::WriteFileBytes(m_strPath, OLD_CONTENT));
        standin::SetAtomicFault(c.fault);
        EXPECT_EQ(WriteAtomically(m_strPath, NEW_CONTENT), c.result);
        // The fault is cleared before reading back, so the check and the next case's setup run
        // without it.
        standin::SetAtomicFault(AtomicFault());
        EXPECT_EQ(ReadFileBytes(m_strPath), c.content);
        EXPECT_TRUE(Leftovers(m_temp.Path(), "SaveGame.bin").empty());
    }
}

TEST_F(AtomicFileTest, AFaultForOneFileLeavesTheOthersAlone)
{
    const AtomicFault fault = {AtomicFault::eFailStep, AtomicStep::eRenamed, 0};
    // The second argument limits the fault to that one path. The main file therefore commits,
    // while the .bak write fails at rename and never appears.
    standin::SetAtomicFault(fault, m_strPath + ".bak");
    EXPECT_EQ(WriteAtomically(m_strPath, NEW_CONTENT), 0);
    EXPECT_EQ(WriteAtomically(m_strPath + ".bak", NEW_CONTENT), EOF);
    standin::SetAtomicFault(fault, m_strPath);
    EXPECT_EQ(WriteAtomically(m_strPath, OLD_CONTENT), EOF);
    EXPECT_EQ(ReadFileBytes(m_strPath), NEW_CONTENT);
    EXPECT_FALSE(testsupport::PathExists(m_strPath + ".bak"));
}

TEST_F(AtomicFileTest, ACrashAfterAnyStepLeavesTheWholeOldOrNewContent)
{
    // The loop stops at eCount, so a crash is tried after every step from the open onward.
    for (int step = AtomicStep::eOpened; step < AtomicStep::eCount; ++step)
    {
        SCOPED_TRACE(step);
        ASSERT_TRUE(testsupport::WriteFileBytes(m_strPath, OLD_CONTENT));
        // Each crash runs in a child process so that ending it does not end the test. The parent
        // sees only the exit status and the files left behind.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            standin::SetAtomicFault({AtomicFault::eCrashAfterStep, static_cast<AtomicStep::eAtomicStep>(step), 0});
            WriteAtomically(m_strPath, NEW_CONTENT);
            // _exit keeps the child out of the rest of the test and skips destructors and atexit
            // handlers. If the child ever reached it, exit code 0 would fail the check below.
            _exit(0); // not reached: the crash ends the process first
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), standin::ATOMIC_CRASH_EXIT_CODE);
        // From the rename step on, the new content is already in place; before it, the target was
        // never touched.
        EXPECT_EQ(ReadFileBytes(m_strPath), step >= AtomicStep::eRenamed ? NEW_CONTENT : OLD_CONTENT);
        // The next write of the file takes away what the cut-off one left.
        EXPECT_EQ(WriteAtomically(m_strPath, OLD_CONTENT), 0);
        EXPECT_TRUE(Leftovers(m_temp.Path(), "SaveGame.bin").empty());
    }
}

TEST_F(AtomicFileTest, OpeningRemovesOnlyTheFilesOwnLeftovers)
{
    // Only the target name plus .tmp- plus exactly six letters or digits is removed. Five or seven
    // characters, an underscore, another base name or a prefix all keep the file, and XXXXXX
    // itself counts as six letters.
    const struct
    {
        const char* name;
        bool removed;
    } files[] = {
        {"SaveGame.bin.tmp-Ab12Cd", true},   {"SaveGame.bin.tmp-XXXXXX", true},  {"SaveGame.bin.tmp-Ab12C", false},
        {"SaveGame.bin.tmp-Ab12Cde", false}, {"SaveGame.bin.tmp-Ab_2Cd", false}, {"SaveGame.bin.bak.tmp-Ab12Cd", false},
        {"xSaveGame.bin.tmp-Ab12Cd", false}, {"SaveGame.bin.unreadable", false},
    };
    for (const auto& file : files)
        ASSERT_TRUE(testsupport::WriteFileBytes(m_temp / file.name, OLD_CONTENT));
    standin::ClearDebugLines();
    EXPECT_EQ(WriteAtomically(m_strPath, NEW_CONTENT), 0);

    const std::vector<std::string> left = Leftovers(m_temp.Path(), "SaveGame.bin");
    std::string log;
    for (const standin::DebugLine& line : standin::DebugLines())
        log += line.text;
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(std::count(left.begin(), left.end(), file.name), file.removed ? 0 : 1);
        // Each removed path is logged followed by a comma. The two removals give the two lines
        // counted below.
        EXPECT_EQ(log.find(m_temp / file.name + ",") != std::string::npos, file.removed);
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

TEST_F(AtomicFileTest, AnotherOpenWriteOfTheFileKeepsItsTemporaryFile)
{
    // The first stream stays open across a whole second write. That commit must not remove the
    // first stream's temporary file, so the first's later close still puts OLD_CONTENT in place;
    // the last close wins.
    FILE* first = fopenAtomic(m_strPath.c_str(), "wb");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(WriteAtomically(m_strPath, NEW_CONTENT), 0);
    ASSERT_EQ(fwrite(OLD_CONTENT.data(), 1, OLD_CONTENT.size(), first), OLD_CONTENT.size());
    EXPECT_EQ(fcloseAtomic(first), 0);
    EXPECT_EQ(ReadFileBytes(m_strPath), OLD_CONTENT);
}
} // namespace
