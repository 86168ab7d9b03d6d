/*
 * Reads a model file image through fixed header offsets into ModelData and rejects the whole model
 * at the first bad value. Parse checks the header size and the largest key-frame size, then runs
 * materials, meshes, key frames and sequences in that order, because each stage uses what the
 * earlier ones filled in. Sub-meshes check material indices, key frames size their arrays from the
 * meshes' vertex and texture-coordinate counts, and sequences point at key-frame records. Each
 * record array passes Inside before it is read, so the later U32 and byte reads stay within the
 * image. CheckNormals runs separately, once a key frame's block is at hand.
 */
#include "engine/render3d/ModelFileParser.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/render3d/NormalTable.h"

#include <cstring>

namespace il
{
namespace
{
// Header fields (byte offsets).
const u32 MATERIAL_COUNT = 12;
const u32 MATERIALS = 16;
const u32 MESH_COUNT = 24;
const u32 MESHES = 28;
const u32 SEQUENCE_COUNT = 32;
const u32 SEQUENCES = 36;
const u32 KEY_FRAME_COUNT = 40;
const u32 KEY_FRAMES = 44;
const u32 LARGEST_KEY_FRAME = 48;
const u32 STATIC_SIZE = 68;

// Triangle records hold little-endian 16-bit indices: 0 to 2 are the corners' vertex indices and 3
// to 5 their texture-coordinate indices.
u16 TriangleIndex(const u8* triangle, u32 i) { return ReadU16LE(triangle + 2 * i); }
} // namespace

ModelFileParser::ModelFileParser(const std::string& path, const u8* image, u32 imageSize, u32 fileSize)
    : m_path(path), m_pImage(image), m_uImageSize(imageSize), m_uFileSize(fileSize), m_uKeyFramesReference(0)
{
}

u32 ModelFileParser::StaticSize(const u8* header) { return ReadU32LE(header + STATIC_SIZE); }

u32 ModelFileParser::KeyFrameCount(const u8* header) { return ReadU32LE(header + KEY_FRAME_COUNT); }

// Logs the failure and returns false, so callers can write return Fail(...) and pass the failure
// up the chain.
bool ModelFileParser::Fail(const char* what, u32 value) const
{
    AutomationPrintf("ModelFile: %s: bad %s (%u), model not loaded\n", m_path.c_str(), what, value);
    return false;
}

// Records may not start inside the header. The sum is formed in 64 bits so a reference near the
// top of the range cannot wrap round and pass: offset 0xFFFFFFF0 with 32 bytes gives 0x100000010,
// which is above any image size.
bool ModelFileParser::Inside(u32 offset, u64 bytes) const
{
    return offset >= HEADER_SIZE && static_cast<u64>(offset) + bytes <= m_uImageSize;
}

// An empty array passes whatever its reference holds. Count times size is taken in 64 bits, so a
// huge count fails instead of wrapping to a small size.
bool ModelFileParser::Array(const char* what, u32 reference, u32 count, u32 size) const
{
    if (count == 0 || Inside(reference, static_cast<u64>(count) * size))
        return true;
    return Fail(what, reference);
}

// This read is unchecked: callers must have passed the offset through Inside or Array first.
u32 ModelFileParser::U32(u32 offset) const { return ReadU32LE(m_pImage + offset); }

Fixed ModelFileParser::FixedAt(u32 offset) const { return Fixed::FromRaw(static_cast<s32>(U32(offset))); }

Vector3 ModelFileParser::VectorAt(u32 offset) const
{
    return Vector3(FixedAt(offset), FixedAt(offset + 4), FixedAt(offset + 8));
}

bool ModelFileParser::Parse(ModelData& out)
{
    // Every header field lies below HEADER_SIZE, so this one check covers the fixed-offset reads
    // that follow.
    if (m_uImageSize < HEADER_SIZE)
        return Fail("size", m_uImageSize);
    out.largestKeyFrameSize = U32(LARGEST_KEY_FRAME);
    // The cache slots are this large: no block of the file can be larger than the file.
    if (out.largestKeyFrameSize > m_uFileSize)
        return Fail("largest key-frame size", out.largestKeyFrameSize);
    // Kept for ParseSequence, which turns key-frame record offsets into indices relative to this
    // value.
    m_uKeyFramesReference = U32(KEY_FRAMES);
    // Meshes before key frames (their array lengths), key frames before sequences.
    return ParseMaterials(out) && ParseMeshes(out) && ParseKeyFrames(out) && ParseSequences(out);
}

bool ModelFileParser::ParseMaterials(ModelData& out)
{
    const u32 count = U32(MATERIAL_COUNT), reference = U32(MATERIALS);
    if (!Array("material records", reference, count, MATERIAL_SIZE))
        return false;
    out.materials.resize(count);
    // Array has checked count * MATERIAL_SIZE bytes, so ReadMaterial's fixed offsets, which go up
    // to byte 168, stay inside each record.
    for (u32 i = 0; i < count; ++i)
        ReadMaterial(reference + i * MATERIAL_SIZE, out.materials[i]);
    return true;
}

void ModelFileParser::ReadMaterial(u32 at, Material& m) const
{
    m.id = U32(at);
    m.nameHash = U32(at + 4);
    for (u32 i = 0; i < 4; ++i)
    {
        m.ambient[i] = FixedAt(at + 40 + 4 * i);
        m.diffuse[i] = FixedAt(at + 56 + 4 * i);
        m.emission[i] = FixedAt(at + 72 + 4 * i);
        m.specular[i] = FixedAt(at + 88 + 4 * i);
    }
    // Always terminated, whatever the file holds.
    std::memcpy(m.textureName, m_pImage + at + 108, Material::TEXTURE_NAME_SIZE - 1);
    m.textureName[Material::TEXTURE_NAME_SIZE - 1] = '\0';
    m.textureTranslateU = FixedAt(at + 140);
    m.textureTranslateV = FixedAt(at + 144);
    m.textureRotation = FixedAt(at + 148);
    m.textureScaleU = FixedAt(at + 152);
    m.textureScaleV = FixedAt(at + 156);
    // Seven one-byte flags at bytes 162 to 168, each copied as stored.
    const u8* flags = m_pImage + at + 162;
    m.wrapU = flags[0];
    m.wrapV = flags[1];
    m.decal = flags[2];
    m.lit = flags[3];
    m.vertexColours = flags[4];
    m.transparent = flags[5];
    m.blended = flags[6];
}

bool ModelFileParser::ParseMeshes(ModelData& out)
{
    const u32 count = U32(MESH_COUNT), reference = U32(MESHES);
    if (!Array("mesh records", reference, count, MESH_SIZE))
        return false;
    out.meshes.resize(count);
    for (u32 i = 0; i < count; ++i)
    {
        const u32 at = reference + i * MESH_SIZE;
        // The sub-mesh count and reference sit at bytes 44 and 48 of the mesh record.
        const u32 subMeshCount = U32(at + 44), subMeshes = U32(at + 48);
        if (!Array("sub-mesh records", subMeshes, subMeshCount, SUB_MESH_SIZE))
            return false;
        ModelMesh& mesh = out.meshes[i];
        // These counts are not stored in the file. They grow to one past the largest index any
        // triangle uses: corner indices 0, 5 and 2 give a vertexCount of 6. ParseKeyFrames then
        // requires arrays of that length.
        mesh.vertexCount = 0;
        mesh.texCoordCount = 0;
        mesh.subMeshes.resize(subMeshCount);
        for (u32 s = 0; s < subMeshCount; ++s)
            if (!ParseSubMesh(subMeshes + s * SUB_MESH_SIZE, out, mesh, mesh.subMeshes[s]))
                return false;
    }
    return true;
}

bool ModelFileParser::ParseSubMesh(u32 at, const ModelData& out, ModelMesh& mesh, ModelSubMesh& subMesh) const
{
    const u32 triangleCount = U32(at), triangles = U32(at + 4);
    subMesh.materialIndex = U32(at + 8);
    // Materials are parsed before meshes, so the material count is final here.
    if (subMesh.materialIndex >= out.materials.size())
        return Fail("material index", subMesh.materialIndex);
    if (!Array("triangle records", triangles, triangleCount, TRIANGLE_SIZE))
        return false;
    subMesh.triangles.resize(triangleCount);
    for (u32 t = 0; t < triangleCount; ++t)
    {
        const u8* bytes = m_pImage + triangles + t * TRIANGLE_SIZE;
        ModelTriangle& triangle = subMesh.triangles[t];
        for (u32 corner = 0; corner < 3; ++corner)
        {
            triangle.vertex[corner] = TriangleIndex(bytes, corner);
            triangle.texCoord[corner] = TriangleIndex(bytes, 3 + corner);
            if (triangle.vertex[corner] >= mesh.vertexCount)
                mesh.vertexCount = triangle.vertex[corner] + 1u;
            if (triangle.texCoord[corner] >= mesh.texCoordCount)
                mesh.texCoordCount = triangle.texCoord[corner] + 1u;
        }
    }
    return true;
}

bool ModelFileParser::ParseKeyFrames(ModelData& out)
{
    const u32 count = U32(KEY_FRAME_COUNT);
    if (!Array("key-frame records", m_uKeyFramesReference, count, KEY_FRAME_SIZE))
        return false;
    const u32 meshCount = static_cast<u32>(out.meshes.size());
    out.keyFrames.resize(count);
    for (u32 i = 0; i < count; ++i)
    {
        const u32 at = m_uKeyFramesReference + i * KEY_FRAME_SIZE;
        KeyFrame& keyFrame = out.keyFrames[i];
        keyFrame.dataSize = U32(at);
        keyFrame.dataOffset = U32(at + 4);
        // Offset 0 would read as an empty cache slot; blocks never lie in the header.
        if (keyFrame.dataSize > out.largestKeyFrameSize || keyFrame.dataOffset < HEADER_SIZE ||
            static_cast<u64>(keyFrame.dataOffset) + keyFrame.dataSize > m_uFileSize)
            return Fail("key-frame block", keyFrame.dataOffset);
        const u32 table = U32(at + 8);
        if (!Array("mesh table", table, meshCount, 4))
            return false;
        keyFrame.meshData.resize(meshCount);
        keyFrame.meshPresent.assign(meshCount, 0);
        for (u32 m = 0; m < meshCount; ++m)
        {
            // The mesh table holds one 4-byte file offset per mesh, in mesh order. An entry of 0
            // marks a mesh with no data in this key frame; it keeps meshPresent 0 and a default
            // MeshRenderData.
            const u32 entry = U32(table + 4 * m);
            if (entry == 0)
                continue;
            if (!Inside(entry, MESH_RENDER_DATA_SIZE))
                return Fail("mesh data record", entry);
            // Needs the meshes parsed first, for their vertex and texture-coordinate counts.
            if (!ParseMeshRenderData(entry, keyFrame, out.meshes[m], keyFrame.meshData[m]))
                return false;
            keyFrame.meshPresent[m] = 1;
        }
    }
    return true;
}

bool ModelFileParser::ParseMeshRenderData(u32 at, const KeyFrame& keyFrame, const ModelMesh& mesh,
                                          MeshRenderData& d) const
{
    d.scale = VectorAt(at);
    d.translate = VectorAt(at + 12);
    d.boxMinimum = VectorAt(at + 24);
    d.boxMaximum = VectorAt(at + 36);
    // ArrayInBlock clears bit 31 of these three references in place, so the stored values are
    // plain file offsets.
    d.vertexReference = U32(at + 48);
    d.colourReference = U32(at + 52);
    d.texCoordReference = U32(at + 56);
    // The vertex array must exist when the mesh has vertices. Colours are counted per vertex, and
    // texture coordinates per texture-coordinate index.
    return ArrayInBlock(keyFrame, d.vertexReference, mesh.vertexCount, VERTEX_SIZE, true) &&
           ArrayInBlock(keyFrame, d.colourReference, mesh.vertexCount, COLOUR_SIZE, false) &&
           ArrayInBlock(keyFrame, d.texCoordReference, mesh.texCoordCount, TEX_COORD_SIZE, false);
}

bool ModelFileParser::ArrayInBlock(const KeyFrame& keyFrame, u32& reference, u32 count, u32 size, bool required) const
{
    // Stored as a plain file offset or marked for resolution at use: the same offset.
    reference &= ~RESOLVE_AT_USE_BIT;
    // A zero count passes even for a required array, so a mesh that no triangle uses needs no
    // vertex data.
    if (count == 0 || (reference == 0 && !required))
        return true;
    // Example: a block at offset 1000 of 200 bytes holding a vertex array at 1100 with 30 vertices
    // ends at 1100 + 30 * 4 = 1220. That is past 1200, so it fails.
    const u64 end = static_cast<u64>(reference) + static_cast<u64>(count) * size;
    if (reference == 0 || reference < keyFrame.dataOffset ||
        end > static_cast<u64>(keyFrame.dataOffset) + keyFrame.dataSize)
        return Fail("key-frame array", reference);
    return true;
}

// block must hold the key frame's data block, with its first byte at file offset dataOffset.
// ArrayInBlock has already placed each vertex array inside that block.
bool ModelFileParser::CheckNormals(const ModelData& data, const KeyFrame& keyFrame, const u8* block) const
{
    for (u32 m = 0; m < data.meshes.size(); ++m)
    {
        const MeshRenderData* d = keyFrame.GetMeshRenderData(m);
        if (d == nullptr || data.meshes[m].vertexCount == 0)
            continue; // no vertex array to look at
        // vertexReference had bit 31 cleared during parsing, so subtracting dataOffset gives the
        // array's position in the block.
        const u8* vertices = block + (d->vertexReference - keyFrame.dataOffset);
        for (u32 v = 0; v < data.meshes[m].vertexCount; ++v)
            if (vertices[VERTEX_SIZE * v + 3] >= NORMAL_COUNT)
                return Fail("normal index", vertices[VERTEX_SIZE * v + 3]);
    }
    return true;
}

bool ModelFileParser::ParseSequences(ModelData& out)
{
    const u32 count = U32(SEQUENCE_COUNT), reference = U32(SEQUENCES);
    if (!Array("sequence records", reference, count, SEQUENCE_SIZE))
        return false;
    out.sequences.resize(count);
    for (u32 i = 0; i < count; ++i)
        if (!ParseSequence(reference + i * SEQUENCE_SIZE, out, out.sequences[i]))
            return false;
    return true;
}

bool ModelFileParser::ParseSequence(u32 at, ModelData& out, Sequence& s) const
{
    s.id = U32(at);
    s.frameRate = FixedAt(at + 36);
    s.framesPerKeyFrame = U32(at + 44);
    s.looping = m_pImage[at + 56];
    const u32 count = U32(at + 48), list = U32(at + 52);
    // ModelInstance divides by the rate and uses frames per key frame to time each key frame, so
    // both must be above 0.
    if (s.frameRate <= Fixed())
        return Fail("frame rate", static_cast<u32>(s.frameRate.GetRaw()));
    if (s.framesPerKeyFrame == 0)
        return Fail("frames per key frame", 0);
    // Playing reads the first key frame of every sequence.
    if (count == 0)
        return Fail("sequence key-frame count", 0);
    if (!Array("key-frame list", list, count, 4))
        return false;
    s.keyFrames.resize(count);
    for (u32 k = 0; k < count; ++k)
    {
        // Each list entry is the file offset of a key-frame record, turned into an index. With
        // records at 2000, entry 2048 gives (2048 - 2000) / 16 = 3, while entry 2040 leaves a
        // remainder of 8 and fails.
        const u32 entry = U32(list + 4 * k);
        // Computed before the checks. For an entry below the records this subtraction wraps, but
        // the first condition rejects the entry before index is used.
        const u32 index = (entry - m_uKeyFramesReference) / KEY_FRAME_SIZE;
        if (entry < m_uKeyFramesReference || (entry - m_uKeyFramesReference) % KEY_FRAME_SIZE != 0 ||
            index >= out.keyFrames.size())
            return Fail("key-frame reference", entry);
        // These pointers point into out.keyFrames, so that vector must not be resized after
        // parsing.
        s.keyFrames[k] = &out.keyFrames[index];
    }
    return true;
}
} // namespace il
