#pragma once
// Snapping of converted screen positions to whole pixels, shared by every piece of
// drawing code that places things on whole pixels (screen conversions, the 2D
// camera, animations, text, tiled backgrounds). Snapping is floor: -2.3 and -2.7
// both give -3.0, so a position moving left crosses pixel edges at the same places
// as one moving right.
#include "engine/core/FixedPoint.h"

namespace il
{
inline Fixed SnapToWholePixel(Fixed value)
{
    // Clearing the fraction bits of the two's-complement word is floor for both signs.
    return Fixed::FromRaw(static_cast<s32>(static_cast<u32>(value.GetRaw()) & 0xFFFF0000u));
}
} // namespace il
