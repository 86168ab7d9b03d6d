/*
 * Checks the 16.16 fixed-point type and its math helpers: Fixed(1) has raw 0x10000. Raw builds a
 * value straight from its raw bits, so cases can name exact bit patterns. Each binary case runs
 * both the plain operator and its compound form against the same expected raw result. Wrap-around
 * in 32 bits is expected behaviour throughout.
 */
#include "RawFixed.h"
#include "engine/core/FixedMath.h"

#include <gtest/gtest.h>

#include <cstdlib>

using coretest::Raw;
using il::Fixed;

namespace
{

// Holds two raw operands and the raw result expected; the name labels failures.
struct BinaryCase
{
    const char* name;
    il::s32 a;
    il::s32 b;
    il::s32 expected;
};

TEST(FixedPoint, Conversions)
{
    EXPECT_EQ(Fixed(1).GetRaw(), 0x10000);
    EXPECT_EQ(Fixed(-1).GetRaw(), static_cast<il::s32>(0xFFFF0000u));
    EXPECT_EQ(Fixed(0.5).GetRaw(), 0x8000);
    EXPECT_EQ(Fixed(32768).GetRaw(), static_cast<il::s32>(0x80000000u)); // wraps
    EXPECT_EQ(Fixed(-0.25).ToInt(), -1);                                 // toward minus infinity
    EXPECT_EQ(Fixed(1.75).ToInt(), 1);
    EXPECT_EQ(Fixed(-0.5).ToInt(), -1);
    EXPECT_EQ(Fixed(-1.99999).GetRaw(), -131071); // truncated toward zero from double
    EXPECT_FLOAT_EQ(Fixed(-2.5).ToFloat(), -2.5f);
    EXPECT_EQ(Fixed().GetRaw(), 0);
}

TEST(FixedPoint, MultiplyRoundsTowardMinusInfinityAndWraps)
{
    // The expected results follow from the raw product taken in 64 bits, shifted right 16 with an
    // arithmetic shift, with the low 32 bits kept. So -3 × 2.5 is -7.5 × 2^32, which shifts to
    // -491520 = 0xFFF88000. Raw -1 × raw 1 stays -1 because the shift floors.
    const BinaryCase cases[] = {
        {"half times half", 0x8000, 0x8000, 0x4000},
        {"-1 raw times 1 raw", -1, 1, -1},
        {"1 raw times 1 raw", 1, 1, 0},
        {"256 * 256 keeps only zero bits", 256 << 16, 256 << 16, 0},
        {"-3 * 2.5", -0x30000, 0x28000, static_cast<il::s32>(0xFFF88000u)},
        {"300 * 200 wraps", 300 << 16, 200 << 16, static_cast<il::s32>(static_cast<il::u32>(60000u << 16))},
    };
    for (const BinaryCase& c : cases)
    {
        EXPECT_EQ((Raw(c.a) * Raw(c.b)).GetRaw(), c.expected) << c.name;
        Fixed compound = Raw(c.a);
        compound *= Raw(c.b);
        EXPECT_EQ(compound.GetRaw(), c.expected) << c.name;
    }
}

TEST(FixedPoint, DivideTruncatesThenShiftsDown)
{
    // The expected results follow from raw a × 2^32 divided by raw b in 64 bits, truncated toward
    // zero, then an arithmetic shift right by 16. For -1 / 3, the quotient -1431655765 floors to
    // -21846, not -21845.
    const BinaryCase cases[] = {
        {"1 / 3", 1 << 16, 3 << 16, 21845},
        {"-1 / 3", -0x10000, 3 << 16, -21846},
        {"-1 raw / 3", -1, 3 << 16, -1},
        {"6 / 2", 6 << 16, 2 << 16, 3 << 16},
        {"1 / 0.5", 1 << 16, 0x8000, 2 << 16},
        {"20000 / 0.5 wraps", 20000 << 16, 0x8000, static_cast<il::s32>(static_cast<il::u32>(40000u << 16))},
        {"beyond the range / raw -1 wraps", 0x12345, -1, -0x23450000},
        {"-32768 / raw -1 keeps only zero bits", static_cast<il::s32>(0x80000000u), -1, 0},
        {"raw 5 / raw -1", 5, -1, -0x50000},
    };
    for (const BinaryCase& c : cases)
    {
        EXPECT_EQ((Raw(c.a) / Raw(c.b)).GetRaw(), c.expected) << c.name;
        Fixed compound = Raw(c.a);
        compound /= Raw(c.b);
        EXPECT_EQ(compound.GetRaw(), c.expected) << c.name;
    }
}

TEST(FixedPoint, AdditionWrapsAndComparesSigned)
{
    EXPECT_EQ((Raw(0x7FFFFFFF) + Raw(1)).GetRaw(), static_cast<il::s32>(0x80000000u));
    EXPECT_EQ((Raw(static_cast<il::s32>(0x80000000u)) - Raw(1)).GetRaw(), 0x7FFFFFFF);
    // Negating the most negative raw value wraps back to itself.
    EXPECT_EQ((-Raw(static_cast<il::s32>(0x80000000u))).GetRaw(), static_cast<il::s32>(0x80000000u));
    EXPECT_LT(Fixed(-1), Fixed(0));
    EXPECT_GT(Fixed(0.5), Fixed(0.25));
    // The int operand counts as a whole number, not as a raw unit.
    EXPECT_EQ(Fixed(2) + 1, Fixed(3));
}

TEST(FixedMath, SineAndCosine)
{
    // Inputs are degrees in 16.16 and expected sines are raw values, so 0x8000 is 0.5. Angles
    // outside one turn reduce first: 390 gives the sine of 30, and -720 gives 0.
    const struct
    {
        il::s32 degreesRaw;
        il::s32 expectedSine;
    } cases[] = {
        {0, 0},
        {30 << 16, 0x8000},
        {45 << 16, 46341},
        {-0x1E0000, -0x8000},
        {390 << 16, 0x8000},
        {180 << 16, 0},
        {270 << 16, -0x10000},
        {90 << 16, 0x10000},
        {150 << 16, 0x8000},
        {-0x2D00000, 0},
        // Between entry 359 (65535) and 65536: 89.99 is raw 5897584, f = 0x3D70.
        {5897584, 65535 + ((0x3D70 * 1) >> 14)},
        // -32768.0 is taken as -32678.0 = -(32678 mod 360 = 278) degrees, sin(-278) = sin(82).
        {static_cast<il::s32>(0x80000000u), il::sin(Fixed(82)).GetRaw()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(il::sin(Raw(c.degreesRaw)).GetRaw(), c.expectedSine) << c.degreesRaw;

    // These angles give exact results, with no rounding left over.
    EXPECT_EQ(il::cos(Fixed(0)), Fixed(1));
    EXPECT_EQ(il::cos(Fixed(90)), Fixed(0));
    EXPECT_EQ(il::tan(Fixed(45)), Fixed(1));
    EXPECT_EQ(il::sin_table[0], 0);
    EXPECT_EQ(il::sin_table[120], 32768);
    EXPECT_EQ(il::sin_table[180], 46341);
    EXPECT_EQ(il::sin_table[359], 65535);
}

TEST(FixedMath, SquareRoots)
{
    // sqrt truncates: the square root of 2.0 is about 1.414214 × 65536 = 92681.9, which is stored
    // as 92681.
    const struct
    {
        il::s32 input;
        il::s32 expected;
    } roots[] = {
        {0, 0},           {1 << 16, 1 << 16},     {4 << 16, 2 << 16},
        {2 << 16, 92681}, {0x7FFFFFFF, 11863283}, {static_cast<il::s32>(0xFFFF0000u), 16777087}, // -1.0 read as 65535.0
    };
    for (const auto& c : roots)
        EXPECT_EQ(il::sqrt(Raw(c.input)).GetRaw(), c.expected) << c.input;

    const struct
    {
        il::u64 input;
        il::u32 expected;
    } integerRoots[] = {{0, 0}, {1, 1}, {3, 2}, {8, 3}, {48, 7}, {15, 3}, {16, 4}, {1000000, 1000}};
    for (const auto& c : integerRoots)
        EXPECT_EQ(il::u64_sqrt(c.input), c.expected) << c.input;
}

TEST(FixedMath, Atan2InRadians)
{
    // atan2 takes y first, then x, and returns radians in 16.16. pi/2 × 65536 is about 102943.7,
    // which is kept as 102943.
    EXPECT_EQ(il::atan2(Fixed(1), Fixed(0)).GetRaw(), 102943);
    EXPECT_EQ(il::atan2(Fixed(0), Fixed(-1)).GetRaw(), 205887);
    EXPECT_EQ(il::atan2(Fixed(-1), Fixed(0)).GetRaw(), -102943);
    EXPECT_EQ(il::RADIANS_TO_DEGREES.GetRaw(), 3754939);
}

TEST(FixedMath, RandReal)
{
    srand(7);
    // Equal bounds return the bound itself.
    EXPECT_EQ(il::rand_real(Fixed(3), Fixed(3)), Fixed(3));
    for (int i = 0; i < 200; ++i)
    {
        const Fixed value = il::rand_real(Fixed(-2), Fixed(5));
        EXPECT_GE(value, Fixed(-2));
        EXPECT_LT(value, Fixed(5));
        // Reversed bounds flip the open end, so the result lies above -2 and goes up to 5.
        const Fixed reversed = il::rand_real(Fixed(5), Fixed(-2));
        EXPECT_GT(reversed, Fixed(-2));
        EXPECT_LE(reversed, Fixed(5));
    }
    // The formula, step by step, for one draw.
    srand(11);
    const int r = rand();
    // Reseeding with the same value makes rand_real draw the same r that was read just above.
    srand(11);
    // rand() goes through float before the division, so t matches the code's rounding. The
    // expected result scales t by the span of 10 and shifts it down by 16.
    const il::s32 t = static_cast<il::s32>(static_cast<double>(static_cast<float>(r)) / 2147483648.0 * 65536.0);
    EXPECT_EQ(il::rand_real(Fixed(0), Fixed(10)).GetRaw(), static_cast<il::s32>((il::s64(t) * (10 << 16)) >> 16));
}
} // namespace
