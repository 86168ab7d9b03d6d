#pragma once
// Small helpers shared by the 3D tests: vectors in whole units, a comparison within a
// number of raw units per component, and one in raw 16.16 form.
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

namespace rendertest
{
const il::s32 RAW_ONE = 0x10000;

inline il::Vector3 V(double x, double y, double z) { return il::Vector3(il::Fixed(x), il::Fixed(y), il::Fixed(z)); }

inline void ExpectNear(const il::Vector3& actual, const il::Vector3& expected, int tolerance)
{
    EXPECT_NEAR(actual.x.GetRaw(), expected.x.GetRaw(), tolerance);
    EXPECT_NEAR(actual.y.GetRaw(), expected.y.GetRaw(), tolerance);
    EXPECT_NEAR(actual.z.GetRaw(), expected.z.GetRaw(), tolerance);
}
} // namespace rendertest
