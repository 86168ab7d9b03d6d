#include "engine/render3d/ModelRenderer.h"

#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/NormalTable.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/render3d/ModelFixture.h"
#include "tests/engine/render3d/QuadFixture.h"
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
const il::s32 ONE = 0x10000;

uint32_t Rgb(uint32_t pixel) { return pixel >> 8; }

// One renderer drawing instances of models written at test time, on the headless
// surface with a y-down pixel projection; the instance stands at (50, 50, 10).
class ModelRendererTest : public graphicstest::GraphicsTest
{
protected:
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
        const std::string name = "M" + std::to_string(m_models.size()) + ".mmd";
        m_models.emplace_back(new il::ModelFile(m_folder.WriteFile(name, formats::WriteModel(source)), 0));
        return *m_models.back();
    }

    ModelInstance& Add(il::ModelFile& model)
    {
        m_instances.emplace_back(new ModelInstance(&model));
        ModelInstance& instance = *m_instances.back();
        instance.SetPosition(il::Vector3(Fixed(50), Fixed(50), Fixed(10)));
        m_renderer->AddModel(&instance);
        return instance;
    }

    // Draws a frame the way the screen transitions do.
    void DrawFrame(il::u32 ms)
    {
        m_renderer->Update(ms);
        testsupport::BeginPixelDrawing();
        m_renderer->Draw();
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<ModelRenderer> m_renderer{new ModelRenderer()};
    std::vector<std::unique_ptr<il::ModelFile>> m_models;
    std::vector<std::unique_ptr<ModelInstance>> m_instances;
};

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
    QuadPose redAtZero, blueAt100;
    redAtZero.colour[1] = redAtZero.colour[2] = 0;
    blueAt100.x = 100;
    blueAt100.colour[0] = blueAt100.colour[1] = 0;
    // Lit: the normal toward the viewer catches 0.99 x 0.309 of the light; one facing
    // away catches none. At t = 0.5 the normal is the first key frame's.
    QuadPose facing, away;
    away.x = 100;
    away.normal = il::VectorToIndex(il::Vector3(Fixed(), Fixed(), Fixed(-1)));
    const PixelCase cases[] = {
        {"unlit", -1, QuadPose(), blueAt100, 0xFFFFFF, 0xFFFFFF},
        {"vertex colours", rendertest::eColours, redAtZero, blueAt100, 0xFF0000, 0x7F007F},
        {"lit", rendertest::eLit, facing, away, 0x4E4E4E, 0x4E4E4E},
    };
    for (const PixelCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_renderer.reset(new ModelRenderer());
        m_instances.clear();
        ModelInstance& instance =
            Add(Load(rendertest::QuadModel(rendertest::MakeMaterial(1, "Quad", c.flag), c.first, c.second)));
        // The renderer lights everything unless told otherwise; unlit members are drawn
        // with lighting off, as the screen transitions draw them.
        m_renderer->SetLighting(c.flag == rendertest::eLit);
        m_renderer->SetBackFaceCulling(false);
        instance.Play(rendertest::SLIDE, 0);

        DrawFrame(0);
        ASSERT_EQ(instance.GetPlayingPair().t.GetRaw(), ONE);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(60, 100)) >> 16, c.atStart >> 16, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(60, 100)) & 0xFF, c.atStart & 0xFF, 2u);
        EXPECT_EQ(Rgb(standin::ScreenPixel(160, 100)), 0u);

        DrawFrame(33);
        ASSERT_EQ(instance.GetPlayingPair().t.GetRaw(), 0x8000);
        EXPECT_EQ(Rgb(standin::ScreenPixel(60, 100)), 0u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(160, 100)) >> 16, c.halfWay >> 16, 2u);
        EXPECT_NEAR(Rgb(standin::ScreenPixel(160, 100)) & 0xFF, c.halfWay & 0xFF, 2u);
        EXPECT_EQ(Rgb(standin::ScreenPixel(210, 100)), 0u);
        m_renderer->RemoveModel(&instance);
    }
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
    assets.Write("Textures/Capture.tex", formats::WriteTextureFile(1, 2, 2, red, true));
    formats::ModelMaterialSource capture = rendertest::MakeMaterial(4, "ScreenCapture");
    capture.texture = "Capture";
    capture.flags[rendertest::eBlended] = 1;
    ModelInstance& instance = Add(Load(rendertest::QuadModel(capture, QuadPose(), QuadPose())));
    m_renderer->SetLighting(false);
    m_renderer->SetBackFaceCulling(false);
    m_renderer->SetDepthTest(false);

    il::MaterialInstance* material = m_renderer->GetMaterialInstance(il::HashLiteral("ScreenCapture"));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(m_renderer->GetMaterialInstance(il::HashLiteral("Other")), nullptr);
    EXPECT_EQ(material->GetTexture().GetWidth(), 2u);
    instance.Play(rendertest::SLIDE, 0);
    DrawFrame(0);
    EXPECT_EQ(Rgb(standin::ScreenPixel(100, 100)), 0xFF0000u);

    const uint8_t green[4 * 4] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    material->GetTexture().Free();
    material->GetTexture().Update(2, 2, il::PixelFormat::eByte, green);
    material->GetCurrentMaterial()->diffuse[3] = Fixed(0.5); // fading out over black
    DrawFrame(0);
    EXPECT_NEAR(Rgb(standin::ScreenPixel(100, 100)) >> 8 & 0xFF, 0x7Fu, 2u);
}
} // namespace
