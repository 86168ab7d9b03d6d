/*
 * Exercises Loader's whole-file loading, and FileSystem's thin wrappers over buffered C file
 * calls, on files in a temporary folder. LoadFile returns a block that goes back through
 * UnloadFile and reports its size through an optional pointer. The wrapper checks cover item
 * counts and file positions. GetBuildTimestamp formats the modification time of Title/App.so,
 * which lies under the tree given to standin::UseFolderTree.
 */
#include "engine/core/FileSystem.h"
#include "engine/core/Loader.h"
#include "engine/core/PathRegistry.h"

#include "StandInFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <utime.h>

namespace
{
using testsupport::TempFolder;

std::vector<uint8_t> Pattern(size_t size)
{
    // Byte i is (7i + 3) mod 256. Since 7 is odd, any 256 bytes in a row are all different, so a
    // shifted or dropped byte shows up.
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(Loader, LoadsWholeFilesOfExactSize)
{
    TempFolder temp;
    // The sizes cover an empty file, a single byte and a file past 65535 bytes, which is beyond 16
    // bits of length.
    const struct
    {
        const char* name;
        size_t size;
    } cases[] = {{"empty.bin", 0}, {"one.bin", 1}, {"save.bin", 636}, {"large.bin", 70000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = Pattern(c.size);
        const std::string path = temp.WriteFile(c.name, bytes);
        // Preset to a value that no case has, so a size that never gets written shows up.
        il::u32 size = 12345;
        void* data = il::Loader::LoadFile(path, &size);
        ASSERT_NE(data, nullptr); // an empty file is a valid, empty block
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size), bytes);
        il::Loader::UnloadFile(data);
        EXPECT_EQ(il::Loader::GetFileSize(path), c.size);

        data = il::Loader::LoadFile(path, nullptr); // a null size pointer stores nothing
        ASSERT_NE(data, nullptr);
        il::Loader::UnloadFile(data);
    }
    // Unloading null is accepted.
    il::Loader::UnloadFile(nullptr);
}

TEST(Loader, MissingFilesAndFoldersLoadNothing)
{
    TempFolder temp;
    il::u32 size = 12345;
    EXPECT_EQ(il::Loader::LoadFile(temp / "missing.bin", &size), nullptr);
    // A failed load leaves the size untouched.
    EXPECT_EQ(size, 12345u);
    EXPECT_EQ(il::Loader::GetFileSize(temp / "missing.bin"), 0u);

    // A folder opens as a stream on Linux; it must not load as content.
    const std::string folder = temp.MakeFolder("Sub.anim");
    void* data = il::Loader::LoadFile(folder, &size);
    // Either outcome is allowed, but a folder that does open must report no content.
    if (data != nullptr)
    {
        EXPECT_EQ(size, 0u);
    }
    il::Loader::UnloadFile(data);
}

TEST(FileSystem, PrimitivesWrapTheBufferedFileFunctions)
{
    TempFolder temp;
    const std::string path = temp / "data.bin";
    FILE* file = il::FileSystem::FileOpen(path, "wb");
    ASSERT_NE(file, nullptr);
    const il::u32 words[3] = {1, 2, 3};
    EXPECT_EQ(il::FileSystem::FileWrite(words, 4, 3, file), 3u);
    // Three 4-byte items put the position at 12.
    EXPECT_EQ(il::FileSystem::FileTell(file), 12);
    EXPECT_EQ(il::FileSystem::FileError(file), 0);
    il::FileSystem::FileClose(file);

    il::SCOPEDILFILE scoped(il::FileSystem::FileOpen(path, "rb"));
    ASSERT_NE(scoped.Get(), nullptr);
    il::u32 read[3] = {0, 0, 0};
    // Seeking past the first word leaves 8 bytes, so a request for 3 items gets 2: the words
    // written second and third.
    EXPECT_EQ(il::FileSystem::FileSeek(scoped.Get(), 4, SEEK_SET), 0);
    EXPECT_EQ(il::FileSystem::FileRead(read, 4, 3, scoped.Get()), 2u); // whole items only
    EXPECT_EQ(read[0], 2u);
    EXPECT_EQ(read[1], 3u);
    il::FileSystem::FileRewind(scoped.Get());
    EXPECT_EQ(il::FileSystem::FileTell(scoped.Get()), 0);

    EXPECT_EQ(il::FileSystem::FileOpen(temp / "missing.bin", "rb"), nullptr);
    // Called while the scoped file is still open; the test checks only that it runs.
    il::FileSystem::DebugPrintOpenFiles();
}

TEST(FileSystem, ExistsForFilesAndFolders)
{
    TempFolder temp;
    temp.WriteFile("a.bin", std::string("x"));
    // Folders count as existing, but an empty path does not.
    const struct
    {
        std::string path;
        bool exists;
    } cases[] = {{temp / "a.bin", true}, {temp.Path(), true}, {temp / "missing", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(il::FileSystem::FileExists(c.path.c_str()), c.exists) << c.path;
}

TEST(FileSystem, BuildTimestampIsTheModuleFilesTime)
{
    TempFolder temp;
    standin::UseFolderTree(temp.Path());
    il::PathRegistry::Create();
    char buffer[64];
    il::FileSystem::GetBuildTimestamp(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, ""); // no module file

    const std::string module = temp.WriteFile("Title/App.so", std::string("module"));
    const time_t when = 1796911509; // a December day of 2026
    const utimbuf times = {when, when};
    ASSERT_EQ(utime(module.c_str(), &times), 0);
    char expected[64];
    // The expected text is built from the same time in local time, so the check holds in any time
    // zone.
    strftime(expected, sizeof expected, "%b %e %Y %H:%M:%S", localtime(&when));
    std::string wanted(expected);
    if (wanted.find("  ") != std::string::npos) // %e pads single-digit days with a space
        wanted.erase(wanted.find("  "), 1);
    il::FileSystem::GetBuildTimestamp(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), wanted);

    char small[8];
    il::FileSystem::GetBuildTimestamp(small, sizeof small);
    // An 8-byte buffer gets the first 7 characters plus the terminator.
    EXPECT_EQ(std::string(small), wanted.substr(0, 7));
    il::PathRegistry::Destroy();
}
} // namespace
