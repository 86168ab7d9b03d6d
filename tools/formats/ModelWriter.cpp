/*
 * Serialises a ModelSource into one byte image. It first reserves an 84-byte header of zeros, then
 * appends materials, meshes, sub-meshes, triangles, sequences, key-frame lists, key-frame records,
 * mesh tables and pose records in that order, and last one data block per key frame. Records are
 * written with zero placeholders for references whose targets come later, and a later step patches
 * each placeholder with the write position once it is known. ModelFileBuilder's steps share the
 * writer, the layout and the list of pose-record offsets, so they must run in the order Build
 * calls them; the header's counts and offsets are patched at the very end.
 */
#include "tools/formats/ModelWriter.h"

namespace formats
{
namespace
{
// Build reserves this many zero bytes and WriteHeader fills their fields; the static size is
// measured from their end.
const uint32_t MODEL_HEADER_SIZE = 84;
// OR'd into the array references into the data blocks when the source sets markResolveAtUse.
const uint32_t RESOLVE_AT_USE = 0x80000000u;

void Words(ByteWriter& out, const int32_t* values, int count)
{
    for (int i = 0; i < count; ++i)
        out.U32(static_cast<uint32_t>(values[i]));
}

void Zeros(ByteWriter& out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out.U8(0);
}

// The current length of the output, which is the file offset of whatever is written next.
uint32_t Here(const ByteWriter& out) { return static_cast<uint32_t>(out.Size()); }

} // namespace

void WriteModelMaterial(ByteWriter& out, const ModelMaterialSource& m)
{
    // The material record is 172 bytes: id, name hash, 32 zero bytes, four colours of four words
    // (64), a zero word, a 32-byte texture name, five transform words (20), two zero bytes, seven
    // flag bytes and three bytes of padding, so 4+4+32+64+4+32+20+2+7+3 = 172.
    out.U32(m.id);
    out.U32(m.nameHash);
    Zeros(out, 32);
    Words(out, m.ambient, 4);
    Words(out, m.diffuse, 4);
    Words(out, m.emission, 4);
    Words(out, m.specular, 4);
    out.U32(0);
    // Copies at most 31 characters and zero-fills the rest, so the 32-byte name always ends in a
    // zero byte; a 40-character name keeps only its first 31.
    for (size_t i = 0; i < 32; ++i)
        out.U8(i < m.texture.size() && i < 31 ? static_cast<uint8_t>(m.texture[i]) : 0);
    Words(out, m.textureTransform, 5);
    Zeros(out, 2);
    for (uint8_t flag : m.flags)
        out.U8(flag);
    Zeros(out, 3);
}

namespace
{

// The static part after the materials and meshes: one function per record family,
// each patching the references that point at what it writes.
class ModelFileBuilder
{
public:
    ModelFileBuilder(const ModelSource& source, ModelLayout& layout) : m_source(source), m_layout(layout) {}

    Bytes Build()
    {
        Zeros(m_out, MODEL_HEADER_SIZE);
        m_layout.materials = Here(m_out);
        for (const ModelMaterialSource& m : m_source.materials)
            WriteModelMaterial(m_out, m);
        WriteMeshes();
        WriteSequences();
        WriteKeyFrames();
        // Taken before the blocks are written, so the header can tell the static part from the
        // per-key-frame blocks.
        const uint32_t staticEnd = Here(m_out);
        const uint32_t largest = WriteBlocks();
        WriteHeader(staticEnd, largest);
        return m_out.Get();
    }

private:
    void WriteMeshes()
    {
        m_layout.meshes = Here(m_out);
        for (const ModelMeshSource& mesh : m_source.meshes)
        {
            // Each mesh record is 52 bytes: 44 zero bytes, the sub-mesh count, and at +48 the
            // sub-mesh array offset, which is patched below.
            Zeros(m_out, 44);
            m_out.U32(static_cast<uint32_t>(mesh.subMeshes.size()));
            m_out.U32(0);
        }
        std::vector<uint32_t> subMeshRecords;
        for (size_t i = 0; i < m_source.meshes.size(); ++i)
        {
            // All mesh records come first, so mesh i's record sits at meshes + 52*i; for example,
            // mesh 2 with records starting at 256 is patched at 256+104+48 = 408.
            m_out.PatchU32(m_layout.meshes + 52 * i + 48, Here(m_out));
            for (const ModelSubMeshSource& subMesh : m_source.meshes[i].subMeshes)
            {
                // Each sub-mesh record holds the triangle count, the triangle offset at +4 (filled
                // in the next loop) and the material index; the offsets are kept because the
                // triangles come after all sub-mesh records.
                subMeshRecords.push_back(Here(m_out));
                m_out.U32(static_cast<uint32_t>(subMesh.triangles.size()));
                m_out.U32(0);
                m_out.U32(subMesh.material);
            }
        }
        m_layout.firstSubMesh = subMeshRecords.empty() ? 0 : subMeshRecords[0];
        m_layout.firstTriangle = Here(m_out);
        size_t record = 0;
        for (const ModelMeshSource& mesh : m_source.meshes)
            for (const ModelSubMeshSource& subMesh : mesh.subMeshes)
            {
                // Walks meshes and sub-meshes in the same order as above so the record indexes
                // line up, and a sub-mesh with no triangles keeps offset 0. Each triangle is 12
                // bytes: three vertex and three texture-coordinate indices.
                m_out.PatchU32(subMeshRecords[record++] + 4, subMesh.triangles.empty() ? 0 : Here(m_out));
                for (const ModelTriangleSource& t : subMesh.triangles)
                {
                    for (uint16_t v : t.vertex)
                        m_out.U16(v);
                    for (uint16_t c : t.texCoord)
                        m_out.U16(c);
                }
            }
    }

    void WriteSequences()
    {
        m_layout.sequences = Here(m_out);
        for (const ModelSequenceSource& s : m_source.sequences)
        {
            // The sequence record is 60 bytes: id, 32 zero bytes, frame rate, a zero word, frames
            // per key frame, key-frame count, the key-frame list offset at +52, a looping byte and
            // three padding bytes.
            m_out.U32(s.id);
            Zeros(m_out, 32);
            m_out.U32(static_cast<uint32_t>(s.frameRate));
            m_out.U32(0);
            m_out.U32(s.framesPerKeyFrame);
            m_out.U32(static_cast<uint32_t>(s.keyFrames.size()));
            m_out.U32(0);
            m_out.U8(s.looping);
            Zeros(m_out, 3);
        }
        m_layout.firstKeyFrameList = Here(m_out);
        // The key-frame records follow the lists; their offsets are known in advance.
        uint32_t listBytes = 0;
        for (const ModelSequenceSource& s : m_source.sequences)
            listBytes += 4 * static_cast<uint32_t>(s.keyFrames.size());
        // For example, two sequences of 3 and 2 key frames make 20 list bytes, so with lists
        // starting at 1000 the key-frame records start at 1020 and index k lies at 1020 + 16*k;
        // WriteKeyFrames must start exactly there.
        const uint32_t keyFrames = Here(m_out) + listBytes;
        for (size_t i = 0; i < m_source.sequences.size(); ++i)
        {
            // The lists follow the records in sequence order, so sequence i's +52 field points at
            // its first list entry.
            m_out.PatchU32(m_layout.sequences + 60 * i + 52, Here(m_out));
            for (uint32_t k : m_source.sequences[i].keyFrames)
                m_out.U32(keyFrames + 16 * k);
        }
    }

    void WriteKeyFrames()
    {
        m_layout.keyFrames = Here(m_out);
        // The key-frame record is 16 bytes: block size and block offset (both patched by
        // WriteBlocks), the mesh-table offset at +8, and a zero word.
        for (size_t k = 0; k < m_source.keyFrames.size(); ++k)
            Zeros(m_out, 16);
        m_layout.firstMeshTable = Here(m_out);
        std::vector<uint32_t> tables;
        for (size_t k = 0; k < m_source.keyFrames.size(); ++k)
        {
            // Each key frame's mesh table has one word per pose; the table offsets are kept so the
            // pose loop can patch entry m of table k.
            tables.push_back(Here(m_out));
            m_out.PatchU32(m_layout.keyFrames + 16 * k + 8, Here(m_out));
            Zeros(m_out, 4 * m_source.keyFrames[k].meshes.size());
        }
        m_layout.firstMeshData = Here(m_out);
        for (size_t k = 0; k < m_source.keyFrames.size(); ++k)
        {
            const std::vector<ModelPoseSource>& poses = m_source.keyFrames[k].meshes;
            for (size_t m = 0; m < poses.size(); ++m)
            {
                // An absent mesh leaves its table word at 0 and gets no pose record.
                if (!poses[m].present)
                    continue;
                m_out.PatchU32(tables[k] + 4 * m, Here(m_out));
                // The pose record is 60 bytes: scale, translate, box minimum and box maximum (48
                // bytes), then three zero words at +48, +52 and +56 that WriteBlocks fills with
                // the vertex, colour and texture-coordinate offsets. Its offset is stored in the
                // order WriteBlocks reads it back.
                m_poseRecords.push_back(Here(m_out));
                Words(m_out, poses[m].scale, 3);
                Words(m_out, poses[m].translate, 3);
                Words(m_out, poses[m].boxMinimum, 3);
                Words(m_out, poses[m].boxMaximum, 3);
                Zeros(m_out, 12);
            }
        }
    }

    // Patches the field with the current position, which is where the array about to be appended
    // begins. An absent array leaves the field at 0, and the flag adds bit 31, so 0x1234 becomes
    // 0x80001234.
    void ArrayReference(uint32_t record, uint32_t field, bool present)
    {
        if (present)
            m_out.PatchU32(record + field, Here(m_out) | (m_source.markResolveAtUse ? RESOLVE_AT_USE : 0u));
    }

    // Returns the largest block size.
    uint32_t WriteBlocks()
    {
        m_layout.firstBlock = Here(m_out);
        uint32_t largest = 0;
        size_t record = 0;
        // Skips absent poses exactly as WriteKeyFrames did, which keeps the running index into
        // m_poseRecords in step with the pose records.
        for (size_t k = 0; k < m_source.keyFrames.size(); ++k)
        {
            const uint32_t start = Here(m_out);
            for (const ModelPoseSource& pose : m_source.keyFrames[k].meshes)
            {
                if (!pose.present)
                    continue;
                const uint32_t at = m_poseRecords[record++];
                // Each reference is patched before its array is appended, so it receives the
                // array's start offset.
                ArrayReference(at, 48, !pose.vertices.empty());
                m_out.Append(pose.vertices);
                ArrayReference(at, 52, !pose.colours.empty());
                m_out.Append(pose.colours);
                ArrayReference(at, 56, !pose.texCoords.empty());
                Words(m_out, pose.texCoords.data(), static_cast<int>(pose.texCoords.size()));
            }
            // The block's size and start fill words +0 and +4 of the key-frame record; a key frame
            // with no arrays gets size 0.
            const uint32_t size = Here(m_out) - start;
            m_out.PatchU32(m_layout.keyFrames + 16 * k, size);
            m_out.PatchU32(m_layout.keyFrames + 16 * k + 4, start);
            largest = size > largest ? size : largest;
        }
        return largest;
    }

    void WriteHeader(uint32_t staticEnd, uint32_t largest)
    {
        // The header holds the material, mesh, sequence and key-frame counts at 12, 24, 32 and 40,
        // each followed by its table offset, which is 0 when the count is 0.
        const uint32_t count[4] = {
            static_cast<uint32_t>(m_source.materials.size()), static_cast<uint32_t>(m_source.meshes.size()),
            static_cast<uint32_t>(m_source.sequences.size()), static_cast<uint32_t>(m_source.keyFrames.size())};
        const uint32_t at[4] = {m_layout.materials, m_layout.meshes, m_layout.sequences, m_layout.keyFrames};
        const uint32_t fields[4] = {12, 24, 32, 40};
        for (int i = 0; i < 4; ++i)
        {
            m_out.PatchU32(fields[i], count[i]);
            m_out.PatchU32(fields[i] + 4, count[i] == 0 ? 0 : at[i]);
        }
        // Then come the largest block, the static size without the header (staticEnd 900 gives
        // 816) and the static end itself.
        m_out.PatchU32(48, largest);
        m_out.PatchU32(68, staticEnd - MODEL_HEADER_SIZE);
        m_out.PatchU32(80, staticEnd);
    }

    const ModelSource& m_source;
    ModelLayout& m_layout;
    ByteWriter m_out;
    std::vector<uint32_t> m_poseRecords;
};
} // namespace

Bytes WriteModel(const ModelSource& source, ModelLayout* layout)
{
    // Callers that pass no layout still give the builder a place to record offsets.
    ModelLayout local;
    return ModelFileBuilder(source, layout != nullptr ? *layout : local).Build();
}
} // namespace formats
