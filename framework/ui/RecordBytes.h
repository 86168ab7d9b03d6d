#pragma once
// A fixed-size record kept as its file bytes: every field is read and written
// little-endian at its byte offset, so the record is the same file on every build
// whatever the host's byte order and alignment. Save records are made of these.
#include "engine/core/ByteOrder.h"
#include "engine/core/Types.h"

#include <cassert>
#include <type_traits>

namespace ilfw
{
template <il::u32 SIZE>
struct RecordBytes
{
    static constexpr il::u32 BYTE_COUNT = SIZE;

    // T: bool (a byte, non-zero is true), an 8-, 16- or 32-bit integer.
    template <typename T>
    T Get(il::u32 offset) const
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "a record field is 1, 2 or 4 bytes");
        assert(offset + sizeof(T) <= SIZE);
        if constexpr (std::is_same<T, bool>::value)
            return m_bytes[offset] != 0;
        else if constexpr (sizeof(T) == 1)
            return static_cast<T>(m_bytes[offset]);
        else if constexpr (sizeof(T) == 2)
            return static_cast<T>(il::ReadU16LE(m_bytes + offset));
        else
            return static_cast<T>(il::ReadU32LE(m_bytes + offset));
    }

    template <typename T>
    void Set(il::u32 offset, T value)
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "a record field is 1, 2 or 4 bytes");
        assert(offset + sizeof(T) <= SIZE);
        if constexpr (sizeof(T) == 1)
            m_bytes[offset] = static_cast<il::u8>(value);
        else if constexpr (sizeof(T) == 2)
            il::WriteU16LE(m_bytes + offset, static_cast<il::u16>(value));
        else
            il::WriteU32LE(m_bytes + offset, static_cast<il::u32>(value));
    }

    il::u8 m_bytes[SIZE];
};
} // namespace ilfw
