#include "engine/graphics/Fader.h"
#include "engine/graphics/EffectsEngine.h"
#include "engine/graphics/WindowManager.h"

#include "GraphicsFixture.h"
#include "TestWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Rgb;
using graphicstest::TestWindow;
using il::Fixed;

typedef GraphicsTest FaderTest;

TEST_F(FaderTest, LevelsFollowHostTime)
{
    // Each rate is the level change divided by the duration, rounded: 65536 / 500 = 131.07 gives
    // 131, and 32768 / 500 = 65.5 gives -66. Levels then equal elapsed time × rate, so 250 × 131 =
    // 32750 and 32768 − 100 × 66 = 26168. One millisecond later the level would pass its end, so
    // it is clamped and the fade is complete.
    const struct
    {
        const char* name;
        double startLevel;
        bool fadeOut;
        il::u16 duration;
        il::s32 rateRaw;
        struct
        {
            il::u32 at;
            il::s32 levelRaw;
            bool complete;
        } steps[4];
    } cases[] = {
        {"out from clear",
         0.0,
         true,
         500,
         131,
         {{250, 32750, false}, {500, 65500, false}, {501, 65536, true}, {900, 65536, true}}},
        {"in from half",
         0.5,
         false,
         500,
         -66,
         {{100, 32768 - 6600, false}, {496, 32, false}, {497, 0, true}, {600, 0, true}}},
        {"out at once", 0.25, true, 0, 0, {{0, 65536, true}, {10, 65536, true}, {20, 65536, true}, {30, 65536, true}}},
        {"in at once", 0.75, false, 0, 0, {{0, 0, true}, {10, 0, true}, {20, 0, true}, {30, 0, true}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        il::Fader fader;
        EXPECT_TRUE(fader.IsFadeComplete());
        // Moves host time off zero, so the fade's start time is not the clock's initial value.
        NextFrame(40);
        const il::u32 start = il::GameHost::s_pGameHost->GetCurrentFrameTime();
        fader.SetLevel(Fixed(c.startLevel));
        c.fadeOut ? fader.FadeOut(c.duration) : fader.FadeIn(c.duration);
        EXPECT_EQ(fader.GetRate().GetRaw(), c.rateRaw);
        for (const auto& step : c.steps)
        {
            SCOPED_TRACE(step.at);
            // Jumps host time to exactly start + at, whatever frame time the previous step left.
            NextFrame(start + step.at - il::GameHost::s_pGameHost->GetCurrentFrameTime());
            // Update always receives 16, yet the levels follow host time since the fade began,
            // which shows the delta argument does not drive the level.
            fader.Update(16);
            EXPECT_EQ(fader.GetLevel().GetRaw(), step.levelRaw);
            EXPECT_EQ(fader.IsFadeComplete(), step.complete);
        }
    }
}

TEST_F(FaderTest, AFadeReversesFromWhereItIs)
{
    il::Fader fader;
    fader.FadeOut(500);
    NextFrame(250);
    fader.Update(0);
    // The fade in starts from the current 32750, not from 1, at about 32750 / 250 = 131 per ms.
    // After 125 ms that is roughly 16375, and after a further 130 ms it clamps to 0.
    fader.FadeIn(250);
    EXPECT_EQ(fader.GetLevel().GetRaw(), 32750);
    NextFrame(125);
    fader.Update(0);
    EXPECT_NEAR(fader.GetLevel().GetRaw(), 32750 / 2, 200);
    NextFrame(130);
    fader.Update(0);
    EXPECT_EQ(fader.GetLevel(), Fixed());
    EXPECT_TRUE(fader.IsFadeComplete());
}

TEST_F(FaderTest, ALongGapBetweenFramesFinishesTheFade)
{
    // Every gap is far past the 500 ms fade, including gaps above 32767 and 65535 ms. Each must
    // end at exactly full level.
    for (const il::u32 gap : {32767u, 40000u, 70000u})
    {
        il::Fader fader;
        fader.FadeOut(500);
        NextFrame(gap); // e.g. the device was suspended in the middle of the fade
        fader.Update(0);
        EXPECT_EQ(fader.GetLevel(), Fixed(1)) << gap;
        EXPECT_TRUE(fader.IsFadeComplete()) << gap;
    }
}

class FaderDrawTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        il::WindowManager::Create();
        background.m_rects = {{0, 0, 320, 320, 500, 0xFFFFFF}}; // the whole screen in any orientation
        il::WindowManager::sm_pInstance->OpenWindow(&background, false);
        // Made after the screen manager, as in the title.
        faderWindow.reset(new il::Fader());
        il::WindowManager::sm_pInstance->OpenWindow(faderWindow.get(), true);
    }
    void TearDown() override
    {
        // The window manager goes first, while the fader window it still holds is alive.
        il::WindowManager::Destroy();
        faderWindow.reset();
        GraphicsTest::TearDown();
    }
    // Clears and then draws every open window in order, so the fader draws over the white
    // background.
    static void DrawFrame()
    {
        il::WindowManager::sm_pInstance->Clear();
        il::WindowManager::sm_pInstance->Draw();
    }

    TestWindow background{"background", nullptr};
    std::unique_ptr<il::Fader> faderWindow;
};

TEST_F(FaderDrawTest, CoversTheScreenByItsLevel)
{
    il::Fader& fader = *faderWindow;
    DrawFrame();
    EXPECT_EQ(Rgb(standin::ScreenPixel(160, 120)), 0xFFFFFFu);
    // The one draw call belongs to the background. A fader at level 0 issues none.
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 1u); // level 0 draws nothing

    fader.SetLevel(Fixed(0.5));
    DrawFrame();
    const il::u32 grey = Rgb(standin::ScreenPixel(160, 120));
    // Half cover over white gives a grey near 128, with all three channels equal.
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), 128, 1);
    EXPECT_EQ(grey, (grey & 0xFF) * 0x010101u);

    // A zero-length fade out jumps straight to full level, so the whole screen turns black.
    fader.FadeOut(0);
    DrawFrame();
    for (il::u32 corner : {standin::ScreenPixel(0, 0), standin::ScreenPixel(319, 239)})
        EXPECT_EQ(Rgb(corner), 0u);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(FaderDrawTest, AnOrientationChangeRebuildsTheQuadInTheNextUpdate)
{
    il::Fader& fader = *faderWindow;
    fader.FadeOut(0);
    TheScreen().SetOrientation(1);
    DrawFrame();
    // The 320 x 240 quad in a 240-wide turned space leaves part of the screen uncovered.
    EXPECT_EQ(Rgb(standin::ScreenPixel(5, 120)), 0xFFFFFFu);
    // The rebuild happens in Update: the draw before it still uses the old quad, and the draw
    // after it covers the turned screen.
    fader.Update(0);
    EXPECT_EQ(fader.GetVertexOrientation(), 1u);
    DrawFrame();
    for (il::u32 x : {0u, 160u, 319u})
        for (il::u32 y : {0u, 120u, 239u})
            EXPECT_EQ(Rgb(standin::ScreenPixel(x, y)), 0u) << x << "," << y;
}

// An effect that logs what happens to it and finishes after a number of updates.
class LogEffect : public il::Effect
{
public:
    LogEffect(il::s32 depth, int lifetime, std::vector<std::string>& log, std::string name)
        : il::Effect(depth), m_iLifetime(lifetime), m_log(log), m_name(std::move(name))
    {
    }
    ~LogEffect() override { m_log.push_back("delete " + m_name); }
    // Each update uses up one unit of lifetime, so a lifetime of 1 finishes after the first
    // Update.
    void Update(il::u32) override { --m_iLifetime; }
    bool IsFinished() override { return m_iLifetime <= 0; }
    // Logs the name followed by the pass number, so "draw o10" is o1 drawn in pass 0.
    void Draw(const il::u32& pass) override { m_log.push_back("draw " + m_name + std::to_string(pass)); }

private:
    int m_iLifetime;
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(EffectsEngine, OrdersByDepthAndDeletesOnlyOwnedEffects)
{
    std::vector<std::string> log;
    il::EffectsEngine engine;
    engine.AddEffect(new LogEffect(3, 5, log, "o3"));
    engine.AddEffect(new LogEffect(1, 1, log, "o1"));
    engine.AddEffect(new LogEffect(2, 5, log, "o2"));
    engine.AddEffect(new LogEffect(2, 5, log, "o2b"));
    LogEffect managed(0, 1, log, "m0");
    LogEffect stays(5, 9, log, "m5");
    engine.AddEffectManaged(&stays);
    engine.AddEffectManaged(&managed);
    EXPECT_TRUE(engine.CanRemoveEffectManaged(&managed));

    engine.Draw();
    // Owned effects are drawn before managed ones. Within each group, depth rises and equal depths
    // keep their insertion order, as o2 before o2b shows.
    EXPECT_EQ(log, (std::vector<std::string>{"draw o10", "draw o20", "draw o2b0", "draw o30", "draw m00", "draw m50"}));

    log.clear();
    engine.Update(16);
    // Both o1 and m0 finished in this update, but only the owned o1 is deleted. m0 lives on the
    // test's stack.
    EXPECT_EQ(log, std::vector<std::string>{"delete o1"}); // finished: deleted at once
    EXPECT_EQ(engine.GetOwnedEffects().size(), 3u);
    EXPECT_FALSE(engine.CanRemoveEffectManaged(&managed)); // finished: only unlinked

    engine.RemoveEffectManaged(&stays);
    EXPECT_TRUE(engine.GetManagedEffects().empty());
    // The owned list is kept in depth order, so its last entry is o3, the deepest.
    il::Effect* o3 = engine.GetOwnedEffects().back();
    engine.RemoveEffect(o3);
    log.clear();
    engine.DestroyEffects();
    EXPECT_EQ(log, (std::vector<std::string>{"delete o2", "delete o2b"}));
    EXPECT_TRUE(engine.GetOwnedEffects().empty());
    // RemoveEffect only unlinks o3: DestroyEffects did not log it, so the test deletes it here.
    delete o3;
}
} // namespace
