// The paint canvas: its start state, colour packing, strokes, shapes and stamps read
// back from GL, flood fill and undo.
#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/framework/ui/CanvasFixture.h"
#include "tests/support/AnimFixture.h"
#include "tools/formats/CanvasFileWriter.h"
#include "tools/formats/TextureFileWriter.h"

#include <vector>

namespace
{
using canvastest::At;
using canvastest::BLACK;
using canvastest::BLUE;
using canvastest::GREEN;
using canvastest::RED;
using canvastest::WHITE;
using il::Fixed;
using il::Vector3;
using ilfw::Canvas;

// Uses the shared canvas fixture unchanged.
class CanvasPaint : public canvastest::CanvasTest
{
};

TEST_F(CanvasPaint, StartsBlackOverTheScreenSizedCornerOfItsTextures)
{
    for (il::PixelFormat::ePixelFormat format : {il::PixelFormat::eRGB565, il::PixelFormat::eRGBA4444})
    {
        SCOPED_TRACE(format);
        // The canvas paints only the 320 x 240 screen-sized corner of its 512 x 256 textures.
        std::unique_ptr<Canvas> canvas = Make(512, 256, format);
        EXPECT_EQ(canvas->GetWidth(), 320u);
        EXPECT_EQ(canvas->GetHeight(), 240u);
        EXPECT_EQ(canvas->GetCurrentTexture()->GetWidth(), 512u);
        EXPECT_EQ(canvas->GetCurrentTexture()->GetHeight(), 256u);
        int wrong = 0;
        for (il::u16 y = 0; y < 240; ++y)
            for (il::u16 x = 0; x < 320; ++x)
                wrong += canvas->GetPixelColor(x, y) != BLACK;
        EXPECT_EQ(wrong, 0);
        // Outside the painted area there is nothing to read.
        EXPECT_EQ(canvas->GetPixelColor(320, 0), BLACK);
    }
}

TEST_F(CanvasPaint, RefusesFormatsWithoutAPackingAndASecondInitialize)
{
    // RGBA8888 has no 16-bit packing, so Initialize refuses it.
    Canvas words(il::PixelFormat::eRGBA8888, il::TextureFormat::eRGBA);
    EXPECT_FALSE(words.Initialize(512, 256));
    EXPECT_TRUE(testsupport::LogContains("Canvas::Initialize: refused (pixel format 0"));
    // A refused canvas paints and reads nothing.
    words.BeginPaint();
    words.DrawLine(At(0, 0), At(10, 0), 4, RED, Fixed(1), false);
    words.EndPaint();
    // A refused canvas draws nothing, reads back black and reports no saved file.
    EXPECT_EQ(words.GetPixelColor(0, 0), BLACK);
    EXPECT_FALSE(words.IsSaved(m_folder / "none"));

    std::unique_ptr<Canvas> canvas = Make();
    // A second Initialize is refused and leaves the first size in place.
    EXPECT_FALSE(canvas->Initialize(64, 64));
    EXPECT_EQ(canvas->GetWidth(), 320u);
}

TEST_F(CanvasPaint, PacksColoursByItsPixelFormat)
{
    const struct
    {
        il::PixelFormat::ePixelFormat format;
        Vector3 colour;
        il::u16 packed;
    } rows[] = {
        {il::PixelFormat::eRGB565, Vector3(Fixed(1), Fixed(0.5), Fixed()), 0xFBE0},
        {il::PixelFormat::eRGBA4444, Vector3(Fixed(1), Fixed(0.5), Fixed()), 0xF70F},
        {il::PixelFormat::eRGB565, BLUE, 0x001F},
        {il::PixelFormat::eRGBA4444, BLACK, 0x000F},
        // Components beyond 0..1 do not spill into their neighbours' bits.
        {il::PixelFormat::eRGB565, Vector3(Fixed(2), Fixed(-1), Fixed()), 0xF800},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Canvas(row.format, il::TextureFormat::eRGBA).VectorToColor(row.colour), row.packed)
            << std::hex << row.packed;
}

TEST_F(CanvasPaint, AStrokeCoversItsBandAndRoundedEndsAndReadsBackAtOnce)
{
    std::unique_ptr<Canvas> canvas = Make();
    canvas->BeginPaint();
    // Width 20 gives a band from y 90 to 110, and round ends of radius 10 reach x 30 to 150. So 34
    // and 146 are red while 28, 152 and y 112 are black.
    canvas->DrawLine(At(40, 100), At(140, 100), 20, RED, Fixed(1), false);
    // Width 10 gives radius 5: x 203 is inside and 207 outside, and the start end reaches y 35 but
    // not 30.
    canvas->DrawLine(At(200, 40), At(200, 200), 10, GREEN, Fixed(1), true);
    canvas->EndPaint();
    const struct
    {
        int x, y;
        Vector3 colour;
    } pixels[] = {
        {90, 100, RED},    {90, 92, RED},     {90, 108, RED},   {90, 112, BLACK},  {146, 100, RED},
        {34, 100, RED},    {152, 100, BLACK}, {28, 100, BLACK}, {200, 120, GREEN}, {203, 120, GREEN},
        {207, 120, BLACK}, {200, 35, GREEN},  {200, 30, BLACK},
    };
    for (const auto& p : pixels)
        EXPECT_COLOUR(*canvas, p.x, p.y, p.colour);
}

TEST_F(CanvasPaint, TranslucentPaintBlendsOrReplacesAndOpaquePaintIgnoresReplace)
{
    const struct
    {
        Fixed alpha;
        bool replace;
        Vector3 expected;
    } rows[] = {
        {Fixed(1), false, RED},
        {Fixed(1), true, RED},
        {Fixed(0.5), false, Vector3(Fixed(1), Fixed(0.5), Fixed(0.5))},
        {Fixed(0.5), true, Vector3(Fixed(0.5), Fixed(), Fixed())},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.alpha.ToFloat());
        SCOPED_TRACE(row.replace);
        std::unique_ptr<Canvas> canvas = Make();
        canvas->BeginPaint();
        canvas->Clear(WHITE, Fixed(1));
        canvas->DrawSolidTriangle(At(10, 10), At(100, 10), At(10, 100), RED, row.alpha, row.replace);
        canvas->DrawPoint(At(200, 50), 6, RED, row.alpha, row.replace);
        canvas->EndPaint();
        EXPECT_COLOUR(*canvas, 30, 30, row.expected);
        EXPECT_COLOUR(*canvas, 200, 50, row.expected);
        // (90, 90) lies past the triangle's edge at x + y = 110, and (210, 50) is beyond the point
        // of size 6.
        EXPECT_COLOUR(*canvas, 90, 90, WHITE);
        EXPECT_COLOUR(*canvas, 210, 50, WHITE);
    }
}

TEST_F(CanvasPaint, TexturedStrokesUseTheBrushAndAMissingBrushKeepsIt)
{
    // A 4 x 4 brush of green 5-6-5 pixels.
    formats::SaveFile(
        m_folder / "Title/Textures/Brush.tex",
        formats::WriteTextureFile(3, 4, 4, formats::WriteCanvasThumbnail(std::vector<il::u16>(16, 0x07E0)), false));
    std::unique_ptr<Canvas> canvas = Make();
    canvas->SetDrawTexture("Brush");
    // An unknown brush is logged, and the brush set before it stays in use.
    canvas->SetDrawTexture("Missing");
    EXPECT_TRUE(testsupport::LogContains("no texture Missing.tex"));
    canvas->BeginPaint();
    canvas->DrawTexturedLine(At(20, 50), At(120, 90), 12, Fixed(1), false);
    canvas->EndPaint();
    // (70, 70) lies on the stroke's path from (20, 50) to (120, 90); (70, 100) is off its band.
    EXPECT_COLOUR(*canvas, 70, 70, GREEN);
    EXPECT_COLOUR(*canvas, 70, 100, BLACK);

    // Strokes after a textured one are neither textured nor turned.
    canvas->BeginPaint();
    canvas->DrawPoint(At(250, 200), 4, BLUE, Fixed(1), false);
    canvas->EndPaint();
    // A plain point drawn after the textured stroke shows its own colour, not the brush.
    EXPECT_COLOUR(*canvas, 250, 200, BLUE);
}

TEST_F(CanvasPaint, AStampShowsTheAnimationsFrameAtThePosition)
{
    formats::AnimSequence sequence = testsupport::TileSequence(il::HashLiteral("Idle"), 1);
    sequence.rects = {{il::AnimFile::BOUNDS_RECT, {{0, 0, 16, 16}}}};
    m_folder.MakeFolder("Title/AnimData");
    formats::SaveTileAnim(m_folder / "Title/AnimData/Stamp",
                          formats::WriteTileAnim(testsupport::TileResource({sequence})));
    il::PathRegistry::Destroy();
    // The registry is rebuilt after the AnimData folder and file are written, before the data
    // below is loaded.
    il::PathRegistry::Create();
    il::TileAnimData data("Stamp", false, false);
    il::TileAnimation stamp(&data);
    std::unique_ptr<Canvas> canvas = Make();
    canvas->BeginPaint();
    canvas->DrawAnimation(At(100, 60), &stamp, Fixed(1));
    canvas->EndPaint();
    // The 16 x 16 frame is drawn with its corner at (100, 60): (108, 68) is inside, while (98, 68)
    // and (108, 78) are outside.
    EXPECT_COLOUR(*canvas, 108, 68, WHITE);
    EXPECT_COLOUR(*canvas, 98, 68, BLACK);
    EXPECT_COLOUR(*canvas, 108, 78, BLACK);
}

// A picture with a closed outline of white pixels around (20..40, 20..40), with a
// white diagonal step at its top-left corner that leaves only a diagonal gap.
std::vector<il::u16> OutlinePicture()
{
    // Black 5-6-5 pixels; 0xFFFF is white.
    std::vector<il::u16> pixels(320 * 240, 0);
    // Rows are 320 pixels wide, so (x, y) is at x + y × 320.
    auto set = [&](int x, int y) { pixels[x + y * 320] = 0xFFFF; };
    for (int i = 20; i <= 40; ++i)
    {
        set(i, 20);
        set(i, 40);
        set(20, i);
        set(40, i);
    }
    // Outside the corner: a pixel touching the outline only diagonally.
    set(19, 19);
    // (19, 19) touches the outline's corner (20, 20) only diagonally.
    return pixels;
}

TEST_F(CanvasPaint, FloodFillStaysInside4ConnectedOutlinesAndIsUploaded)
{
    formats::SaveFile(m_folder / "Outline", formats::WriteCanvasPicture(OutlinePicture()));
    std::unique_ptr<Canvas> canvas = Make();
    canvas->Load(m_folder / "Outline");
    canvas->FloodFillSolid(At(30, 30), BLUE);
    // Two undos read the picture back from the texture, not the buffer.
    canvas->Undo();
    // Per the undo test, a second Undo redoes, so this leaves the filled picture, read back from
    // the texture.
    canvas->Undo();
    const struct
    {
        int x, y;
        Vector3 colour;
    } pixels[] = {{30, 30, BLUE},  {21, 21, BLUE},  {39, 39, BLUE},  {20, 30, WHITE},
                  {19, 19, WHITE}, {18, 18, BLACK}, {41, 30, BLACK}, {300, 200, BLACK}};
    for (const auto& p : pixels)
        EXPECT_COLOUR(*canvas, p.x, p.y, p.colour);

    // The outline's own colour fills the outline only, not the white pixel beside its corner.
    canvas->FloodFillSolid(At(20, 20), RED);
    // The white outline is 4-connected, so filling it from a corner reaches the opposite corner
    // (40, 40).
    EXPECT_COLOUR(*canvas, 40, 40, RED);
    // The diagonal neighbour is not 4-connected to the outline, so it stays white.
    EXPECT_COLOUR(*canvas, 19, 19, WHITE);
}

TEST_F(CanvasPaint, FloodFillDoesNothingForItsOwnColourOrASeedOutside)
{
    std::unique_ptr<Canvas> canvas = Make();
    // The seed already has the fill colour, so nothing changes.
    canvas->FloodFill(il::Vector2(Fixed(5), Fixed(5)), BLACK);
    canvas->FloodFill(il::Vector2(Fixed(320), Fixed(5)), RED);
    canvas->FloodFill(il::Vector2(Fixed(-1), Fixed(5)), RED);
    // Valid seeds lie in 0..319 and 0..239; x 320, x -1 and y 240 are ignored.
    canvas->FloodFill(il::Vector2(Fixed(5), Fixed(240)), RED);
    EXPECT_COLOUR(*canvas, 0, 0, BLACK);
    EXPECT_COLOUR(*canvas, 319, 239, BLACK);
    // The whole area at once.
    canvas->FloodFill(il::Vector2(Fixed(319), Fixed(239)), GREEN);
    EXPECT_COLOUR(*canvas, 0, 0, GREEN);
}

TEST_F(CanvasPaint, UndoShowsTheCachedStepAndASecondUndoRedoes)
{
    std::unique_ptr<Canvas> canvas = Make();
    canvas->BeginPaint();
    canvas->DrawLine(At(10, 10), At(60, 10), 6, GREEN, Fixed(1), false);
    canvas->EndPaint();
    // Caches the green line as the step Undo returns to.
    canvas->CacheUndo();
    canvas->BeginPaint();
    canvas->DrawLine(At(10, 10), At(60, 10), 6, RED, Fixed(1), false);
    canvas->EndPaint();
    // Each Undo swaps between the current red picture and the cached green one.
    const Vector3 sequence[] = {RED, GREEN, RED, GREEN};
    for (const Vector3& expected : sequence)
    {
        EXPECT_COLOUR(*canvas, 30, 10, expected);
        canvas->Undo();
    }
}
} // namespace
