#include "tools/formats/ByteWriter.h"

#include <cstdio>

namespace formats
{
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    return (std::fclose(file) == 0) && written == bytes.size();
}
} // namespace formats
