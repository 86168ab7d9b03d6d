#pragma once
// Constants and small helpers the 3D path's sources share.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace il::render3d
{
const Fixed ONE = Fixed::FromRaw(0x10000);
const Fixed TWO = Fixed::FromRaw(0x20000);
// One in 16.16 as GL's fixed-point calls take it.
const s32 RAW_ONE = 0x10000;
// Where a search for the smallest box around a model starts: further than any vertex.
const Fixed BOX_START = Fixed::FromRaw(0x270F0000); // 9999.0

inline Fixed Abs(Fixed v) { return v < Fixed() ? -v : v; }

// A vertical field of view a perspective can be built from.
inline bool IsUsableFieldOfView(Fixed degrees) { return degrees > Fixed() && degrees < Fixed(180); }
} // namespace il::render3d
