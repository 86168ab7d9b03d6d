#pragma once
// The explore tests name sequences, markers and story values by their hashed names.
#include "engine/core/Hash.h"

namespace exploretest
{
inline il::u32 H(const char* name) { return il::HashString(name); }
} // namespace exploretest
