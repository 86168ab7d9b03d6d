#pragma once
// One key frame of one mesh made ready for a model draw: its arrays resolved through
// the instance's model file, its scale and translation as raw 16.16 words, and the
// 16.16 arithmetic every draw body shares (each product rounded down on its own, sums
// wrapping at 32 bits, as the device computes them).
#include "engine/core/Types.h"
#include "engine/render3d/ModelRecords.h"

namespace il
{
class ModelInstance;

// The signed 64-bit product of two raw 16.16 words, shifted right by 16 (toward minus
// infinity) and cut to 32 bits.
inline s32 Product(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>((static_cast<s64>(a) * b) >> 16)); }
inline s32 WrapAdd(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }
inline s32 OneMinus(s32 t) { return static_cast<s32>(0x10000u - static_cast<u32>(t)); }

struct DrawFrame
{
    MeshArrays arrays;
    s32 scale[3];
    s32 translate[3];

    // translate + byte x scale on one axis (0 x, 1 y, 2 z) of vertex v; exact.
    s32 Decode(u32 v, int axis) const
    {
        return WrapAdd(translate[axis], Product(static_cast<s32>(arrays.vertices[4 * v + axis]) << 16, scale[axis]));
    }
    u8 NormalIndex(u32 v) const { return arrays.vertices[4 * v + 3]; }
    const u8* TexCoord(u32 c) const { return arrays.texCoords + 8 * c; }
    const u8* Colour(u32 v) const { return arrays.colours + 4 * v; }
};

// What a draw body needs of a key frame besides its vertices.
struct FrameNeeds
{
    bool texCoords;
    bool colours;
    bool normals; // normal indices must name table entries
};

// Resolves frame for the sub-mesh of the instance's model. False, and the sub-mesh is to
// be skipped, when the frame is null, the sub-mesh is not the model's, or an array the
// draw needs is not resident or names a normal outside the table (reported once per
// model).
bool ResolveDrawFrame(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* frame,
                      const FrameNeeds& needs, DrawFrame& out);
} // namespace il
