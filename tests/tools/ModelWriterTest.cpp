#include "tools/formats/ModelWriter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Put16(std::vector<uint8_t>& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

formats::ModelSource OneTriangle()
{
    formats::ModelSource source;
    source.materials.resize(1);
    formats::ModelMaterialSource& m = source.materials[0];
    m.id = 3;
    m.nameHash = 0xA1B2C3D4;
    m.diffuse[1] = 0x8000;
    m.texture = "Tex";
    m.textureTransform[2] = 90 << 16;
    m.flags[0] = 1; // wrap u
    m.flags[6] = 1; // blended
    source.meshes.resize(1);
    formats::ModelSubMeshSource subMesh;
    subMesh.triangles = {{{0, 1, 2}, {0, 0, 0}}};
    source.meshes[0].subMeshes = {subMesh};
    formats::ModelPoseSource pose;
    pose.translate[2] = -(2 << 16);
    pose.boxMaximum[0] = 0x18000;
    pose.vertices = {1, 2, 3, 5, 4, 5, 6, 32, 7, 8, 9, 52};
    pose.colours = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128};
    pose.texCoords = {0x8000, 0x10000};
    source.keyFrames.resize(1);
    source.keyFrames[0].meshes = {pose};
    formats::ModelSequenceSource sequence;
    sequence.id = 0x11223344;
    sequence.frameRate = 15 << 16;
    sequence.framesPerKeyFrame = 2;
    sequence.keyFrames = {0};
    sequence.looping = 1;
    source.sequences = {sequence};
    return source;
}

// The ".mmd" layout written out field by field: header, material, mesh, sub-mesh,
// triangle, sequence, key-frame list, key-frame record, mesh table and mesh record in
// the static part (476 bytes), then the key frame's block of vertices, colours and
// texture coordinates.
std::vector<uint8_t> OneTriangleBytes(bool marked)
{
    std::vector<uint8_t> b(508, 0);
    const uint32_t mark = marked ? 0x80000000u : 0u;
    Put32(b, 12, 1);   // material count
    Put32(b, 16, 84);  // materials
    Put32(b, 24, 1);   // mesh count
    Put32(b, 28, 256); // meshes
    Put32(b, 32, 1);   // sequence count
    Put32(b, 36, 332); // sequences
    Put32(b, 40, 1);   // key-frame count
    Put32(b, 44, 396); // key frames
    Put32(b, 48, 32);  // largest key-frame block
    Put32(b, 68, 392); // static size: 476 - 84
    Put32(b, 80, 476); // first key-frame data byte
    // Material at 84.
    Put32(b, 84, 3);
    Put32(b, 88, 0xA1B2C3D4);
    Put32(b, 84 + 40 + 12, 0x10000); // ambient alpha
    Put32(b, 84 + 56, 0x10000);      // diffuse
    Put32(b, 84 + 60, 0x8000);
    Put32(b, 84 + 64, 0x10000);
    Put32(b, 84 + 68, 0x10000);
    Put32(b, 84 + 72 + 12, 0x10000); // emission alpha
    Put32(b, 84 + 88 + 12, 0x10000); // specular alpha
    std::memcpy(&b[84 + 108], "Tex", 3);
    Put32(b, 84 + 148, 90 << 16); // rotation
    Put32(b, 84 + 152, 0x10000);  // scale u
    Put32(b, 84 + 156, 0x10000);  // scale v
    b[84 + 162] = 1;              // wrap u
    b[84 + 168] = 1;              // blended
    // Mesh at 256, sub-mesh at 308, triangle at 320.
    Put32(b, 256 + 44, 1);
    Put32(b, 256 + 48, 308);
    Put32(b, 308, 1);
    Put32(b, 312, 320);
    Put32(b, 316, 0);
    Put16(b, 320, 0);
    Put16(b, 322, 1);
    Put16(b, 324, 2);
    // Sequence at 332, its list at 392.
    Put32(b, 332, 0x11223344);
    Put32(b, 332 + 36, 15 << 16);
    Put32(b, 332 + 44, 2);
    Put32(b, 332 + 48, 1);
    Put32(b, 332 + 52, 392);
    b[332 + 56] = 1;
    Put32(b, 392, 396);
    // Key frame at 396, its mesh table at 412, the mesh's record at 416.
    Put32(b, 396, 32);
    Put32(b, 400, 476);
    Put32(b, 404, 412);
    Put32(b, 412, 416);
    Put32(b, 416, 0x10000); // scale
    Put32(b, 420, 0x10000);
    Put32(b, 424, 0x10000);
    Put32(b, 436, static_cast<uint32_t>(-(2 << 16))); // translate z
    Put32(b, 416 + 36, 0x18000);                      // box maximum x
    Put32(b, 416 + 48, 476 | mark);                   // vertices
    Put32(b, 416 + 52, 488 | mark);                   // colours
    Put32(b, 416 + 56, 500 | mark);                   // texture coordinates
    const uint8_t block[24] = {1, 2, 3, 5, 4, 5, 6, 32, 7, 8, 9, 52, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128};
    std::memcpy(&b[476], block, sizeof(block));
    Put32(b, 500, 0x8000);
    Put32(b, 504, 0x10000);
    return b;
}

TEST(ModelWriter, WritesTheModelLayout)
{
    for (bool marked : {false, true})
    {
        SCOPED_TRACE(marked);
        formats::ModelSource source = OneTriangle();
        source.markResolveAtUse = marked;
        formats::ModelLayout layout;
        EXPECT_EQ(formats::WriteModel(source, &layout), OneTriangleBytes(marked));
        EXPECT_EQ(layout.firstMeshData, 416u);
        EXPECT_EQ(layout.firstBlock, 476u);
    }
}
} // namespace
