#pragma once
// Little-endian byte output shared by the format writers.
#include <cstdint>
#include <string>
#include <vector>

namespace formats
{
typedef std::vector<uint8_t> Bytes;

class ByteWriter
{
public:
    void U8(uint32_t value) { m_bytes.push_back(static_cast<uint8_t>(value)); }
    void U16(uint32_t value)
    {
        U8(value);
        U8(value >> 8);
    }
    void U32(uint32_t value)
    {
        U16(value);
        U16(value >> 16);
    }
    void Append(const Bytes& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // Zero bytes up to the next multiple of alignment (counted from the start).
    void PadTo(size_t alignment)
    {
        while (m_bytes.size() % alignment != 0)
            U8(0);
    }
    // Overwrites four bytes at an earlier offset.
    void PatchU32(size_t offset, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    size_t Size() const { return m_bytes.size(); }
    const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// zlib stream of the bytes (at zlib's default level).
Bytes Compress(const Bytes& bytes);
// Writes the bytes to a file; false when it cannot be written.
bool SaveFile(const std::string& path, const Bytes& bytes);
} // namespace formats
