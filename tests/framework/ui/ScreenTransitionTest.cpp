/*
 * Tests ilfw::ScreenTransition, a singleton that fades the screen to black and back, captures the
 * screen into a texture, and can play a model animation in place of a fade. The fixture adds a
 * model manager to the graphics test setup and, in TearDown, destroys the transition before that
 * manager. Each test frame goes through Frame, which advances the host frame and then updates the
 * transition. Covers, Clear and ModelDraws each draw the transition once and read back pixels or
 * GL call counts.
 */
#include "framework/ui/ScreenTransition.h"

#include "engine/graphics/FrameBufferCopy.h"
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
using il::Fixed;
using il::u32;
using ilfw::ScreenTransition;

// GLfixed is 16.16 fixed point, so 0x10000 is a full channel of 1.0.
const GLfixed FULL_CHANNEL = 0x10000;

class ScreenTransitionTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        il::ModelManager::Create();
    }
    void TearDown() override
    {
        // Destroying the transition releases its models from the manager, so the manager must
        // still exist. TearDown calls Destroy even after a test has, so a second call must be
        // harmless.
        ScreenTransition::Destroy();
        il::ModelManager::Destroy();
        GraphicsTest::TearDown();
    }

    static ScreenTransition& Make(const std::string& modelPath)
    {
        // Create makes the instance, and the returned reference is the sm_pInstance it sets.
        ScreenTransition::Create(modelPath);
        return *ScreenTransition::sm_pInstance;
    }
    // One host frame of ms with the transition's update.
    static void Frame(ScreenTransition& transition, u32 ms)
    {
        NextFrame(ms);
        transition.Update(ms);
    }
    // Draws the transition over a white screen; true when it covers the screen black.
    static bool Covers(ScreenTransition& transition)
    {
        testsupport::BeginPixelDrawing(FULL_CHANNEL, FULL_CHANNEL, FULL_CHANNEL);
        transition.Draw();
        // Nine samples: the corners, edge midpoints and centre of the 320 by 240 screen, each with
        // its lowest byte masked off.
        for (u32 x : {0u, 160u, 319u})
            for (u32 y : {0u, 120u, 239u})
                if ((standin::ScreenPixel(x, y) & 0xFFFFFF00u) != 0)
                    return false;
        return true;
    }
    // GL draw calls of one Draw of the transition.
    static u32 ModelDraws(ScreenTransition& transition)
    {
        testsupport::BeginPixelDrawing();
        // Counts are reset after BeginPixelDrawing, so only the transition's own draws are
        // counted.
        standin::ResetGLCallCounts();
        transition.Draw();
        const standin::GLCallCounts counts = standin::GetGLCallCounts();
        return counts.drawArrays + counts.drawElements;
    }
    static bool Clear(ScreenTransition& transition)
    {
        testsupport::BeginPixelDrawing(FULL_CHANNEL, FULL_CHANNEL, FULL_CHANNEL);
        transition.Draw();
        // Only the centre is sampled; white there means the transition drew nothing over it.
        return (standin::ScreenPixel(160, 120) & 0xFFFFFF00u) == 0xFFFFFF00u;
    }

    testsupport::TempFolder m_folder;
};

TEST_F(ScreenTransitionTest, AFadeOutWaitsFiveFramesThenRampsInHostTimeAndCovers)
{
    // The ramp runs in host time from FadeOut, so slow frames end it right after the wait.
    const struct
    {
        u32 frameMs;
        int completeFrame;
    } rows[] = {{30, 17}, {50, 11}, {100, 6}, {200, 6}};
    // With 100 or 200 ms frames the 500 ms have passed during the five-frame wait, so the fade
    // completes on frame 6. With 30 ms frames it completes on frame 17, the first at which the
    // host clock has moved past 500 ms (510).
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.frameMs);
        ScreenTransition& transition = Make("");
        transition.FadeOut(500);
        int frame = 0;
        // The limit of 100 frames stops a fade that never completes from looping for ever.
        while (!transition.IsTransitionComplete() && frame < 100)
        {
            ++frame;
            Frame(transition, row.frameMs);
            if (frame <= 5)
            {
                EXPECT_EQ(transition.GetFader().GetLevel(), Fixed()) << frame;
            }
            EXPECT_TRUE(transition.IsFadedOrTransitioning());
        }
        EXPECT_EQ(frame, row.completeFrame);
        EXPECT_EQ(transition.GetFader().GetLevel(), Fixed(1));
        EXPECT_TRUE(Covers(transition));
        // Covered stays covered, and counts as fading, until a fade in clears it.
        Frame(transition, row.frameMs);
        EXPECT_TRUE(transition.IsFadedOrTransitioning());
        EXPECT_TRUE(Covers(transition));
        // Destroyed so that the next row's Make creates a fresh instance, since Create keeps an
        // existing one.
        ScreenTransition::Destroy();
    }
}

TEST_F(ScreenTransitionTest, AFadeInUncoversTheScreen)
{
    ScreenTransition& transition = Make("");
    // FadeOut(0) covers at once, so the fade in starts from black.
    transition.FadeOut(0);
    transition.FadeIn(300);
    for (int frame = 1; frame <= 5; ++frame)
    {
        Frame(transition, 30);
        EXPECT_TRUE(Covers(transition)) << frame;
    }
    // Frame 6, the first after the wait, starts the ramp: the screen is no longer black at every
    // sample, nor yet white at the centre.
    Frame(transition, 30);
    EXPECT_FALSE(Covers(transition));
    EXPECT_FALSE(Clear(transition));
    int frames = 6;
    while (!transition.IsTransitionComplete() && frames < 100)
    {
        Frame(transition, 30);
        ++frames;
    }
    EXPECT_EQ(frames, 10); // 300 ms after the start
    EXPECT_FALSE(transition.IsFadedOrTransitioning());
    EXPECT_TRUE(Clear(transition));
}

TEST_F(ScreenTransitionTest, AFadeOfZeroMillisecondsIsImmediate)
{
    // A new transition is complete and not fading.
    ScreenTransition& transition = Make("");
    EXPECT_TRUE(transition.IsTransitionComplete());
    EXPECT_FALSE(transition.IsFadedOrTransitioning());

    transition.FadeOut(0);
    EXPECT_TRUE(transition.IsTransitionComplete());
    EXPECT_TRUE(transition.IsFadedOrTransitioning());
    EXPECT_TRUE(Covers(transition));

    transition.FadeIn(0);
    EXPECT_TRUE(transition.IsTransitionComplete());
    EXPECT_FALSE(transition.IsFadedOrTransitioning());
    EXPECT_TRUE(Clear(transition));
}

TEST_F(ScreenTransitionTest, ACaptureCopiesTheWholeScreenIntoTheTextureWithoutAModel)
{
    // The model file is missing: one log line, no model, but fades and captures work.
    ScreenTransition& transition = Make(m_folder / "ScreenTransition.mmd");
    EXPECT_FALSE(transition.HasModel());
    EXPECT_TRUE(testsupport::LogContains("ScreenTransition.mmd"));
    const il::GLTexture& texture = transition.GetCaptureTexture();
    // The capture texture is 512 by 256, large enough for the 320 by 240 screen.
    EXPECT_EQ(texture.GetWidth(), 512u);
    EXPECT_EQ(texture.GetHeight(), 256u);

    const std::vector<uint32_t> screen = testsupport::PaintPattern();
    standin::ResetGLCallCounts();
    transition.Capture();
    EXPECT_TRUE(transition.IsCaptured());
    // The screen is copied in four pieces.
    EXPECT_EQ(standin::GetGLCallCounts().copyTexSubImage, 4u);

    // Drawn back, texel row r lands on frame-buffer row r from the bottom: the screen
    // comes back wherever a piece copied the right rectangle.
    testsupport::BeginPixelDrawing(FULL_CHANNEL, 0, FULL_CHANNEL);
    il::DrawTextureImage(texture, 240);
    EXPECT_EQ(testsupport::ScreenDifferences(screen), 0);

    // Play needs a model: it only ends the wait and keeps fade mode.
    transition.Play("Hold", Fixed(0.001));
    EXPECT_TRUE(transition.IsFadeMode());
    EXPECT_TRUE(transition.IsTransitionComplete());
    transition.FadeOut(0);
    EXPECT_TRUE(Covers(transition));
}

TEST_F(ScreenTransitionTest, AModelIsPreparedPlayedOnceAndReleased)
{
    const std::string path =
        m_folder.WriteFile("ScreenTransition.mmd", formats::WriteModel(modeltest::ThreeKeyFrameModel()));
    ScreenTransition& transition = Make(path);
    ASSERT_TRUE(transition.HasModel());
    il::ModelInstance& instance = *transition.GetModelInstance();
    // The instance sits at the screen centre, x 160 and y 120.
    EXPECT_EQ(instance.GetPosition(), il::Vector3(Fixed(160), Fixed(120), Fixed(640)));

    il::Material* capture = transition.GetCaptureMaterial();
    ASSERT_EQ(capture, instance.GetMaterial(0));
    for (const Fixed& channel : capture->diffuse)
        EXPECT_EQ(channel, Fixed(1));
    EXPECT_EQ(capture->transparent, 1u);
    EXPECT_EQ(capture->vertexColours, 0u);
    // The scales fit the texture to the captured screen: 320 / 512 = 0.625 across and 240 / 256 =
    // 0.9375 down, negative so rows flip. V is moved by 16 / 256 = 0.0625, the 256 - 240 rows
    // beyond the screen.
    EXPECT_EQ(capture->textureScaleU, Fixed(0.625));
    EXPECT_EQ(capture->textureScaleV, Fixed(-0.9375));
    EXPECT_EQ(capture->textureTranslateU, Fixed());
    EXPECT_EQ(capture->textureTranslateV, Fixed(-0.0625));

    // The captures go into the capture material's own texture.
    EXPECT_EQ(transition.GetCaptureTexture().GetWidth(), 512u);
    EXPECT_NE(transition.GetCaptureTexture().GetTextureId(), 0u);

    // "Spin" loops in the file; played by the transition it runs once and stops.
    transition.Play("Spin", Fixed(0.001));
    EXPECT_FALSE(transition.IsFadeMode());
    EXPECT_FALSE(instance.GetLooping());
    EXPECT_TRUE(transition.IsFadedOrTransitioning());
    EXPECT_GT(ModelDraws(transition), 0u);
    int frames = 0;
    while (!transition.IsTransitionComplete() && frames < 100)
    {
        Frame(transition, 100);
        ++frames;
        // For the first five frames the capture stays fully opaque (alpha 1); by completion it has
        // faded, but not below zero.
        if (frames <= 5)
        {
            EXPECT_EQ(capture->diffuse[3], Fixed(1));
        }
    }
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 100);
    EXPECT_LT(capture->diffuse[3], Fixed(1));
    EXPECT_GE(capture->diffuse[3], Fixed());
    EXPECT_FALSE(transition.IsFadedOrTransitioning());
    // A completed model transition draws nothing.
    EXPECT_EQ(ModelDraws(transition), 0u);

    // A fade, even one of 0 ms, returns the transition to fade mode.
    transition.FadeIn(0);
    EXPECT_TRUE(transition.IsFadeMode());
    ScreenTransition::Destroy();
    // Destroy releases the model from the manager.
    EXPECT_EQ(il::ModelManager::sm_pInstance->GetModelCount(), 0u);
}

TEST_F(ScreenTransitionTest, CreateKeepsAnExistingTransition)
{
    ScreenTransition& first = Make("");
    // A second Create with another path is ignored: the instance, its empty model path and its
    // type all stay the first's.
    ScreenTransition::Create(m_folder / "Other.mmd");
    EXPECT_EQ(ScreenTransition::sm_pInstance, &first);
    EXPECT_EQ(first.GetModelPath(), "");
    EXPECT_TRUE(first.GetTypeInfo()->id == il::HashLiteral("ScreenTransition"));
}
} // namespace
