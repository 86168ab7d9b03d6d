#include "framework/scenes/ActivityScene.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/Particle.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/InputScript.h"

#include "DoneRecorder.h"
#include "StandInFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::u32;
using namespace il::EngineButton;

typedef std::vector<std::string> Journal;

std::string Flags(bool left, bool right, bool up, bool down)
{
    return std::string(left ? "L" : "-") + (right ? "R" : "-") + (up ? "U" : "-") + (down ? "D" : "-");
}

// Scripted touches pass through device coordinates: whole pixels come back whole when
// x is a multiple of 5 and y of 15 (x / 160 and y / 120 are exact in 16.16).
std::string At(const il::Vector2& p) { return std::to_string(p.x.ToInt()) + "," + std::to_string(p.y.ToInt()); }

// Writes every hook it receives into the journal; a hook may be given extra work.
class HookScene : public ilfw::ActivityScene
{
public:
    explicit HookScene(Journal& journal) : ilfw::ActivityScene(true), m_journal(journal) {}

    void PressedA() override { Note("A"); }
    void PressedB() override
    {
        Note("B");
        if (m_onB)
            m_onB();
    }
    void PressedHint() override { Note("hint"); }
    void PressedMenu() override { Note("menu"); }
    void PressedPause() override { Note("pause"); }
    void PressedLeftShoulder() override { Note("LS"); }
    void PressedRightShoulder() override { Note("RS"); }
    void PressedDpad(bool l, bool r, bool u, bool d) override { Note("dpad " + Flags(l, r, u, d)); }
    void HeldDpad(bool l, bool r, bool u, bool d) override { Note("held " + Flags(l, r, u, d)); }
    void StylusDown(il::Vector2 p) override { Note("down " + At(p)); }
    void StylusHeld(il::Vector2 p) override { Note("stylus " + At(p)); }
    void StylusUp(il::Vector2 p) override { Note("up " + At(p)); }
    void PrePhysics() override { Note("pre"); }
    void PostPhysics() override { Note("post"); }

    std::function<void()> m_onB;

private:
    void Note(const std::string& what) { m_journal.push_back(what); }
    Journal& m_journal;
};

// Ends scenes as the scene manager does at once: the scene's input is locked.
class SkipRecorder : public scenetest::DoneRecorder
{
public:
    SkipRecorder(Journal& journal, il::Scene*& scene) : scenetest::DoneRecorder(journal), m_scene(scene) {}
    void DoneScene(ilfw::ExitReason::eExitReason reason) override
    {
        scenetest::DoneRecorder::DoneScene(reason);
        m_scene->LockInput();
    }

private:
    il::Scene*& m_scene;
};

class ActivitySceneTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        il::Input::Create(1);
        m_anims.reset(new testsupport::AnimFolder());
        m_scene.reset(new HookScene(m_journal));
        m_current = m_scene.get();
    }
    void TearDown() override
    {
        m_scene.reset();
        m_anims.reset();
        il::Input::Destroy();
        graphicstest::GraphicsTest::TearDown();
    }

    // One frame's input as the input update leaves it; what the scene answered.
    bool Input(u32 triggered, u32 held, int x, int y, bool touching)
    {
        il::Controller* controller = il::Input::s_pInput->GetController(0);
        controller->m_uHeld = held;
        testsupport::ScriptInput(TheScreen(), triggered, testsupport::TouchAt(x, y, touching));
        return m_scene->GetActivityView().HandleInput();
    }

    Journal m_journal;
    std::unique_ptr<testsupport::AnimFolder> m_anims;
    std::unique_ptr<HookScene> m_scene;
    il::Scene* m_current = nullptr;
    SkipRecorder m_manager{m_journal, m_current};
};

// One frame with A, B, hint and both sides of the d-pad pressed, up held and a touch
// going down, in each state of the scene.
TEST_F(ActivitySceneTest, StatesDecideWhichHooksRunAndWhetherInputIsTaken)
{
    const Journal everything = {"A", "B", "hint", "dpad LR--", "held --U-", "down 100,45", "stylus 100,45"};
    const struct
    {
        const char* state;
        std::function<void(ilfw::ActivityScene&)> set;
        bool taken;
        Journal hooks;
    } rows[] = {
        {"free", [](ilfw::ActivityScene&) {}, true, everything},
        {"paused", [](ilfw::ActivityScene& s) { s.Pause(); }, false, {}},
        {"input locked", [](ilfw::ActivityScene& s) { s.LockInput(); }, false, {}},
        {"d-pad locked",
         [](ilfw::ActivityScene& s) { s.LockDPad(true); },
         true,
         {"A", "B", "hint", "down 100,45", "stylus 100,45"}},
        {"stylus locked",
         [](ilfw::ActivityScene& s) { s.LockStylus(true); },
         true,
         {"A", "B", "hint", "dpad LR--", "held --U-"}},
        {"resumed", [](ilfw::ActivityScene& s) { s.Pause(), s.Resume(); }, true, everything},
        // Unlocking the input also frees locks set on their own.
        {"d-pad and stylus locked, input unlocked",
         [](ilfw::ActivityScene& s) { s.LockDPad(true), s.LockStylus(true), s.UnlockInput(); }, true, everything},
    };
    for (const auto& row : rows)
    {
        m_scene.reset(new HookScene(m_journal));
        m_current = m_scene.get();
        row.set(*m_scene);
        TheScreen().ResetTouchState();
        m_journal.clear();
        EXPECT_EQ(Input(eA | eB | eHint | eLeft | eRight, eUp, 100, 45, true), row.taken) << row.state;
        EXPECT_EQ(m_journal, row.hooks) << row.state;
    }
}

// The buttons' fixed order, read afresh before each: a hook that clears the controller
// ends the frame's dispatches. A touch gives down and held together, then held, then up.
TEST_F(ActivitySceneTest, ButtonsDispatchInOrderAndTheFirstTouchRunsItsCourse)
{
    const u32 all = eA | eB | eHint | eMenu | ePause | eLeftShoulder | eRightShoulder;
    Input(all, 0, 0, 0, false);
    EXPECT_EQ(m_journal, (Journal{"A", "B", "hint", "menu", "pause", "LS", "RS"}));

    m_journal.clear();
    m_scene->m_onB = [] { il::Input::s_pInput->GetController(0)->Clear(); };
    Input(all, 0, 0, 0, false);
    EXPECT_EQ(m_journal, (Journal{"A", "B"}));

    m_journal.clear();
    m_scene->m_onB = nullptr;
    Input(0, 0, 40, 60, true);
    Input(0, 0, 45, 75, true);
    Input(0, 0, 50, 90, false);
    Input(0, 0, 50, 90, false);
    EXPECT_EQ(m_journal, (Journal{"down 40,60", "stylus 40,60", "stylus 45,75", "up 50,90"}));
}

// The developer's touch skip at and just past each edge of its zones and of the hold
// time; only in developer mode.
TEST_F(ActivitySceneTest, DeveloperTouchSkipsFromTheTopCornersAfterALongHold)
{
    const struct
    {
        bool developer;
        u32 holdMs;
        int x, y;
        const char* done; // "" for none
    } rows[] = {
        {true, 3001, 310, 10, "done 2"}, {true, 3001, 5, 10, "done 5"}, {true, 3001, 100, 10, ""},
        {true, 3001, 310, 15, ""},       {true, 3000, 310, 10, ""},     {true, 3001, 305, 10, ""},
        {true, 3001, 307, 14, "done 2"}, {true, 3001, 15, 10, ""},      {true, 3001, 14, 14, "done 5"},
        {false, 3001, 310, 10, ""},      {false, 60000, 5, 10, ""},
    };
    for (const auto& row : rows)
    {
        m_scene.reset(new HookScene(m_journal));
        m_current = m_scene.get();
        standin::SetCheatsEnabled(row.developer);
        TheScreen().ResetTouchState();
        Input(0, 0, row.x, row.y, true);
        standin::AdvanceClock(row.holdMs);
        m_journal.clear();
        EXPECT_TRUE(Input(0, 0, row.x, row.y, false));
        const std::string what = std::to_string(row.holdMs) + " ms at " + std::to_string(row.x) + "," +
                                 std::to_string(row.y) + (row.developer ? "" : " (not developer)");
        // A skip locks the input at once: the release reaches no hook.
        const Journal expected =
            *row.done != 0 ? Journal{row.done} : Journal{"up " + At(TheScreen().GetTouchStates().front().m_upPosition)};
        EXPECT_EQ(m_journal, expected) << what;
    }
}

// A shoulder held with the d-pad pressed its way skips, unless a touch is pressed or
// released in that frame.
TEST_F(ActivitySceneTest, DeveloperChordSkipsUnlessATouchChangesThatFrame)
{
    const struct
    {
        bool developer;
        u32 held, triggered;
        bool touchChange;
        Journal hooks;
    } rows[] = {
        {true, eRightShoulder, eRight, false, {"done 2"}},
        {true, eLeftShoulder, eLeft, false, {"done 5"}},
        {true, eRightShoulder, eLeft, false, {"dpad L---"}},
        {true, eRightShoulder, eRight, true, {"dpad -R--", "up 20,30"}},
        {false, eRightShoulder, eRight, false, {"dpad -R--"}},
    };
    for (const auto& row : rows)
    {
        m_scene.reset(new HookScene(m_journal));
        m_current = m_scene.get();
        standin::SetCheatsEnabled(row.developer);
        TheScreen().ResetTouchState();
        Input(0, 0, 20, 30, row.touchChange);
        m_journal.clear();
        Input(row.triggered, row.held, 20, 30, false);
        EXPECT_EQ(m_journal, row.hooks) << row.held << "+" << row.triggered;
    }
}

// Physics steps only once set up, between the two hooks; tearing it down deletes the
// pools but the steps go on.
TEST_F(ActivitySceneTest, PhysicsStepsOnlyAfterSetupAndOutlivesItsPools)
{
    il::Particle particle;
    particle.m_vPosition = il::Vector3(Fixed(10), Fixed(10), Fixed());
    particle.m_vPreviousPosition = il::Vector3(Fixed(8), Fixed(10), Fixed());
    particle.m_vReferencePosition = particle.m_vPosition;
    particle.m_fMass = Fixed(1);
    particle.m_fInverseMass = Fixed(1);
    il::PhysicsEngine& engine = m_scene->GetPhysicsEngine();
    engine.addParticle(&particle);
    m_scene->GetCollisionPools().AddDefinition("Floor", 0xFFFFFFFFu, false);

    m_scene->Update(33);
    EXPECT_TRUE(m_journal.empty());
    EXPECT_EQ(particle.m_vPosition.x, Fixed(10));

    m_scene->SetupPhysics();
    m_scene->Update(33);
    EXPECT_EQ(m_journal, (Journal{"pre", "post"}));
    EXPECT_EQ(particle.m_vPosition.x, Fixed(12));

    m_scene->TearDownPhysics();
    EXPECT_EQ(m_scene->GetCollisionPools().GetPool(il::HashLiteral("Floor")), nullptr);
    EXPECT_TRUE(engine.GetPools().empty());
    m_scene->Update(33);
    EXPECT_EQ(m_journal, (Journal{"pre", "post", "pre", "post"}));
    EXPECT_EQ(particle.m_vPosition.x, Fixed(14));
    engine.removeParticle(&particle);
}

// The context pool hands agents the scene's own services.
TEST_F(ActivitySceneTest, ContextPoolPointsAtTheScenesServices)
{
    il::ContextPool& pool = *m_scene->GetContextPool();
    EXPECT_EQ(pool.m_bFilled, 1);
    EXPECT_EQ(pool.m_pScene, m_scene.get());
    EXPECT_EQ(pool.m_pAnimationContext, m_scene->GetAnimationContext());
    EXPECT_EQ(pool.m_pAnimationContext->m_pAnimationEngine, &m_scene->GetWorldEngine());
    EXPECT_EQ(pool.m_pSecondAnimationContext->m_pAnimationEngine, &m_scene->GetOverlayEngine());
    EXPECT_EQ(pool.m_pSecondAnimationContext->m_pAnimDataMap, &m_scene->GetAnimDataMap());
    EXPECT_EQ(pool.m_pPhysicsContext->m_pCollisionPoolMap, &m_scene->GetCollisionPools());
    EXPECT_EQ(pool.m_pAgentContext->m_pAgentEngine, &m_scene->GetAgentEngine());
    EXPECT_EQ(m_scene->GetView(7), &m_scene->GetActivityView());
    EXPECT_EQ(m_scene->GetView(0)->GetSize(), il::Vector2(Fixed(320), Fixed(240)));
}

// A 16x16 square of one colour at a place in one of the scene's layers.
il::TileAnimation* Square(HookScene& scene, const std::string& name, il::AnimationEngine& engine, int x, int y)
{
    il::TileAnimation* square = scene.GetAnimDataMap().GetAnimData(name)->CreateCellAnimation();
    square->SetPosition(il::Vector3(Fixed(x), Fixed(y), Fixed(10)));
    engine.AddAnimation(square);
    return square;
}

// The world layer is drawn through the camera, the overlay on top of it in screen space.
TEST_F(ActivitySceneTest, WorldLayerMovesWithTheCameraAndTheOverlayStays)
{
    const u32 RED = 0xFF0000FFu, GREEN = 0x00FF00FFu, BLACK = 0x000000FFu;
    for (const auto& colour : {std::make_pair("World", RED), std::make_pair("Overlay", GREEN)})
    {
        formats::AnimSequence sequence = testsupport::TileSequence(il::HashLiteral("Idle"), 1);
        sequence.frames[0].pixels = formats::SolidPixels(20, 16, 16, colour.second);
        m_anims->Save(colour.first, testsupport::TileResource({sequence}));
    }
    il::TileAnimation* world = Square(*m_scene, "World", m_scene->GetWorldEngine(), 100, 100);
    il::TileAnimation* overlay = Square(*m_scene, "Overlay", m_scene->GetOverlayEngine(), 200, 100);
    // The overlay also covers a spot where the world square will pass under it.
    il::TileAnimation* cover = Square(*m_scene, "Overlay", m_scene->GetOverlayEngine(), 60, 100);
    auto pixel = [](int x, int y) { return standin::ReadScreen()[static_cast<size_t>(y * 320 + x)]; };

    m_scene->Update(0);
    testsupport::BeginPixelDrawing();
    m_scene->GetView(0)->Draw();
    EXPECT_PRED2(testsupport::NearlyEqual, pixel(108, 108), RED);
    EXPECT_PRED2(testsupport::NearlyEqual, pixel(208, 108), GREEN);

    // The camera looks 40 px further right: the world square moves left under the cover.
    m_scene->GetActivityView().GetCamera().SnapToPosition(il::Vector3(Fixed(200), Fixed(120), Fixed()));
    m_scene->Update(0);
    testsupport::BeginPixelDrawing();
    m_scene->GetView(0)->Draw();
    EXPECT_PRED2(testsupport::NearlyEqual, pixel(108, 108), BLACK);
    EXPECT_PRED2(testsupport::NearlyEqual, pixel(68, 108), GREEN);
    EXPECT_PRED2(testsupport::NearlyEqual, pixel(208, 108), GREEN);

    // Moved away from the cover, the world square shows at its camera place.
    world->SetPosition(Fixed(100), Fixed(140));
    m_scene->Update(0);
    testsupport::BeginPixelDrawing();
    m_scene->GetView(0)->Draw();
    EXPECT_PRED2(testsupport::NearlyEqual, pixel(68, 148), RED);

    for (il::TileAnimation* square : {world, overlay, cover})
    {
        m_scene->GetWorldEngine().RemoveAnimation(square);
        m_scene->GetOverlayEngine().RemoveAnimation(square);
        delete square;
    }
}
} // namespace
