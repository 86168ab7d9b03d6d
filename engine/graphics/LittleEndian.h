#pragma once
// Little-endian reads from byte buffers, at any alignment, for the graphics file
// parsers. Callers check the bounds first.
#include "engine/core/Types.h"

namespace il
{
namespace LittleEndian
{
inline u16 ReadU16(const u8* p) { return static_cast<u16>(p[0] | (p[1] << 8)); }
inline s16 ReadS16(const u8* p) { return static_cast<s16>(ReadU16(p)); }
inline u32 ReadU32(const u8* p)
{
    return static_cast<u32>(p[0]) | (static_cast<u32>(p[1]) << 8) | (static_cast<u32>(p[2]) << 16) |
           (static_cast<u32>(p[3]) << 24);
}
inline s32 ReadS32(const u8* p) { return static_cast<s32>(ReadU32(p)); }
} // namespace LittleEndian
} // namespace il
