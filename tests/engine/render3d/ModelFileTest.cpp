/*
 * Tests model-file loading through ModelFile and ModelManager. Each test writes the fixture model
 * into a temporary folder with formats::WriteModel and opens it with a requested slot count. A
 * count of zero leaves every key frame readable at once. Two slots stream the three key frames
 * through cached blocks, which LoadKeyFrame must fill before GetMeshArrays can succeed. The tests
 * then check the decoded records, how slots are taken, referenced and reused, how the manager
 * caches models by reference count, and that each kind of damaged file leaves one log line and a
 * model without data.
 */
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelManager.h"

#include "tests/engine/render3d/ModelFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using il::ModelFile;

namespace
{
// Gives each test its own temporary folder, so saved files never outlive the test.
class ModelFileTest : public ::testing::Test
{
protected:
    // Returns the full path of the written file, which is what ModelFile and the manager take.
    // Repeated calls with the default name overwrite the same file.
    std::string Save(const formats::Bytes& bytes, const std::string& name = "Model.mmd")
    {
        return m_folder.WriteFile(name, bytes);
    }

    testsupport::TempFolder m_folder;
};

// Compares mesh 0 of a resident key frame with its source pose. Each vertex is four bytes with the
// normal in the last byte, colours are four bytes per vertex, and texture coordinates are two per
// vertex. So vertex 3 starts at byte 12, colour 2's second byte is at 2×4+1 = 9, and vertex 3's
// coordinates are at 6 and 7.
void ExpectArraysOf(const ModelFile& model, il::u32 keyFrame, const formats::ModelPoseSource& pose)
{
    il::MeshArrays arrays;
    // An ASSERT failing here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(model.GetMeshArrays(*model.GetKeyFrame(keyFrame), 0, arrays));
    ASSERT_EQ(arrays.vertexCount, 4u);
    // The 16 bytes are 4 vertices of 4 bytes, compared raw.
    EXPECT_EQ(std::memcmp(arrays.vertices, pose.vertices.data(), 16), 0);
    const il::Vertex v = arrays.VertexAt(3);
    EXPECT_EQ(v.x, pose.vertices[12]);
    EXPECT_EQ(v.normal, pose.vertices[15]);
    ASSERT_NE(arrays.colours, nullptr);
    EXPECT_EQ(arrays.ColourAt(2)[1], pose.colours[9]);
    ASSERT_EQ(arrays.texCoordCount, 4u);
    EXPECT_EQ(arrays.TexCoordS(3).GetRaw(), pose.texCoords[6]);
    EXPECT_EQ(arrays.TexCoordT(3).GetRaw(), pose.texCoords[7]);
}

// Whole or streamed, plain offsets or references marked for resolution at use: the
// same records and, once resident, the same arrays.
TEST_F(ModelFileTest, LoadsTheSameModelWholeAndStreamed)
{
    // Requested slots, whether the writer marks references for resolution at use, and the slot
    // count the model reports. With three key frames, requests of three or five slots end at zero,
    // the same as loading whole.
    const struct
    {
        il::u32 slots;
        bool marked;
        il::u32 slotCount; // after loading
    } cases[] = {{0, false, 0}, {3, false, 0}, {5, false, 0}, {2, false, 2}, {1, true, 1}, {0, true, 0}};
    for (const auto& c : cases)
    {
        // Tags any failure with the case, for example "1 marked".
        SCOPED_TRACE(testing::Message() << c.slots << (c.marked ? " marked" : ""));
        formats::ModelSource source = modeltest::ThreeKeyFrameModel();
        source.markResolveAtUse = c.marked;
        ModelFile model(Save(formats::WriteModel(source)), c.slots);
        ASSERT_TRUE(model.HasData());
        EXPECT_EQ(model.GetSlotCount(), c.slotCount);
        // The name hash is taken from the stored path, not from the file's contents.
        EXPECT_EQ(model.GetNameHash(), il::HashString(model.GetPath()));

        ASSERT_EQ(model.GetMaterialCount(), 2u);
        const il::Material* m = model.GetMaterial(0);
        EXPECT_EQ(m->id, 7u);
        EXPECT_EQ(m->nameHash, il::HashString("ScreenCapture"));
        EXPECT_STREQ(m->textureName, "Capture");
        // 0x8000 is one half in the 16.16 raw form. The texture scale reads as one (0x10000)
        // although the fixture sets none.
        EXPECT_EQ(m->diffuse[3].GetRaw(), 0x8000);
        EXPECT_EQ(m->textureScaleU.GetRaw(), 0x10000);
        // Comes from flags[4] of the source material; blended below comes from flags[6].
        EXPECT_EQ(m->vertexColours, 1);
        EXPECT_EQ(model.GetMaterial(1)->blended, 1);
        // An index past the material count gives null rather than reading beyond the table.
        EXPECT_EQ(model.GetMaterial(2), nullptr);

        ASSERT_EQ(model.GetMeshCount(), 2u);
        EXPECT_EQ(model.GetMesh(0)->vertexCount, 4u);
        EXPECT_EQ(model.GetMesh(1)->texCoordCount, 1u);
        // The square sub-mesh holds triangles (0,1,2) and (0,2,3).
        EXPECT_EQ(model.GetMesh(0)->subMeshes[0].GetTriangleCount(), 2u);
        EXPECT_EQ(model.GetMesh(0)->subMeshes[0].triangles[1].vertex[2], 3u);
        EXPECT_EQ(model.GetMesh(1)->subMeshes[0].materialIndex, 1u);

        const il::Sequence* spin = model.FindSequence(modeltest::SPIN);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->frameRate, il::Fixed(30));
        EXPECT_EQ(spin->framesPerKeyFrame, 2u);
        ASSERT_EQ(spin->GetKeyFrameCount(), 3u);
        EXPECT_EQ(spin->keyFrames[2], model.GetKeyFrame(2));
        EXPECT_EQ(model.FindSequence(modeltest::BACK)->keyFrames[0], model.GetKeyFrame(2));
        EXPECT_EQ(model.FindSequence(modeltest::HOLD)->looping, 0);
        EXPECT_EQ(model.FindSequence(il::HashString("Nothing")), nullptr);

        // A zero reference stays "none": mesh 1 has no data in key frame 1.
        EXPECT_EQ(model.GetKeyFrame(1)->GetMeshRenderData(1), nullptr);
        // Pose(2, false) gives boxMaximum y = 2×2 = 4 and translate y = 2 << 16, so the checks
        // read Fixed(4) and Fixed(2).
        const il::MeshRenderData* d = model.GetKeyFrame(2)->GetMeshRenderData(1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->boxMaximum.y, il::Fixed(4));
        EXPECT_EQ(d->translate.y, il::Fixed(2));
        il::MeshArrays arrays;
        // Mesh 1 has no data in key frame 1, so no arrays exist whether the model is streamed or
        // not.
        EXPECT_FALSE(model.GetMeshArrays(*model.GetKeyFrame(1), 1, arrays));

        // Only streamed models need the block loaded; whole models already have every key frame
        // readable.
        if (model.GetSlotCount() != 0)
        {
            EXPECT_FALSE(model.GetMeshArrays(*model.GetKeyFrame(2), 0, arrays)); // not resident yet
            model.LoadKeyFrame(model.GetKeyFrame(2));
        }
        ExpectArraysOf(model, 2, source.keyFrames[2].meshes[0]);
        ASSERT_TRUE(model.GetMeshArrays(*model.GetKeyFrame(2), 1, arrays));
        // The triangle pose has no colours, so the pointer stays null; its first S coordinate is
        // the fixture's 0x8000.
        EXPECT_EQ(arrays.colours, nullptr);
        EXPECT_EQ(arrays.TexCoordS(0).GetRaw(), 0x8000);
    }
}

// Two slots for three key frames, so the third block can only come in once a slot is released.
TEST_F(ModelFileTest, StreamedKeyFramesShareFewSlots)
{
    ModelFile model(Save(formats::WriteModel(modeltest::ThreeKeyFrameModel())), 2);
    ASSERT_EQ(model.GetSlotCount(), 2u);
    const il::KeyFrame* k0 = model.GetKeyFrame(0);
    const il::KeyFrame* k1 = model.GetKeyFrame(1);
    const il::KeyFrame* k2 = model.GetKeyFrame(2);

    model.LoadKeyFrame(k0); // into the free slot of highest index
    // A slot is keyed by the block's file offset and records the block's size.
    EXPECT_EQ(model.GetSlot(1)->key, k0->dataOffset);
    EXPECT_EQ(model.GetSlot(1)->size, k0->dataSize);
    // Loading a block that is already resident only raises its reference count; it takes no second
    // slot.
    model.LoadKeyFrame(k0);
    EXPECT_EQ(model.GetSlot(1)->referenceCount, 2u);
    // Key frame 1 takes the one slot left, slot 0.
    model.LoadKeyFrame(k1);
    EXPECT_EQ(model.GetSlot(0)->key, k1->dataOffset);

    il::FileFrame* slot = nullptr;
    // On a miss, FindFrame reports the slot a new block would take, or null when every slot is in
    // use.
    EXPECT_FALSE(model.FindFrame(k2->dataOffset, slot));
    EXPECT_EQ(slot, nullptr); // every slot referenced
    model.LoadKeyFrame(k2);   // stays unreadable
    il::MeshArrays arrays;
    EXPECT_FALSE(model.GetMeshArrays(*k2, 0, arrays));

    // A released block stays cached until another block takes its slot.
    model.ReleaseKeyFrame(k1);
    // Releasing key frame 1 drops its count to zero but keeps the block, so a lookup still hits
    // slot 0.
    EXPECT_TRUE(model.FindFrame(k1->dataOffset, slot));
    EXPECT_EQ(slot, model.GetSlot(0));
    EXPECT_FALSE(model.FindFrame(k2->dataOffset, slot));
    EXPECT_EQ(slot, model.GetSlot(0)); // the free one
    model.LoadKeyFrame(k2);
    EXPECT_EQ(model.GetSlot(0)->key, k2->dataOffset);
    EXPECT_TRUE(model.GetMeshArrays(*k2, 0, arrays));
    EXPECT_FALSE(model.GetMeshArrays(*k1, 0, arrays));
    // Key frame 1's block was evicted, so its offset no longer resolves. Key frame 2's offset
    // resolves, even with the top bit set.
    EXPECT_EQ(model.FixupPointer(k1->dataOffset, 4), nullptr);
    EXPECT_NE(model.FixupPointer(k2->dataOffset | 0x80000000u, 4), nullptr);

    model.ReleaseKeyFrame(k1); // not resident: nothing
    // The release of a non-resident block left key frame 2's single reference untouched.
    EXPECT_EQ(model.GetSlot(0)->referenceCount, 1u);
}

// Checks that the manager shares one model per path and drops it only when UnLoad finds no
// references.
TEST_F(ModelFileTest, ManagerSharesModelsByReferenceCount)
{
    // Create sets the static sm_pInstance that the test reads next.
    il::ModelManager::Create();
    il::ModelManager& manager = *il::ModelManager::sm_pInstance;
    const std::string path = Save(formats::WriteModel(modeltest::ThreeKeyFrameModel()));
    manager.Load(path, 0);
    // The second Load asks for two slots, yet the cached model keeps its slot count of zero.
    manager.Load(path, 2); // already cached: the first stays
    EXPECT_EQ(manager.GetModelCount(), 1u);
    ModelFile* model = manager.GetModel(path);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetSlotCount(), 0u);
    EXPECT_EQ(manager.GetModel(path), model);
    // The count of 2 matches the two GetModel calls. FindModel, used below after releases, does
    // not change the count.
    EXPECT_EQ(model->GetReferenceCount(), 2u);

    manager.ReleaseModel(model);
    // Unloading a model that still has references logs the count and keeps it cached.
    manager.UnLoad(path); // still referenced: kept
    EXPECT_EQ(manager.FindModel(path), model);
    EXPECT_TRUE(testsupport::LogContains("still has 1 references"));
    manager.ReleaseModel(model);
    EXPECT_EQ(model->GetReferenceCount(), 0u);
    // A count of zero does not evict; only UnLoad removes the entry.
    EXPECT_EQ(manager.FindModel(path), model); // cached at count 0
    manager.UnLoad(path);
    EXPECT_EQ(manager.FindModel(path), nullptr);
    manager.UnLoad(path); // not cached: nothing

    // A missing file is cached without data and never handed out.
    const std::string missing = m_folder / "Missing.mmd";
    // The previous path was unloaded, so the missing file's entry is the only one.
    manager.Load(missing, 0);
    EXPECT_EQ(manager.GetModelCount(), 1u);
    EXPECT_FALSE(manager.FindModel(missing)->HasData());
    // GetModel hands out only models that have data; a path never loaded gives null too.
    EXPECT_EQ(manager.GetModel(missing), nullptr);
    EXPECT_EQ(manager.GetModel(m_folder / "NeverLoaded.mmd"), nullptr);

    manager.Load(path, 0);
    manager.GetModel(path); // referenced models go with the manager too
    // Destroy frees cached models even while they are referenced, then clears sm_pInstance.
    il::ModelManager::Destroy();
    EXPECT_EQ(il::ModelManager::sm_pInstance, nullptr);
}

// Damaged files: one log line and a model without data, whole or streamed.
struct Damage
{
    // Used in the trace and in the damaged file's name.
    const char* name;
    // Edits the freshly written bytes, either at fixed header offsets or at positions taken from
    // the writer's layout.
    std::function<void(formats::Bytes&, const formats::ModelLayout&)> apply;
    // Text that the single log line must contain.
    const char* logged;
};

// Writes value little-endian, lowest byte first, at byte offset at.
void Put32(formats::Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Reads four bytes little-endian at offset at, the inverse of Put32.
uint32_t Get32(const formats::Bytes& bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

TEST_F(ModelFileTest, DamagedFilesGiveAModelWithoutData)
{
    using formats::Bytes;
    using formats::ModelLayout;
    // Each entry breaks one thing: it cuts the file, or sets a count, offset, index or rate to
    // zero or to a value the loader must reject. For example, "header cut" keeps 50 bytes and
    // "last block cut" drops the final 4.
    const Damage damages[] = {
        {"header cut", [](Bytes& b, const ModelLayout&) { b.resize(50); }, "truncated header"},
        {"empty file", [](Bytes& b, const ModelLayout&) { b.clear(); }, "truncated header"},
        {"last block cut", [](Bytes& b, const ModelLayout&) { b.resize(b.size() - 4); }, "key-frame block"},
        {"static part cut", [](Bytes& b, const ModelLayout& l) { b.resize(l.firstMeshData + 10); }, "ModelFile:"},
        {"material count", [](Bytes& b, const ModelLayout&) { Put32(b, 12, 0x10000000); }, "material records"},
        {"materials past the end", [](Bytes& b, const ModelLayout&) { Put32(b, 16, 0xFFFFFF00u); }, "material records"},
        {"sub-mesh count", [](Bytes& b, const ModelLayout& l) { Put32(b, l.meshes + 44, 0x40000000); },
         "sub-mesh records"},
        {"triangle count", [](Bytes& b, const ModelLayout& l) { Put32(b, l.firstSubMesh, 5000); }, "triangle records"},
        {"material index", [](Bytes& b, const ModelLayout& l) { Put32(b, l.firstSubMesh + 8, 2); }, "material index"},
        {"vertex index", [](Bytes& b, const ModelLayout& l) { b[l.firstTriangle + 2] = 0x60; }, "key-frame array"},
        {"texture index", [](Bytes& b, const ModelLayout& l) { b[l.firstTriangle + 7] = 0x01; }, "key-frame array"},
        {"normal index", [](Bytes& b, const ModelLayout& l) { b[l.firstBlock + 3] = 162; }, "normal index"},
        {"zero frame rate", [](Bytes& b, const ModelLayout& l) { Put32(b, l.sequences + 36, 0); }, "frame rate"},
        {"negative frame rate", [](Bytes& b, const ModelLayout& l) { Put32(b, l.sequences + 60 + 36, 0xFFFF0000u); },
         "frame rate"},
        {"zero frames per key frame", [](Bytes& b, const ModelLayout& l) { Put32(b, l.sequences + 44, 0); },
         "frames per key frame"},
        {"sequence without key frames", [](Bytes& b, const ModelLayout& l) { Put32(b, l.sequences + 48, 0); },
         "sequence key-frame count"},
        {"sequence count", [](Bytes& b, const ModelLayout&) { Put32(b, 32, 0x01000000); }, "sequence records"},
        {"key-frame reference",
         [](Bytes& b, const ModelLayout& l) { Put32(b, l.firstKeyFrameList, Get32(b, l.firstKeyFrameList) + 4); },
         "key-frame reference"},
        {"key-frame count", [](Bytes& b, const ModelLayout&) { Put32(b, 40, 0x20000000); }, "key-frame records"},
        {"block larger than a slot", [](Bytes& b, const ModelLayout&) { Put32(b, 48, 8); }, "key-frame block"},
        {"slot larger than the file", [](Bytes& b, const ModelLayout&) { Put32(b, 48, 0x7FFFFFFF); },
         "largest key-frame size"},
        {"block at offset 0", [](Bytes& b, const ModelLayout& l) { Put32(b, l.keyFrames + 4, 0); }, "key-frame block"},
        {"mesh table past the end", [](Bytes& b, const ModelLayout& l) { Put32(b, l.keyFrames + 8, 0x7FFFFFF0); },
         "mesh table"},
        {"mesh data past the end", [](Bytes& b, const ModelLayout& l) { Put32(b, l.firstMeshTable, 0x00FFFFFF); },
         "mesh data record"},
        {"vertices in another block",
         [](Bytes& b, const ModelLayout& l) { Put32(b, l.firstMeshData + 48, Get32(b, l.keyFrames + 16 + 4)); },
         "key-frame array"},
        {"vertices missing", [](Bytes& b, const ModelLayout& l) { Put32(b, l.firstMeshData + 48, 0); },
         "key-frame array"},
    };
    // The manager is needed for the checks after each damage that a damaged model is never handed
    // out.
    il::ModelManager::Create();
    for (const Damage& damage : damages)
    {
        formats::ModelLayout layout;
        // The writer fills layout with the offsets of the records that the damage lambdas aim at.
        formats::Bytes bytes = formats::WriteModel(modeltest::ThreeKeyFrameModel(), &layout);
        damage.apply(bytes, layout);
        // A distinct file per damage, so the manager caches each under its own path.
        const std::string path = Save(bytes, std::string("Damaged") + damage.name + ".mmd");
        // Each damage is loaded whole (0 slots) and streamed (2 slots); both must fail the same
        // way.
        for (il::u32 slots : {0u, 2u})
        {
            SCOPED_TRACE(testing::Message() << damage.name << ", slots " << slots);
            // Clearing the log makes the one-line check count only this load.
            standin::ClearDebugLines();
            ModelFile model(path, slots);
            EXPECT_FALSE(model.HasData());
            EXPECT_EQ(model.GetMeshCount(), 0u);
            EXPECT_EQ(model.FindSequence(modeltest::SPIN), nullptr);
            EXPECT_TRUE(testsupport::LogContains(damage.logged));
            EXPECT_EQ(testsupport::LogLines().size(), 1u);
            // Must return quietly on a model without data and on a null key frame.
            model.LoadKeyFrame(nullptr);
        }
        il::ModelManager::sm_pInstance->Load(path, 0);
        // The manager caches the damaged model but returns null for it.
        EXPECT_EQ(il::ModelManager::sm_pInstance->GetModel(path), nullptr) << damage.name;
    }
    il::ModelManager::Destroy();
}
} // namespace
