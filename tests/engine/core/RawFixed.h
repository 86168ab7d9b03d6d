#pragma once
// The fixed-point tests state their expected values as raw 16.16 words.
#include "engine/core/FixedMath.h"

namespace coretest
{
inline il::Fixed Raw(il::s32 raw) { return il::Fixed::FromRaw(raw); }
} // namespace coretest
