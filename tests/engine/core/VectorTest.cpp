/*
 * Pins exact raw results of il::Vector2 and il::Vector3, where a raw 65536 is 1.0: which
 * magnitudes keep their fraction, normalising through one reciprocal, division by zero, and the
 * remaining products and distances. Raw builds a Fixed from a raw value, so results one raw unit
 * off can be written down.
 */
#include "RawFixed.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

using coretest::Raw;
using il::Fixed;
using il::Vector2;
using il::Vector3;

namespace
{

TEST(Vector2, MagnitudeTakesTheRightPath)
{
    const struct
    {
        double x, y;
        il::s32 expected;
    } cases[] = {
        {3.0, 4.0, 5 << 16},   {127.0, 0, 127 << 16},  {126.5, 0, 0x7E8000},
        {200.5, 0, 200 << 16}, {-200.5, 0, 201 << 16}, {0, 0, 0},
        {1.0, 2.0, 146542},    {300, 400, 500 << 16},  {-3.0, -4.0, 5 << 16},
    };
    // 126.5 comes back exact, while 200.5 loses its fraction and -200.5 gives 201. (1,2) gives
    // 146542, a little under the square root of 5 times 65536.
    for (const auto& c : cases)
        EXPECT_EQ(Vector2(Fixed(c.x), Fixed(c.y)).magnitude().GetRaw(), c.expected) << c.x << "," << c.y;
}

TEST(Vector3, MagnitudeTakesTheRightPath)
{
    EXPECT_EQ(Vector3(Fixed(40), Fixed(0), Fixed(0)).magnitude(), Fixed(40));
    EXPECT_EQ(Vector3(Fixed(39.5), Fixed(0), Fixed(0)).magnitude(), Fixed(39.5));
    EXPECT_EQ(Vector3(Fixed(40.5), Fixed(0), Fixed(0)).magnitude(), Fixed(40)); // integer path drops the fraction
    EXPECT_EQ(Vector3(Fixed(2), Fixed(3), Fixed(6)).magnitude(), Fixed(7));
}

TEST(Vector2, NormaliseMultipliesByTheRoundedReciprocal)
{
    const Vector2 n = Vector2(Fixed(1), Fixed(2)).normalize();
    // y is exactly twice x, so both components were multiplied by the same reciprocal of the
    // length.
    EXPECT_EQ(n.x.GetRaw(), 29308);
    EXPECT_EQ(n.y.GetRaw(), 58616);

    Vector2 out(Fixed(9), Fixed(9));
    // A zero vector returns false and leaves out at (9,9).
    EXPECT_FALSE(Vector2().safeNormalize(out));
    EXPECT_EQ(out, Vector2(Fixed(9), Fixed(9)));
    EXPECT_TRUE(Vector2(Fixed(0), Fixed(5)).safeNormalize(out));
    EXPECT_EQ(out, Vector2(Fixed(0), Raw(65535))); // 5.0 * (1/5 rounded down) falls just short of 1.0

    Vector3 out3;
    EXPECT_FALSE(Vector3().safeNormalize(out3));
    EXPECT_EQ(Vector3(Fixed(0), Fixed(0), Fixed(4)).normalize(), Vector3(Fixed(0), Fixed(0), Fixed(1)));
}

TEST(Vector2, Operations)
{
    EXPECT_EQ(Vector2(Fixed(1), Fixed(0)).perpendicular(), Vector2(Fixed(0), Fixed(-1)));
    EXPECT_EQ(Vector2(Fixed(1), Fixed(0)).project(Vector2(Fixed(2), Fixed(0))), Vector2(Fixed(4), Fixed(0)));
    EXPECT_EQ(Vector2(Fixed(2), Fixed(3)).cross(Vector2(Fixed(4), Fixed(5))), Fixed(-2));
    EXPECT_EQ(Vector2(Fixed(2), Fixed(3)).dot(Vector2(Fixed(4), Fixed(5))), Fixed(23));
    EXPECT_EQ(Vector2(Fixed(0), Fixed(0)).separation(Vector2(Fixed(3), Fixed(4))), Fixed(5));
    // distance gives the squared length: the offset (1,2) gives 1 + 4 = 5, while separation gives
    // the plain length 5 of (3,4).
    EXPECT_EQ(Vector2(Fixed(1), Fixed(1)).distance(Vector2(Fixed(2), Fixed(3))), Fixed(5));

    Vector2 v(Raw(1), Raw(-2));
    // Dividing by zero leaves each raw value multiplied by 65536, so 1 becomes 65536 and -2
    // becomes -131072.
    v /= Fixed(0);
    EXPECT_EQ(v, Vector2(Raw(65536), Raw(-131072)));
    Vector2 big(Fixed(1), Fixed(0));
    big /= Fixed(0); // 1.0 * 65536 wraps to 0
    EXPECT_EQ(big.x.GetRaw(), 0);

    Vector2 w(Fixed(2), Fixed(3));
    w *= Vector2(Fixed(2), Fixed(0.5));
    EXPECT_EQ(w, Vector2(Fixed(4), Fixed(1.5)));
    EXPECT_EQ(Vector2(Fixed(6), Fixed(8)) / Fixed(2), Vector2(Fixed(3), Fixed(4)));
}

TEST(Vector3, Operations)
{
    const Vector3 x(Fixed(1), Fixed(0), Fixed(0));
    const Vector3 y(Fixed(0), Fixed(1), Fixed(0));
    EXPECT_EQ(x.cross(y), Vector3(Fixed(0), Fixed(0), Fixed(1)));
    EXPECT_EQ(Vector3(Vector2(Fixed(1), Fixed(2))), Vector3(Fixed(1), Fixed(2), Fixed(0)));
    // The Vector2 has no z, so only 1 * 1 + 2 * 1 = 3 counts.
    EXPECT_EQ(Vector3(Fixed(1), Fixed(2), Fixed(3)).dot(Vector2(Fixed(1), Fixed(1))), Fixed(3));
    EXPECT_EQ(Vector3(Fixed(1), Fixed(2), Fixed(2)).preciseMagnitude(), Fixed(3));
    EXPECT_EQ(Vector2(Fixed(3), Fixed(4)).preciseMagnitude(), Fixed(5));
}
} // namespace
