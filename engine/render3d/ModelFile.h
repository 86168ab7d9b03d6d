#pragma once
// One loaded ".mmd" model: materials, meshes of sub-meshes, sequences and key frames
// (ModelRecords.h). Either the whole file stays resident, or only its records do and
// key-frame data blocks are read on demand into a fixed number of cache slots, taken
// and dropped by the model instances through LoadKeyFrame and ReleaseKeyFrame. The file
// image is never changed: references into key-frame data are resolved at use (image
// start + offset, or slot data + offset within the block). A file that cannot be read
// or fails the load checks leaves a model without data, which must not be instanced.
// Cached and shared by ModelManager; the reference count does not free anything.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"
#include "engine/render3d/Matrix4.h"
#include "engine/render3d/ModelRecords.h"

#include <cstdio>
#include <string>
#include <vector>

namespace il
{
class ModelFile : public NoCopy
{
public:
    // keyFrameCacheSlots 0, or not below the file's key-frame count: the whole file.
    ModelFile(const std::string& path, u32 keyFrameCacheSlots);
    ~ModelFile() override;

    void Load(const std::string& path);
    void Unload();

    void AddRef() { ++m_uReferenceCount; }
    // One reference less; true while some remain. Nothing is freed here.
    bool Release();

    // A streamed model makes the key frame's block resident and referenced, or drops
    // that reference; a whole-file model has nothing to do.
    void LoadKeyFrame(const KeyFrame* keyFrame);
    void ReleaseKeyFrame(const KeyFrame* keyFrame);
    // True with the slot holding the block at fileOffset; else false with the free slot
    // of highest index, or null when every slot is referenced (or there are none).
    bool FindFrame(u32 fileOffset, FileFrame*& slot);

    // The resident bytes [reference, reference + length) of the file (bit 31 of the
    // reference ignored); null when they are not resident.
    const u8* FixupPointer(u32 reference, u32 length) const;
    // One mesh's arrays in a key frame; false when its block is not resident.
    bool GetMeshArrays(const KeyFrame& keyFrame, u32 meshIndex, MeshArrays& out) const;
    // The arrays of one mesh's pose, resolved with that mesh's array lengths; false when
    // its vertex array is not resident (an absent or non-resident colour or
    // texture-coordinate array is left null).
    bool ResolveMeshArrays(const MeshRenderData& data, const ModelMesh& mesh, MeshArrays& out) const;
    // The mesh that owns a sub-mesh record of this model; null for any other record.
    const ModelMesh* FindMeshOf(const ModelSubMesh* subMesh) const;
    // A draw that cannot use this model's data says so once, not every frame.
    void ReportDrawFault(const char* what) const;

    bool HasData() const { return m_bHasData; }
    const std::string& GetPath() const { return m_path; }
    u32 GetNameHash() const { return m_uNameHash; }
    u32 GetReferenceCount() const { return m_uReferenceCount; }
    u32 GetSlotCount() const { return m_uSlotCount; }
    const FileFrame* GetSlot(u32 index) const { return index < m_slots.size() ? &m_slots[index] : nullptr; }

    u32 GetMaterialCount() const { return static_cast<u32>(m_data.materials.size()); }
    // Null past the count.
    Material* GetMaterial(u32 index) { return index < GetMaterialCount() ? &m_data.materials[index] : nullptr; }
    const Material* GetMaterial(u32 index) const
    {
        return index < GetMaterialCount() ? &m_data.materials[index] : nullptr;
    }
    u32 GetMeshCount() const { return static_cast<u32>(m_data.meshes.size()); }
    const ModelMesh* GetMesh(u32 index) const { return index < GetMeshCount() ? &m_data.meshes[index] : nullptr; }
    u32 GetSequenceCount() const { return static_cast<u32>(m_data.sequences.size()); }
    const Sequence* GetSequence(u32 index) const
    {
        return index < GetSequenceCount() ? &m_data.sequences[index] : nullptr;
    }
    // The first sequence with that id, or null.
    const Sequence* FindSequence(u32 id) const;
    u32 GetKeyFrameCount() const { return static_cast<u32>(m_data.keyFrames.size()); }
    const KeyFrame* GetKeyFrame(u32 index) const
    {
        return index < GetKeyFrameCount() ? &m_data.keyFrames[index] : nullptr;
    }
    u32 GetLargestKeyFrameSize() const { return m_data.largestKeyFrameSize; }

private:
    bool ReadModel();
    bool ReadWhole(u32 fileSize);
    bool ReadStreamed(u32 fileSize, u32 staticEnd);
    bool Read(u32 offset, u8* buffer, u32 bytes);
    void MakeSlots();

    std::string m_path;
    u32 m_uNameHash;
    u32 m_uReferenceCount;
    u32 m_uSlotCount;
    FILE* m_pFile;
    std::vector<u8> m_image; // the whole file; empty for a streamed model
    std::vector<u8> m_slotData;
    std::vector<FileFrame> m_slots;
    ModelData m_data;
    bool m_bHasData;
    mutable bool m_bDrawFaultReported;
};

// The matrix taking a compressed vertex (bytes as whole numbers) to object space:
// Translation(translate) x Scale(scale).
Matrix4 CreateCompressedToObject(const MeshRenderData* data);
} // namespace il
