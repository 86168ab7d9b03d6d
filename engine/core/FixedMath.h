#pragma once
// Trigonometry in degrees, square roots and random reals on 16.16 values. Only atan2
// and rand_real touch floating point.
#include "engine/core/FixedPoint.h"

namespace il
{
// Quarter-degree sine table of the first quadrant: entry i = round(65536 * sin(i/4 deg)).
extern const u16 sin_table[360];

Fixed sin(Fixed degrees);
Fixed cos(Fixed degrees);
Fixed tan(Fixed degrees);
Fixed csc(Fixed degrees);
Fixed sec(Fixed degrees);
Fixed cot(Fixed degrees);

// Exact floor of the root; the raw word is read as unsigned.
Fixed sqrt(Fixed x);
// Newton's iteration; the floor of the root or one more.
u32 u64_sqrt(u64 v);

// Angle of (x, y) in radians (not degrees), from -pi to pi.
Fixed atan2(Fixed y, Fixed x);
// Degrees per radian (57.29582), for callers of atan2 that need degrees.
const Fixed RADIANS_TO_DEGREES = Fixed::FromRaw(3754939);

// Pseudo-random value in [lo, hi) from the C library's rand().
Fixed rand_real(Fixed lo, Fixed hi);
} // namespace il
