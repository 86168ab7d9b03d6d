#pragma once
// Fixed-width integer names of the engine. The device is 32-bit ARM, where the
// engine's "long" words are 32 bits; these names give the same widths on every build.
#include <cstdint>

namespace il
{
typedef uint8_t u8;
typedef int8_t s8;
typedef uint16_t u16;
typedef int16_t s16;
typedef uint32_t u32;
typedef int32_t s32;
typedef uint64_t u64;
typedef int64_t s64;
} // namespace il
