#pragma once
// IMA ADPCM decoding of ".wav" sample data, as the sound buffers load it: blocks
// of blockAlign bytes, each a header per channel (the predictor it starts from and
// a step index; the predictor is not itself a sample) followed by 4-bit codes.
#include "engine/core/Types.h"

namespace il
{
namespace imaadpcm
{
extern const s32 ima_step_table[89];
extern const s32 ima_index_table[16];

// Header bytes of a block: 4 per channel.
const u32 MONO_HEADER = 4;
const u32 STEREO_HEADER = 8;

// Decoded bytes for size bytes of data: 4 * (blockAlign - header) per whole block.
// blockAlign must be above the header.
u32 DecodedSize(u32 size, u32 blockAlign, bool stereo);

// Decodes size bytes at in into 16-bit samples at out (interleaved left, right for
// stereo). in may lie inside the output area as long as it starts at least 3 * size
// bytes after out: the output never overtakes the input. Returns the bytes written.
u32 Decode(const u8* in, u32 size, u32 blockAlign, bool stereo, u8* out);
} // namespace imaadpcm
} // namespace il
