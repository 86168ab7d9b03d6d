#pragma once
// The arithmetic of a cross-fade drawn from four key frames: a and b of the sequence
// being faded out (t1 the weight of a), c and d of the sequence now playing (t2 the
// weight of c), t3 the weight of the pair (a, b) against (c, d). The render functions'
// four-frame bodies use it for every corner they write.
#include "engine/core/Types.h"
#include "engine/render3d/DrawFrame.h"

namespace il
{
// One weight per key frame, each rounded down on its own, so that they may add up to a
// little under 1.0: a vertex that stands still in all four key frames can sink by a few
// raw units during a cross-fade, as it always has.
struct FourFrameWeights
{
    s32 w[4];

    FourFrameWeights(s32 t1, s32 t2, s32 t3)
        : w{Product(t1, t3), Product(OneMinus(t1), t3), Product(t2, OneMinus(t3)), Product(OneMinus(t2), OneMinus(t3))}
    {
    }

    // One axis of a corner: the four decoded values weighted in one sum. Folding the
    // cross-fade into the weights first gives other low bits than blending each pair
    // and then the pairs, and is what is drawn.
    s32 Position(const DrawFrame* frames, u32 v, int axis) const
    {
        s32 sum = 0;
        for (int k = 0; k < 4; ++k)
            sum = WrapAdd(sum, Product(frames[k].Decode(v, axis), w[k]));
        return sum;
    }
};

// The frame a four-frame body takes its normals from: the heavier pair by t3, then the
// heavier key frame of that pair (exactly 0.5 counts as the first). 0 = a ... 3 = d.
inline int NormalSource(s32 t1, s32 t2, s32 t3)
{
    if (t3 > 0x7FFF)
        return t1 > 0x7FFF ? 0 : 1;
    return t2 > 0x7FFF ? 2 : 3;
}

// The unlit members' colour byte: each pair's weighted share cut to a whole level on
// its own (kept to a byte), then the two shares added. Bytes enter as whole 16.16
// numbers, so the products are exact.
inline u8 ColourByWeights(const u8* bytes, const FourFrameWeights& weights)
{
    s32 share[2];
    for (int pair = 0; pair < 2; ++pair)
    {
        const s32 sum = WrapAdd(Product(static_cast<s32>(bytes[2 * pair]) << 16, weights.w[2 * pair]),
                                Product(static_cast<s32>(bytes[2 * pair + 1]) << 16, weights.w[2 * pair + 1]));
        share[pair] = (sum >> 16) & 0xFF;
    }
    return static_cast<u8>(share[0] + share[1]);
}

// The lit members' colour byte: each pair blended by its own factor and cut to a whole
// byte level, then the two levels blended by t3 and cut again. This rounds differently
// from ColourByWeights (200, 100, 10, 30 at 0.25, 0.75, 0.5 give 70 here, 69 there);
// each family keeps its own rounding.
inline u8 ColourByPairs(const u8* bytes, s32 t1, s32 t2, s32 t3)
{
    const s32 ab = WrapAdd(Product(static_cast<s32>(bytes[0]) << 16, t1),
                           Product(static_cast<s32>(bytes[1]) << 16, OneMinus(t1))) &
                   0xFF0000;
    const s32 cd = WrapAdd(Product(static_cast<s32>(bytes[2]) << 16, t2),
                           Product(static_cast<s32>(bytes[3]) << 16, OneMinus(t2))) &
                   0xFF0000;
    return static_cast<u8>(WrapAdd(Product(ab, t3), Product(cd, OneMinus(t3))) >> 16);
}
} // namespace il
