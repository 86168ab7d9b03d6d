/*
 * Sine comes from linear interpolation in the quarter-degree table after folding any angle into
 * the first quadrant; cos, tan, csc, sec and cot are all built on sin with Fixed arithmetic.
 * Square roots use integer methods: a bitwise digit-by-digit root for Fixed and Newton's iteration
 * for 64-bit integers. atan2 and rand_real pass through floating point and the C library.
 */
#include "engine/core/FixedMath.h"

#include <cmath>
#include <cstdlib>

namespace il
{
const u16 sin_table[360] = {
    0,     286,   572,   858,   1144,  1430,  1716,  2001,  2287,  2573,  2859,  3144,  3430,  3715,  4001,  4286,
    4572,  4857,  5142,  5427,  5712,  5997,  6281,  6566,  6850,  7135,  7419,  7703,  7987,  8271,  8554,  8838,
    9121,  9404,  9687,  9970,  10252, 10534, 10817, 11098, 11380, 11662, 11943, 12224, 12505, 12785, 13066, 13346,
    13626, 13905, 14185, 14464, 14742, 15021, 15299, 15577, 15855, 16132, 16409, 16686, 16962, 17238, 17514, 17789,
    18064, 18339, 18613, 18887, 19161, 19434, 19707, 19980, 20252, 20524, 20795, 21066, 21336, 21607, 21876, 22146,
    22415, 22683, 22951, 23219, 23486, 23753, 24019, 24285, 24550, 24815, 25080, 25343, 25607, 25870, 26132, 26394,
    26656, 26917, 27177, 27437, 27697, 27956, 28214, 28472, 28729, 28986, 29242, 29498, 29753, 30007, 30261, 30515,
    30767, 31019, 31271, 31522, 31772, 32022, 32271, 32520, 32768, 33015, 33262, 33508, 33754, 33998, 34242, 34486,
    34729, 34971, 35212, 35453, 35693, 35933, 36172, 36410, 36647, 36884, 37120, 37355, 37590, 37824, 38057, 38289,
    38521, 38752, 38982, 39212, 39441, 39669, 39896, 40122, 40348, 40573, 40797, 41021, 41243, 41465, 41686, 41906,
    42126, 42344, 42562, 42779, 42995, 43211, 43425, 43639, 43852, 44064, 44275, 44486, 44695, 44904, 45112, 45319,
    45525, 45730, 45935, 46138, 46341, 46543, 46744, 46944, 47143, 47341, 47538, 47735, 47930, 48125, 48318, 48511,
    48703, 48894, 49084, 49273, 49461, 49648, 49834, 50019, 50203, 50387, 50569, 50751, 50931, 51111, 51289, 51467,
    51643, 51819, 51993, 52167, 52339, 52511, 52682, 52851, 53020, 53187, 53354, 53519, 53684, 53847, 54010, 54171,
    54332, 54491, 54650, 54807, 54963, 55118, 55273, 55426, 55578, 55729, 55879, 56028, 56175, 56322, 56468, 56612,
    56756, 56898, 57040, 57180, 57319, 57457, 57594, 57730, 57865, 57999, 58131, 58263, 58393, 58522, 58650, 58777,
    58903, 59028, 59152, 59274, 59396, 59516, 59635, 59753, 59870, 59986, 60100, 60214, 60326, 60437, 60547, 60656,
    60764, 60870, 60976, 61080, 61183, 61285, 61386, 61485, 61584, 61681, 61777, 61872, 61966, 62058, 62149, 62239,
    62328, 62416, 62503, 62588, 62672, 62755, 62837, 62918, 62997, 63075, 63152, 63228, 63303, 63376, 63449, 63520,
    63589, 63658, 63725, 63791, 63856, 63920, 63983, 64044, 64104, 64163, 64220, 64277, 64332, 64386, 64439, 64490,
    64540, 64589, 64637, 64684, 64729, 64773, 64816, 64858, 64898, 64937, 64975, 65012, 65048, 65082, 65115, 65146,
    65177, 65206, 65234, 65261, 65287, 65311, 65334, 65356, 65376, 65396, 65414, 65431, 65446, 65461, 65474, 65485,
    65496, 65505, 65514, 65520, 65526, 65530, 65534, 65535,
};

namespace
{
// 90, 180 and 360 degrees as raw 16.16 words, that is, degrees shifted left by 16.
const s32 DEG_90 = 0x5A0000;
const s32 DEG_180 = 0xB40000;
const s32 DEG_360 = 0x1680000;

s32 SinRaw(s32 a)
{
    if (a == 0)
        return 0;
    if (a == DEG_90)
        return 0x10000;
    // Odd symmetry, sin(-a) = -sin(a), so -30 degrees returns -SinRaw(30).
    if (a < 0)
    {
        // -32768.0 cannot be negated; it is taken as -32678.0 (the same angle modulo 360).
        if (a == static_cast<s32>(0x80000000u))
            a = static_cast<s32>(0x805A0000u);
        return -SinRaw(-a);
    }
    // Each branch folds the angle toward the first quadrant: 400 degrees becomes 40, 200 becomes
    // -sin(20) and 100 becomes sin(80).
    if (a >= DEG_360)
        return SinRaw(a % DEG_360);
    if (a >= DEG_180)
        return -SinRaw(a - DEG_180);
    if (a > DEG_90)
        return SinRaw(DEG_180 - a);

    // One table step is 2^14 raw units, a quarter degree, and the low 14 bits interpolate linearly
    // between neighbours. 30.125 degrees (raw 0x1E2000) gives index 120 and fraction 8192, halfway
    // between entries 120 and 121.
    const u32 index = static_cast<u32>(a) >> 14;
    const u32 fraction = static_cast<u32>(a) & 0x3FFFu;
    const u32 lower = sin_table[index];
    // 90 degrees (65536) does not fit the table.
    const u32 upper = index == 359 ? 65536u : sin_table[index + 1];
    return static_cast<s32>(lower + ((fraction * (upper - lower)) >> 14));
}
} // namespace

Fixed sin(Fixed degrees) { return Fixed::FromRaw(SinRaw(degrees.GetRaw())); }

// cos(x) = sin(x + 90); the sum wraps like any Fixed addition.
Fixed cos(Fixed degrees) { return sin(degrees + Fixed::FromRaw(DEG_90)); }

Fixed tan(Fixed degrees) { return sin(degrees) / cos(degrees); }

Fixed csc(Fixed degrees) { return Fixed(1) / sin(degrees); }

Fixed sec(Fixed degrees) { return Fixed(1) / cos(degrees); }

Fixed cot(Fixed degrees) { return Fixed(1) / tan(degrees); }

Fixed sqrt(Fixed x)
{
    // Digit-by-digit root of (u << 16): 16 steps over the input's bit pairs, then 8 more
    // over appended zeros, giving 24 result bits.
    u32 input = static_cast<u32>(x.GetRaw());
    u32 remainder = 0;
    u32 root = 0;
    for (int i = 0; i < 24; ++i)
    {
        remainder = (remainder << 2) | (input >> 30);
        input <<= 2;
        // (2r + 1)^2 - (2r)^2 = 4r + 1, so the remainder must cover this amount for the next root
        // bit to be 1.
        const u32 trial = (root << 2) + 1;
        if (remainder >= trial)
        {
            remainder -= trial;
            root = (root << 1) + 1;
        }
        else
        {
            root <<= 1;
        }
    }
    // The 24-bit root of raw * 65536 is the 16.16 root: 4.0 (raw 2^18) gives the root of 2^34,
    // which is 2^17, or 2.0.
    return Fixed::FromRaw(static_cast<s32>(root));
}

u32 u64_sqrt(u64 v)
{
    // Newton starts from v / 2; inputs 0 and 1 make that 0 and are their own roots.
    u32 x = static_cast<u32>(v >> 1);
    if (x == 0)
        return static_cast<u32>(v);
    for (int division = 1;; ++division)
    {
        // x' = (v / x + x) / 2. For v = 100 this gives 50, 26, 14, 10 and then 10 again, so 10 is
        // returned once the step is at most 1.
        const u32 next = static_cast<u32>((v / x + x) >> 1);
        const u32 difference = x > next ? x - next : next - x;
        // next == 0 only for inputs far beyond any caller's range; stop rather than divide by it.
        if (difference <= 1 || division == 26 || next == 0)
            return next;
        x = next;
    }
}

Fixed atan2(Fixed y, Fixed x)
{
    // Both operands pass through float. The result is radians scaled by 65536 and truncated toward
    // zero, so atan2(1, 1) gives raw 51471 (0.7854).
    const double radians = std::atan2(static_cast<double>(y.ToFloat()), static_cast<double>(x.ToFloat()));
    return Fixed::FromRaw(static_cast<s32>(radians * 65536.0));
}

Fixed rand_real(Fixed lo, Fixed hi)
{
    const int r = std::rand();
    // float(r) may round up to 2^31, so t can reach 65536.
    const s32 t = static_cast<s32>(static_cast<double>(static_cast<float>(r)) / 2147483648.0 * 65536.0);
    // t is a 16.16 fraction of the range: r = 2^30 gives t = 32768 (0.5), and with hi - lo = 2.0
    // the product shifted by 16 adds 1.0 to lo.
    const s64 product = static_cast<s64>(t) * (hi - lo).GetRaw();
    return lo + Fixed::FromRaw(static_cast<s32>(static_cast<u32>(static_cast<u64>(product >> 16))));
}
} // namespace il
