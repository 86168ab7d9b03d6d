#include "engine/core/Path.h"
#include "engine/core/GameHost.h"

#include "StandIn.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using il::Fixed;
using il::Vector2;

namespace
{
// Points at distances 0, 10.0 and 30.0 with distinct positions, tangents and values.
il::Path ThreePointPath()
{
    std::istringstream level("3\n"
                             "0 0 1 0 5 0\n"
                             "10 0 0 1 7 10\n"
                             "10 20 -1 0 11 30\n"
                             "1 15 77\n");
    il::Path path;
    path.Initialise(level);
    return path;
}

TEST(Path, ReadsPointsAndTriggersInWholeUnits)
{
    std::istringstream level("2 0 0 1 0 0 0\n 10 0 1 0 0 10\t0");
    il::Path path;
    path.Initialise(level);
    ASSERT_EQ(path.GetPoints().size(), 2u);
    EXPECT_TRUE(path.GetTriggers().empty());
    EXPECT_EQ(path.GetPoints()[1].position, Vector2(Fixed(10), Fixed(0)));
    EXPECT_EQ(path.GetPoints()[1].tangent, Vector2(Fixed(1), Fixed(0)));
    EXPECT_EQ(path.GetPoints()[1].distance, Fixed(10));
    EXPECT_EQ(path.GetArcLength(), Fixed(10));

    // A second element appends.
    std::istringstream more("1 20 0 0 0 0 20 2 5 9 6 4294967295");
    path.Initialise(more);
    ASSERT_EQ(path.GetPoints().size(), 3u);
    ASSERT_EQ(path.GetTriggers().size(), 2u);
    EXPECT_EQ(path.GetTriggers().back().distance, Fixed(6));
    EXPECT_EQ(path.GetTriggers().back().id, 0xFFFFFFFFu);
    EXPECT_EQ(path.GetArcLength(), Fixed(20));
}

TEST(Path, InterpolatesAlongTheSegmentThatHoldsTheDistance)
{
    il::Path path = ThreePointPath();
    ASSERT_EQ(path.GetArcLength(), Fixed(30));

    Vector2 position, tangent;
    Fixed value, distance;
    path.Interpolate(Fixed(0), position, tangent, value, distance);
    EXPECT_EQ(position, Vector2(Fixed(0), Fixed(0)));
    EXPECT_EQ(tangent, Vector2(Fixed(1), Fixed(0)));
    EXPECT_EQ(value, Fixed(5));
    EXPECT_EQ(distance, Fixed(0));

    path.Interpolate(Fixed(1), position, tangent, value, distance);
    EXPECT_EQ(position, Vector2(Fixed(10), Fixed(20)));
    EXPECT_EQ(tangent, Vector2(Fixed(-1), Fixed(0)));
    EXPECT_EQ(value, Fixed(11));
    EXPECT_EQ(distance, Fixed(30));

    // s = 15.0 lies in segment (1, 2); f = 5/20 + 1/30.
    const Fixed f = Fixed::FromRaw(16384 + 2184);
    path.Interpolate(Fixed(0.5), position, tangent, value, distance);
    EXPECT_EQ(position.x, Fixed(10));
    EXPECT_EQ(position.y, Fixed(20) * f);
    EXPECT_EQ(tangent.x, Fixed(-1) * f);
    EXPECT_EQ(tangent.y, Fixed(1) + Fixed(-1) * f);
    EXPECT_EQ(value, Fixed(7) + Fixed(4) * f);
    EXPECT_EQ(distance, Fixed(10) + Fixed(20) * f);
    EXPECT_EQ(path.Interpolate(Fixed(0.5)), position);

    // Beyond the ends the end points hold.
    EXPECT_EQ(path.Interpolate(Fixed(-0.5)), Vector2(Fixed(0), Fixed(0)));
    EXPECT_EQ(path.Interpolate(Fixed(2)), Vector2(Fixed(10), Fixed(20)));
}

TEST(Path, DamagedLevelDataNeitherHangsNorReadsOutside)
{
    // The first distance lies beyond the searched distance, and a one-point path with
    // a length: both once sent the segment search round for ever.
    std::istringstream badStart("3 0 0 0 0 0 20  5 0 0 0 0 25  9 0 0 0 0 30 0");
    il::Path path;
    path.Initialise(badStart);
    const Vector2 p = path.Interpolate(Fixed(0.5)); // extrapolated along the first segment
    EXPECT_GE(p.x, Fixed(-5));
    EXPECT_LE(p.x, Fixed(0));

    std::istringstream single("1 4 4 0 0 0 10 0");
    il::Path one;
    one.Initialise(single);
    EXPECT_EQ(one.Interpolate(Fixed(0.5)), Vector2(Fixed(4), Fixed(4)));

    il::Path empty;
    EXPECT_EQ(empty.Interpolate(Fixed(0.5)), Vector2());

    // A stream that ends inside a point keeps the whole points and says so.
    std::istringstream cut("1000000000 1 2 3");
    il::Path truncated;
    truncated.Initialise(cut);
    EXPECT_TRUE(truncated.GetPoints().empty());
    EXPECT_TRUE(testsupport::LogContains("Path: level stream ended inside a path"));
}

TEST(Path, MotionParametersScaleByFrameAndLength)
{
    standin::UseManualClock(true);
    il::GameHost::Create();
    const il::Path path = ThreePointPath();

    // a * b / (1/60 s) / 30.0: raw 16380 is 15 ticks, half the length.
    const struct
    {
        il::s32 aRaw;
        il::s32 constant, ease, sudden;
    } cases[] = {
        {0, 0, 0, 0},
        {16380, 0x8000, 0x8000, 0x8000},
        {32760, 0x10000, 0x10000, 0x10000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.aRaw);
        const Fixed a = Fixed::FromRaw(c.aRaw);
        EXPECT_EQ(path.GetParameterAtConstantSpeed(a, Fixed(1)).GetRaw(), c.constant);
        EXPECT_EQ(path.GetParameterWithEaseInOut(a, Fixed(1)).GetRaw(), c.ease);
        EXPECT_EQ(path.GetParameterWithSuddenInOut(a, Fixed(1)).GetRaw(), c.sudden);
    }
    // Slow at the ends, fast in the middle (and the reverse for the sudden form).
    const Fixed quarter = Fixed::FromRaw(8190);
    EXPECT_LT(path.GetParameterWithEaseInOut(quarter, Fixed(1)), Fixed(0.25));
    EXPECT_GT(path.GetParameterWithSuddenInOut(quarter, Fixed(1)), Fixed(0.25));

    // Two ticks a frame halve the parameter.
    il::GameHost::s_pGameHost->SetFrameMultiplier(2);
    EXPECT_EQ(path.GetParameterAtConstantSpeed(Fixed::FromRaw(32760), Fixed(1)).GetRaw(), 0x8000);
    il::GameHost::Destroy();
}
} // namespace
