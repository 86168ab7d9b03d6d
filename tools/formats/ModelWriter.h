#pragma once
// Writer of ".mmd" model files: an 84-byte header, then the static part (materials,
// meshes, sub-mesh arrays, triangles, sequences, their key-frame lists, key-frame
// records, mesh tables and per-mesh key-frame records), then one data block per key
// frame holding that key frame's vertex, colour and texture-coordinate arrays. Every
// reference is a file offset (0 = none); with markResolveAtUse the array references
// into the data blocks carry bit 31, as files meant for streaming do.
#include "tools/formats/ByteWriter.h"

#include <string>
#include <vector>

namespace formats
{
struct ModelMaterialSource
{
    uint32_t id = 0;
    uint32_t nameHash = 0;
    int32_t ambient[4] = {0, 0, 0, 0x10000};
    int32_t diffuse[4] = {0x10000, 0x10000, 0x10000, 0x10000};
    int32_t emission[4] = {0, 0, 0, 0x10000};
    int32_t specular[4] = {0, 0, 0, 0x10000};
    std::string texture;                                       // at most 31 characters
    int32_t textureTransform[5] = {0, 0, 0, 0x10000, 0x10000}; // translate u, v, rotation, scale u, v
    uint8_t flags[7] = {0, 0, 0, 0, 0, 0, 0}; // wrap u, wrap v, decal, lit, colours, transparent, blended
};

struct ModelTriangleSource
{
    uint16_t vertex[3];
    uint16_t texCoord[3];
};

struct ModelSubMeshSource
{
    uint32_t material = 0;
    std::vector<ModelTriangleSource> triangles;
};

struct ModelMeshSource
{
    std::vector<ModelSubMeshSource> subMeshes;
};

// One mesh's pose in a key frame; absent meshes write a 0 in the mesh table.
struct ModelPoseSource
{
    bool present = true;
    int32_t scale[3] = {0x10000, 0x10000, 0x10000};
    int32_t translate[3] = {0, 0, 0};
    int32_t boxMinimum[3] = {0, 0, 0};
    int32_t boxMaximum[3] = {0, 0, 0};
    Bytes vertices;                 // x, y, z, normal index per vertex
    Bytes colours;                  // R, G, B, A per vertex; empty = no colour array
    std::vector<int32_t> texCoords; // s, t per coordinate; empty = no array
};

struct ModelKeyFrameSource
{
    std::vector<ModelPoseSource> meshes; // one per mesh
};

struct ModelSequenceSource
{
    uint32_t id = 0;
    int32_t frameRate = 30 << 16;
    uint32_t framesPerKeyFrame = 1;
    std::vector<uint32_t> keyFrames; // indices into the key frames
    uint8_t looping = 0;
};

struct ModelSource
{
    std::vector<ModelMaterialSource> materials;
    std::vector<ModelMeshSource> meshes;
    std::vector<ModelSequenceSource> sequences;
    std::vector<ModelKeyFrameSource> keyFrames;
    bool markResolveAtUse = false;
};

// Where the writer put things, for tests that damage a file on purpose.
struct ModelLayout
{
    uint32_t materials = 0;
    uint32_t meshes = 0;
    uint32_t firstSubMesh = 0;
    uint32_t firstTriangle = 0;
    uint32_t sequences = 0;
    uint32_t firstKeyFrameList = 0;
    uint32_t keyFrames = 0;
    uint32_t firstMeshTable = 0;
    uint32_t firstMeshData = 0;
    uint32_t firstBlock = 0;
};

Bytes WriteModel(const ModelSource& source, ModelLayout* layout = nullptr);

// One 172-byte material record (world files hold the same records).
void WriteModelMaterial(ByteWriter& out, const ModelMaterialSource& material);
} // namespace formats
