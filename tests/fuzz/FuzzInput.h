#pragma once
// The layout of a fuzz input that stands for several files: every part but the last
// is a u32 little-endian length and that many bytes, the last part is the rest. A
// length past the end takes what is left, so any byte string splits. The seed writer
// joins parts the same way.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz
{
typedef std::vector<uint8_t> Bytes;

inline std::vector<Bytes> Split(const uint8_t* data, size_t size, size_t parts)
{
    std::vector<Bytes> result;
    size_t at = 0;
    for (size_t i = 0; i + 1 < parts; ++i)
    {
        uint32_t length = 0;
        for (int b = 0; b < 4 && at < size; ++b, ++at)
            length |= uint32_t(data[at]) << (8 * b);
        const size_t take = length < size - at ? length : size - at;
        result.emplace_back(data + at, data + at + take);
        at += take;
    }
    result.emplace_back(data + at, data + size);
    return result;
}

inline Bytes Join(const std::vector<Bytes>& parts)
{
    Bytes joined;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        if (i + 1 < parts.size())
            for (int b = 0; b < 4; ++b)
                joined.push_back(static_cast<uint8_t>(parts[i].size() >> (8 * b)));
        joined.insert(joined.end(), parts[i].begin(), parts[i].end());
    }
    return joined;
}
} // namespace fuzz
