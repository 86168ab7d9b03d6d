#pragma once
// Snapping of 16.16 positions to whole pixels, shared by everything that hands
// positions to GL as whole pixels (tile drawing, screen and camera conversions, text
// placement). Rounds toward minus infinity for every sign, so a position left of or
// above the screen lands on the pixel that contains it: -2.3 and -2.7 both give -3.0.
#include "engine/core/FixedPoint.h"

namespace il
{
inline Fixed SnapToPixel(Fixed value)
{
    // Clearing the fraction bits of the two's-complement word is floor().
    return Fixed::FromRaw(static_cast<s32>(static_cast<u32>(value.GetRaw()) & 0xFFFF0000u));
}
} // namespace il
