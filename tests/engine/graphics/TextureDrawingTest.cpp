/*
 * Checks il::DrawTexture and il::CopyTexture by drawing to the test display and reading back its
 * pixels and GL call counts. Image and Quarters build byte images with red, green, blue and white
 * quarters, and Upload sends them to a GLTexture, adding alpha bytes only for an RGBA texture.
 * ShowTexels draws a chosen block of texels one to one, so a destination's contents can be read
 * back from the screen. SetUp fixes the projection, alpha blending and a black screen, then resets
 * the call counts.
 */
#include "engine/graphics/GLBuffer.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/GraphicsUtil2D.h"

#include "GraphicsFixture.h"
#include "TestWindow.h"

#include <GLES/gl.h>

#include <functional>
#include <vector>

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Px;
using graphicstest::Rgb;
using graphicstest::RGB_BLACK;
using graphicstest::RGB_BLUE;
using graphicstest::RGB_GREEN;
using graphicstest::RGB_RED;
using graphicstest::RGB_WHITE;
using graphicstest::RGB_YELLOW;
using il::Fixed;
using il::GLTexture;
using il::PixelFormat;
using il::TextureFormat;
using il::Vector2;
using il::Vector3;

using Colouring = std::function<il::u32(il::u32, il::u32)>;

// An opaque RGB or RGBA image of bytes whose texel (x, y) has colour(x, y) (0xRRGGBB);
// row 0 first.
std::vector<il::u8> Image(il::u32 width, il::u32 height, const Colouring& colour, bool alpha = true)
{
    std::vector<il::u8> pixels;
    for (il::u32 y = 0; y < height; ++y)
        for (il::u32 x = 0; x < width; ++x)
        {
            const il::u32 c = colour(x, y);
            // Bytes go red, green, blue from the 0xRRGGBB value, so 0xFF0000 gives FF 00 00. A 255
            // follows when alpha is asked for, so an RGBA image is fully opaque.
            pixels.insert(pixels.end(), {il::u8(c >> 16), il::u8(c >> 8), il::u8(c)});
            if (alpha)
                pixels.push_back(255);
        }
    return pixels;
}

// Red, green / blue, white in the four quarters of a width x height area.
il::u32 Quarters(il::u32 x, il::u32 y, il::u32 width, il::u32 height)
{
    const il::u32 colours[2][2] = {{RGB_RED, RGB_GREEN}, {RGB_BLUE, RGB_WHITE}};
    // The row is chosen by the lower half and the column by the right half. In a 2 x 2 area texel
    // (1, 0) is green and (0, 1) is blue.
    return colours[y >= height / 2][x >= width / 2];
}

class TextureDrawingTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        il::ScreenManager::GetPtr()->SetActiveScreen(0);
        il::ApplyOrthographicProjection(&TheScreen(), Px(0), Px(-1000));
        glLoadIdentity();
        // Source-alpha blending; one test turns blending off first to show that DrawTexture leaves
        // it on.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // Reset after SetUp's own GL calls, so the expectations see only the test's calls.
        standin::ResetGLCallCounts();
    }

    static void Upload(GLTexture& texture, il::u32 width, il::u32 height, const Colouring& colour)
    {
        // Alpha bytes are written only for an RGBA texture, so the byte count matches what GL
        // reads for the texture's format.
        const std::vector<il::u8> pixels = Image(width, height, colour, texture.GetGLFormat() == GL_RGBA);
        texture.Update(il::u16(width), il::u16(height), PixelFormat::eByte, pixels.data());
    }

    // Shows the texels (tx, ty) to (tx + w, ty + h) one to one at screen (sx, sy).
    static void ShowTexels(GLTexture& texture, int tx, int ty, int w, int h, int sx, int sy)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        // Texture coordinates are texel positions over the texture's size. For example, texels
        // 0..320 x 0..240 of a 512 x 256 texture are u 0..0.625 and v 0..0.9375.
        const Fixed width = Px(texture.GetWidth()), height = Px(texture.GetHeight());
        il::DrawTexture(texture, Vector3(Px(sx), Px(sy), Px(0)), Vector3(Px(sx + w), Px(sy + h), Px(0)),
                        Vector2(Px(tx) / width, Px(ty) / height), Vector2(Px(tx + w) / width, Px(ty + h) / height));
    }

    static il::u32 At(il::u32 x, il::u32 y) { return Rgb(standin::ScreenPixel(x, y)); }
};

TEST_F(TextureDrawingTest, DrawTextureShowsTheTexelsWhereTheCornersSay)
{
    GLTexture texture(TextureFormat::eRGBA);
    Upload(texture, 2, 2, [](il::u32 x, il::u32 y) { return Quarters(x, y, 2, 2); });
    const Fixed half = Fixed::FromRaw(0x8000);
    const struct
    {
        const char* name;
        Vector3 corner, opposite;
        Vector2 tex, texOpposite;
        // Screen colours near the upper-left, upper-right, lower-left, lower-right of (10, 20)-(50, 60).
        il::u32 colours[4];
    } cases[] = {
        {"as stored",
         {Px(10), Px(20), Px(0)},
         {Px(50), Px(60), Px(0)},
         {},
         {Px(1), Px(1)},
         {RGB_RED, RGB_GREEN, RGB_BLUE, RGB_WHITE}},
        {"texture turned",
         {Px(10), Px(20), Px(0)},
         {Px(50), Px(60), Px(0)},
         {Px(1), Px(1)},
         {},
         {RGB_WHITE, RGB_BLUE, RGB_GREEN, RGB_RED}},
        {"corners swapped",
         {Px(50), Px(60), Px(7)},
         {Px(10), Px(20), Px(-3)},
         {},
         {Px(1), Px(1)},
         {RGB_WHITE, RGB_BLUE, RGB_GREEN, RGB_RED}},
        {"one texel",
         {Px(10), Px(20), Px(0)},
         {Px(50), Px(60), Px(0)},
         {half, Px(0)},
         {Px(1), half},
         {RGB_GREEN, RGB_GREEN, RGB_GREEN, RGB_GREEN}},
    };
    // Each case clears the screen and the counts, so one draw is checked alone. Swapping the
    // screen corners, whatever their depths, gives the same half-turn as swapping the texture
    // corners. Coordinates 0.5..1 by 0..0.5 take in only texel (1, 0), which is green.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        standin::ResetGLCallCounts();
        il::DrawTexture(texture, c.corner, c.opposite, c.tex, c.texOpposite);
        EXPECT_EQ(At(12, 22), c.colours[0]);
        EXPECT_EQ(At(48, 22), c.colours[1]);
        EXPECT_EQ(At(12, 58), c.colours[2]);
        EXPECT_EQ(At(48, 58), c.colours[3]);
        // Nothing is drawn just left of the quad or just below it.
        EXPECT_EQ(At(9, 22), RGB_BLACK);
        EXPECT_EQ(At(12, 61), RGB_BLACK);
        // One indexed draw and two bindTexture calls for each DrawTexture.
        EXPECT_EQ(standin::GetGLCallCounts().drawElements, 1u);
        EXPECT_EQ(standin::GetGLCallCounts().bindTexture, 2u);
    }
}

// Bound buffer objects do not capture the arrays; afterwards the texture is unbound,
// texturing and the arrays are off, blending stays on and the depth test off.
TEST_F(TextureDrawingTest, DrawTextureDrawsFromMemoryAndLeavesBlendingOn)
{
    GLTexture texture(TextureFormat::eRGBA);
    Upload(texture, 1, 1, [](il::u32, il::u32) { return RGB_YELLOW; });
    il::GLBuffer indices, vertices;
    indices.m_uKind = 2;
    const il::u8 junk[64] = {};
    indices.Update(sizeof(junk), junk);
    vertices.Update(sizeof(junk), junk);
    // Depth test on and blending off beforehand, so the checks show that DrawTexture sets both.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    il::DrawTexture(texture, Vector3(Px(100), Px(100), Px(0)), Vector3(Px(110), Px(110), Px(0)), Vector2(),
                    Vector2(Px(1), Px(1)));
    EXPECT_EQ(At(105, 105), RGB_YELLOW);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(GLTexture::m_iBoundTexture, 0u);
    indices.UnBind();
    vertices.UnBind();
}

TEST_F(TextureDrawingTest, CopyTextureSizesTheDestinationAndCopiesInPieces)
{
    const struct
    {
        il::u16 sourceWidth, sourceHeight, destinationWidth, destinationHeight;
        il::u32 uploads, copies;
    } cases[] = {
        {512, 256, 512, 256, 0, 4}, // the whole screen in four pieces, no new storage
        {64, 64, 0, 0, 1, 1},       // one 64 x 64 piece into new storage
        {64, 64, 512, 256, 1, 1},   // a smaller source shrinks the destination
        {256, 256, 256, 256, 0, 2}, // 240 rows round up to 256: two 128-row pieces
        {512, 128, 512, 128, 0, 2}, // 320 columns: 256 and the 64-wide column
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight);
        GLTexture source(TextureFormat::eRGB), destination(TextureFormat::eRGB);
        source.Update(c.sourceWidth, c.sourceHeight, PixelFormat::eRGB565, nullptr);
        // A zero destination width means no storage is made first, so CopyTexture has to upload
        // it.
        if (c.destinationWidth != 0)
            destination.Update(c.destinationWidth, c.destinationHeight, PixelFormat::eRGB565, nullptr);
        standin::ResetGLCallCounts();
        il::CopyTexture(source, destination);
        // texImage counts new destination storage; copyTexSubImage counts the pieces copied from
        // the screen.
        EXPECT_EQ(standin::GetGLCallCounts().texImage, c.uploads);
        EXPECT_EQ(standin::GetGLCallCounts().copyTexSubImage, c.copies);
        EXPECT_EQ(standin::GetGLCallCounts().drawElements, 1u);
        // The destination ends at the source's size in every case.
        EXPECT_EQ(destination.GetWidth(), c.sourceWidth);
        EXPECT_EQ(destination.GetHeight(), c.sourceHeight);
        EXPECT_EQ(GLTexture::m_iBoundTexture, 0u);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// The texels the screen holds arrive at the same texels of the destination; the rest
// of the destination keeps its image, and the screen shows the source upside down.
TEST_F(TextureDrawingTest, CopyTextureCopiesTheScreensWorthOfTexels)
{
    GLTexture source(TextureFormat::eRGBA), destination(TextureFormat::eRGBA);
    // Only the 320 x 240 corner that the screen holds carries the quarters; everything beyond it
    // is yellow.
    Upload(source, 512, 256,
           [](il::u32 x, il::u32 y) { return x < 320 && y < 240 ? Quarters(x, y, 320, 240) : RGB_YELLOW; });
    Upload(destination, 512, 256, [](il::u32, il::u32) { return RGB_BLACK; });
    glEnable(GL_BLEND);
    il::CopyTexture(source, destination);
    // The source's row 0 lands on the screen's bottom row, so red, at the image's upper left,
    // shows at y 239 and blue at y 0.
    EXPECT_EQ(At(10, 239), RGB_RED);
    EXPECT_EQ(At(10, 0), RGB_BLUE);
    // Blending, turned on before the copy, is off after it.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // Read back one to one, the destination's first 320 x 240 texels hold the quarters in stored
    // order.
    ShowTexels(destination, 0, 0, 320, 240, 0, 0);
    EXPECT_EQ(At(0, 0), RGB_RED);
    EXPECT_EQ(At(159, 119), RGB_RED);
    EXPECT_EQ(At(160, 0), RGB_GREEN);
    EXPECT_EQ(At(319, 119), RGB_GREEN);
    EXPECT_EQ(At(0, 120), RGB_BLUE);
    EXPECT_EQ(At(319, 239), RGB_WHITE);
    // Texels right of column 320 and below row 240 keep the destination's black, not the source's
    // yellow.
    ShowTexels(destination, 320, 0, 64, 64, 0, 0);
    EXPECT_EQ(At(0, 0), RGB_BLACK);
    EXPECT_EQ(At(63, 63), RGB_BLACK);
    ShowTexels(destination, 0, 240, 64, 16, 0, 0);
    EXPECT_EQ(At(0, 0), RGB_BLACK);
}

// A source of another height than 256 still arrives texel for texel, in either format.
TEST_F(TextureDrawingTest, CopyTextureOfASmallSourceKeepsItsImage)
{
    // Both formats are tested, since Upload writes three or four bytes a texel to match each.
    for (TextureFormat::eTextureFormat format : {TextureFormat::eRGB, TextureFormat::eRGBA})
    {
        SCOPED_TRACE(format);
        GLTexture source(format), destination(format);
        Upload(source, 64, 64, [](il::u32 x, il::u32 y) { return Quarters(x, y, 64, 64); });
        il::CopyTexture(source, destination);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

        // Shown at (100, 100), the corner texels of the 64 x 64 image land at 100 and 163.
        ShowTexels(destination, 0, 0, 64, 64, 100, 100);
        EXPECT_EQ(At(100, 100), RGB_RED);
        EXPECT_EQ(At(163, 100), RGB_GREEN);
        EXPECT_EQ(At(100, 163), RGB_BLUE);
        EXPECT_EQ(At(163, 163), RGB_WHITE);
    }
}
} // namespace
