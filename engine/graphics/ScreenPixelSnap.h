#pragma once
// Snapping of converted screen positions to whole pixels, shared by the screen's
// conversions and the 2D camera. Values of 0 or more drop their fraction. A negative
// value rounds down and then loses one more whole unit when bit 15 of its word is set
// (-2.7 gives -3.0, -2.3 gives -4.0), as the system's drawing code has always done.
#include "engine/core/FixedPoint.h"

namespace il
{
inline Fixed SnapToWholePixel(Fixed value)
{
    const s32 raw = value.GetRaw();
    if (raw >= 0)
        return Fixed::FromRaw(static_cast<s32>(static_cast<u32>(raw) & 0xFFFF0000u));
    s32 whole = raw >> 16;
    if ((static_cast<u32>(raw) & 0x8000u) != 0)
        --whole;
    return Fixed(whole);
}
} // namespace il
