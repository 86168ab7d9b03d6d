#pragma once
// Little-endian reads and writes of file data, byte by byte, so neither the host's
// byte order nor the alignment of the data matters. Callers check the bounds first.
#include "engine/core/Types.h"

namespace il
{
inline u16 ReadU16LE(const u8* bytes) { return static_cast<u16>(bytes[0] | (bytes[1] << 8)); }

inline u32 ReadU32LE(const u8* bytes)
{
    return static_cast<u32>(bytes[0]) | (static_cast<u32>(bytes[1]) << 8) | (static_cast<u32>(bytes[2]) << 16) |
           (static_cast<u32>(bytes[3]) << 24);
}

inline void WriteU16LE(u8* bytes, u16 value)
{
    bytes[0] = static_cast<u8>(value);
    bytes[1] = static_cast<u8>(value >> 8);
}

inline void WriteU32LE(u8* bytes, u32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<u8>(value >> (8 * i));
}
} // namespace il
