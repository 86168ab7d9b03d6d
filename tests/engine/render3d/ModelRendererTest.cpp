/*
 * Checks ModelRenderer by writing models with the formats writer into a temporary folder, loading
 * them as ModelFile, adding ModelInstances to the renderer, playing sequences and drawing frames
 * on the headless display. Results are read back as screen pixels, as the renderer's batch list
 * and batch state, or as the static RenderFunction counters and GL call counts. The fixture owns
 * the renderer, the loaded models and the instances. Each instance points to its model, and the
 * renderer holds each instance by pointer, so instances are unhooked from the renderer before
 * anything is destroyed. Add takes a model that Load returned, and tests that clear m_instances
 * themselves remove those instances from the renderer first.
 */
#include "engine/render3d/ModelRenderer.h"

#include "engine/render3d/Camera3D.h"
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/NormalTable.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/render3d/ModelFixture.h"
#include "tests/engine/render3d/QuadFixture.h"
#include "tests/engine/render3d/Render3dTestSupport.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include "tools/formats/TextureFileWriter.h"

#include "StandInDisplay.h"

#include <gtest/gtest.h>

#include <memory>

using il::Fixed;
using il::ModelInstance;
using il::ModelRenderer;
using rendertest::QuadPose;

namespace
{
using rendertest::RAW_ONE;

// Drops the low byte of a screen pixel so the three upper bytes compare as 0xRRGGBB, e.g.
// 0xFF0000FF becomes 0xFF0000; the green channel is then Rgb(p) >> 8 & 0xFF.
uint32_t Rgb(uint32_t pixel) { return pixel >> 8; }

// One renderer drawing instances of models written at test time, on the headless
// surface with a y-down pixel projection; the instance stands at (50, 50, 10).
class ModelRendererTest : public graphicstest::GraphicsTest
{
protected:
    // Unhooks every instance before the renderer is destroyed, then destroys the instances before
    // the models they point to; tests that already removed and cleared their instances leave this
    // loop nothing to do.
    void TearDown() override
    {
        for (auto& instance : m_instances)
            m_renderer->RemoveModel(instance.get());
        m_renderer.reset();
        m_instances.clear();
        m_models.clear();
        graphicstest::GraphicsTest::TearDown();
    }

    il::ModelFile& Load(const formats::ModelSource& source)
    {
        // Names files by how many models are loaded (M0.mmd, M1.mmd, ...), so each Load writes its
        // own file.
        const std::string name = "M" + std::to_string(m_models.size()) + ".mmd";
        m_models.emplace_back(new il::ModelFile(m_folder.WriteFile(name, formats::WriteModel(source)), 0));
        // The reference stays valid while the fixture lives: the vector owns each ModelFile
        // through a unique_ptr, so growing the vector does not move the model.
        return *m_models.back();
    }

    ModelInstance& Add(il::ModelFile& model)
    {
        // Instances are owned here and handed to the renderer by pointer; from this position the
        // quad square drawn at t = 1.0 covers screen x 50..150.
        m_instances.emplace_back(new ModelInstance(&model));
        ModelInstance& instance = *m_instances.back();
        instance.SetPosition(il::Vector3(Fixed(50), Fixed(50), Fixed(10)));
        m_renderer->AddModel(&instance);
        return instance;
    }

    // Draws a frame the way the screen transitions do.
    void DrawFrame(il::u32 ms)
    {
        // Update advances playback and cross-fades by ms before drawing, so time accumulates over
        // calls and DrawFrame(0) redraws the current pose.
        m_renderer->Update(ms);
        testsupport::BeginPixelDrawing();
        m_renderer->Draw();
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<ModelRenderer> m_renderer{new ModelRenderer()};
    std::vector<std::unique_ptr<il::ModelFile>> m_models;
    std::vector<std::unique_ptr<ModelInstance>> m_instances;
};

// One pixel case: the material flag, the two key-frame poses of the square and the colours
// expected at the start and half way through "Slide".
struct PixelCase
{
    const char* name;
    int flag; // material flag, -1 none
    QuadPose first, second;
    uint32_t atStart; // RGB inside the square at t = 1.0 (x 50..150)
    uint32_t halfWay; // RGB inside the square at t = 0.5 (x 100..200)
};

TEST_F(ModelRendererTest, DrawsUnlitVertexColourAndLitSquaresBetweenKeyFrames)
{
    // Red at x 0 keeps only the red channel and blue at x 100 only blue, so a half-way blend reads
    // 255 / 2 rounded down in both: 0x7F007F.
    QuadPose redAtZero, blueAt100;
    redAtZero.colour[1] = redAtZero.colour[2] = 0;
    blueAt100.x = 100;
    blueAt100.colour[0] = blueAt100.colour[1] = 0;
    // Lit: the normal toward the viewer catches 0.99 x 0.309 of the light; one facing
    // away catches none. At t = 0.5 the normal is the first key frame's.
    QuadPose facing, away;
    away.x = 100;
    // The second key frame's normal is the table index of (0, 0, -1), pointing away from the
    // viewer.
    away.normal = il::VectorToIndex(il::Vector3(Fixed(), Fixed(), Fixed(-1)));
    // Lit colour: 255 x 0.99 x 0.309 is about 78 = 0x4E per channel, and it stays 0x4E half way
    // because the first frame's normal is used; without eColours the blue of blueAt100 is not
    // drawn, so both unlit poses read white.
    const PixelCase cases[] = {
        {"unlit", -1, QuadPose(), blueAt100, 0xFFFFFF, 0xFFFFFF},
        {"vertex colours", rendertest::eColours, redAtZero, blueAt100, 0xFF0000, 0x7F007F},
        {"lit", rendertest::eLit, facing, away, 0x4E4E4E, 0x4E4E4E},
    };
    for (const PixelCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts on a fresh renderer; the previous case's instance was removed at the
        // end of the loop before being cleared here.
        m_renderer.reset(new ModelRenderer());
        m_instances.clear();
        ModelInstance& instance =
            Add(Load(rendertest::QuadModel(rendertest::MakeMaterial(1, "Quad", c.flag), c.first, c.second)));
        // The renderer lights everything unless told otherwise; unlit members are drawn
        // with lighting off, as the screen transitions draw them.
        m_renderer->SetLighting(c.flag == rendertest::eLit);
        m_renderer->SetBackFaceCulling(false);
        // Slide runs 66 ms a key frame: at 0 ms the factor is 1.0 on the first key frame, at 33 ms
        // it is 0x8000 and the square has moved half of its 100 units, to x 100..200.
        instance.Play(rendertest::SLIDE, 0);

        DrawFrame(0);
        ASSERT_EQ(instance.GetPlayingPair().t.GetRaw(), RAW_ONE);
        // Red and blue are each compared within two levels of the expected colour.
        EXPECT_NEAR(Rgb(standin::ScreenPixel(60, 100)) >> 16, c.atStart >> 16, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(60, 100)) & 0xFF, c.atStart & 0xFF, 2u);
        // x 160 lies right of the square at t = 1.0 and must stay black.
        EXPECT_EQ(Rgb(standin::ScreenPixel(160, 100)), 0u);

        DrawFrame(33);
        ASSERT_EQ(instance.GetPlayingPair().t.GetRaw(), 0x8000);
        // Half way the square covers x 100..200, so both x 60 and x 210 stay black.
        EXPECT_EQ(Rgb(standin::ScreenPixel(60, 100)), 0u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(160, 100)) >> 16, c.halfWay >> 16, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(160, 100)) & 0xFF, c.halfWay & 0xFF, 2u);
        EXPECT_EQ(Rgb(standin::ScreenPixel(210, 100)), 0u);
        // Removed here so neither the next case's reset nor TearDown reaches this instance through
        // a renderer.
        m_renderer->RemoveModel(&instance);
    }
    // Every instance was already removed in the loop.
    m_instances.clear();
}
} // namespace

namespace
{
// The screen transitions' use: a textured "ScreenCapture" material whose texture is
// loaded from the texture folders (packed) and then replaced by a capture.
TEST_F(ModelRendererTest, CaptureMaterialIsFoundByNameAndDrawsItsTexture)
{
    graphicstest::AssetFolders assets;
    const formats::Bytes red = {0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0}; // 4-4-4-4, little-endian
    // A 2 x 2 texture in the texture folders, found by the name "Capture" that the material sets
    // below.
    assets.Write("Textures/Capture.tex", formats::WriteTextureFile(1, 2, 2, red, true));
    formats::ModelMaterialSource capture = rendertest::MakeMaterial(4, "ScreenCapture");
    capture.texture = "Capture";
    // Blended, so the diffuse alpha set later fades the square.
    capture.flags[rendertest::eBlended] = 1;
    ModelInstance& instance = Add(Load(rendertest::QuadModel(capture, QuadPose(), QuadPose())));
    m_renderer->SetLighting(false);
    m_renderer->SetBackFaceCulling(false);
    m_renderer->SetDepthTest(false);

    // Materials are looked up by name hash; a name that no loaded model uses gives null.
    il::MaterialInstance* material = m_renderer->GetMaterialInstance(il::HashLiteral("ScreenCapture"));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(m_renderer->GetMaterialInstance(il::HashLiteral("Other")), nullptr);
    EXPECT_EQ(material->GetTexture().GetWidth(), 2u);
    instance.Play(rendertest::SLIDE, 0);
    DrawFrame(0);
    // The packed texture reads as red; (100, 100) lies inside the square at x 50..150.
    EXPECT_EQ(Rgb(standin::ScreenPixel(100, 100)), 0xFF0000u);

    const uint8_t green[4 * 4] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    // The loaded texture is freed and replaced by 2 x 2 byte RGBA pixels, all green, as a capture
    // replaces it.
    material->GetTexture().Free();
    material->GetTexture().Update(2, 2, il::PixelFormat::eByte, green);
    // Half alpha over black: green 255 x 0.5 is about 0x7F, checked within two levels.
    material->GetCurrentMaterial()->diffuse[3] = Fixed(0.5); // fading out over black
    DrawFrame(0);
    EXPECT_NEAR(Rgb(standin::ScreenPixel(100, 100)) >> 8 & 0xFF, 0x7Fu, 2u);
}
} // namespace

namespace
{
// Material ids of the renderer's batches in draw order.
std::vector<il::u32> BatchIds(const ModelRenderer& renderer)
{
    std::vector<il::u32> ids;
    for (const il::RenderBatch* batch : renderer.GetBatches())
        ids.push_back(batch->GetCurrentMaterial()->id);
    return ids;
}

TEST_F(ModelRendererTest, InstancesOfOneModelShareItsBatches)
{
    il::ModelFile& model = Load(modeltest::ThreeKeyFrameModel());
    ModelInstance& first = Add(model);
    ModelInstance& second = Add(model);
    // Two materials, ids 7 and 9, give two batches; the second instance adds no batch of its own.
    ASSERT_EQ(m_renderer->GetBatches().size(), 2u);
    il::RenderBatch* capture = m_renderer->GetRenderBatch(7);
    ASSERT_NE(capture, nullptr);
    // Each instance adds one reference and one sub-mesh entry to the shared batch.
    EXPECT_EQ(capture->GetMaterials().front().referenceCount, 2u);
    EXPECT_EQ(capture->m_modelSubMeshes.size(), 2u);
    // Textured vertex colours, and a blended plain material.
    EXPECT_EQ(capture->m_pRenderFunction->GetMask(), il::RenderFunction::TEXTURE | il::RenderFunction::COLORS);
    EXPECT_EQ(m_renderer->GetRenderBatch(9)->m_pRenderFunction->GetMask(), il::RenderFunction::BLEND);
    EXPECT_EQ(BatchIds(*m_renderer), std::vector<il::u32>({7, 9})); // priority 3 before 11

    ModelInstance stranger(&model); // never added: takes nothing away
    m_renderer->RemoveModel(&stranger);
    EXPECT_EQ(capture->GetMaterials().front().referenceCount, 2u);

    // Removing one instance keeps the batches while the other still uses them; only its sub-mesh
    // entry goes.
    m_renderer->RemoveModel(&first);
    EXPECT_EQ(m_renderer->GetBatches().size(), 2u);
    EXPECT_EQ(capture->m_modelSubMeshes.size(), 1u);
    EXPECT_EQ(capture->m_modelSubMeshes.front()->instance, &second);
    // The last removal takes the batches with it, so id 7 is no longer found.
    m_renderer->RemoveModel(&second);
    EXPECT_TRUE(m_renderer->GetBatches().empty());
    EXPECT_EQ(m_renderer->GetRenderBatch(7), nullptr);
    // Both instances were removed above.
    m_instances.clear();
}

TEST_F(ModelRendererTest, BatchesSortByPriorityThenTextureThenId)
{
    formats::ModelSource source = modeltest::ThreeKeyFrameModel();
    // Five materials, the extra ones copies of material 1, all overwritten below.
    source.materials.resize(5, source.materials[1]);
    const struct
    {
        il::u32 id;
        const char* texture;
        int flag;
    } rows[] = {{9, "", rendertest::eBlended},
                {5, "Beta", -1},
                {3, "Alpha", rendertest::eTransparent},
                {8, "Alpha", -1},
                {2, "Beta", -1}};
    for (size_t i = 0; i < 5; ++i)
    {
        // Each material takes its id, flag and texture name from its row; all share the name "M".
        source.materials[i] = rendertest::MakeMaterial(rows[i].id, "M", rows[i].flag);
        source.materials[i].texture = rows[i].texture;
    }
    Add(Load(source));
    // Plain 3s by texture name, then by id; the alpha-tested 7; the blended 11.
    EXPECT_EQ(BatchIds(*m_renderer), std::vector<il::u32>({8, 2, 5, 3, 9}));
    // The transparent material is drawn by a function that textures and blends.
    EXPECT_EQ(m_renderer->GetRenderBatch(3)->m_pRenderFunction->GetMask(),
              il::RenderFunction::TEXTURE | il::RenderFunction::BLEND); // transparent: a blending function
}

// Which batches have something to draw: meshes without data in the playing pair,
// invisible, disabled or culled instances count for nothing.
TEST_F(ModelRendererTest, BatchUsageFollowsWhatCanBeDrawn)
{
    ModelInstance& instance = Add(Load(modeltest::ThreeKeyFrameModel()));
    // Recalculates usage, then reads the in-use flags of batches 7 and 9 in that order.
    auto inUse = [&]()
    {
        m_renderer->CalculateBatchUsage();
        return std::vector<bool>({m_renderer->GetRenderBatch(7)->m_bInUse, m_renderer->GetRenderBatch(9)->m_bInUse});
    };
    EXPECT_EQ(inUse(), std::vector<bool>({false, false})); // nothing played yet
    instance.Play(modeltest::SPIN, 0);
    EXPECT_EQ(inUse(), std::vector<bool>({true, false})); // key frame 1 has no mesh 1
    instance.Play(modeltest::BACK, 0);
    EXPECT_EQ(inUse(), std::vector<bool>({true, true}));
    // Disabling mesh 0 leaves only batch 9 in use.
    instance.SetMeshEnabled(0, false);
    EXPECT_EQ(inUse(), std::vector<bool>({false, true}));
    instance.SetVisible(false);
    EXPECT_EQ(inUse(), std::vector<bool>({false, false}));
    instance.SetVisible(true);

    // With a camera set, Update culls: at z 5000 the instance is culled and its batches go unused;
    // with no camera, Update clears the cull.
    il::Camera3D camera;
    m_renderer->SetCamera(&camera);
    instance.SetPosition(il::Vector3(Fixed(), Fixed(), Fixed(5000)));
    m_renderer->Update(0);
    EXPECT_TRUE(instance.GetCulled());
    EXPECT_EQ(inUse(), std::vector<bool>({false, false}));
    m_renderer->SetCamera(nullptr);
    m_renderer->Update(0);
    EXPECT_FALSE(instance.GetCulled());
}

// An override draws with its own material; taking it away restores the model's.
TEST_F(ModelRendererTest, MaterialOverrideChangesWhatIsDrawn)
{
    ModelInstance& instance =
        Add(Load(rendertest::QuadModel(rendertest::MakeMaterial(1, "Quad"), QuadPose(), QuadPose())));
    m_renderer->SetLighting(false);
    m_renderer->SetBackFaceCulling(false);
    instance.Play(rendertest::SLIDE, 0);
    // A copy of the model's material under a new id, with only red left in its diffuse colour.
    il::Material red = *instance.GetMaterial(0);
    red.id = 2;
    red.diffuse[1] = red.diffuse[2] = Fixed();

    // The override moves the sub-mesh to a batch of id 2; the model's batch 1 is no longer listed.
    instance.SetMaterialOverride(0, &red);
    EXPECT_EQ(BatchIds(*m_renderer), std::vector<il::u32>({2}));
    DrawFrame(0);
    EXPECT_EQ(Rgb(standin::ScreenPixel(100, 100)), 0xFF0000u);

    // Null removes the override and brings back batch 1.
    instance.SetMaterialOverride(0, nullptr);
    EXPECT_EQ(BatchIds(*m_renderer), std::vector<il::u32>({1}));
    DrawFrame(0);
    EXPECT_EQ(Rgb(standin::ScreenPixel(100, 100)), 0xFFFFFFu);
}

// A cross-fade from a pose without data for a mesh draws the playing pair alone.
TEST_F(ModelRendererTest, CrossFadeFromAPairWithoutDataDrawsThePlayingPair)
{
    ModelInstance& instance = Add(Load(modeltest::ThreeKeyFrameModel()));
    // HOLD shows key frame 1 alone, which has no data for mesh 1; BACK then fades in over 200 ms.
    instance.Play(modeltest::HOLD, 0); // key frame 1 alone: no mesh 1
    instance.Play(modeltest::BACK, 200);
    // 50 of the 200 ms puts the factor strictly between 0 and 1.0, as checked below.
    m_renderer->Update(50);
    ASSERT_NE(instance.GetCrossFadeFactor().GetRaw(), 0);
    ASSERT_NE(instance.GetCrossFadeFactor().GetRaw(), RAW_ONE);
    // The counters are static and shared by all tests, so only differences from this snapshot
    // count.
    const il::RenderFunctionCounts before = il::RenderFunction::sm_counts;
    standin::ResetGLCallCounts();
    testsupport::BeginPixelDrawing();
    m_renderer->Draw();
    const il::RenderFunctionCounts& after = il::RenderFunction::sm_counts;
    EXPECT_EQ(after.skipped, before.skipped);
    EXPECT_EQ(after.fourFrameVertices + after.fourFrameColours,
              before.fourFrameVertices + before.fourFrameColours + 1); // mesh 0 only
    // Two draw calls: mesh 0 through the four-frame body, mesh 1 from the playing pair alone.
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 2u);
}

// Play(B, 100) right after Play(A, 0): a red square at x 0 (A) fades into a blue one
// at x 100 (B). Half way the square stands half way, purple; then B alone.
TEST_F(ModelRendererTest, CrossFadeBlendsTheTwoSequencesAndEndsOnTheNewOne)
{
    QuadPose red, blue;
    red.colour[1] = red.colour[2] = 0;
    blue.x = 100;
    blue.colour[0] = blue.colour[1] = 0;
    formats::ModelSource source =
        rendertest::QuadModel(rendertest::MakeMaterial(1, "Quad", rendertest::eColours), red, blue);
    // A and B copy the generated sequence: A holds key frame 0 (red at x 0), B key frame 1 (blue
    // at x 100), both looping.
    formats::ModelSequenceSource a = source.sequences[0], b = a;
    a.id = il::HashLiteral("A");
    a.keyFrames = {0, 0};
    a.looping = b.looping = 1;
    b.id = il::HashLiteral("B");
    b.keyFrames = {1, 1};
    source.sequences = {a, b};
    ModelInstance& instance = Add(Load(source));
    m_renderer->SetLighting(false);
    m_renderer->SetBackFaceCulling(false);
    instance.Play(a.id, 0);
    // B fades in over 100 ms.
    instance.Play(b.id, 100);

    struct Step
    {
        il::u32 ms;
        il::s32 crossFade;
        uint32_t at60, at160, at230; // RGB at x 60, 160, 230
    };
    // Time adds up over the steps: 0, 50 (half of 100, so 0x8000), 110 (past the fade, so 0) and
    // 610 ms.
    const Step steps[] = {
        {0, RAW_ONE, 0xFF0000, 0, 0},    // A alone
        {50, 0x8000, 0, 0x7F007F, 0},    // both, half way
        {60, 0, 0, 0x0000FF, 0x0000FF},  // B alone
        {500, 0, 0, 0x0000FF, 0x0000FF}, // and stays
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.ms);
        const il::RenderFunctionCounts before = il::RenderFunction::sm_counts;
        DrawFrame(step.ms);
        EXPECT_EQ(instance.GetCrossFadeFactor().GetRaw(), step.crossFade);
        // The four-frame colour body runs only while both sequences carry weight; at 1.0 or 0 one
        // sequence is drawn alone.
        EXPECT_EQ(il::RenderFunction::sm_counts.fourFrameColours - before.fourFrameColours,
                  step.crossFade == 0x8000 ? 1u : 0u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(60, 100)) >> 16, step.at60 >> 16, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(160, 100)) >> 16, step.at160 >> 16, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(160, 100)) & 0xFF, step.at160 & 0xFF, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(230, 100)) & 0xFF, step.at230 & 0xFF, 2u);
    }
}

TEST_F(ModelRendererTest, DamagedModelDrawsNothing)
{
    formats::Bytes bytes = formats::WriteModel(modeltest::ThreeKeyFrameModel());
    // With half its bytes the model fails to load and logs.
    bytes.resize(bytes.size() / 2);
    m_models.emplace_back(new il::ModelFile(m_folder.WriteFile("Bad.mmd", bytes), 0));
    EXPECT_FALSE(m_models.back()->HasData());
    EXPECT_FALSE(testsupport::LogLines().empty());
    // An instance of a model without data can still be added and played.
    ModelInstance& instance = Add(*m_models.back());
    instance.Play(modeltest::SPIN, 0);
    standin::ResetGLCallCounts();
    DrawFrame(16);
    // Nothing is drawn and no batch is made.
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
    EXPECT_TRUE(m_renderer->GetBatches().empty());
}
} // namespace
