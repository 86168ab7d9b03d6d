#include "PhysicsTestSupport.h"

#include "engine/core/Settings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/FontManager.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/SpringRectangleHull.h"
#include "engine/physics/StickConstraint.h"
#include "engine/physics/TumbleRectangleHull.h"
#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/DrawingSupport.h"

#include "StandInDisplay.h"
#include "StandInFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace physicstest;

namespace
{
const uint32_t BLACK = 0x000000FFu;
// Alpha 0: the outlines are drawn opaque all the same.
const il::u32 POOL_COLOUR = 0x40C0FF00u;
// The opaque form of POOL_COLOUR that the screen holds wherever a pool outline is drawn.
const uint32_t POOL_PIXEL = 0x40C0FFFFu;
const uint32_t PARTICLE_PIXEL = 0x800080FFu;
const uint32_t CONSTRAINT_PIXEL = 0x00FF00FFu;

// An engine with one pool, and the bodies a test puts into them.
class DrawScene
{
public:
    // The pool is registered with the engine on construction. On destruction it is removed only
    // after every hull has been taken out of it.
    DrawScene() : engine(Fixed(1), 32), pool(engine, POOL_COLOUR, false) { engine.addPool(&pool); }
    ~DrawScene()
    {
        for (auto& pHull : hulls)
            pool.removeHull(pHull.get());
        engine.removePool(&pool);
    }
    // The engine holds the pool by address and the pool holds hulls by address, so a copy would
    // leave those pointers aimed at the original.
    DrawScene(const DrawScene&) = delete;
    DrawScene& operator=(const DrawScene&) = delete;

    // Particles are held in unique_ptrs, so the references handed out stay valid when the vector
    // grows. These particles are not added to the engine.
    il::Particle& NewParticle(const Vector3& position)
    {
        particles.emplace_back(new il::Particle(MakeParticle(position)));
        return *particles.back();
    }
    // The hull joins the pool; enabled unless told otherwise.
    template <typename Hull>
    Hull& Add(Hull* pHull, bool bEnabled = true)
    {
        hulls.emplace_back(pHull);
        pool.addHull(pHull);
        pHull->SetEnabled(bEnabled);
        return *pHull;
    }
    il::RectangleHull& Box(const Vector3& centre, double width, double height, bool bEnabled = true)
    {
        return Add(new il::RectangleHull(&NewParticle(centre), Fixed(width), Fixed(height), Fixed(), Fixed(), nullptr,
                                         nullptr, Fixed(2)),
                   bEnabled);
    }
    il::CircleHull& Circle(const Vector3& centre, double radius)
    {
        return Add(
            new il::CircleHull(&NewParticle(centre), Fixed(radius), Fixed(), Fixed(), nullptr, nullptr, Fixed(2)));
    }
    il::PolyHull& Poly(const Vector3& centre, const std::vector<Vector2>& points)
    {
        return Add(new il::PolyHull(&NewParticle(centre), points, Fixed(), Fixed(1), nullptr, Fixed(2)));
    }
    // Two particles in the engine joined by a stick in the engine.
    void Stick(const Vector3& a, const Vector3& b)
    {
        // Unlike hull particles, these two join the engine, and the drawing tests expect exactly
        // two overlay points with a box present, both from here.
        il::Particle& first = NewParticle(a);
        il::Particle& second = NewParticle(b);
        engine.addParticle(&first);
        engine.addParticle(&second);
        sticks.emplace_back(new il::StickConstraint(first, second));
        engine.addConstraint(sticks.back().get());
    }

    il::PhysicsEngine engine;
    il::CollisionPool pool;
    std::vector<std::unique_ptr<il::Particle>> particles;
    std::vector<std::unique_ptr<il::AbstractHull>> hulls;
    std::vector<std::unique_ptr<il::StickConstraint>> sticks;
};

class PhysicsDrawTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        il::FontManager::Create();
        il::DebugOverlay::Create();
        m_pOverlay = il::DebugOverlay::sm_pInstance;
        // Developer mode is on by default; the gating test switches it case by case.
        standin::SetCheatsEnabled(true);
    }
    void TearDown() override
    {
        il::Settings::Destroy();
        il::DebugOverlay::Destroy();
        il::FontManager::Destroy();
        graphicstest::GraphicsTest::TearDown();
    }

    // The overlay's part of a frame, over a black screen.
    void DrawOverlay()
    {
        testsupport::BeginPixelDrawing();
        m_pOverlay->Draw();
    }

    static uint32_t Pixel(uint32_t x, uint32_t y) { return standin::ScreenPixel(x, y); }

    // Counts pixels that are not black after DrawOverlay, which starts from a black screen.
    static size_t LitPixels()
    {
        size_t count = 0;
        for (uint32_t pixel : standin::ReadScreen())
            count += pixel != BLACK ? 1 : 0;
        return count;
    }

    graphicstest::AssetFolders m_assets;
    il::DebugOverlay* m_pOverlay = nullptr;
};

TEST(PhysicsDebugColour, ChannelsAreBytesTimes65536Over255RoundedDown)
{
    const struct
    {
        il::u32 colour;
        il::s32 red, green, blue;
    } cases[] = {
        {0xFFFFFFFFu, 65536, 65536, 65536}, {0xFFFFFF00u, 65536, 65536, 65536}, {0x800080C8u, 32896, 0, 32896},
        {0x00FF00C8u, 0, 65536, 0},         {0x01FE7F00u, 257, 65278, 32639},   {0x000000FFu, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        // Alpha is ignored, and each colour byte maps to byte * 65536 / 255 rounded down. For
        // example, 0x80 gives 8388608 / 255 = 32896.5, so 32896, and 0x7F gives 32639.
        EXPECT_EQ(il::DebugColour(c.colour), Vector3(Raw(c.red), Raw(c.green), Raw(c.blue))) << std::hex << c.colour;
    }
}

// Every kind of outline where and in the colour a player sees it, drawn straight to
// the screen and through a camera.
TEST_F(PhysicsDrawTest, ShowsHullsParticlesAndSticksOnScreen)
{
    // Bodies sit on half-pixel centres. The 40 by 20 box at (100.5, 60.5) has edges at x 80.5 and
    // 120.5 and at y 50.5 and 70.5, so it lands on columns 80 and 120 and rows 50 and 70. The
    // circle is drawn as an octagon, so (209, 51) stays black.
    const struct
    {
        uint32_t x, y;
        uint32_t colour;
        const char* what;
    } pixels[] = {
        {100, 50, POOL_PIXEL, "box top"},
        {100, 70, POOL_PIXEL, "box bottom"},
        {80, 60, POOL_PIXEL, "box left"},
        {120, 60, POOL_PIXEL, "box right"},
        {100, 60, BLACK, "box inside"},
        {100, 160, BLACK, "disabled box"},
        {200, 50, POOL_PIXEL, "circle top"},
        {210, 60, POOL_PIXEL, "circle right"},
        {200, 70, POOL_PIXEL, "circle bottom"},
        {190, 60, POOL_PIXEL, "circle left"},
        {200, 60, BLACK, "circle inside"},
        {209, 51, BLACK, "octagon, not square"},
        {40, 200, POOL_PIXEL, "triangle, edge from the last corner"},
        {50, 200, POOL_PIXEL, "triangle diagonal"},
        {50, 210, POOL_PIXEL, "triangle bottom"},
        {45, 205, BLACK, "triangle inside"},
        {255, 150, POOL_PIXEL, "upright spring box, left"},
        {265, 150, POOL_PIXEL, "upright spring box, right"},
        {260, 150, BLACK, "spring box inside"},
        {90, 120, CONSTRAINT_PIXEL, "stick"},
        {40, 120, PARTICLE_PIXEL, "stick's first particle"},
        {140, 120, PARTICLE_PIXEL, "stick's second particle"},
    };
    for (bool bCamera : {false, true})
    {
        SCOPED_TRACE(bCamera ? "through a camera" : "no camera");
        std::unique_ptr<il::Camera> pCamera;
        Vector3 origin; // the world point shown at the screen's top left
        // The camera pass asserts an origin of (240, 180) and adds it to every body, so one pixel
        // table serves both passes.
        if (bCamera)
        {
            pCamera.reset(new il::Camera());
            pCamera->SnapToPosition(V3(400, 300));
            pCamera->Update(0);
            origin = -pCamera->GetViewOffset();
            ASSERT_EQ(origin, V3(240, 180));
        }
        DrawScene scene;
        scene.Box(origin + V3(100.5, 60.5), 40, 20);
        // This box is disabled, so its place around row 170 must stay black.
        scene.Box(origin + V3(100.5, 170.5), 20, 20, false);
        scene.Circle(origin + V3(200.5, 60.5), 10);
        scene.Poly(origin + V3(50.5, 200.5), {V2(-10, -10), V2(10, 10), V2(-10, 10)});
        il::SpringRectangleHull& spring = scene.Add(new il::SpringRectangleHull(
            &scene.NewParticle(origin + V3(260.5, 130.5)), &scene.NewParticle(origin + V3(260.5, 170.5)), Fixed(10),
            Fixed(), Fixed(), nullptr, nullptr, Fixed(2)));
        spring.update();
        scene.Stick(origin + V3(40.5, 120.5), origin + V3(140.5, 120.5));
        // The engine's flag lets Draw() queue outlines; developer mode, turned on in SetUp, is
        // needed as well.
        scene.engine.SetDebugDraw(true);

        scene.engine.Draw();
        DrawOverlay();
        for (const auto& p : pixels)
        {
            EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.what;
        }
    }
}

// The exact outlines queued on the overlay: corner order, the octagon's diagonal
// corners at raw 46333 of the radius, a turned box on its own axes, z 0 for hulls.
TEST_F(PhysicsDrawTest, QueuesTheOutlinesCornerByCorner)
{
    typedef std::vector<Vector3> Corners;
    const Fixed d = Raw(92666); // 2.0 x raw 46333
    // Box corners run top-left, top-right, bottom-right, bottom-left. The body's z of 7 is dropped
    // to 0 in every expected corner.
    const Corners box = {V3(95, 48), V3(105, 48), V3(105, 52), V3(95, 52)};
    const Corners octagon = {V3(10, 18), Vector3(Fixed(10) + d, Fixed(20) - d, Fixed()),
                             V3(12, 20), Vector3(Fixed(10) + d, Fixed(20) + d, Fixed()),
                             V3(10, 22), Vector3(Fixed(10) - d, Fixed(20) + d, Fixed()),
                             V3(8, 20),  Vector3(Fixed(10) - d, Fixed(20) - d, Fixed())};
    const Corners square = {V3(4, 6), V3(4, 4), V3(6, 4), V3(6, 6)};
    // Particles at (0, 0) and (0, 10): axis 0 is (0, raw 65535), axis 1 (raw -65535, 0).
    const Corners tumble = {Vector3(Raw(65535), Raw(196610), Fixed()), Vector3(Raw(65535), Raw(458750), Fixed()),
                            Vector3(Raw(-65535), Raw(458750), Fixed()), Vector3(Raw(-65535), Raw(196610), Fixed())};
    const struct
    {
        const char* name;
        void (*build)(DrawScene&);
        Corners corners;
    } cases[] = {
        {"box", [](DrawScene& s) { s.Box(V3(100, 50, 7), 10, 4); }, box},
        {"circle", [](DrawScene& s) { s.Circle(V3(10, 20, 7), 2); }, octagon},
        {"polygon", [](DrawScene& s) { s.Poly(V3(5, 5, 7), SQUARE); }, square},
        {"tumbling box",
         [](DrawScene& s)
         {
             s.Add(new il::TumbleRectangleHull(&s.NewParticle(V3(0, 0)), &s.NewParticle(V3(0, 10)), Fixed(4), Fixed(2),
                                               Fixed(), Fixed(), nullptr, nullptr, Fixed(2)))
                 .update();
         },
         tumble},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DrawScene scene;
        c.build(scene);
        Vector2 offset(Fixed(50), Fixed(50)); // not used
        // No debug flag is set in these cases, so the registered "Draw Physics" setting is what
        // lets Draw(offset) queue lines. It is destroyed again before the checks.
        il::Settings::Create();
        il::Settings::s_pSettings->RegisterBool("Draw Physics", true, "2.Debug", nullptr);
        scene.engine.Draw(offset);
        il::Settings::Destroy();

        const std::vector<il::DebugLine>& lines = m_pOverlay->GetLines();
        // There is one line per corner: line i runs from corner i to corner i + 1, and the last
        // wraps back to the first.
        ASSERT_EQ(lines.size(), c.corners.size());
        for (size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_EQ(lines[i].start, c.corners[i]) << i;
            EXPECT_EQ(lines[i].end, c.corners[(i + 1) % c.corners.size()]) << i;
            EXPECT_EQ(lines[i].colour, il::DebugColour(POOL_COLOUR));
            EXPECT_EQ(lines[i].width, 1u);
            EXPECT_EQ(lines[i].persistent, 0);
        }
        DrawOverlay(); // drops the queued items
    }

    // Particles and constraints keep their depth; they come after the pools.
    DrawScene scene;
    // Of the 5 lines, 0 to 3 are the box edges and 4 is the stick. The stick's two particles give
    // the only two points.
    scene.Box(V3(100, 50), 10, 4);
    scene.Stick(V3(1, 2, 3), V3(4, 5, 6));
    scene.engine.SetDebugDraw(true);
    // A camera exists before Draw, and both the stick line and the points are expected to carry
    // its address.
    il::Camera camera;
    scene.engine.Draw();
    const std::vector<il::DebugLine>& lines = m_pOverlay->GetLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].start, V3(1, 2, 3));
    EXPECT_EQ(lines[4].end, V3(4, 5, 6));
    EXPECT_EQ(lines[4].colour, Vector3(Fixed(), Fixed(1), Fixed()));
    EXPECT_EQ(lines[4].camera, &camera);
    const std::vector<il::DebugPoint>& points = m_pOverlay->GetPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].position, V3(1, 2, 3));
    EXPECT_EQ(points[1].position, V3(4, 5, 6));
    // Raw 32896 is byte 0x80 scaled by the DebugColour rule tested above.
    EXPECT_EQ(points[0].colour, Vector3(Raw(32896), Fixed(), Raw(32896)));
    EXPECT_EQ(points[0].size, 1u);
    EXPECT_EQ(points[0].camera, &camera);
}

// Developer mode gates both entry points; Draw() needs the engine's flag, Draw(offset)
// the flag or the "Draw Physics" setting.
TEST_F(PhysicsDrawTest, DrawsOnlyInDeveloperModeWithTheFlagOrTheSetting)
{
    enum Setting
    {
        NO_REGISTRY,
        UNREGISTERED,
        OFF,
        ON
    };
    // With cheats off, nothing is drawn even with the flag and setting on. With the flag off and
    // the setting ON, only Draw(offset) draws. With the flag on, both calls draw even with no
    // registry or the setting off. UNREGISTERED registers another bool but not "Draw Physics".
    const struct
    {
        bool bCheats, bFlag;
        Setting setting;
        bool bDrawnByDraw, bDrawnByDrawOffset;
    } cases[] = {
        {false, true, ON, false, false},
        {true, false, NO_REGISTRY, false, false},
        {true, false, UNREGISTERED, false, false},
        {true, false, OFF, false, false},
        {true, false, ON, false, true},
        {true, true, NO_REGISTRY, true, true},
        {true, true, OFF, true, true},
    };
    for (const auto& c : cases)
    {
        for (bool bWithOffset : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "cheats " << c.bCheats << ", flag " << c.bFlag << ", setting "
                                            << c.setting << (bWithOffset ? ", Draw(offset)" : ", Draw()"));
            standin::SetCheatsEnabled(c.bCheats);
            if (c.setting != NO_REGISTRY)
            {
                il::Settings::Create();
                il::Settings::s_pSettings->RegisterBool("Other", true, "2.Debug", nullptr);
                if (c.setting != UNREGISTERED)
                    il::Settings::s_pSettings->RegisterBool("Draw Physics", c.setting == ON, "2.Debug", nullptr);
            }
            DrawScene scene;
            scene.Box(V3(100.5, 60.5), 40, 20);
            scene.Stick(V3(40.5, 120.5), V3(140.5, 120.5));
            scene.engine.SetDebugDraw(c.bFlag);

            Vector2 offset;
            if (bWithOffset)
                scene.engine.Draw(offset);
            else
                scene.engine.Draw();
            const bool bDrawn = bWithOffset ? c.bDrawnByDrawOffset : c.bDrawnByDraw;
            // When drawing happens, the box and stick give 5 lines and 2 points, enough to light
            // more than 100 pixels; otherwise the queue and the screen stay empty.
            EXPECT_EQ(m_pOverlay->GetLines().size(), bDrawn ? 5u : 0u);
            EXPECT_EQ(m_pOverlay->GetPoints().size(), bDrawn ? 2u : 0u);
            DrawOverlay();
            if (bDrawn)
            {
                EXPECT_GT(LitPixels(), 100u);
            }
            else
            {
                EXPECT_EQ(LitPixels(), 0u);
            }
            // Settings is destroyed on every pass, including passes that never created it.
            il::Settings::Destroy();
        }
    }
}

TEST(CollisionPoolBounds, SpanEveryHullFromFreshProjections)
{
    DrawScene scene;
    // An empty pool reports a default Rectangle.
    EXPECT_EQ(scene.pool.GetBoundingBox(), il::Rectangle());

    il::RectangleHull& box = scene.Box(V3(100, 50), 10, 4);
    scene.Circle(V3(10, 20), 2);
    scene.Box(V3(200, -10), 2, 2, false); // disabled hulls count too
    scene.Poly(V3(50, 60), TRIANGLE);
    // Reading Rectangle as left, top, right, bottom: left 8 comes from the circle's x range of 8
    // to 12, while top -11 and right 201 come from the disabled 2 by 2 box at (200, -10).
    EXPECT_EQ(scene.pool.GetBoundingBox(), il::Rectangle(Fixed(8), Fixed(-11), Fixed(201), Fixed(62)));

    // Moved since the pool last projected it.
    box.GetParticle()->m_vPosition = V3(300, 100);
    // Moving the box's particle to (300, 100) without updating the hull shifts its extent to x 295
    // to 305 and y 98 to 102, so right and bottom become 305 and 102.
    EXPECT_EQ(scene.pool.GetBoundingBox(), il::Rectangle(Fixed(8), Fixed(-11), Fixed(305), Fixed(102)));

    // Alone, a hull's own extent.
    DrawScene single;
    single.Circle(V3(-5, -6), 1);
    // A circle of radius 1 at (-5, -6) spans x -6 to -4 and y -7 to -5.
    EXPECT_EQ(single.pool.GetBoundingBox(), il::Rectangle(Fixed(-6), Fixed(-7), Fixed(-4), Fixed(-5)));
}
} // namespace
