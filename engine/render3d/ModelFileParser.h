#pragma once
// Decodes a ".mmd" model's header and static part into ModelData and checks everything
// a draw will rely on: every record array and key-frame block inside the file, material
// indices below the material count, triangle indices inside their key frames' arrays,
// normal indices inside the normal table, frame rates and frames per key frame above 0.
// A file that fails any check gives one log line and no data. Used by ModelFile.
#include "engine/core/Types.h"
#include "engine/render3d/ModelRecords.h"

#include <string>

namespace il
{
class ModelFileParser
{
public:
    static constexpr u32 HEADER_SIZE = 84;
    static constexpr u32 MATERIAL_SIZE = 172;
    static constexpr u32 MESH_SIZE = 52;
    static constexpr u32 SUB_MESH_SIZE = 12;
    static constexpr u32 TRIANGLE_SIZE = 12;
    static constexpr u32 SEQUENCE_SIZE = 60;
    static constexpr u32 KEY_FRAME_SIZE = 16;
    static constexpr u32 MESH_RENDER_DATA_SIZE = 60;
    static constexpr u32 VERTEX_SIZE = 4;
    static constexpr u32 COLOUR_SIZE = 4;
    static constexpr u32 TEX_COORD_SIZE = 8;
    // Bit 31 of an array reference marks a file offset meant to be resolved at use.
    static constexpr u32 RESOLVE_AT_USE_BIT = 0x80000000u;

    // image: the file's first imageSize bytes (the whole file, or header and static
    // part); fileSize: the size of the whole file.
    ModelFileParser(const std::string& path, const u8* image, u32 imageSize, u32 fileSize);

    // The header's static size and key-frame count, read from the first 84 bytes.
    static u32 StaticSize(const u8* header);
    static u32 KeyFrameCount(const u8* header);

    bool Parse(ModelData& out);
    // Checks the normal indices of one key frame's vertices, its block given.
    bool CheckNormals(const ModelData& data, const KeyFrame& keyFrame, const u8* block) const;
    // The material record at that offset (MATERIAL_SIZE bytes inside the image); the
    // world files hold the same records.
    void ReadMaterial(u32 at, Material& m) const;

private:
    bool Fail(const char* what, u32 value) const;
    bool Inside(u32 offset, u64 bytes) const;
    bool Array(const char* what, u32 reference, u32 count, u32 size) const;
    u32 U32(u32 offset) const;
    Fixed FixedAt(u32 offset) const;
    Vector3 VectorAt(u32 offset) const;

    bool ParseMaterials(ModelData& out);
    bool ParseMeshes(ModelData& out);
    bool ParseSubMesh(u32 at, const ModelData& out, ModelMesh& mesh, ModelSubMesh& subMesh) const;
    bool ParseKeyFrames(ModelData& out);
    bool ParseMeshRenderData(u32 at, const KeyFrame& keyFrame, const ModelMesh& mesh, MeshRenderData& d) const;
    bool ArrayInBlock(const KeyFrame& keyFrame, u32& reference, u32 count, u32 size, bool required) const;
    bool ParseSequences(ModelData& out);
    bool ParseSequence(u32 at, ModelData& out, Sequence& s) const;

    std::string m_path;
    const u8* m_pImage;
    u32 m_uImageSize;
    u32 m_uFileSize;
    u32 m_uKeyFramesReference;
};
} // namespace il
