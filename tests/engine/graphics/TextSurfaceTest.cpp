/*
 * Exercises il::TextSurface with two block fonts written into the test asset folders before each
 * test. Each DrawText call queues a run in the surface's triangle space, placed by the alignment
 * fields of il::TextProperties and snapped down to whole pixels. Clear empties both the runs and
 * the space. Draw issues one drawArrays per run, plus one for a shadow, either directly or through
 * an il::AnimationEngine, and the test display's pixels show where the glyphs land.
 */
#include "engine/graphics/TextSurface.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/GLTexture.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/DrawingSupport.h"
#include "tools/formats/FontWriter.h"

#include "Kesto/KestoOpenGLConfig.h"
#include "StandInDisplay.h"

#include <gtest/gtest.h>

#include <memory>

using il::Fixed;

namespace
{
using gfxtest::BLACK;
using gfxtest::RED;
using gfxtest::WHITE;

// White, fully opaque text with an opaque red shadow. The alignment fields stay zero, which the
// alignment cases show to mean left and top, and shadowOn stays zero until a test sets it.
il::TextProperties Plain()
{
    il::TextProperties p{};
    p.colour = il::Vector3(Fixed(1), Fixed(1), Fixed(1));
    p.alpha = Fixed(1);
    p.shadowColour = il::Vector3(Fixed(1), Fixed(), Fixed());
    p.shadowAlpha = Fixed(1);
    return p;
}

// With left and top alignment only the left and top matter, so Bounds(0, 10, 0, 0) puts text ten
// pixels down.
il::Rectangle Bounds(int left, int top, int right, int bottom)
{
    return il::Rectangle(Fixed(left), Fixed(top), Fixed(right), Fixed(bottom));
}

class TextSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_display.IsReady());
        // "a" and "b": solid 4 x 6 glyphs advancing 5; "W": 30 x 7 advancing 31.
        Write("Blocks", formats::MakeBlockFont("ab ", 4, 6));
        Write("Wide", formats::MakeBlockFont("W", 30, 7));
        m_pBlocks.reset(new il::Font("Blocks", 6));
        m_pWide.reset(new il::Font("Wide", 7));
    }
    void TearDown() override
    {
        // The fonts go first, then any texture still bound is unbound, so no texture state carries
        // into the next test.
        m_pBlocks.reset();
        m_pWide.reset();
        il::GLTexture::UnBind();
    }

    void Write(const std::string& name, const formats::FontSource& font)
    {
        // Both files share one stem built from the name and the font's line height; SetUp then
        // opens the fonts by name with sizes 6 and 7.
        const unsigned size = font.lineHeight;
        m_assets.Write("Fonts/" + formats::FontStem(name, size) + ".fdata", formats::WriteFontData(font));
        m_assets.Write("Fonts/" + formats::FontStem(name, size) + ".ftex", formats::WriteFontTexture(font));
    }

    Vantrel::Kesto::KestoOpenGLConfig m_display{2, 14};
    graphicstest::AssetFolders m_assets;
    std::unique_ptr<il::Font> m_pBlocks;
    std::unique_ptr<il::Font> m_pWide;
};

TEST_F(TextSurfaceTest, RunsThatDoNotFitAreDropped)
{
    il::TextSurface surface;
    surface.Initialise(320, 240, 10);
    // Ten glyphs at two triangles each use 20 triangles, which fills a surface initialised with
    // 10.
    surface.DrawText("aaaaaaaaaa", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
    EXPECT_EQ(surface.GetUsedTriangles(), 20u);
    // No room is left, so this run is dropped whole and the run count stays at one.
    surface.DrawText("a", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
    EXPECT_EQ(surface.GetRuns().size(), 1u);
    surface.DrawText("   ", m_pBlocks.get(), Bounds(0, 10, 0, 0), Plain()); // no triangles: still queued
    ASSERT_EQ(surface.GetRuns().size(), 2u);
    EXPECT_EQ(surface.GetRuns().back().triangleCount, 0u);

    // Clear starts the triangle space over.
    surface.Clear();
    EXPECT_TRUE(surface.GetRuns().empty());
    surface.DrawText("ab", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
    ASSERT_EQ(surface.GetRuns().size(), 1u);
    EXPECT_EQ(surface.GetRuns().front().firstVertex, 0u);
    surface.DrawText("b", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
    // Vertices are not shared between triangles: each glyph takes six, so "ab" fills vertices 0 to
    // 11 and "b" starts at 12. The triangles now total 4 + 2 = 6.
    EXPECT_EQ(surface.GetRuns().back().firstVertex, 12u);
    EXPECT_EQ(surface.GetUsedTriangles(), 6u);
}

TEST_F(TextSurfaceTest, AlignsRunsInTheirRectangleAndSnapsToPixels)
{
    // "W" is 31 x 7 pixels.
    const struct
    {
        il::Rectangle rect;
        il::u32 horizontal, vertical;
        double x, y;
    } cases[] = {
        {Bounds(0, 0, 100, 20), 2, 2, 34, 6}, // 34.5 and 6.5 snap down
        {Bounds(50, 10, 50, 10), 1, 0, 19, 10},
        {Bounds(0, 0, 100, 20), 0, 1, 0, 13},
        {Bounds(5, 6, 100, 20), 7, 9, 5, 6}, // unknown values: left, top
        {il::Rectangle(Fixed(10.75), Fixed(3.5), Fixed(), Fixed()), 0, 0, 10, 3},
        {Bounds(-40, -10, -40, -10), 0, 0, -40, -10},
        {il::Rectangle(Fixed(), Fixed(), Fixed(-30.6), Fixed(-3.2)), 2, 2, -31, -6}, // -30.8, -5.1: floor
    };
    // Alignment 2 centres, 1 aligns right or bottom, and 0 or any other value aligns left or top.
    // For example, right in a zero-width rectangle at 50 gives 50 - 31 = 19, and bottom in a
    // 20-high one gives 20 - 7 = 13. Negative positions also snap down, so -30.8 becomes -31.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        il::TextSurface surface;
        surface.Initialise(320, 240, 4);
        il::TextProperties p = Plain();
        p.horizontalAlignment = c.horizontal;
        p.verticalAlignment = c.vertical;
        surface.DrawText("W", m_pWide.get(), c.rect, p);
        ASSERT_EQ(surface.GetRuns().size(), 1u);
        const il::TextBlock& run = surface.GetRuns().front();
        EXPECT_EQ(run.x, Fixed(c.x));
        EXPECT_EQ(run.y, Fixed(c.y));
        EXPECT_EQ(run.width, Fixed(31));
        EXPECT_EQ(run.height, Fixed(7));
        // The run keeps the rectangle as it was asked for, not the snapped position.
        EXPECT_EQ(run.requested, c.rect);
    }
}

TEST_F(TextSurfaceTest, HitTestsItsAreaWithInclusiveBounds)
{
    il::TextSurface surface;
    surface.Initialise(40, 20, 4);
    surface.SetPosition(il::Vector3(Fixed(10), Fixed(5), Fixed()));
    const Fixed unit = Fixed::FromRaw(1);
    // A 40 x 20 area at (10, 5) spans 10..50 and 5..25 with both edges inside. One raw Fixed unit
    // past either far edge, or before the near one, misses.
    EXPECT_TRUE(surface.HitTest(il::Vector2(Fixed(50), Fixed(25))));
    EXPECT_TRUE(surface.HitTestBounds(il::Vector2(Fixed(10), Fixed(5))));
    EXPECT_FALSE(surface.HitTest(il::Vector2(Fixed(50) + unit, Fixed(25))));
    EXPECT_FALSE(surface.HitTest(il::Vector2(Fixed(50), Fixed(25) + unit)));
    EXPECT_FALSE(surface.HitTestBounds(il::Vector2(Fixed(10) - unit, Fixed(5))));
}

TEST_F(TextSurfaceTest, ShowsTextWithItsShadowWhereTheAlignmentPutsIt)
{
    testsupport::BeginPixelDrawing();
    il::TextSurface surface;
    surface.Initialise(320, 240, 20);
    il::TextProperties p = Plain();
    p.horizontalAlignment = 1; // right
    p.verticalAlignment = 1;   // bottom
    p.shadowOn = 1;
    p.shadowOffsetX = 2;
    p.shadowOffsetY = 2;
    // "ab" is 10 x 6: a at x 90..93, b at 95..98, rows 44..49; the shadow 2 pixels lower right.
    surface.DrawText("ab", m_pBlocks.get(), Bounds(0, 0, 100, 50), p);
    standin::ResetGLCallCounts();
    surface.Draw();
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 2u); // shadow, then text

    const struct
    {
        uint32_t x, y, colour;
    } pixels[] = {
        {90, 44, WHITE}, {93, 49, WHITE}, {98, 49, WHITE}, {89, 44, BLACK},  {94, 45, BLACK},
        {94, 47, RED},   {100, 51, RED},  {92, 50, RED},   {101, 51, BLACK}, {95, 52, BLACK},
    };
    // The shadow is drawn first and lies under the text, so (93, 49) stays white. Red shows in the
    // gap between the glyphs at (94, 47) and below the text at (92, 50), and the shadow of "b"
    // ends at (100, 51).
    for (const auto& px : pixels)
        EXPECT_EQ(standin::ScreenPixel(px.x, px.y), px.colour) << px.x << "," << px.y;
}

TEST_F(TextSurfaceTest, DrawsAtTheSnappedPositionAndNothingWhenHidden)
{
    const struct
    {
        double x;
        uint32_t firstLit, firstDark; // columns of row 20
    } cases[] = {
        {2.7, 2, 6}, {-2.3, 0, 1}, // floor: a covers -3..0, so column 0 shows it
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        testsupport::BeginPixelDrawing();
        il::TextSurface surface;
        surface.Initialise(320, 240, 20);
        surface.DrawText("ab", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
        surface.SetPosition(il::Vector3(Fixed(c.x), Fixed(20), Fixed()));
        surface.Draw();
        EXPECT_EQ(standin::ScreenPixel(c.firstLit, 20), WHITE);
        EXPECT_EQ(standin::ScreenPixel(c.firstDark, 20), BLACK);
        // Checked only when the run starts right of column 0; at -3 the column before it is off
        // screen.
        if (c.firstLit > 0)
        {
            EXPECT_EQ(standin::ScreenPixel(c.firstLit - 1, 20), BLACK);
        }
    }

    il::TextSurface hidden;
    hidden.Initialise(320, 240, 20);
    standin::ResetGLCallCounts();
    // Neither a surface with no runs nor a hidden surface holding a run issues a draw, so the
    // count stays zero across both.
    hidden.Draw(); // no runs
    hidden.DrawText("ab", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
    hidden.SetVisible(false);
    hidden.Draw();
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
}

TEST_F(TextSurfaceTest, DrawsAsOneDrawableOfAnAnimationEngine)
{
    testsupport::BeginPixelDrawing();
    il::TextSurface surface;
    surface.Initialise(320, 240, 20);
    surface.DrawText("ab", m_pBlocks.get(), Bounds(0, 0, 0, 0), Plain());
    surface.DrawText("b", m_pBlocks.get(), Bounds(0, 10, 0, 0), Plain());
    surface.SetPosition(il::Vector3(Fixed(40), Fixed(30), Fixed(5)));
    il::AnimationEngine engine;
    engine.AddAnimation(&surface);
    engine.Update(16);
    standin::ResetGLCallCounts();
    engine.Draw();
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 2u); // one per run
    // "ab" at (40, 30): glyphs at x 40..43 and 45..48; "b" ten pixels lower at x 40..43.
    const struct
    {
        uint32_t x, y, colour;
    } pixels[] = {{41, 31, WHITE}, {44, 31, BLACK}, {46, 31, WHITE}, {41, 41, WHITE}, {46, 41, BLACK}};
    for (const auto& px : pixels)
        EXPECT_EQ(standin::ScreenPixel(px.x, px.y), px.colour) << px.x << "," << px.y;
    // The surface's hit area is its full 320 x 240 from (40, 30), not only its glyphs, so (100,
    // 100), where no text lies, still finds it.
    EXPECT_EQ(engine.FindAnimation(il::Vector2(Fixed(100), Fixed(100)), false), &surface);
    engine.RemoveAnimation(&surface);
}
} // namespace
