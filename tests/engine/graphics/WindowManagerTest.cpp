/*
 * Tests WindowManager against the screen the graphics fixture renders: which windows open and
 * close, and the order in which they draw, take input and update. It also checks the projections
 * windows draw through and the reading of a screen area. The fixture creates the manager singleton
 * in SetUp and destroys it in TearDown, so each test gets its own manager. TestWindow records each
 * draw, input and update call as a line in a shared Journal. It draws its m_rects, given as x0,
 * y0, x1, y1, depth and colour. Tests compare the journal and sample screen pixels with At after
 * DrawFrame.
 */
#include "engine/graphics/WindowManager.h"
#include "engine/graphics/GraphicsUtil2D.h"

#include "GraphicsFixture.h"
#include "TestWindow.h"

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Px;
using graphicstest::Rgb;
using graphicstest::RGB_BLUE;
using graphicstest::RGB_GREEN;
using graphicstest::RGB_RED;
using graphicstest::RGB_WHITE;
using graphicstest::RGB_YELLOW;
using graphicstest::SolidRect;
using graphicstest::TestWindow;
using il::WindowManager;
using Journal = std::vector<std::string>;

class WindowManagerTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        WindowManager::Create();
        // Create stores the instance in the static sm_pInstance, and the fixture keeps a plain
        // pointer to it.
        manager = WindowManager::sm_pInstance;
    }
    void TearDown() override
    {
        // The manager goes before the base fixture's teardown, the reverse of SetUp.
        WindowManager::Destroy();
        GraphicsTest::TearDown();
    }

    void DrawFrame()
    {
        // Every test renders through this pair, so the state checks in the clear test cover Clear
        // and Draw together.
        manager->Clear();
        manager->Draw();
    }

    // Converts the displayed pixel with Rgb so it compares directly with the RGB_ constants; an
    // empty pixel reads 0.
    static il::u32 At(il::u32 x, il::u32 y) { return Rgb(standin::ScreenPixel(x, y)); }

    WindowManager* manager = nullptr;
    Journal journal;
};

TEST_F(WindowManagerTest, WindowsStartClosedAndOpenThroughTheManager)
{
    TestWindow window("w", nullptr);
    EXPECT_TRUE(il::IsKindOf<il::Window>(&window));
    EXPECT_STREQ(window.GetTypeInfo()->name, "il::Window");
    // A new window is closed (state 0) and visible, and has no size until it gets a screen.
    EXPECT_EQ(window.GetWindowState(), 0u);
    EXPECT_TRUE(window.GetVisible());
    EXPECT_EQ(window.GetSize(), il::Vector2());
    EXPECT_EQ(window.GetScreen(), nullptr);
    // With no size of its own, the window takes the screen's 320 x 240.
    window.SetScreen(il::ScreenManager::Get());
    EXPECT_EQ(window.GetSize(), il::Vector2(Px(320), Px(240)));

    TestWindow sized("s", nullptr);
    sized.SetSize(il::Vector2(Px(100), Px(50)));
    sized.SetScreen(il::ScreenManager::Get());
    // A size set before the screen is attached is kept.
    EXPECT_EQ(sized.GetSize(), il::Vector2(Px(100), Px(50)));

    manager->OpenWindow(&window, false);
    EXPECT_EQ(window.GetWindowState(), 2u);
    manager->CloseWindow(&window);
    EXPECT_EQ(window.GetWindowState(), 0u);
    EXPECT_TRUE(manager->GetNormalWindows().empty());

    // Closing a window that was never opened closes it and changes no list.
    manager->OpenWindow(&window, true);
    // Open is called directly, not through the manager, so sized is in neither list. CloseWindow
    // still sets its state to 0 and leaves the on-top window where it was.
    sized.Open();
    manager->CloseWindow(&sized);
    EXPECT_EQ(sized.GetWindowState(), 0u);
    EXPECT_EQ(manager->GetOnTopWindows().size(), 1u);
}

TEST_F(WindowManagerTest, DrawsNormalThenOnTopInOpeningOrderEachOnAFreshDepthBuffer)
{
    TestWindow back("back", &journal), front("front", &journal), onTop("onTop", &journal),
        lateNormal("lateNormal", &journal), hidden("hidden", &journal);
    back.m_rects = {{0, 0, 320, 240, 100, RGB_RED}};
    // Farther than the red, yet drawn over it: depths compare only within a window.
    front.m_rects = {{0, 0, 100, 100, 900, RGB_GREEN}};
    // Within one window the nearer rectangle wins, whatever the order.
    onTop.m_rects = {{50, 50, 150, 150, 10, RGB_BLUE}, {50, 50, 200, 200, 800, RGB_WHITE}};
    lateNormal.m_rects = {{0, 0, 40, 40, 0, RGB_YELLOW}, {55, 55, 65, 65, 0, RGB_YELLOW}};
    // Hidden covers the screen and is on top, so any of it showing would turn the checks green.
    // Its absence from the journal shows that invisible windows are not drawn.
    hidden.m_rects = {{0, 0, 320, 240, 0, RGB_GREEN}};
    hidden.SetVisible(false);

    manager->OpenWindow(&back, false);
    manager->OpenWindow(&onTop, true);
    manager->OpenWindow(&front, false);
    manager->OpenWindow(&hidden, true);
    manager->OpenWindow(&lateNormal, false);
    DrawFrame();

    // Normal windows draw in opening order, then the on-top ones.
    EXPECT_EQ(journal, (Journal{"draw back", "draw front", "draw lateNormal", "draw onTop"}));
    EXPECT_EQ(At(310, 230), RGB_RED);
    EXPECT_EQ(At(45, 45), RGB_GREEN);  // over the red although farther back
    EXPECT_EQ(At(10, 10), RGB_YELLOW); // the later normal window covers the earlier ones
    // (60, 60) lies in lateNormal's second yellow square and in both onTop rectangles. onTop draws
    // last, and its blue at depth 10 beats the white at depth 800.
    EXPECT_EQ(At(60, 60), RGB_BLUE);   // on top of the normal windows, also those opened after it
    // (175, 175) lies only inside the white 50..200 square.
    EXPECT_EQ(At(175, 175), RGB_WHITE);
}

TEST_F(WindowManagerTest, ClearGivesOpaqueBlackAndAnEmptyFrameStillSetsState)
{
    // 0x10000 is 1.0 in 16.16 fixed point, so the screen starts white with depth testing off;
    // DrawFrame must undo both.
    glClearColorx(0x10000, 0x10000, 0x10000, 0x10000);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    DrawFrame();
    // Opaque black in RGBA: colour bytes zero, alpha full.
    EXPECT_EQ(standin::ScreenPixel(160, 120), 0x000000FFu);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(WindowManagerTest, GlobalOffsetMovesEveryWindow)
{
    TestWindow window("w", nullptr);
    window.m_rects = {{0, 0, 10, 10, 0, RGB_GREEN}};
    manager->OpenWindow(&window, false);
    // The offset (100, 50) moves the 0..10 square to 100..110 across and 50..60 down.
    manager->SetGlobalOffset(il::Vector3(Px(100), Px(50), Px(0)));
    DrawFrame();
    EXPECT_EQ(At(5, 5), 0u);
    EXPECT_EQ(At(105, 55), RGB_GREEN);
}

TEST_F(WindowManagerTest, InputGoesOnTopFirstNewestFirstUntilTaken)
{
    TestWindow n1("n1", &journal), n2("n2", &journal), t1("t1", &journal), t2("t2", &journal);
    manager->OpenWindow(&n1, false);
    manager->OpenWindow(&t1, true);
    manager->OpenWindow(&n2, false);
    manager->OpenWindow(&t2, true);
    t2.SetVisible(false); // visibility is not consulted
    manager->HandleInput();
    // On-top windows come first, newest first, then normal windows, newest first.
    EXPECT_EQ(journal, (Journal{"input t2", "input t1", "input n2", "input n1"}));

    journal.clear();
    t1.m_bTakesInput = true;
    manager->HandleInput();
    // t1 takes the input, so n2 and n1 get none; t2, ahead of it, still does.
    EXPECT_EQ(journal, (Journal{"input t2", "input t1"}));

    journal.clear();
    t1.m_bTakesInput = false;
    n2.m_bTakesInput = true;
    manager->HandleInput();
    // A normal window taking input stops the pass there, after every on-top window has already
    // seen it.
    EXPECT_EQ(journal, (Journal{"input t2", "input t1", "input n2"}));
}

TEST_F(WindowManagerTest, WindowsMayCloseAndOpenWindowsInTheirUpdate)
{
    TestWindow a("a", &journal), b("b", &journal), c("c", &journal), added("added", &journal), top("top", &journal);
    // a closes itself, b opens added and added closes c, all from inside Update.
    a.m_onUpdate = [&] { manager->CloseWindow(&a); };
    b.m_onUpdate = [&] { manager->OpenWindow(&added, false); };
    added.m_onUpdate = [&] { manager->CloseWindow(&c); };
    manager->OpenWindow(&a, false);
    manager->OpenWindow(&b, false);
    manager->OpenWindow(&c, false);
    manager->OpenWindow(&top, true);
    top.SetVisible(false);

    // Two frames pass on the host clock. The 999 given to Update does not reach the windows, as
    // a's record shows.
    NextFrame(16);
    NextFrame(33);
    manager->Update(999);
    // c is updated before added closes it; the appended window runs in the same pass.
    EXPECT_EQ(journal, (Journal{"update a", "update b", "update c", "update added", "update top"}));
    EXPECT_EQ(a.m_updates, std::vector<il::u32>{33}); // the host clock's frame delta
    // a and c are gone, and added follows b in the normal list.
    EXPECT_EQ(manager->GetNormalWindows(), (WindowManager::WindowList{&b, &added}));

    journal.clear();
    b.m_onUpdate = nullptr;
    added.m_onUpdate = nullptr;
    manager->Update(0);
    // top is hidden yet still updated, so visibility does not gate updates.
    EXPECT_EQ(journal, (Journal{"update b", "update added", "update top"}));
}

TEST_F(WindowManagerTest, ScreenProjectionPutsTheOriginTopLeftAndTurnsWithTheScreen)
{
    const struct
    {
        il::u32 orientation;
        il::u32 x, y; // where virtual (0..10, 0..10) lands on the display
    } cases[] = {{0, 5, 5}, {1, 314, 5}, {2, 5, 234}, {3, 314, 234}};
    TestWindow window("w", nullptr);
    window.m_rects = {{0, 0, 10, 10, 0, RGB_GREEN}};
    manager->OpenWindow(&window, false);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.orientation);
        TheScreen().SetOrientation(c.orientation);
        DrawFrame();
        EXPECT_EQ(At(c.x, c.y), RGB_GREEN);
        // The centre stays empty in every orientation, so only the corner square is drawn.
        EXPECT_EQ(At(160, 120), 0u);
    }
    // The far corner of the virtual space lands in the opposite corner.
    TheScreen().SetOrientation(0);
    window.m_rects = {{310, 230, 320, 240, 0, RGB_BLUE}};
    DrawFrame();
    EXPECT_EQ(At(319, 239), RGB_BLUE);
}

TEST_F(WindowManagerTest, WindowProjectionUsesTheWindowSize)
{
    struct OwnSpace : TestWindow
    {
        OwnSpace() : TestWindow("own", nullptr) {}
        void Draw() override
        {
            il::ApplyOrthographicProjection(this, Px(0), Px(-1000));
            TestWindow::Draw();
        }
    } window;
    window.SetScreen(il::ScreenManager::Get());
    manager->OpenWindow(&window, false);

    // A centred 100 x 50 window: (0, 0) at the middle, x 50 at the right edge.
    window.SetSize(il::Vector2(Px(100), Px(50)));
    window.SetCentredOrigin(true);
    // A 100 x 50 window on a 320 x 240 screen makes a unit 3.2 pixels across and 4.8 down. The
    // blue square at 45..50, 20..25 lands on x 304..320, y 216..240. x 290 is window x 40.6,
    // inside neither rectangle.
    window.m_rects = {{-2, -2, 2, 2, 0, RGB_GREEN}, {45, 20, 50, 25, 0, RGB_BLUE}};
    DrawFrame();
    EXPECT_EQ(At(160, 120), RGB_GREEN);
    EXPECT_EQ(At(318, 238), RGB_BLUE);
    EXPECT_EQ(At(290, 120), 0u);

    // Not centred: a 160 x 120 window covers the screen at twice the scale.
    window.SetCentredOrigin(false);
    window.SetSize(il::Vector2(Px(160), Px(120)));
    // At 2 pixels a unit, the 0..10 square covers pixels 0..20, so (19, 19) is inside and (21, 21)
    // is not.
    window.m_rects = {{0, 0, 10, 10, 0, RGB_GREEN}};
    DrawFrame();
    EXPECT_EQ(At(19, 19), RGB_GREEN);
    EXPECT_EQ(At(21, 21), 0u);

    // A quarter turn swaps the sides: 320 x 240 becomes a 240-wide, 320-high space.
    TheScreen().SetOrientation(1);
    window.SetSize(il::Vector2(Px(320), Px(240)));
    // The 240-long, 10-deep strip along the window's top runs down the display's right edge from
    // top to bottom. That is the corner where orientation 1 put the origin above.
    window.m_rects = {{0, 0, 240, 10, 0, RGB_GREEN}};
    DrawFrame();
    EXPECT_EQ(At(315, 5), RGB_GREEN);
    EXPECT_EQ(At(315, 234), RGB_GREEN);
    EXPECT_EQ(At(5, 120), 0u);
}

TEST_F(WindowManagerTest, CaptureScreenReadsAnAreaBottomRowFirst)
{
    TestWindow window("w", nullptr);
    // A red top row at y 20, a green bottom row at y 59 and a blue right column at x 29 mark the
    // edges of the captured area, 10..30 across and 20..60 down.
    window.m_rects = {{10, 20, 30, 21, 0, RGB_RED}, {10, 59, 30, 60, 0, RGB_GREEN}, {29, 20, 30, 60, 0, RGB_BLUE}};
    manager->OpenWindow(&window, false);
    DrawFrame();
    // The area is 20 x 40 pixels at 4 bytes each; the 0xAA filler keeps unwritten bytes from
    // reading as black.
    std::vector<unsigned char> pixels(20 * 40 * 4, 0xAA);
    il::CaptureScreen(TheScreen(), il::Rectangle(Px(10), Px(20), Px(30), Px(60)), pixels.data());
    auto rgb = [&](int x, int row)
    {
        const unsigned char* p = &pixels[(row * 20 + x) * 4];
        // Only the first three bytes of each pixel are used, as red, green and blue.
        return (il::u32(p[0]) << 16) | (il::u32(p[1]) << 8) | p[2];
    };
    EXPECT_EQ(rgb(0, 0), RGB_GREEN);  // the area's bottom row comes first
    EXPECT_EQ(rgb(0, 39), RGB_RED);   // its top row last
    EXPECT_EQ(rgb(19, 10), RGB_BLUE); // the right column
    EXPECT_EQ(rgb(5, 10), 0u);
}
} // namespace
