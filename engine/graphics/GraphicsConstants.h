#pragma once
// Constants and small helpers the graphics sources share.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace il::graphics
{
const Fixed ONE = Fixed(1);
// One in 16.16 as GL's fixed-point calls take it.
const s32 RAW_ONE = 0x10000;
// The screen's four orientations: 0 upright, 1 and 2 on a side, 3 upside down.
const u32 ORIENTATION_COUNT = 4;

inline Fixed Half(Fixed value) { return Fixed::FromRaw(value.GetRaw() >> 1); }
} // namespace il::graphics
