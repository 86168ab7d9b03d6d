/*
 * Loads a model file and serves its mesh data to the renderer. Loading parses the header and
 * static records and checks the normals of every key frame. A file with no more key frames than
 * cache slots is read whole into memory. Otherwise only the static part stays in memory, and
 * key-frame blocks are read on demand into a fixed set of counted slots. FixupPointer resolves
 * data references against the whole image or the loaded slots, and gives null for data not in
 * memory.
 */
#include "engine/render3d/ModelFile.h"

#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Hash.h"
#include "engine/render3d/ModelFileParser.h"

#include <algorithm>
#include <cstdint>

namespace il
{
// Loading happens at once; a failed load leaves the object with no data and no open file.
ModelFile::ModelFile(const std::string& path, u32 keyFrameCacheSlots)
    : m_path(path), m_uNameHash(0), m_uReferenceCount(0), m_uSlotCount(keyFrameCacheSlots), m_pFile(nullptr), m_data(),
      m_bHasData(false), m_bDrawFaultReported(false)
{
    Load(path);
}

ModelFile::~ModelFile() { Unload(); }

void ModelFile::Load(const std::string& path)
{
    // Clears any earlier model first, so one object can be reloaded with another path.
    Unload();
    m_path = path;
    m_uNameHash = HashString(path);
    m_pFile = FileSystem::FileOpen(path, "rb");
    if (m_pFile == nullptr)
    {
        AutomationPrintf("ModelFile: cannot open %s\n", path.c_str());
        return;
    }
    m_bHasData = ReadModel();
    if (!m_bHasData)
        Unload();
}

void ModelFile::Unload()
{
    if (m_pFile != nullptr)
        FileSystem::FileClose(m_pFile);
    m_pFile = nullptr;
    // Swapping with an empty vector gives the memory back, which clear alone would not.
    std::vector<u8>().swap(m_image);
    std::vector<u8>().swap(m_slotData);
    m_slots.clear();
    m_data.materials.clear();
    m_data.meshes.clear();
    m_data.sequences.clear();
    m_data.keyFrames.clear();
    m_data.largestKeyFrameSize = 0;
    m_bHasData = false;
}

// The count never drops below zero; the return is true while references remain.
bool ModelFile::Release()
{
    if (m_uReferenceCount > 0)
        --m_uReferenceCount;
    return m_uReferenceCount != 0;
}

bool ModelFile::Read(u32 offset, u8* buffer, u32 bytes)
{
    if (FileSystem::FileSeek(m_pFile, static_cast<s32>(offset), SEEK_SET) != 0)
        return false;
    // A zero-byte read only seeks, so an empty block counts as read.
    return bytes == 0 || FileSystem::FileRead(buffer, bytes, 1, m_pFile) == 1;
}

bool ModelFile::ReadModel()
{
    // Stays -1 when seeking fails, and that fails the header-size test below.
    s32 size = -1;
    if (FileSystem::FileSeek(m_pFile, 0, SEEK_END) == 0)
        size = FileSystem::FileTell(m_pFile);
    u8 header[ModelFileParser::HEADER_SIZE];
    if (size < static_cast<s32>(sizeof(header)) || !Read(0, header, sizeof(header)))
    {
        AutomationPrintf("ModelFile: %s: truncated header, model not loaded\n", m_path.c_str());
        return false;
    }
    // With no more key frames than slots, for example 3 frames and 4 slots, streaming gains
    // nothing, and the whole file is read instead.
    if (ModelFileParser::KeyFrameCount(header) <= m_uSlotCount)
        m_uSlotCount = 0;
    const u64 staticEnd = static_cast<u64>(ModelFileParser::HEADER_SIZE) + ModelFileParser::StaticSize(header);
    if (m_uSlotCount == 0)
        return ReadWhole(static_cast<u32>(size));
    if (staticEnd > static_cast<u64>(size))
    {
        AutomationPrintf("ModelFile: %s: static part past the end, model not loaded\n", m_path.c_str());
        return false;
    }
    return ReadStreamed(static_cast<u32>(size), static_cast<u32>(staticEnd));
}

bool ModelFile::ReadWhole(u32 fileSize)
{
    m_image.resize(fileSize);
    if (!Read(0, m_image.data(), fileSize))
    {
        AutomationPrintf("ModelFile: %s: read failed, model not loaded\n", m_path.c_str());
        return false;
    }
    // Both sizes are the file size here, since every byte is in memory.
    ModelFileParser parser(m_path, m_image.data(), fileSize, fileSize);
    if (!parser.Parse(m_data))
        return false;
    for (const KeyFrame& keyFrame : m_data.keyFrames)
        if (!parser.CheckNormals(m_data, keyFrame, m_image.data() + keyFrame.dataOffset))
            return false;
    return true;
}

bool ModelFile::ReadStreamed(u32 fileSize, u32 staticEnd)
{
    // Only the header and static records are kept; the key-frame blocks stay in the file.
    std::vector<u8> records(staticEnd);
    if (!Read(0, records.data(), staticEnd))
    {
        AutomationPrintf("ModelFile: %s: read failed, model not loaded\n", m_path.c_str());
        return false;
    }
    ModelFileParser parser(m_path, records.data(), staticEnd, fileSize);
    if (!parser.Parse(m_data))
        return false;
    // The blocks are checked once here, through one slot-sized buffer.
    std::vector<u8> block(m_data.largestKeyFrameSize);
    for (const KeyFrame& keyFrame : m_data.keyFrames)
    {
        if (!Read(keyFrame.dataOffset, block.data(), keyFrame.dataSize))
        {
            AutomationPrintf("ModelFile: %s: read failed, model not loaded\n", m_path.c_str());
            return false;
        }
        if (!parser.CheckNormals(m_data, keyFrame, block.data()))
            return false;
    }
    // The slots are made only after every block has passed, so a refused model never allocates
    // them.
    MakeSlots();
    return true;
}

void ModelFile::MakeSlots()
{
    const u32 area = m_data.largestKeyFrameSize;
    // One buffer holds all slots, each the size of the largest key frame, so any block fits any
    // slot.
    m_slotData.assign(static_cast<size_t>(m_uSlotCount) * area, 0);
    m_slots.resize(m_uSlotCount);
    for (u32 i = 0; i < m_uSlotCount; ++i)
        m_slots[i] = FileFrame{0, 0, m_slotData.data() + static_cast<size_t>(i) * area, 0};
}

// Returns true with the matching slot. Otherwise it returns false, and slot is the last slot with
// no references, or null when every slot is in use.
bool ModelFile::FindFrame(u32 fileOffset, FileFrame*& slot)
{
    slot = nullptr;
    for (FileFrame& frame : m_slots)
    {
        if (frame.key == fileOffset)
        {
            slot = &frame;
            return true;
        }
        if (frame.referenceCount == 0)
            slot = &frame;
    }
    return false;
}

void ModelFile::LoadKeyFrame(const KeyFrame* keyFrame)
{
    if (m_slots.empty() || m_pFile == nullptr || keyFrame == nullptr)
        return;
    FileFrame* slot = nullptr;
    if (FindFrame(keyFrame->dataOffset, slot))
    {
        // A cached block only gains a reference and is not read again.
        ++slot->referenceCount;
        return;
    }
    if (slot == nullptr)
        return; // every slot in use: this key frame stays unreadable
    if (!Read(keyFrame->dataOffset, slot->data, keyFrame->dataSize))
    {
        AutomationPrintf("ModelFile: %s: key frame at %u could not be read\n", m_path.c_str(), keyFrame->dataOffset);
        // Clearing the key keeps a half-read slot from matching later lookups.
        slot->key = 0;
        slot->size = 0;
        return;
    }
    slot->referenceCount = 1;
    slot->key = keyFrame->dataOffset;
    slot->size = keyFrame->dataSize;
}

void ModelFile::ReleaseKeyFrame(const KeyFrame* keyFrame)
{
    if (m_slots.empty() || keyFrame == nullptr)
        return;
    FileFrame* slot = nullptr;
    // The slot keeps its key and data at zero references, so loading the same frame again finds it
    // without a read until another frame takes the slot.
    if (FindFrame(keyFrame->dataOffset, slot) && slot->referenceCount > 0)
        --slot->referenceCount;
}

const u8* ModelFile::FixupPointer(u32 reference, u32 length) const
{
    // The resolve-at-use bit is masked off to leave the file offset of the data.
    const u64 offset = reference & ~ModelFileParser::RESOLVE_AT_USE_BIT;
    const u64 end = offset + length;
    if (!m_image.empty())
        return end <= m_image.size() ? m_image.data() + offset : nullptr;
    // A slot matches when it wholly holds the range: key 1000 and size 200 serve offset 1050,
    // length 100 (end 1150) at data + 50.
    for (const FileFrame& slot : m_slots)
        if (slot.key != 0 && slot.key <= offset && end <= static_cast<u64>(slot.key) + slot.size)
            return slot.data + (offset - slot.key);
    return nullptr;
}

bool ModelFile::GetMeshArrays(const KeyFrame& keyFrame, u32 meshIndex, MeshArrays& out) const
{
    const MeshRenderData* data = keyFrame.GetMeshRenderData(meshIndex);
    const ModelMesh* mesh = GetMesh(meshIndex);
    return data != nullptr && mesh != nullptr && ResolveMeshArrays(*data, *mesh, out);
}

bool ModelFile::ResolveMeshArrays(const MeshRenderData& data, const ModelMesh& mesh, MeshArrays& out) const
{
    out.vertexCount = mesh.vertexCount;
    out.texCoordCount = mesh.texCoordCount;
    // Colours and texture coordinates are optional (reference 0) and may come back null; the
    // arrays succeed only when the vertices resolve.
    out.vertices = FixupPointer(data.vertexReference, mesh.vertexCount * ModelFileParser::VERTEX_SIZE);
    out.colours = data.colourReference == 0
                      ? nullptr
                      : FixupPointer(data.colourReference, mesh.vertexCount * ModelFileParser::COLOUR_SIZE);
    out.texCoords = data.texCoordReference == 0
                        ? nullptr
                        : FixupPointer(data.texCoordReference, mesh.texCoordCount * ModelFileParser::TEX_COORD_SIZE);
    return out.vertices != nullptr;
}

const ModelMesh* ModelFile::FindMeshOf(const ModelSubMesh* subMesh) const
{
    // A sub-mesh belongs to the mesh whose sub-mesh vector holds its address; a pointer into no
    // vector gives null.
    const uintptr_t at = reinterpret_cast<uintptr_t>(subMesh);
    for (const ModelMesh& mesh : m_data.meshes)
    {
        if (mesh.subMeshes.empty())
            continue;
        const uintptr_t first = reinterpret_cast<uintptr_t>(mesh.subMeshes.data());
        if (at >= first && at < first + mesh.subMeshes.size() * sizeof(ModelSubMesh))
            return &mesh;
    }
    return nullptr;
}

void ModelFile::ReportDrawFault(const char* what) const
{
    // Only the first draw fault of a file is printed, so a broken mesh does not repeat the message
    // every frame.
    if (m_bDrawFaultReported)
        return;
    m_bDrawFaultReported = true;
    AutomationPrintf("ModelFile: %s: %s, sub-mesh not drawn\n", m_path.c_str(), what);
}

const Sequence* ModelFile::FindSequence(u32 id) const
{
    const std::vector<Sequence>& all = m_data.sequences;
    // A linear search; with duplicate ids the first sequence wins, and no match gives null.
    const auto found = std::find_if(all.begin(), all.end(), [id](const Sequence& s) { return s.id == id; });
    return found == all.end() ? nullptr : &*found;
}

Matrix4 CreateCompressedToObject(const MeshRenderData* data)
{
    Matrix4 translation, scale;
    translation.CreateTranslation(data->translate);
    scale.CreateScale(data->scale);
    // Scale applies first, then translation: a byte of 10 with scale 2 and translate 5 lands at
    // 25.
    return translation * scale;
}
} // namespace il
