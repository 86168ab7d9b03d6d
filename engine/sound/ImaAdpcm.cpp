#include "engine/sound/ImaAdpcm.h"

#include <cassert>

namespace il
{
namespace imaadpcm
{
const s32 ima_step_table[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

const s32 ima_index_table[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

namespace
{
// One channel's decoder: the predictor and the step index of the block so far.
struct Channel
{
    s32 predictor;
    s32 index;

    void Start(const u8* header)
    {
        predictor = static_cast<s16>(static_cast<u16>(header[0] | (header[1] << 8)));
        index = header[2];
    }

    s16 Next(u32 nibble)
    {
        // The index is clamped where it is used, so a header's out-of-range index works too.
        index = index < 0 ? 0 : (index > 88 ? 88 : index);
        const s32 step = ima_step_table[index];
        s32 difference = step >> 3;
        if (nibble & 4)
            difference += step;
        if (nibble & 2)
            difference += step >> 1;
        if (nibble & 1)
            difference += step >> 2;
        predictor += (nibble & 8) ? -difference : difference;
        predictor = predictor < -32768 ? -32768 : (predictor > 32767 ? 32767 : predictor);
        index += ima_index_table[nibble];
        return static_cast<s16>(predictor);
    }
};

void Put(u8*& out, s16 sample)
{
    const u16 bits = static_cast<u16>(sample);
    *out++ = static_cast<u8>(bits);
    *out++ = static_cast<u8>(bits >> 8);
}

// One block from in, reading nothing at or past end; out moves past the samples written.
void DecodeMonoBlock(const u8* in, const u8* end, u32 blockAlign, u8*& out)
{
    Channel channel;
    channel.Start(in);
    const u8* data = in + MONO_HEADER;
    const u8* blockEnd = in + blockAlign;
    for (; data < blockEnd && data < end; ++data)
    {
        const u8 codes = *data;
        Put(out, channel.Next(codes & 0xF));
        Put(out, channel.Next(codes >> 4));
    }
}

void DecodeStereoBlock(const u8* in, const u8* end, u32 blockAlign, u8*& out)
{
    Channel channels[2];
    channels[0].Start(in);
    channels[1].Start(in + 4);
    // Groups of 4 left bytes then 4 right bytes follow while the block has data left;
    // a group that would run past the end of the chunk is not decoded.
    for (u32 used = 0; used < blockAlign - STEREO_HEADER; used += 8)
    {
        const u8* group = in + STEREO_HEADER + used;
        if (end - group < 8)
            return;
        u8 codes[8];
        for (u32 i = 0; i < 8; ++i)
            codes[i] = group[i];
        for (u32 i = 0; i < 4; ++i)
        {
            const s16 left[2] = {channels[0].Next(codes[i] & 0xF), channels[0].Next(codes[i] >> 4)};
            const s16 right[2] = {channels[1].Next(codes[4 + i] & 0xF), channels[1].Next(codes[4 + i] >> 4)};
            for (u32 k = 0; k < 2; ++k)
            {
                Put(out, left[k]);
                Put(out, right[k]);
            }
        }
    }
}
} // namespace

u32 DecodedSize(u32 size, u32 blockAlign, bool stereo)
{
    const u32 header = stereo ? STEREO_HEADER : MONO_HEADER;
    assert(blockAlign > header);
    return 4u * (blockAlign - header) * (size / blockAlign);
}

u32 Decode(const u8* in, u32 size, u32 blockAlign, bool stereo, u8* out)
{
    const u32 header = stereo ? STEREO_HEADER : MONO_HEADER;
    assert(blockAlign > header);
    const u8* end = in + size;
    u8* const start = out;
    u8* next = out;
    for (u32 block = 0; block < size / blockAlign; ++block)
    {
        const u8* blockStart = in + block * blockAlign;
        if (end - blockStart <= static_cast<s32>(header))
            break;
        // Each block's samples start where its decoded size says, whatever a short
        // last group of the block before wrote past it.
        out = next;
        if (stereo)
            DecodeStereoBlock(blockStart, end, blockAlign, out);
        else
            DecodeMonoBlock(blockStart, end, blockAlign, out);
        next += 4u * (blockAlign - header);
    }
    return static_cast<u32>(next - start);
}
} // namespace imaadpcm
} // namespace il
