/*
 * Exercises the 32 RenderFunction variants, one per mask of the TEXTURE (1), BLEND (2), DECAL (4),
 * NORMALS (8) and COLORS (16) bits. Each variant writes interleaved vertex records into a
 * 4096-byte buffer between Begin and End and hands full batches to glDrawArrays. The fixture
 * writes a model whose mesh 0 is one triangle and whose mesh 1 holds many, over four key frames,
 * and copies mesh 0's render data per key frame so tests can change scale, translation and data
 * references. Tests call Draw with one frame, with two frames and a factor, or with two pairs and
 * three factors. They then decode records with Stride and At, read which body ran from differences
 * in the static sm_counts, and check draw calls and GL state on the headless display.
 */
#include "engine/render3d/GpuRenderFunction.h"

#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/NormalTable.h"

#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/render3d/Render3dTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/ModelWriter.h"

#include "StandInDisplay.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using il::Fixed;
using il::MeshRenderData;
using il::RenderFunction;

namespace
{
using rendertest::RAW_ONE;

// Key frames in the model; sizes the normal table below and m_frames.
const il::u32 KEY_FRAMES = 4;

// Key frame k of a one-triangle mesh: vertices (0, 0, 0), (255, 128, 200), (1, 2, 3),
// normals that differ per key frame, colours of its own, texture coordinates of its own.
formats::ModelPoseSource TrianglePose(uint8_t k)
{
    formats::ModelPoseSource pose;
    // Each key frame gives the three vertices their own normal indices, so a written normal shows
    // which key frame it came from.
    const uint8_t normals[KEY_FRAMES][3] = {{5, 0, 161}, {0, 5, 7}, {7, 7, 5}, {161, 161, 0}};
    pose.vertices = {0, 0, 0, normals[k][0], 255, 128, 200, normals[k][1], 1, 2, 3, normals[k][2]};
    // Vertex v of key frame k is coloured (10k + v, 100 + k, 200 - k, 255); key frame 2's vertex 1
    // is (21, 102, 198, 255).
    for (uint8_t v = 0; v < 3; ++v)
        pose.colours.insert(pose.colours.end(), {uint8_t(10 * k + v), uint8_t(100 + k), uint8_t(200 - k), 255});
    for (int c = 0; c < 3; ++c)
        pose.texCoords.insert(pose.texCoords.end(), {(k << 16) + c, -c});
    return pose;
}

// Mesh 0: one triangle whose texture-coordinate indices run backwards. Mesh 1: the
// given number of triangles, for the flush counts.
formats::ModelSource TriangleModel(uint32_t bigTriangles)
{
    formats::ModelSource model;
    model.materials.resize(1);
    model.meshes.resize(2);
    formats::ModelSubMeshSource one;
    // Vertex indices 0, 1, 2 take texture-coordinate indices 2, 1, 0, so texture data fetched by
    // the vertex index shows.
    one.triangles = {{{0, 1, 2}, {2, 1, 0}}};
    model.meshes[0].subMeshes = {one};
    formats::ModelSubMeshSource big;
    // Every big triangle repeats vertices 0, 1, 2; only their count matters to the flushes.
    big.triangles.assign(bigTriangles, formats::ModelTriangleSource{{0, 1, 2}, {0, 1, 2}});
    model.meshes[1].subMeshes = {big};
    for (uint8_t k = 0; k < KEY_FRAMES; ++k)
        model.keyFrames.push_back(formats::ModelKeyFrameSource{{TrianglePose(k), TrianglePose(k)}});
    formats::ModelSequenceSource all;
    // The sequence lists key frames 0 to 2; key frame 3 is still written and the tests read it
    // directly.
    all.keyFrames = {0, 1, 2};
    model.sequences = {all};
    return model;
}

// One vertex record unpacked: position, normal and texture coordinate as raw 16.16 words, colour
// as four bytes.
struct VertexRecord
{
    il::s32 position[3];
    il::s32 normal[3];
    il::s32 texCoord[2];
    uint8_t colour[4];
};

// The 32 render functions over a test-owned buffer, with the triangle model loaded
// whole; draws run between Begin and End on the headless display.
class RenderFunctionTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        // Mesh 1 gets 150 triangles, more than one buffer holds for any mask (mask 0 holds the
        // most, 113).
        m_model.reset(new il::ModelFile(m_folder.WriteFile("T.mmd", formats::WriteModel(TriangleModel(150))), 0));
        ASSERT_TRUE(m_model->HasData());
        m_instance.reset(new il::ModelInstance(m_model.get()));
        for (il::u32 k = 0; k < KEY_FRAMES; ++k)
            m_frames[k] = *m_model->GetKeyFrame(k)->GetMeshRenderData(0);
        for (il::u32 mask = 0; mask < RenderFunction::COUNT; ++mask)
            m_functions[mask].reset(RenderFunction::Create(mask));
    }

    const il::ModelSubMesh* SubMesh(il::u32 mesh) const { return &m_model->GetMesh(mesh)->subMeshes[0]; }

    // Runs draw between Begin and End of the member and returns the buffer's bytes.
    std::vector<uint8_t> Run(il::u32 mask, const std::function<void(RenderFunction&)>& draw,
                             unsigned long size = sizeof(m_buffer))
    {
        // Filling with 0xAA first means two runs compare equal only if they write the same bytes,
        // and nothing past the written records.
        std::memset(m_buffer, 0xAA, sizeof(m_buffer));
        RenderFunction& function = *m_functions[mask];
        // size may be below the buffer's 4096 bytes, as the unusable-data test does with 35.
        function.Begin(&m_material, m_buffer, size);
        draw(function);
        function.End();
        // The whole buffer is returned whatever size was given.
        return std::vector<uint8_t>(m_buffer, m_buffer + sizeof(m_buffer));
    }

    static il::u32 Stride(il::u32 mask)
    {
        // Position always takes 12 bytes; normals add 12, texture 8, colours 4. Mask 17 (texture,
        // colours) gives 24 bytes, mask 31 gives 36.
        return 12 + ((mask & RenderFunction::NORMALS) ? 12 : 0) + ((mask & RenderFunction::TEXTURE) ? 8 : 0) +
               ((mask & RenderFunction::COLORS) ? 4 : 0);
    }

    // VertexRecord i of a buffer written by that member; absent fields stay zero.
    static VertexRecord At(const std::vector<uint8_t>& bytes, il::u32 mask, il::u32 i)
    {
        VertexRecord r{};
        // Records are packed back to back, record i at i x Stride(mask).
        const uint8_t* p = bytes.data() + i * Stride(mask);
        std::memcpy(r.position, p, 12);
        p += 12;
        // Fields follow in the order position, normal, texture coordinate, colour, each only when
        // its bit is set.
        if (mask & RenderFunction::NORMALS)
            std::memcpy(r.normal, p, 12), p += 12;
        if (mask & RenderFunction::TEXTURE)
            std::memcpy(r.texCoord, p, 8), p += 8;
        if (mask & RenderFunction::COLORS)
            std::memcpy(r.colour, p, 4);
        return r;
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<il::ModelFile> m_model;
    std::unique_ptr<il::ModelInstance> m_instance;
    // Mesh 0's render data per key frame.
    MeshRenderData m_frames[KEY_FRAMES];
    std::unique_ptr<RenderFunction> m_functions[RenderFunction::COUNT];
    // Material handed to Begin by Run.
    il::MaterialInstance m_material;
    // Buffer handed to every Begin; its 4096 bytes set the batch capacities checked below.
    unsigned char m_buffer[4096];
};
} // namespace

namespace
{
struct Counts
{
    // Per-body counts: one-frame, two-frame vertex and colour, four-frame vertex and colour, and
    // skipped sub-meshes.
    il::u32 one, twoVertices, twoColours, fourVertices, fourColours, skipped;
};

Counts Taken(const il::RenderFunctionCounts& before)
{
    // The counters are static and cumulative; differences from a snapshot count only the draws
    // made since.
    const il::RenderFunctionCounts& now = RenderFunction::sm_counts;
    return Counts{now.oneFrame - before.oneFrame,
                  now.twoFrameVertices - before.twoFrameVertices,
                  now.twoFrameColours - before.twoFrameColours,
                  now.fourFrameVertices - before.fourFrameVertices,
                  now.fourFrameColours - before.fourFrameColours,
                  now.skipped - before.skipped};
}

TEST_F(RenderFunctionTest, MasksStridesAndDescriptions)
{
    for (il::u32 mask = 0; mask < RenderFunction::COUNT; ++mask)
    {
        SCOPED_TRACE(mask);
        EXPECT_EQ(m_functions[mask]->GetMask(), mask);
        std::string expected;
        // Names appear in this order, each with a trailing space.
        const std::pair<il::u32, const char*> names[] = {{RenderFunction::NORMALS, "USE_NORMALS "},
                                                         {RenderFunction::TEXTURE, "USE_TEXTURE "},
                                                         {RenderFunction::BLEND, "USE_BLEND "},
                                                         {RenderFunction::COLORS, "USE_COLORS "},
                                                         {RenderFunction::DECAL, "USE_DECAL "}};
        for (const auto& name : names)
            if (mask & name.first)
                expected += name.second;
        EXPECT_EQ(m_functions[mask]->GetDescription(), expected);
    }
    // 32 is one past the last mask, so nothing is made.
    EXPECT_EQ(RenderFunction::Create(32), nullptr);
    // The first arguments give NORMALS and BLEND, 8 + 2 = 10; the second give TEXTURE, COLORS and
    // DECAL, 1 + 16 + 4 = 21.
    EXPECT_EQ((il::GpuRenderFunction<true, false, true, false, false>::MASK), 10u);
    EXPECT_EQ((il::GpuRenderFunction<false, true, false, true, true>::MASK), 21u);
    auto* first = static_cast<il::GpuRenderFunction<false, false, false, false, false>*>(m_functions[0].get());
    auto* last = static_cast<il::GpuRenderFunction<true, true, true, true, true>*>(m_functions[31].get());
    // Begin sets the batch size from the buffer size: mask 0 writes 12-byte records, 36 bytes a
    // triangle, 4096 / 36 = 113; mask 31 writes 36-byte records, 108 a triangle, 4096 / 108 = 37.
    first->Begin(&m_material, m_buffer, 4096);
    last->Begin(&m_material, m_buffer, 4096);
    EXPECT_EQ(first->m_MaxBatchTriangles, 113u);
    EXPECT_EQ(last->m_MaxBatchTriangles, 37u);
    EXPECT_EQ(last->m_TriangleSize, 108u);
    first->End();
    last->End();
}

// The selection for every member: which body runs, given the factors and whether the
// stored colour references are shared. a = key frame 0, b = 1; "shared" frames carry
// key frame 0's colour reference.
TEST_F(RenderFunctionTest, SelectionOfEveryMember)
{
    // sharedB, sharedC and sharedD carry key frame 0's colour reference.
    MeshRenderData sharedB = m_frames[1], sharedC = m_frames[2], sharedD = m_frames[1];
    sharedB.colourReference = sharedC.colourReference = sharedD.colourReference = m_frames[0].colourReference;
    MeshRenderData otherD = m_frames[2];
    otherD.colourReference = m_frames[1].colourReference; // c and d share, unlike a and b
    MeshRenderData otherC = m_frames[1];
    const MeshRenderData *a = &m_frames[0], *b = &m_frames[1];
    const il::ModelInstance* in = m_instance.get();
    const il::ModelSubMesh* sm = SubMesh(0);
    const Fixed half = Fixed::FromRaw(0x8000), one = Fixed::FromRaw(RAW_ONE), zero;
    struct Case
    {
        const char* name;
        std::function<void(RenderFunction&)> draw;
        Counts plain;   // members without colours
        Counts colours; // members with colours
    };
    // A factor of exactly 1.0 or 0 reduces to the one-frame body and never reads the null partner;
    // a factor in between with a null selected frame skips. Colour members run the two-frame
    // colour body only when the frames' colour references differ. Four frames with t3 of 0 or 1.0
    // reduce to the pair t3 selects, and a null frame in the first pair leaves the second, playing
    // pair drawn by two frames.
    const Case cases[] = {
        {"two, t = 1.0",
         [&](RenderFunction& f) { f.Draw(in, sm, a, nullptr, one); },
         {1, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0}},
        {"two, t = 0",
         [&](RenderFunction& f) { f.Draw(in, sm, nullptr, b, zero); },
         {1, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0}},
        {"two, t = 1, own colours",
         [&](RenderFunction& f) { f.Draw(in, sm, a, b, Fixed::FromRaw(1)); },
         {0, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0}},
        {"two, t = 0xffff, shared colours",
         [&](RenderFunction& f) { f.Draw(in, sm, a, &sharedB, Fixed::FromRaw(0xFFFF)); },
         {0, 1, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0}},
        {"two, selected frame null",
         [&](RenderFunction& f) { f.Draw(in, sm, a, nullptr, half); },
         {0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 1}},
        {"one, null frame",
         [&](RenderFunction& f) { f.Draw(in, sm, nullptr); },
         {0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 1}},
        {"four, t3 = 0",
         [&](RenderFunction& f) { f.Draw(in, sm, nullptr, nullptr, half, a, b, half, zero); },
         {0, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0}},
        {"four, t3 = 1.0",
         [&](RenderFunction& f) { f.Draw(in, sm, a, b, one, nullptr, nullptr, half, one); },
         {1, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0}},
        {"four, t3 = 1, all shared",
         [&](RenderFunction& f) { f.Draw(in, sm, a, &sharedB, one, &sharedC, &sharedD, one, Fixed::FromRaw(1)); },
         {0, 0, 0, 1, 0, 0},
         {0, 0, 0, 1, 0, 0}},
        {"four, t3 = 0xffff, pairs share apart",
         [&](RenderFunction& f) { f.Draw(in, sm, a, &sharedB, one, &otherC, &otherD, one, Fixed::FromRaw(0xFFFF)); },
         {0, 0, 0, 1, 0, 0},
         {0, 0, 0, 0, 1, 0}},
        {"four, t3 = 0.5, a null: the playing pair alone",
         [&](RenderFunction& f) { f.Draw(in, sm, nullptr, b, half, a, b, half, half); },
         {0, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0}},
    };
    for (il::u32 mask = 0; mask < RenderFunction::COUNT; ++mask)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", " << c.name);
            const il::RenderFunctionCounts before = RenderFunction::sm_counts;
            Run(mask, c.draw);
            const Counts got = Taken(before);
            // Colour members are checked against the colours column, the others against the plain
            // one.
            const Counts& want = (mask & RenderFunction::COLORS) ? c.colours : c.plain;
            EXPECT_EQ(std::vector<il::u32>(
                          {got.one, got.twoVertices, got.twoColours, got.fourVertices, got.fourColours, got.skipped}),
                      std::vector<il::u32>({want.one, want.twoVertices, want.twoColours, want.fourVertices,
                                            want.fourColours, want.skipped}));
        }
}

// Exact factors draw exactly what the fewer-frame draw draws.
TEST_F(RenderFunctionTest, ExactFactorsReduceToFewerKeyFrames)
{
    const il::ModelInstance* in = m_instance.get();
    const il::ModelSubMesh* sm = SubMesh(0);
    const MeshRenderData *a = &m_frames[0], *b = &m_frames[1], *c = &m_frames[2];
    const Fixed quarter = Fixed::FromRaw(0x4000);
    // Each comparison includes the 0xAA fill, so an exact factor must write no byte that the
    // fewer-frame draw does not.
    for (il::u32 mask : {0u, 9u, 17u, 31u})
    {
        SCOPED_TRACE(mask);
        // t = 1.0 equals a alone.
        EXPECT_EQ(Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, a, b, Fixed::FromRaw(RAW_ONE)); }),
                  Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, a); }));
        // t = 0 equals b alone.
        EXPECT_EQ(Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, a, b, Fixed()); }),
                  Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, b); }));
        // t3 = 0 equals the second pair.
        EXPECT_EQ(Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, a, b, quarter, b, c, quarter, Fixed()); }),
                  Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, b, c, quarter); }));
        // t3 = 1.0 equals the first pair.
        EXPECT_EQ(Run(mask, [&](RenderFunction& f)
                      { f.Draw(in, sm, a, b, quarter, b, c, quarter, Fixed::FromRaw(RAW_ONE)); }),
                  Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, a, b, quarter); }));
    }
}

TEST_F(RenderFunctionTest, OneFrameRecordsFollowTheVariantsLayout)
{
    MeshRenderData frame = m_frames[0];
    // Positions are vertex x scale + translate: y is 128 x 0.5 - 64 = 0, z is 200 x 1 - 32 = 168.
    frame.scale = il::Vector3(Fixed(1), Fixed(0.5), Fixed(1));
    frame.translate = il::Vector3(Fixed(), Fixed(-64), Fixed(-32));
    for (il::u32 mask : {0u, 2u, 17u, 25u, 31u})
    {
        SCOPED_TRACE(mask);
        const auto bytes = Run(mask, [&](RenderFunction& f) { f.Draw(m_instance.get(), SubMesh(0), &frame); });
        const VertexRecord second = At(bytes, mask, 1); // vertex (255, 128, 200), texture coordinate 1
        EXPECT_EQ(second.position[0], 255 * RAW_ONE);
        EXPECT_EQ(second.position[1], 0); // 128 x 0.5 - 64
        EXPECT_EQ(second.position[2], 168 * RAW_ONE);
        const VertexRecord third = At(bytes, mask, 2); // vertex (1, 2, 3), normal 161, texture coordinate 0
        if (mask & RenderFunction::NORMALS)
        {
            // The written normal is the table entry of the vertex's index.
            EXPECT_EQ(third.normal[2], il::g_NormalTable[161].z.GetRaw());
        }
        if (mask & RenderFunction::TEXTURE)
        {
            // The reversed indices give vertex 2 key frame 0's texture entry 0: (0, 0).
            EXPECT_EQ(std::vector<il::s32>(third.texCoord, third.texCoord + 2), std::vector<il::s32>({0, 0}));
        }
        if (mask & RenderFunction::COLORS)
        {
            EXPECT_EQ(third.colour[0], 2); // by the vertex index, not the texture-coordinate index
        }
    }
}

// The worked values of the two-frame bodies: positions, normal source, texture
// coordinates and colours, on a plain, a textured-colour and a lit-colour member.
TEST_F(RenderFunctionTest, TwoFrameBlendValues)
{
    MeshRenderData a = m_frames[0], b = m_frames[1];
    // Zero scale leaves only the translations to blend.
    a.scale = b.scale = il::Vector3(Fixed(), Fixed(), Fixed());
    // Raw 1 and -1 in both frames show each product rounding down on its own: at t = 0.25,
    // floor(0.25) + floor(0.75) = 0 and floor(-0.25) + floor(-0.75) = -2.
    a.translate = il::Vector3(Fixed(10), Fixed::FromRaw(1), Fixed::FromRaw(-1));
    b.translate = il::Vector3(Fixed(-4), Fixed::FromRaw(1), Fixed::FromRaw(-1));
    struct Case
    {
        il::s32 t;
        il::s32 x, y, z;   // every corner
        il::u32 normalKey; // key frame of the normals
    };
    // t weights a: at t = 0x7FFF, 10 x 0x7FFF + (-4) x 0x8001 = 327670 - 131076 = 196594; a's
    // normals are used from t = 0x8000 up, b's below.
    const Case cases[] = {
        {0x4000, -0x8000, 0, -2, 1},     // 0.25 x 10 + 0.75 x -4 = -0.5; raw 1 and -1 round down
        {0x8000, 3 * RAW_ONE, 0, -2, 0}, // t = 0.5 takes the normals of a
        {0x7FFF, 196594, 0, -2, 1},      // just below: of b
        {0x0001, -262130, 0, -2, 1},     // almost all b; texture coordinates still a's
    };
    for (il::u32 mask : {0u, 17u, 25u})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", t " << c.t);
            const auto bytes = Run(mask, [&](RenderFunction& f)
                                   { f.Draw(m_instance.get(), SubMesh(0), &a, &b, Fixed::FromRaw(c.t)); });
            for (il::u32 corner = 0; corner < 3; ++corner)
            {
                const VertexRecord r = At(bytes, mask, corner);
                EXPECT_EQ(std::vector<il::s32>(r.position, r.position + 3), std::vector<il::s32>({c.x, c.y, c.z}));
                if (mask & RenderFunction::NORMALS)
                {
                    // The expected normal index of this corner, from the pose of the expected key
                    // frame.
                    const il::u8 index = TrianglePose(static_cast<uint8_t>(c.normalKey)).vertices[4 * corner + 3];
                    EXPECT_EQ(r.normal[0], il::g_NormalTable[index].x.GetRaw());
                    EXPECT_EQ(r.normal[2], il::g_NormalTable[index].z.GetRaw());
                }
                if (mask & RenderFunction::TEXTURE)
                {
                    EXPECT_EQ(r.texCoord[0], static_cast<il::s32>(2 - corner)); // a's entry 2 - corner
                }
            }
        }
}

TEST_F(RenderFunctionTest, TwoFrameColourBlend)
{
    struct Case
    {
        uint8_t a, b;
        il::s32 t;
        uint8_t out;
    };
    // The blend is taken in full and then cut: 255 and 255 at half give 255, not 127 + 127; 200
    // and 100 at 0x4000 give 0.25 x 200 + 0.75 x 100 = 125; 10 and 11 at 0x0001 give just under
    // 11, cut to 10.
    const Case cases[] = {{255, 0, 0x8000, 127},   {0, 255, 0x8000, 127}, {200, 100, 0x4000, 125},
                          {100, 200, 0xC000, 125}, {10, 11, 0x0001, 10},  {1, 0, 0xFFFF, 0},
                          {255, 255, 0x8000, 255}, {40, 0, 0x4000, 10}};
    // Colour arrays built in a key-frame image of our own: entries at the vertex index.
    formats::ModelSource source = TriangleModel(1);
    for (const Case& c : cases)
    {
        // Only vertex 1's red and alpha change per case; its green stays at the key frames' 100
        // and 101.
        source.keyFrames[0].meshes[0].colours[4 * 1 + 0] = c.a;
        source.keyFrames[1].meshes[0].colours[4 * 1 + 0] = c.b;
        source.keyFrames[0].meshes[0].colours[4 * 1 + 3] = c.a;
        source.keyFrames[1].meshes[0].colours[4 * 1 + 3] = c.b;
        // The same file name is rewritten and the model reloaded for each case.
        il::ModelFile model(m_folder.WriteFile("C.mmd", formats::WriteModel(source)), 0);
        il::ModelInstance instance(&model);
        // Masks 16 (colours), 23 (all but normals), 24 (normals, colours) and 31 (all).
        for (il::u32 mask : {16u, 23u, 24u, 31u})
        {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", " << int(c.a) << " " << int(c.b) << " " << c.t);
            const auto bytes =
                Run(mask,
                    [&](RenderFunction& f)
                    {
                        f.Draw(&instance, &model.GetMesh(0)->subMeshes[0], model.GetKeyFrame(0)->GetMeshRenderData(0),
                               model.GetKeyFrame(1)->GetMeshRenderData(0), Fixed::FromRaw(c.t));
                    });
            const VertexRecord r = At(bytes, mask, 1);
            EXPECT_EQ(r.colour[0], c.out);
            EXPECT_EQ(r.colour[3], c.out);
            EXPECT_EQ(r.colour[1], 100); // green 100 and 101: the blend rounds down
        }
    }
}

// The four-frame position body, the same on every member: one weight per key frame,
// each product rounded down on its own; the normal from the heavier frame of the
// heavier pair; the texture coordinate always a's.
TEST_F(RenderFunctionTest, FourFramePositionValues)
{
    struct Case
    {
        il::s32 t1, t2, t3;
        il::s32 p[4];     // the decoded coordinate in a, b, c, d (every axis, every corner)
        il::s32 out;      // written
        il::u32 normalOf; // key frame whose normals are written
    };
    // t1 = 0.25, t2 = 0.75, t3 = 0.5 weight a by t3 x t1 = 1/8, b by t3 x (1 - t1) = 3/8, c by (1
    // - t3) x t2 = 3/8 and d by (1 - t3) x (1 - t2) = 1/8: (10 + 60 + 90) / 8 = 20 whole units
    // plus 0xFF00 / 8 = 0x1FE0 gives 0x141FE0.
    const Case cases[] = {
        {0x4000, 0xC000, 0x8000, {10 * RAW_ONE, 20 * RAW_ONE, 30 * RAW_ONE, 0xFF00}, 0x141FE0, 1}, // weights 1/8, 3/8,
                                                                                                   // 3/8, 1/8
        {0xC000, 0x4000, 0x4000, {4 * RAW_ONE, 8 * RAW_ONE, 16 * RAW_ONE, 32 * RAW_ONE}, 0x164000, 3}, // 22.25
        {0x8000, 0x8000, 0x8000, {0x640001, 0x640001, 0x640001, 0x640001}, 0x640000, 0},
        {0x8000, 0x8000, 0x8000, {-1, -1, -1, -1}, -4, 0},
        {0x5555, 0x5555, 0x5555, {0x640000, 0x640000, 0x640000, 0x640000}, 0x63FF38, 3}, // weights short of 1.0
        {0x8000, 0x8000, 0x7FFF, {0, 0, 0, 0}, 0, 2},
        {0x7FFF, 0x7FFF, 0x8000, {0, 0, 0, 0}, 0, 1},
        {0x8000, 0x7FFF, -0x8000, {0, 0, 0, 0}, 0, 3},
        {RAW_ONE, 0x8000, 0x8000, {RAW_ONE, 0x7FFFFFFF, 0, 0}, 0x8000, 0}, // b weighs nothing but is read
    };
    // Rounding: quarters of 0x640001 round down to 0x190000 each, 0x640000 in all, and quarters of
    // -1 floor to -1 each, -4. Normals: t3 = 0x8000 picks the first pair and below it the second;
    // within a pair the factor picks the first frame from 0x8000 up, so t3 = 0x7FFF, t2 = 0x8000
    // writes c's normals.
    for (il::u32 mask : {0u, 3u, 8u, 17u, 25u, 31u})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", t " << c.t1 << " " << c.t2 << " " << c.t3);
            // All four share a's colour array: the vertex body, for colour members too.
            MeshRenderData f[4];
            for (int k = 0; k < 4; ++k)
            {
                f[k] = m_frames[k];
                // All four share key frame 0's colours, so colour members run the four-frame
                // vertex body too, counted below.
                f[k].colourReference = m_frames[0].colourReference;
                f[k].scale = il::Vector3();
                // Zero scale leaves the translation, every axis set to the case's coordinate.
                f[k].translate = il::Vector3(Fixed::FromRaw(c.p[k]), Fixed::FromRaw(c.p[k]), Fixed::FromRaw(c.p[k]));
            }
            const il::u32 fourBefore = RenderFunction::sm_counts.fourFrameVertices;
            const auto bytes = Run(mask,
                                   [&](RenderFunction& fn)
                                   {
                                       fn.Draw(m_instance.get(), SubMesh(0), &f[0], &f[1], Fixed::FromRaw(c.t1), &f[2],
                                               &f[3], Fixed::FromRaw(c.t2), Fixed::FromRaw(c.t3));
                                   });
            EXPECT_EQ(RenderFunction::sm_counts.fourFrameVertices - fourBefore, 1u);
            for (il::u32 corner = 0; corner < 3; ++corner)
            {
                const VertexRecord r = At(bytes, mask, corner);
                EXPECT_EQ(std::vector<il::s32>(r.position, r.position + 3), std::vector<il::s32>(3, c.out));
                if (mask & RenderFunction::NORMALS)
                {
                    const il::u8 index = TrianglePose(static_cast<uint8_t>(c.normalOf)).vertices[4 * corner + 3];
                    EXPECT_EQ(
                        std::vector<il::s32>(r.normal, r.normal + 3),
                        std::vector<il::s32>({il::g_NormalTable[index].x.GetRaw(), il::g_NormalTable[index].y.GetRaw(),
                                              il::g_NormalTable[index].z.GetRaw()}));
                }
                if (mask & RenderFunction::TEXTURE)
                {
                    EXPECT_EQ(r.texCoord[0], static_cast<il::s32>(2 - corner)); // a's entry 2 - corner
                }
                if (mask & RenderFunction::COLORS)
                {
                    EXPECT_EQ(r.colour[0], corner); // key frame 0's colours, shared by all four
                }
            }
        }
}

// Called directly with four colour arrays, the vertex body copies c's.
TEST_F(RenderFunctionTest, FourFrameVertexBodyCopiesTheColoursOfC)
{
    const Fixed half = Fixed::FromRaw(0x8000);
    // Casts to the concrete variants to call the vertex body directly, past the selection that
    // would run the colour body for four different colour arrays.
    auto* unlit = static_cast<il::GpuRenderFunction<false, true, false, true, false>*>(m_functions[17].get());
    auto* lit = static_cast<il::GpuRenderFunction<true, false, false, true, false>*>(m_functions[24].get());
    const MeshRenderData* f = m_frames;
    const auto fromUnlit = Run(17,
                               [&](RenderFunction&) {
                                   unlit->Draw_Interpolation_Vertices(m_instance.get(), SubMesh(0), &f[0], &f[1], half,
                                                                      &f[2], &f[3], half, half);
                               });
    const auto fromLit = Run(24,
                             [&](RenderFunction&) {
                                 lit->Draw_Interpolation_Vertices(m_instance.get(), SubMesh(0), &f[0], &f[1], half,
                                                                  &f[2], &f[3], half, half);
                             });
    for (il::u32 corner = 0; corner < 3; ++corner)
    {
        // Key frame 2's colours: (10 x 2 + corner, 100 + 2, 200 - 2, 255).
        const std::vector<uint8_t> colourOfC = {uint8_t(20 + corner), 102, 198, 255};
        const VertexRecord unlitRecord = At(fromUnlit, 17, corner), litRecord = At(fromLit, 24, corner);
        EXPECT_EQ(std::vector<uint8_t>(unlitRecord.colour, unlitRecord.colour + 4), colourOfC);
        EXPECT_EQ(std::vector<uint8_t>(litRecord.colour, litRecord.colour + 4), colourOfC);
    }
}

// The four-frame colour blend. The unlit members cut each pair's weighted share to a
// whole level and add the two; the lit members blend each pair by its own factor, cut
// it to a byte, then blend the pairs by t3: the same input can differ by one level.
TEST_F(RenderFunctionTest, FourFrameColourBlend)
{
    struct Case
    {
        uint8_t bytes[4]; // a, b, c, d
        il::s32 t1, t2, t3;
        uint8_t unlit, lit;
    };
    // Bytes 200, 100, 10, 30 at t1 = 0.25, t2 = 0.75, t3 = 0.5: unlit cuts 0.5 x 125 = 62.5 to 62
    // and 0.5 x 15 = 7.5 to 7, giving 69; lit blends the pairs to 125 and 15, then 0.5 x 125 + 0.5
    // x 15 = 70. All 255 gives 127 + 127 = 254 unlit, 255 lit.
    const Case cases[] = {
        {{200, 100, 10, 30}, 0x4000, 0xC000, 0x8000, 69, 70},
        {{255, 255, 255, 255}, 0x8000, 0x8000, 0x8000, 254, 255},
        {{255, 255, 255, 255}, RAW_ONE, RAW_ONE, 0x4000, 254, 255},
        {{0, 0, 0, 9}, 0xC000, 0x4000, 0x4000, 5, 4},
        {{255, 0, 0, 0}, 0x8000, 0x8000, 0x8000, 63, 63},
        {{200, 100, 10, 11}, 0x4000, 0x0001, 0x8000, 67, 67},
        {{7, 200, 9, 0}, RAW_ONE, 0, 0x8000, 3, 3}, // t1 = 1.0 takes a alone, t2 = 0 d alone
    };
    formats::ModelSource source = TriangleModel(1);
    for (const Case& c : cases)
    {
        for (il::u32 k = 0; k < 4; ++k)
        {
            // Vertex 1's red and alpha in each of the four key frames.
            source.keyFrames[k].meshes[0].colours[4 * 1 + 0] = c.bytes[k];
            source.keyFrames[k].meshes[0].colours[4 * 1 + 3] = c.bytes[k];
        }
        il::ModelFile model(m_folder.WriteFile("C4.mmd", formats::WriteModel(source)), 0);
        il::ModelInstance instance(&model);
        const MeshRenderData* f[4];
        for (il::u32 k = 0; k < 4; ++k)
            f[k] = model.GetKeyFrame(k)->GetMeshRenderData(0);
        for (il::u32 mask : {16u, 23u, 24u, 31u})
        {
            SCOPED_TRACE(testing::Message() << "mask " << mask << ", " << int(c.bytes[0]) << " " << int(c.bytes[1])
                                            << " " << int(c.bytes[2]) << " " << int(c.bytes[3]));
            const il::u32 before = RenderFunction::sm_counts.fourFrameColours;
            const auto bytes =
                Run(mask,
                    [&](RenderFunction& fn)
                    {
                        fn.Draw(&instance, &model.GetMesh(0)->subMeshes[0], f[0], f[1], Fixed::FromRaw(c.t1), f[2],
                                f[3], Fixed::FromRaw(c.t2), Fixed::FromRaw(c.t3));
                    });
            EXPECT_EQ(RenderFunction::sm_counts.fourFrameColours - before, 1u);
            const VertexRecord r = At(bytes, mask, 1);
            const uint8_t want = (mask & RenderFunction::NORMALS) ? c.lit : c.unlit;
            EXPECT_EQ(r.colour[0], want);
            EXPECT_EQ(r.colour[3], want);
        }
    }
}

// A key frame that is null or cannot be read is never read through: the playing pair
// is drawn alone, exactly as the two-frame draw draws it.
TEST_F(RenderFunctionTest, FourFrameDrawFallsBackToThePlayingPair)
{
    const il::ModelInstance* in = m_instance.get();
    const il::ModelSubMesh* sm = SubMesh(0);
    MeshRenderData badNormals = m_frames[0];
    badNormals.vertexReference = badNormals.colourReference; // alpha 255 as the normal byte
    const Fixed half = Fixed::FromRaw(0x8000), one = Fixed::FromRaw(RAW_ONE);
    const MeshRenderData *c = &m_frames[2], *d = &m_frames[3];
    for (il::u32 mask : {0u, 17u, 24u, 31u})
    {
        SCOPED_TRACE(mask);
        // The reference: the playing pair c, d drawn by two frames.
        const auto alone = Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, c, d, half); });
        // b weighs nothing at t1 = 1.0, yet a null b is not read through.
        EXPECT_EQ(Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, &m_frames[0], nullptr, one, c, d, half, half); }),
                  alone);
        // At t3 = 0.5 the normals come from the first pair and at t1 = 0.5 from a, whose normal
        // bytes lie outside the table, so members with normals fall back to c, d.
        const auto badSource =
            Run(mask, [&](RenderFunction& f) { f.Draw(in, sm, &badNormals, &m_frames[1], half, c, d, half, half); });
        if (mask & RenderFunction::NORMALS)
        {
            EXPECT_EQ(badSource, alone); // a gives the normals here
        }
        else
        {
            EXPECT_NE(badSource, alone); // unlit: no normal is read, the blend is drawn
        }
    }
}
} // namespace

namespace
{
// The buffer protocol: a flush each time the capacity is reached, one for the rest.
TEST_F(RenderFunctionTest, FlushesAtTheCapacityAndAtTheEnd)
{
    struct Case
    {
        il::u32 mask;
        il::u32 triangles;
        int keyFrames;
        std::vector<uint32_t> drawn; // vertices of each glDrawArrays
    };
    // With mask 0, 113 triangles (339 vertices) fill a batch, so 150 flush as 339 + 111. Mask 24
    // has 28-byte records, 84 bytes a triangle and 48 triangles (144 vertices) a batch, so 100 go
    // as 48, 48, 4. Exactly 85 triangles under mask 16, or 113 under mask 0, flush once with no
    // empty draw; no triangles draw nothing.
    const Case cases[] = {
        {0, 150, 1, {339, 111}},
        {0, 113, 1, {339}},
        {31, 38, 1, {111, 3}},
        {0, 0, 1, {}},
        {0, 150, 2, {339, 111}},
        {24, 100, 2, {144, 144, 12}},
        {16, 100, 2, {255, 45}},
        {9, 85, 2, {126, 126, 3}},
        {25, 100, 2, {111, 111, 78}},
        {24, 130, 4, {144, 144, 102}},
        {16, 86, 4, {255, 3}},
        {16, 85, 4, {255}},
        {25, 37, 4, {111}},
        {9, 130, 4, {126, 126, 126, 12}},
        {0, 0, 4, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << ", " << c.triangles << " triangles");
        // The same file name is rewritten for each case.
        il::ModelFile model(m_folder.WriteFile("F.mmd", formats::WriteModel(TriangleModel(c.triangles))), 0);
        ASSERT_TRUE(model.HasData());
        il::ModelInstance instance(&model);
        const il::ModelSubMesh* big = &model.GetMesh(1)->subMeshes[0];
        const MeshRenderData* a = model.GetKeyFrame(0)->GetMeshRenderData(1);
        const MeshRenderData* b = model.GetKeyFrame(1)->GetMeshRenderData(1);
        const MeshRenderData* cc = model.GetKeyFrame(2)->GetMeshRenderData(1);
        const MeshRenderData* d = model.GetKeyFrame(3)->GetMeshRenderData(1);
        const Fixed half = Fixed::FromRaw(0x8000);
        standin::ResetGLCallCounts();
        Run(c.mask,
            [&](RenderFunction& f)
            {
                // Four frames at half factors, two at a half, or one frame.
                if (c.keyFrames == 4)
                    f.Draw(&instance, big, a, b, half, cc, d, half, half);
                else if (c.keyFrames == 2)
                    f.Draw(&instance, big, a, b, half);
                else
                    f.Draw(&instance, big, a);
            });
        EXPECT_EQ(standin::GetGLCallCounts().drawArraysVertices, c.drawn);
    }
}

// Unusable input skips the sub-mesh: nothing drawn, one log line per model.
TEST_F(RenderFunctionTest, UnusableDataSkipsTheSubMesh)
{
    const il::ModelInstance* in = nullptr;
    MeshRenderData badNormals, missing;
    // A fresh model for each case, since each reports once.
    auto fresh = [&]()
    {
        // Each model logs a problem only once, so every case gets its own model.
        m_model.reset(new il::ModelFile(m_folder.WriteFile("T.mmd", formats::WriteModel(TriangleModel(1))), 0));
        m_instance.reset(new il::ModelInstance(m_model.get()));
        in = m_instance.get();
        for (il::u32 k = 0; k < KEY_FRAMES; ++k)
            m_frames[k] = *m_model->GetKeyFrame(k)->GetMeshRenderData(0);
        badNormals = missing = m_frames[0];
        badNormals.vertexReference = badNormals.colourReference; // alpha 255 as the normal byte
        missing.vertexReference = 0x7FFFFFF0;                    // beyond the file
    };
    struct Case
    {
        const char* name;
        il::u32 mask;
        std::function<void(RenderFunction&)> draw;
        unsigned long bufferSize;
        const char* logged;
    };
    // A 35-byte buffer is one byte short of the 36 bytes a mask-0 triangle takes.
    const Case cases[] = {
        {"normal outside the table", 8, [&](RenderFunction& f) { f.Draw(in, SubMesh(0), &badNormals); }, 4096,
         "normal index outside the table"},
        {"normal outside, two frames", 31,
         [&](RenderFunction& f) { f.Draw(in, SubMesh(0), &badNormals, &m_frames[1], Fixed::FromRaw(0x9000)); }, 4096,
         "normal index outside the table"},
        {"not resident", 0, [&](RenderFunction& f) { f.Draw(in, SubMesh(0), &missing); }, 4096, "not resident"},
        {"sub-mesh of another model", 0,
         [&](RenderFunction& f)
         {
             // A default sub-mesh, not part of the loaded model.
             il::ModelSubMesh stray;
             f.Draw(in, &stray, &m_frames[0]);
         },
         4096, nullptr},
        {"four frames, playing pair not resident", 17,
         [&](RenderFunction& f)
         {
             const Fixed half = Fixed::FromRaw(0x8000);
             f.Draw(in, SubMesh(0), &m_frames[0], &m_frames[1], half, &missing, &m_frames[2], half, half);
         },
         4096, "not resident"},
        {"buffer below one triangle", 0, [&](RenderFunction& f) { f.Draw(in, SubMesh(0), &m_frames[0]); }, 35,
         "holds no triangle"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fresh();
        standin::ResetGLCallCounts();
        const il::u32 skipped = RenderFunction::sm_counts.skipped;
        // Run twice: both runs skip, counted below, while the model logs only once.
        Run(c.mask, c.draw, c.bufferSize);
        Run(c.mask, c.draw, c.bufferSize);
        EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
        EXPECT_EQ(RenderFunction::sm_counts.skipped - skipped, 2u);
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(testsupport::LogContains(c.logged));
        }
    }
    // The same bytes are fine where no normal is read.
    standin::ResetGLCallCounts();
    // Mask 0 reads no normals, so badNormals draws one batch.
    Run(0, [&](RenderFunction& f) { f.Draw(in, SubMesh(0), &badNormals); });
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 1u);
}

// Reads one integer of GL state.
GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Reads one pointer of GL state.
const void* Pointer(GLenum name)
{
    void* value = nullptr;
    glGetPointerv(name, &value);
    return value;
}

TEST_F(RenderFunctionTest, BeginSetsTheMaterialsStateAndEndRestoresIt)
{
    il::Material textured{};
    std::strcpy(textured.textureName, "None");
    textured.textureTranslateU = Fixed(0.5);
    textured.textureRotation = Fixed(90);
    textured.textureScaleU = textured.textureScaleV = Fixed(2);
    // Wrap on U only; V stays 0.
    textured.wrapU = 1;
    il::MaterialInstance material;
    material.AddMaterial(&textured);

    RenderFunction& f = *m_functions[17];
    // Mask 17: texture and colours.
    f.Begin(&material, m_buffer, 4096);
    EXPECT_EQ(Pointer(GL_VERTEX_ARRAY_POINTER), m_buffer);
    // Texture coordinates follow the 12 position bytes and colours the 8 texture bytes, 24 bytes a
    // record.
    EXPECT_EQ(Pointer(GL_TEXTURE_COORD_ARRAY_POINTER), m_buffer + 12);
    EXPECT_EQ(Pointer(GL_COLOR_ARRAY_POINTER), m_buffer + 20);
    EXPECT_EQ(Integer(GL_COLOR_ARRAY_STRIDE), 24);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);
    GLint wrap[2];
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap[0]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap[1]);
    // wrapU 1 repeats on S; V's 0 clamps T to the edge.
    EXPECT_EQ(wrap[0], GL_REPEAT);
    EXPECT_EQ(wrap[1], GL_CLAMP_TO_EDGE);
    // (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (0.5, 2).
    GLfloat m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    // The matrix is column-major, so m[0] + m[12] and m[1] + m[13] are where (1, 0) lands.
    EXPECT_NEAR(m[0] + m[12], 0.5, 1e-3);
    EXPECT_NEAR(m[1] + m[13], 2.0, 1e-3);
    f.End();
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    // End resets the texture matrix to identity and turns the client arrays off.
    EXPECT_EQ(std::vector<GLfloat>(m, m + 16), std::vector<GLfloat>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);

    m_functions[26]->Begin(&material, m_buffer, 4096); // normals, blend, colours
    // Normals follow the position, colours the 12 normal bytes.
    EXPECT_EQ(Pointer(GL_NORMAL_ARRAY_POINTER), m_buffer + 12);
    EXPECT_EQ(Pointer(GL_COLOR_ARRAY_POINTER), m_buffer + 24);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    m_functions[26]->End();
    material.RemoveMaterial(&textured);
}

TEST_F(RenderFunctionTest, TileDrawUsesTheTilesVerticesWhenTheFormatMatches)
{
    // Two triangles of position-only vertices, and the same with normals.
    std::vector<il::s32> positions(18, 0);
    il::TileSubMesh plain{0, 2, 0, 0};
    il::TileSubMesh withNormals{il::TileSubMesh::NORMALS, 2, 0, 0};
    struct Case
    {
        il::u32 mask;
        const il::TileSubMesh* subMesh;
        il::u32 drawn;
    };
    // Masks 0, 2 (blend) and 6 (blend, decal) take position-only records and draw the tile's six
    // vertices; a tile with normals under mask 0, or mask 8 (normals) on a plain tile, draws
    // nothing.
    const Case cases[] = {{0, &plain, 6}, {2, &plain, 6}, {6, &plain, 6}, {0, &withNormals, 0}, {8, &plain, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mask);
        standin::ResetGLCallCounts();
        RenderFunction& f = *m_functions[c.mask];
        f.Begin(&m_material, m_buffer, 4096);
        f.Draw(static_cast<const il::WorldTileInstance*>(nullptr), c.subMesh,
               reinterpret_cast<const unsigned char*>(positions.data()));
        // After the tile's own vertices are drawn, the vertex pointer is back on the function's
        // buffer.
        EXPECT_EQ(Pointer(GL_VERTEX_ARRAY_POINTER), m_buffer);
        f.End();
        const auto counts = standin::GetGLCallCounts();
        EXPECT_EQ(counts.drawArraysVertices, c.drawn == 0 ? std::vector<uint32_t>() : std::vector<uint32_t>({c.drawn}));
    }
}
} // namespace
