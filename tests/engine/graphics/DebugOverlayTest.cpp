/*
 * Checks the debug overlay window by drawing real frames. The fixture writes a block font into the
 * test asset folders, then creates the window manager, font manager and overlay in that order, and
 * destroys them in reverse. Tests queue lines, points, rectangles and strings, draw one frame
 * through the window manager and then the overlay, and read screen pixels back as RGBA words. They
 * check which items survive a frame, how screen strings stack and wrap, how text is bounded, and
 * where items given a camera land. The last test runs the list-pruning helper on its own.
 */
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/WindowManager.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/DrawingSupport.h"
#include "tools/formats/FontWriter.h"

#include "StandInDisplay.h"

#include <gtest/gtest.h>

#include <string>

using il::Fixed;
using il::Vector3;

namespace
{
using gfxtest::BLACK;

// The overlay's colours, 0 to 1 a channel.
const Vector3 OVERLAY_RED(Fixed(1), Fixed(), Fixed());
const Vector3 OVERLAY_GREEN(Fixed(), Fixed(1), Fixed());
const Vector3 OVERLAY_BLUE(Fixed(), Fixed(), Fixed(1));
const Vector3 OVERLAY_WHITE(Fixed(1), Fixed(1), Fixed(1));

// Builds a position from doubles. z defaults to 0, so most items lie on the screen plane; the
// rectangle test passes 5 to see which corner keeps its z.
Vector3 At(double x, double y, double z = 0) { return Vector3(Fixed(x), Fixed(y), Fixed(z)); }

class DebugOverlayTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        // The debug font: solid 4 x 7 glyphs advancing 5.
        const formats::FontSource font = formats::MakeBlockFont("abcdefghijklmnopqrstuvwxyz<>0123456789 ", 4, 7);
        // The font files must exist before the font manager and overlay are created, because the
        // overlay takes this font at creation, as its height of 7 in the first test shows.
        m_assets.Write("Fonts/Debug_7.fdata", formats::WriteFontData(font));
        m_assets.Write("Fonts/Debug_7.ftex", formats::WriteFontTexture(font));
        il::WindowManager::Create();
        il::FontManager::Create();
        il::DebugOverlay::Create();
        // The fixture caches the instance pointer, so a test that destroys and recreates the
        // overlay has to refresh it.
        m_pOverlay = il::DebugOverlay::sm_pInstance;
    }
    void TearDown() override
    {
        // Teardown runs in reverse order of creation, and unbinding the texture leaves no texture
        // bound for the next test.
        il::DebugOverlay::Destroy();
        il::FontManager::Destroy();
        il::WindowManager::Destroy();
        il::GLTexture::UnBind();
        graphicstest::GraphicsTest::TearDown();
    }

    // A frame as the title draws it: the window manager's draw (no windows), then the
    // overlay on top.
    void DrawFrame(GLfixed grey = 0)
    {
        // The grey is a 16.16 fixed-point channel value: 0 clears to black and 0x10000 to white,
        // as the box test uses.
        testsupport::BeginPixelDrawing(grey, grey, grey);
        il::WindowManager::sm_pInstance->Draw();
        m_pOverlay->Draw();
    }

    // Pixels pack red in the top byte and alpha in the low byte, so 0x00FF00FF is opaque green.
    static uint32_t Pixel(uint32_t x, uint32_t y) { return standin::ScreenPixel(x, y); }

    graphicstest::AssetFolders m_assets;
    il::DebugOverlay* m_pOverlay = nullptr;
};

TEST_F(DebugOverlayTest, HoldsTheDebugFontForItsLife)
{
    ASSERT_NE(m_pOverlay->GetFont(), nullptr);
    EXPECT_EQ(m_pOverlay->GetFont()->GetHeight(), 7);
    EXPECT_EQ(m_pOverlay->GetSize(), il::Vector2(Fixed(320), Fixed(240)));
    EXPECT_TRUE(il::IsKindOf<il::Window>(m_pOverlay));
    EXPECT_EQ(il::DebugOverlay::typeInfo.id, il::HashString("DebugOverlay"));
    il::DebugOverlay::Create(); // a second create changes nothing
    EXPECT_EQ(il::DebugOverlay::sm_pInstance, m_pOverlay);
    // The overlay holds exactly one reference on its font, so destroying it must leave the font
    // manager with no fonts.
    EXPECT_EQ(il::FontManager::sm_pInstance->FindRecord(m_pOverlay->GetFont())->referenceCount, 1u);
    il::DebugOverlay::Destroy();
    EXPECT_EQ(il::DebugOverlay::sm_pInstance, nullptr);
    EXPECT_EQ(il::FontManager::sm_pInstance->GetFontCount(), 0u);
}

// The text surface holds 500 glyphs and is as wide as the screen's stored rectangle,
// also when the screen is turned a quarter at creation.
TEST_F(DebugOverlayTest, TextSurfaceSpansTheStoredScreenWidth)
{
    for (il::u32 orientation : {0u, 1u})
    {
        SCOPED_TRACE(orientation);
        // The overlay is rebuilt after each orientation change so that its surface is created
        // under that orientation.
        il::DebugOverlay::Destroy();
        TheScreen().SetOrientation(orientation);
        il::DebugOverlay::Create();
        const il::TextSurface& surface = il::DebugOverlay::sm_pInstance->GetTextSurface();
        EXPECT_EQ(surface.GetWidth(), 320u);
        EXPECT_EQ(surface.GetHeight(), 24u);
        EXPECT_EQ(surface.GetCapacity(), 500u);
    }
    // The orientation and the cached pointer are restored because TearDown and the shared screen
    // expect the starting state.
    TheScreen().SetOrientation(0);
    m_pOverlay = il::DebugOverlay::sm_pInstance;
}

TEST_F(DebugOverlayTest, DrawsItemsOnceUnlessTheyArePersistent)
{
    // Half-pixel coordinates put each one-pixel line on the centres of rows 100 and 150, so the
    // probes hit it exactly.
    m_pOverlay->AddLine(false, At(10.5, 100.5), At(200.5, 100.5), nullptr, OVERLAY_GREEN, 1);
    m_pOverlay->AddLine(true, At(10.5, 150.5), At(200.5, 150.5), nullptr, OVERLAY_BLUE, 1);
    // A point of size 3 centred at 50.5 spans 49 to 52, which covers pixel 50 but not pixel 52,
    // whose centre is 52.5.
    m_pOverlay->AddPoint(false, At(50.5, 50.5), nullptr, OVERLAY_RED, 3);
    DrawFrame();
    EXPECT_EQ(Pixel(100, 100), 0x00FF00FFu);
    EXPECT_EQ(Pixel(100, 150), 0x0000FFFFu);
    EXPECT_EQ(Pixel(50, 50), 0xFF0000FFu);
    EXPECT_EQ(Pixel(52, 50), BLACK);

    // The non-persistent line and point were dropped after the first draw, so only the persistent
    // blue line is drawn again.
    DrawFrame();
    EXPECT_EQ(Pixel(100, 100), BLACK);
    EXPECT_EQ(Pixel(50, 50), BLACK);
    EXPECT_EQ(Pixel(100, 150), 0x0000FFFFu);

    // Clearing persistent graphics empties the line list, so the next frame is plain black.
    m_pOverlay->ClearPersistentGraphics();
    DrawFrame();
    EXPECT_EQ(Pixel(100, 150), BLACK);
    EXPECT_TRUE(m_pOverlay->GetLines().empty());
}

TEST_F(DebugOverlayTest, RectanglesStartOnePixelInward)
{
    m_pOverlay->AddRect(false, At(10, 20, 5), At(50, 60, 5), nullptr, OVERLAY_WHITE, 1);
    ASSERT_EQ(m_pOverlay->GetRects().size(), 1u);
    // AddRect moves the first corner one pixel inward on x and y and zeroes its z, while it stores
    // the opposite corner as given.
    EXPECT_EQ(m_pOverlay->GetRects()[0].corner, At(11, 21, 0));
    EXPECT_EQ(m_pOverlay->GetRects()[0].oppositeCorner, At(50, 60, 5));
    DrawFrame();
    // The outline between (11, 21) and (50, 60), not filled.
    EXPECT_TRUE(Pixel(10, 40) == 0xFFFFFFFFu || Pixel(11, 40) == 0xFFFFFFFFu);
    EXPECT_TRUE(Pixel(30, 20) == 0xFFFFFFFFu || Pixel(30, 21) == 0xFFFFFFFFu);
    EXPECT_TRUE(Pixel(49, 40) == 0xFFFFFFFFu || Pixel(50, 40) == 0xFFFFFFFFu);
    // The inside and the outside both stay black, so only the outline is drawn.
    EXPECT_EQ(Pixel(30, 40), BLACK);
    EXPECT_EQ(Pixel(8, 40), BLACK);
}

TEST_F(DebugOverlayTest, ScreenStringsListDownTheScreenAndWrapToTheTop)
{
    // 36 strings of one glyph on a 240-pixel window with 7-pixel lines: 0 to 34 at
    // y = 0, 7, ..., 238, and string 35 over string 0.
    for (int i = 0; i < 36; ++i)
        m_pOverlay->AddString(
            false, i == 0 ? OVERLAY_RED : (i == 34 ? OVERLAY_GREEN : (i == 35 ? OVERLAY_BLUE : OVERLAY_WHITE)), "%c",
            'a');
    DrawFrame();
    // String 35 is drawn after string 0 in the same row at y = 0, so its blue shows at the top
    // left.
    EXPECT_EQ(Pixel(1, 1), 0x0000FFFFu);
    // String 34 starts at y = 238, so row 239 lies inside its glyph.
    EXPECT_EQ(Pixel(1, 239), 0x00FF00FFu);
    // The row at 7 × 17 = 119 holds a white string, and y = 122 falls inside its glyph.
    EXPECT_EQ(Pixel(1, 7 * 17 + 3), 0xFFFFFFFFu);
    // Non-persistent strings are removed once they have been drawn.
    EXPECT_TRUE(m_pOverlay->GetScreenStrings().empty());
}

TEST_F(DebugOverlayTest, ScreenStringsHaveATranslucentBoxBehindThem)
{
    m_pOverlay->AddString(false, OVERLAY_RED, "ab");
    DrawFrame(0x10000); // on white
    // "ab" is 9 pixels wide: the box spans x 0 to 10 at 0.3 black over white.
    const uint32_t grey = Pixel(9, 3);
    // A neutral grey has equal red and green bytes. 0xB0 to 0xB5 brackets 0.7 × 255 ≈ 178, which
    // is 0.3 black blended over white.
    EXPECT_EQ(grey >> 24, (grey >> 16) & 0xFF);
    EXPECT_GE(grey >> 24, 0xB0u);
    EXPECT_LE(grey >> 24, 0xB5u);
    // Inside the glyph, the text colour is drawn over the box at full strength.
    EXPECT_EQ(Pixel(1, 3), 0xFF0000FFu);
    // x = 11 lies past the box, so the white background shows through.
    EXPECT_EQ(Pixel(11, 3), 0xFFFFFFFFu);
}

TEST_F(DebugOverlayTest, FormatsTextBoundedAndShowsEmptyTextAsNull)
{
    m_pOverlay->AddString(true, OVERLAY_WHITE, "%s", "");
    // 600 characters are cut to 511 when stored.
    m_pOverlay->AddString(true, OVERLAY_WHITE, "%s", std::string(600, 'x').c_str());
    // The overload that takes a position and a camera pointer goes to the world string list, even
    // with a null camera.
    m_pOverlay->AddString(true, At(5, 5), nullptr, OVERLAY_WHITE, "%d/%d", 3, 4);
    ASSERT_EQ(m_pOverlay->GetScreenStrings().size(), 2u);
    EXPECT_EQ(m_pOverlay->GetScreenStrings()[0].text, "<null>");
    EXPECT_EQ(m_pOverlay->GetScreenStrings()[1].text, std::string(511, 'x'));
    EXPECT_EQ(m_pOverlay->GetWorldStrings()[0].text, "3/4");

    DrawFrame(); // persistent strings stay
    EXPECT_EQ(m_pOverlay->GetScreenStrings().size(), 2u);
    m_pOverlay->ClearPersistentStrings();
    EXPECT_TRUE(m_pOverlay->GetScreenStrings().empty());
    EXPECT_TRUE(m_pOverlay->GetWorldStrings().empty());
}

TEST_F(DebugOverlayTest, ItemsWithACameraAreInItsWorld)
{
    il::Camera camera;
    // The asserts keep the projected point well inside the screen, so the probes at +19 and +21
    // stay on it.
    camera.SnapToPosition(At(400, 300));
    camera.Update(0);
    const Vector3 world = At(380.5, 290.5);
    const Vector3 screen = camera.WorldToScreen(world);
    ASSERT_GE(screen.x.ToInt(), 3);
    ASSERT_LT(screen.x.ToInt(), 300);

    m_pOverlay->AddPoint(false, world, &camera, OVERLAY_GREEN, 1);
    // Offsetting by 19.5 keeps the string on a half-pixel like the point, which puts its glyph at
    // +20 on screen.
    m_pOverlay->AddString(false, world + At(19.5, 19.5), &camera, OVERLAY_RED, "a");
    DrawFrame();
    EXPECT_EQ(Pixel(screen.x.ToInt(), screen.y.ToInt()), 0x00FF00FFu);
    // The world string lies 20 pixels lower right, with no box.
    EXPECT_EQ(Pixel(screen.x.ToInt() + 21, screen.y.ToInt() + 21), 0xFF0000FFu);
    // x + 19 lies left of the glyph, and world strings have no box behind them, so it stays black.
    EXPECT_EQ(Pixel(screen.x.ToInt() + 19, screen.y.ToInt() + 21), BLACK);
}

TEST(DebugOverlayLists, ClearListElementsRemovesTheMatchingItemsInOrder)
{
    // Odd indices are persistent, so B and D are true and A and C are false.
    std::vector<il::DebugString> items(4);
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
    {
        items[i].text = names[i];
        items[i].persistent = i % 2;
    }
    std::vector<il::DebugString> kept = items;
    // ClearListElements removes the items whose persistent flag equals the argument and keeps the
    // rest in their order, so true removes B and D.
    il::ClearListElements(kept, true);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].text, "A");
    EXPECT_EQ(kept[1].text, "C");
    il::ClearListElements(items, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "B");
    EXPECT_EQ(items[1].text, "D");
}
} // namespace
