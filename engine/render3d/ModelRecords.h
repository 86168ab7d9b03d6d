#pragma once
// The records of a loaded ".mmd" model, decoded and checked at load by ModelFileParser
// and owned by their ModelFile: materials, meshes of sub-meshes with their triangles,
// key frames (each a pose of every mesh, compressed into a data block of the file) and
// sequences of key frames. Instances, the renderer and the render functions read them
// through the ModelFile; the arrays inside key-frame data blocks are reached at use
// through ModelFile::GetMeshArrays, so a streamed block is read from its cache slot.
#include "engine/core/ByteOrder.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace il
{
// Surface of a sub-mesh. Writable: a change reaches every instance of the model.
struct Material
{
    static constexpr u32 TEXTURE_NAME_SIZE = 32;

    u32 id;       // equal ids share one render batch
    u32 nameHash; // HashString of the material's name
    Fixed ambient[4];
    Fixed diffuse[4]; // also the GL colour while the material is applied
    Fixed emission[4];
    Fixed specular[4];
    char textureName[TEXTURE_NAME_SIZE]; // NUL-terminated; empty = untextured
    Fixed textureTranslateU;
    Fixed textureTranslateV;
    Fixed textureRotation; // degrees about z
    Fixed textureScaleU;
    Fixed textureScaleV;
    u8 wrapU; // non-zero: repeat, else clamp to edge
    u8 wrapV;
    u8 decal;
    u8 lit;
    u8 vertexColours;
    u8 transparent; // alpha tested
    u8 blended;     // source-alpha blending, no depth writes
};

// Three vertex indices (into the key frame's vertex and colour arrays) and three
// texture-coordinate indices; checked at load against the mesh's array lengths.
struct ModelTriangle
{
    u16 vertex[3];
    u16 texCoord[3];
};

struct ModelSubMesh
{
    u32 materialIndex; // below the model's material count
    std::vector<ModelTriangle> triangles;

    u32 GetTriangleCount() const { return static_cast<u32>(triangles.size()); }
};

struct ModelMesh
{
    std::vector<ModelSubMesh> subMeshes;
    // Array lengths every key frame's data for this mesh holds: one past the largest
    // index its triangles use (colours are indexed like vertices).
    u32 vertexCount;
    u32 texCoordCount;
};

// A compressed vertex: position bytes (whole numbers 0..255 times the key frame's
// scale, plus its translation) and an index into g_NormalTable.
struct Vertex
{
    u8 x;
    u8 y;
    u8 z;
    u8 normal;
};

// One mesh's pose in one key frame. The array references are file offsets inside the
// key frame's data block (0 = absent; a vertex array is present whenever the mesh has
// triangles).
struct MeshRenderData
{
    Vector3 scale;
    Vector3 translate;
    Vector3 boxMinimum; // object space
    Vector3 boxMaximum;
    u32 vertexReference;
    u32 colourReference;
    u32 texCoordReference;
};

struct KeyFrame
{
    u32 dataSize;                         // bytes of the data block, at most the model's largest key-frame size
    u32 dataOffset;                       // file offset of the block; the cache key of a streamed model
    std::vector<MeshRenderData> meshData; // one entry per mesh
    std::vector<u8> meshPresent;          // 0 where the mesh has no data in this key frame

    // Null when the mesh has no data in this key frame (or there is no such mesh).
    const MeshRenderData* GetMeshRenderData(u32 mesh) const
    {
        return mesh < meshPresent.size() && meshPresent[mesh] != 0 ? &meshData[mesh] : nullptr;
    }
};

struct Sequence
{
    u32 id;                // HashString of the sequence's name
    Fixed frameRate;       // frames per second, above 0
    u32 framesPerKeyFrame; // above 0
    u8 looping;
    std::vector<const KeyFrame*> keyFrames; // in playing order, at least one

    u32 GetKeyFrameCount() const { return static_cast<u32>(keyFrames.size()); }
};

// A cache slot of a streamed model: the key-frame block it holds (key = its file
// offset, 0 = empty), the block's size, the slot's data area and its users.
struct FileFrame
{
    u32 key;
    u32 size;
    u8* data;
    u32 referenceCount;
};

// One mesh's arrays in one key frame, resolved for drawing. Indices below the mesh's
// counts are safe: the triangles were checked against them at load.
struct MeshArrays
{
    const u8* vertices;  // 4 bytes a vertex
    const u8* colours;   // 4 bytes a vertex (R, G, B, A); null when absent
    const u8* texCoords; // 8 bytes a coordinate (s, t as 16.16); null when absent
    u32 vertexCount;
    u32 texCoordCount;

    Vertex VertexAt(u32 i) const
    {
        const u8* v = vertices + 4 * i;
        return Vertex{v[0], v[1], v[2], v[3]};
    }
    const u8* ColourAt(u32 i) const { return colours + 4 * i; }
    Fixed TexCoordS(u32 i) const { return Fixed::FromRaw(static_cast<s32>(ReadU32LE(texCoords + 8 * i))); }
    Fixed TexCoordT(u32 i) const { return Fixed::FromRaw(static_cast<s32>(ReadU32LE(texCoords + 8 * i + 4))); }
};

// Everything a model file holds besides its key-frame data, as checked at load.
struct ModelData
{
    u32 largestKeyFrameSize; // the size of one cache slot
    std::vector<Material> materials;
    std::vector<ModelMesh> meshes;
    std::vector<KeyFrame> keyFrames;
    std::vector<Sequence> sequences; // their key-frame pointers point into keyFrames
};
} // namespace il
