#pragma once
// Basic types shared by the device's service interfaces.
#include <cstdint>

namespace Vantrel
{
namespace Kesto
{
typedef uint8_t U8;
typedef uint16_t U16;
typedef uint32_t U32;
typedef int8_t S8;
typedef int16_t S16;
typedef int32_t S32;
typedef bool Boolean;

// Error codes returned by the services: 0 is success.
typedef U32 tErrType;
const tErrType kNoErr = 0;
const tErrType kInvalidParamErr = 1;
const tErrType kUnspecifiedErr = 2;
} // namespace Kesto
} // namespace Vantrel
