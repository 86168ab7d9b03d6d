/*
 * Makes a fresh folder under the system temporary folder for one test and deletes its whole tree
 * afterwards, with byte-level file helpers beside it. MakeFolder and WriteFile build their full
 * paths through operator/ and create any missing folders first; WriteFile then writes through
 * WriteFileBytes.
 */
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport
{
TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quilla-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer; if it
    // fails, the whole run aborts, because no test could get a folder.
    if (mkdtemp(&pattern[0]) == nullptr)
    {
        perror("mkdtemp");
        abort();
    }
    m_strPath = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_strPath, error);
}

std::string TempFolder::MakeFolder(const std::string& relative) const
{
    const std::string path = *this / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::string TempFolder::WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const
{
    const std::string path = *this / relative;
    // The parent folders are made first, because the ofstream in WriteFileBytes does not create
    // folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileBytes(path, bytes);
    return path;
}

std::string TempFolder::WriteFile(const std::string& relative, const std::string& text) const
{
    // The text's bytes are copied as they are, with no terminator added.
    return WriteFile(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so the iterator range is empty and so
    // is the result.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // False when opening or writing failed.
    return static_cast<bool>(file);
}

bool PathExists(const std::string& path)
{
    std::error_code error;
    // On a filesystem error this returns false instead of throwing.
    return std::filesystem::exists(path, error);
}
} // namespace testsupport
