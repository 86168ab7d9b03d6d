#pragma once
// The table of unit normals that a compressed vertex's normal byte selects, and the
// encoder's half of the scheme (the nearest table normal of a direction).
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"

namespace il
{
// Entries 0 to 161; a normal byte of 162 or more selects no entry (model files with
// one are refused at load).
const u32 NORMAL_COUNT = 162;

extern const Vector3 g_NormalTable[NORMAL_COUNT];

// The index of the table normal with the greatest dot product with the direction;
// ties keep the lower index, and 0 when no dot product is above 0.
u8 VectorToIndex(const Vector3& direction);
} // namespace il
