#include "game/shell/QuillaScreenTransition.h"

#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/ModelManager.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/render3d/ModelFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

namespace
{
using game::QuillaScreenTransition;
using il::Fixed;
using il::u32;

// 1.0 in 16.16 fixed point, full intensity for one colour channel.
const GLfixed WHITE = 0x10000;

// The test model with its looping "Spin" sequence renamed "Flashback".
std::vector<uint8_t> FlashbackModel()
{
    // The transition is played with "Flashback", so renaming the test model's looping sequence
    // gives it a sequence to find.
    formats::ModelSource model = modeltest::ThreeKeyFrameModel();
    model.sequences[0].id = il::HashLiteral("Flashback");
    return formats::WriteModel(model);
}

class QuillaScreenTransitionTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        il::PathRegistry::Create();
        // The model manager looks in this folder, so a ScreenTransition.mmd written by Make is the
        // file the transition loads.
        il::PathRegistry::sm_pInstance->m_vModelsPaths = {m_folder.Path()};
        il::ModelManager::Create();
    }
    void TearDown() override
    {
        // Destroyed before the manager and registry that its model file came through.
        QuillaScreenTransition::Destroy();
        il::ModelManager::Destroy();
        il::PathRegistry::Destroy();
        GraphicsTest::TearDown();
    }

    QuillaScreenTransition& Make(bool withModel)
    {
        // Without this file the transition is created without a model, as the last test checks.
        if (withModel)
            m_folder.WriteFile("ScreenTransition.mmd", FlashbackModel());
        QuillaScreenTransition::Create();
        return *QuillaScreenTransition::sm_pInstance;
    }
    // Fills the screen with one colour and takes it as capture A.
    static void CaptureAOf(QuillaScreenTransition& transition, GLfixed red, GLfixed green, GLfixed blue)
    {
        testsupport::BeginPixelDrawing(red, green, blue);
        transition.CaptureA();
    }
    static void Run(QuillaScreenTransition& transition, u32 frames, u32 ms)
    {
        for (u32 i = 0; i < frames; ++i)
            transition.Update(ms);
    }
    // The transition drawn over a black screen: the vertex counts of its draws.
    static std::vector<uint32_t> Draws(QuillaScreenTransition& transition)
    {
        testsupport::BeginPixelDrawing();
        standin::ResetGLCallCounts();
        transition.Draw();
        const standin::GLCallCounts counts = standin::GetGLCallCounts();
        std::vector<uint32_t> draws = counts.drawArraysVertices;
        // Each indexed draw is added as a vertex count of 0, so size() counts every draw and
        // back() is 6 only when the last draw is a six-vertex array draw.
        draws.insert(draws.end(), counts.drawElements, 0);
        return draws;
    }
    static uint32_t Red(uint32_t pixel) { return pixel >> 24; }

    testsupport::TempFolder m_folder;
};

TEST_F(QuillaScreenTransitionTest, TheModelIsPreparedOverBothCapturesAndOnlyReleased)
{
    QuillaScreenTransition& transition = Make(true);
    EXPECT_TRUE(transition.GetTypeInfo()->id == il::HashLiteral("QuillaScreenTransition"));
    ASSERT_TRUE(transition.HasModel());
    il::ModelInstance& instance = *transition.GetModelInstance();
    // The model stands at the middle of the 320x240 screen, 640 deep.
    EXPECT_EQ(instance.GetPosition(), il::Vector3(Fixed(160), Fixed(120), Fixed(640)));

    il::Material* capture = transition.GetCaptureMaterial();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->vertexColours, 0u);
    EXPECT_EQ(capture->transparent, 1u);
    // 0.625 is 320/512 and 0.9375 is 240/256: the screen's share of the 512x256 texture, with the
    // negative V scale flipping it upright.
    EXPECT_EQ(capture->textureScaleU, Fixed(0.625));
    EXPECT_EQ(capture->textureScaleV, Fixed(-0.9375));
    EXPECT_EQ(capture->textureTranslateV, Fixed(-0.0625));
    for (const il::GLTexture* texture : {transition.GetCaptureATexture(), &transition.GetCaptureBTexture()})
    {
        EXPECT_EQ(texture->GetWidth(), 512u);
        EXPECT_EQ(texture->GetHeight(), 256u);
        EXPECT_EQ(texture->GetGLFormat(), static_cast<u32>(GL_RGB));
    }
    EXPECT_NE(transition.GetCaptureATexture()->GetTextureId(), transition.GetCaptureBTexture().GetTextureId());

    // Each capture copies the screen in four pieces into its own texture.
    standin::ResetGLCallCounts();
    transition.CaptureB();
    // Four copies for one capture; the model-less test sees eight for both captures.
    EXPECT_EQ(standin::GetGLCallCounts().copyTexSubImage, 4u);

    // The framework transition unloads the shared file: this one only lets go of it.
    il::ModelFile* file = instance.GetModel();
    const u32 references = file->GetReferenceCount();
    // A second Create keeps the existing instance rather than making another.
    QuillaScreenTransition::Create();
    EXPECT_EQ(QuillaScreenTransition::sm_pInstance, &transition);
    QuillaScreenTransition::Destroy();
    EXPECT_EQ(il::ModelManager::sm_pInstance->GetModelCount(), 1u);
    // The model stays loaded in the manager while the transition's reference is dropped.
    EXPECT_EQ(file->GetReferenceCount(), references - 1);
}

TEST_F(QuillaScreenTransitionTest, CaptureALiesUprightOverTheScreenAtTheStartOfPlay)
{
    QuillaScreenTransition& transition = Make(true);
    const std::vector<uint32_t> screen = testsupport::PaintPattern();
    transition.CaptureA();
    // Capturing alone does not show the overlay: its alpha stays 0 until Play.
    EXPECT_EQ(transition.GetOverlayAlpha(), Fixed());

    transition.Play("Flashback", 5000);
    testsupport::BeginPixelDrawing(WHITE, 0, WHITE);
    transition.Draw();
    // Over a magenta screen, the drawn capture reproduces the painted pattern exactly, so it is
    // opaque, upright and unshifted at alpha 1.
    EXPECT_EQ(testsupport::ScreenDifferences(screen), 0);

    // A new capture A hides the overlay at once, also in the middle of a play.
    Run(transition, 10, 100);
    const size_t withOverlay = Draws(transition).size();
    transition.CaptureA();
    EXPECT_TRUE(transition.IsPlaying());
    EXPECT_EQ(transition.GetOverlayAlpha(), Fixed());
    // The one draw that goes missing is the overlay's quad.
    EXPECT_EQ(Draws(transition).size(), withOverlay - 1);
}

TEST_F(QuillaScreenTransitionTest, AFlashbackFadesTheOverlayOverItsDurationOnce)
{
    QuillaScreenTransition& transition = Make(true);
    CaptureAOf(transition, WHITE, WHITE, WHITE);
    transition.Play("Flashback", 5000);
    EXPECT_EQ(transition.GetOverlayAlpha(), Fixed(1));
    EXPECT_FALSE(transition.GetModelInstance()->GetLooping());
    EXPECT_EQ(transition.GetCaptureMaterial()->diffuse[3], Fixed(1));

    // 25 updates of 100 ms give 2500 of 5000 ms, so alpha falls from 1 to 0.5.
    Run(transition, 25, 100);
    EXPECT_TRUE(transition.IsPlaying());
    EXPECT_EQ(transition.GetOverlayAlpha(), Fixed(0.5));
    // Half of the white capture A over a black screen, the model drawn beneath it.
    const std::vector<uint32_t> draws = Draws(transition);
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws.back(), 6u);
    const uint32_t red = Red(standin::ScreenPixel(5, 5));
    // Half of white 0xFF over black is about 0x80; the bounds allow 8 either way.
    EXPECT_GE(red, 0x78u);
    EXPECT_LE(red, 0x88u);

    // The duration alone ends it: the model animation ended long before.
    EXPECT_TRUE(transition.GetModelInstance()->IsAnimEnded());
    // 4900 ms in, it still plays; the update that reaches 5000 ms ends it.
    Run(transition, 24, 100);
    EXPECT_TRUE(transition.IsPlaying());
    transition.Update(100);
    EXPECT_FALSE(transition.IsPlaying());
    EXPECT_EQ(transition.GetOverlayAlpha(), Fixed());
    EXPECT_TRUE(Draws(transition).empty());
}

TEST_F(QuillaScreenTransitionTest, ShortAndUnknownPlaysEndByTheirDuration)
{
    const struct
    {
        const char* animation;
        u32 duration;
        u32 frameMs;
        // Duration 0 ends on the first update, even one of 0 ms. The unknown "Nowhere" still
        // fades: 200 ms of 300 plays and the third update ends it. 30000 ms of 40000 plays and the
        // fourth update ends it.
        u32 framesPlaying; // updates after which it still plays
    } rows[] = {
        {"Flashback", 0, 16, 0}, {"Flashback", 0, 0, 0}, {"Nowhere", 300, 100, 2}, {"Flashback", 40000, 10000, 3}};
    QuillaScreenTransition& transition = Make(true);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.duration);
        transition.Play(row.animation, row.duration);
        Run(transition, row.framesPlaying, row.frameMs);
        EXPECT_TRUE(transition.IsPlaying());
        EXPECT_GT(transition.GetOverlayAlpha(), Fixed());
        EXPECT_LE(transition.GetOverlayAlpha(), Fixed(1));
        transition.Update(row.frameMs);
        EXPECT_FALSE(transition.IsPlaying());
        EXPECT_EQ(transition.GetOverlayAlpha(), Fixed());
    }
}

TEST_F(QuillaScreenTransitionTest, WithoutTheModelTheCapturesAndTheFadeStillRun)
{
    QuillaScreenTransition& transition = Make(false);
    EXPECT_FALSE(transition.HasModel());
    // The missing model file is named in the log.
    EXPECT_TRUE(testsupport::LogContains("ScreenTransition.mmd"));

    standin::ResetGLCallCounts();
    CaptureAOf(transition, WHITE, WHITE, WHITE);
    transition.CaptureB();
    // Both captures still copy, four pieces each.
    EXPECT_EQ(standin::GetGLCallCounts().copyTexSubImage, 8u);
    EXPECT_NE(transition.GetCaptureBTexture().GetTextureId(), 0u);

    transition.Play("Flashback", 1000);
    Run(transition, 5, 100);
    // 500 of 1000 ms gives alpha 0.5, as with the model.
    EXPECT_EQ(transition.GetOverlayAlpha(), Fixed(0.5));
    // Only the overlay's six-vertex quad is drawn.
    EXPECT_EQ(Draws(transition), std::vector<uint32_t>{6u});
    Run(transition, 5, 100);
    EXPECT_FALSE(transition.IsPlaying());
    EXPECT_TRUE(Draws(transition).empty());
}
} // namespace
