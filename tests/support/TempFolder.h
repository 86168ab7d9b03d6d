#pragma once
// A fresh folder under the system's temporary folder for one test's files,
// removed with everything in it when the object goes.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_strPath; }
    // Path() + "/" + relative.
    std::string operator/(const std::string& relative) const { return m_strPath + "/" + relative; }
    // Makes the folder (and its parents) below the temporary folder; its full path.
    std::string MakeFolder(const std::string& relative) const;
    // Writes a file below the temporary folder, making its folders; its full path.
    std::string WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    std::string WriteFile(const std::string& relative, const std::string& text) const;

private:
    std::string m_strPath;
};

// The bytes of a file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
// Writes bytes to a full path, replacing the file; false on failure.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool PathExists(const std::string& path);
} // namespace testsupport
