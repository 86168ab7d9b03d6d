#include "StandInDisplay.h"
#include "engine/graphics/GLBuffer.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/OpenGLWrapper.h"
#include "engine/graphics/RenderTarget.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstring>

namespace
{
using namespace gfxtest;
using il::Fixed;
using il::GLTexture;
using il::PixelFormat;
using il::TextureFormat;

// Draws the whole texture over (x, y)-(x + w, y + h) of the screen, opaque.
void DrawTexture(const GLTexture& texture, GLshort x, GLshort y, GLshort w, GLshort h)
{
    // Strip order is top-left, top-right, bottom-left, bottom-right, so the two triangles cover
    // the rectangle exactly once.
    const GLshort vertices[] = {x,
                                y,
                                static_cast<GLshort>(x + w),
                                y,
                                x,
                                static_cast<GLshort>(y + h),
                                static_cast<GLshort>(x + w),
                                static_cast<GLshort>(y + h)};
    // 0x10000 is 1.0 in GL fixed point, so the whole texture spans the quad.
    const GLfixed texCoords[] = {0, 0, 0x10000, 0, 0, 0x10000, 0x10000, 0x10000};
    texture.Bind();
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_SHORT, 0, vertices);
    glTexCoordPointer(2, GL_FIXED, 0, texCoords);
    // Opaque white, so the texture's colours reach the screen unchanged under the default modulate
    // mode.
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
    // Goes through the wrapper rather than raw GL, so the static bound-texture record is reset
    // too.
    GLTexture::UnBind();
}

class GLWrapperTest : public GLTest
{
};

TEST_F(GLWrapperTest, FormatAndPixelTypeTables)
{
    const struct
    {
        int format;
        GLenum gl;
    } formats[] = {{0, GL_ALPHA},           {1, GL_RGB},  {2, GL_RGBA}, {3, GL_LUMINANCE},
                   {4, GL_LUMINANCE_ALPHA}, {5, GL_RGBA}, {99, GL_RGBA}};
    for (const auto& row : formats)
    {
        EXPECT_EQ(GLTexture::ToGLFormat(static_cast<TextureFormat::eTextureFormat>(row.format)), row.gl) << row.format;
        EXPECT_EQ(GLTexture(static_cast<TextureFormat::eTextureFormat>(row.format)).GetGLFormat(), row.gl);
    }
    const struct
    {
        int type;
        GLenum gl;
    } types[] = {{0, GL_UNSIGNED_SHORT_4_4_4_4}, {1, GL_UNSIGNED_SHORT_4_4_4_4}, {2, GL_UNSIGNED_SHORT_5_5_5_1},
                 {3, GL_UNSIGNED_SHORT_5_6_5},   {4, GL_UNSIGNED_BYTE},          {8, GL_UNSIGNED_BYTE},
                 {9, GL_UNSIGNED_SHORT_4_4_4_4}};
    for (const auto& row : types)
        EXPECT_EQ(GLTexture::ToGLType(static_cast<PixelFormat::ePixelFormat>(row.type)), row.gl) << row.type;
}

TEST_F(GLWrapperTest, BindSkipsRepeatsAndUnBindAlwaysCalls)
{
    GLTexture texture(TextureFormat::eRGBA);
    texture.Allocate();
    standin::ResetGLCallCounts();
    texture.Bind();
    texture.Bind();
    // The second Bind finds its name already recorded as bound and makes no GL call.
    EXPECT_EQ(standin::GetGLCallCounts().bindTexture, 1u);
    EXPECT_EQ(GLTexture::m_iBoundTexture, texture.GetTextureId());
    GLTexture::UnBind();
    GLTexture::UnBind();
    // UnBind calls GL every time, even when nothing is bound: 1 + 2 = 3 binds.
    EXPECT_EQ(standin::GetGLCallCounts().bindTexture, 3u);
    EXPECT_EQ(GLTexture::m_iBoundTexture, 0u);
}

TEST_F(GLWrapperTest, StorageFilledPieceByPieceShowsOnScreen)
{
    GLTexture texture(TextureFormat::eRGBA);
    // A null pointer only allocates 2 × 2 storage, which the two row uploads then fill.
    texture.Update(2, 2, PixelFormat::eByte, nullptr);
    EXPECT_NE(texture.GetTextureId(), 0u);
    EXPECT_EQ(texture.GetWidth(), 2u);
    const uint8_t red[] = {255, 0, 0, 255, 255, 0, 0, 255};
    const uint8_t blue[] = {0, 0, 255, 255, 0, 0, 255, 255};
    standin::ResetGLCallCounts();
    texture.UpdateSubRegion(0, 0, 2, 1, PixelFormat::eByte, red);
    texture.UpdateSubRegion(0, 1, 2, 1, PixelFormat::eByte, blue);
    EXPECT_EQ(standin::GetGLCallCounts().texSubImage, 2u);
    // Row uploads go through glTexSubImage and never reallocate, and the texture is left unbound
    // afterwards.
    EXPECT_EQ(standin::GetGLCallCounts().texImage, 0u);
    EXPECT_EQ(GLTexture::m_iBoundTexture, 0u);

    DrawTexture(texture, 10, 10, 20, 20);
    // Each texture row covers half of the 20-pixel square, so one sample falls in each half.
    EXPECT_EQ(Pixel(15, 12), RED);
    EXPECT_EQ(Pixel(15, 27), BLUE);
}

// Rows of odd-width 16-bit images are not padded to four bytes.
TEST_F(GLWrapperTest, OddWidthRowsUploadTightlyPacked)
{
    const formats::Bytes pixels = formats::SolidPixels(20, 3, 3, GREEN);
    GLTexture texture(TextureFormat::eRGBA);
    // A 3-wide 16-bit image has 6-byte rows, so any padding to four bytes would shear it and leave
    // pixels that are not green.
    texture.Update(3, 3, PixelFormat::eRGBA5551, pixels.data());
    DrawTexture(texture, 0, 0, 30, 30);
    EXPECT_EQ(CountPixels(GREEN, 0, 0, 30, 30), 900u);
}

TEST_F(GLWrapperTest, FreeForgetsTheNameAndSizeAndALaterUpdateMakesANewOne)
{
    GLTexture texture(TextureFormat::eRGBA);
    // Freeing a texture that never had storage leaves it at name 0.
    texture.Free();
    EXPECT_EQ(texture.GetTextureId(), 0u);

    texture.Update(4, 4, PixelFormat::eByte, nullptr);
    texture.Bind();
    texture.Free();
    EXPECT_EQ(texture.GetTextureId(), 0u);
    EXPECT_EQ(texture.GetWidth(), 0u);
    EXPECT_EQ(texture.GetHeight(), 0u);
    // The deleted name is no longer bound, so a texture that receives it must bind.
    EXPECT_EQ(GLTexture::m_iBoundTexture, 0u);
    texture.Update(8, 8, PixelFormat::eByte, nullptr);
    EXPECT_NE(texture.GetTextureId(), 0u);
    EXPECT_EQ(texture.GetWidth(), 8u);
}

TEST_F(GLWrapperTest, BufferTargetsAndUploads)
{
    const struct
    {
        uint32_t kind;
        GLenum target;
        GLenum binding;
    } rows[] = {{0, GL_ARRAY_BUFFER, GL_ARRAY_BUFFER_BINDING},
                {1, GL_ARRAY_BUFFER, GL_ARRAY_BUFFER_BINDING},
                {2, GL_ELEMENT_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER_BINDING}};
    for (const auto& row : rows)
    {
        // A name exists as soon as the buffer is constructed. Kinds 0 and 1 use the array target
        // and kind 2 the element target.
        il::GLBuffer buffer;
        buffer.m_uKind = row.kind;
        EXPECT_NE(buffer.GetBufferId(), 0u);
        EXPECT_EQ(buffer.GetGLTarget(), row.target);
        const uint8_t data[12] = {};
        // Update leaves the buffer bound to its target, which is what the binding query below
        // reads.
        buffer.Update(sizeof(data), data);
        GLint bound = 0, size = 0;
        glGetIntegerv(row.binding, &bound);
        glGetBufferParameteriv(row.target, GL_BUFFER_SIZE, &size);
        EXPECT_EQ(static_cast<uint32_t>(bound), buffer.GetBufferId());
        EXPECT_EQ(size, 12);
        buffer.UnBind();
        glGetIntegerv(row.binding, &bound);
        EXPECT_EQ(bound, 0);
    }
}

TEST_F(GLWrapperTest, WrapperSingletonIsMadeOnceAndDestroyed)
{
    il::OpenGLWrapper::Create();
    il::OpenGLWrapper* first = il::OpenGLWrapper::sm_pInstance;
    il::OpenGLWrapper::Create();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(il::OpenGLWrapper::sm_pInstance, first);
    il::OpenGLWrapper::Destroy();
    EXPECT_EQ(il::OpenGLWrapper::sm_pInstance, nullptr);
    // A second Destroy with no instance is allowed and leaves it null.
    il::OpenGLWrapper::Destroy();
}

TEST_F(GLWrapperTest, StateShadowNamesModesFlagsAndStacks)
{
    il::GLState state;
    EXPECT_TRUE(state.m_modelViewStack.empty());
    const struct
    {
        uint32_t mode;
        const char* name;
    } modes[] = {{GL_MODELVIEW, "GL_MODELVIEW"},
                 {GL_PROJECTION, "GL_PROJECTION"},
                 {GL_TEXTURE, "GL_TEXTURE"},
                 {7, "(Unknown matrix mode)"}};
    for (const auto& row : modes)
    {
        state.glGetMatrixMode(row.mode);
        EXPECT_STREQ(state.m_matrixModeName, row.name);
    }

    // The indices follow the names the test expects: 1 is GL_BLEND and 30 is GL_TEXTURE_2D. Each
    // set flag adds its name and ", ".
    state.m_flags[1] = 1;
    state.m_flags[30] = 1;
    state.UpdateFlagString();
    EXPECT_STREQ(state.m_flagString, "GL_BLEND, GL_TEXTURE_2D, ");

    glTranslatex(3 << 16, 0, 0);
    state.glGetMatrixMode(GL_MODELVIEW);
    // PushMatrix reads the live GL model-view matrix, so the 3.0 translation set above shows in
    // its translation element.
    state.PushMatrix(GL_MODELVIEW);
    ASSERT_EQ(state.m_modelViewStack.size(), 1u);
    EXPECT_EQ(state.m_modelViewStack[0].m_values[12], 3 << 16);
    // SetIdentity pushes an identity entry instead of replacing the top, which is why the stack
    // grows to two.
    state.SetIdentity();
    ASSERT_EQ(state.m_modelViewStack.size(), 2u);
    EXPECT_EQ(state.m_modelViewStack[1].m_values[0], 0x10000);
    EXPECT_EQ(state.m_modelViewStack[1].m_values[12], 0);
    state.PopMatrix(GL_MODELVIEW);
    state.PopMatrix(GL_MODELVIEW);
    // A third pop on a two-entry stack leaves it empty.
    state.PopMatrix(GL_MODELVIEW);
    EXPECT_TRUE(state.m_modelViewStack.empty());

    // Other recorded modes read the matrix and keep nothing.
    state.glGetMatrixMode(GL_PROJECTION);
    state.PushMatrix(GL_PROJECTION);
    EXPECT_TRUE(state.m_projectionStack.empty());
}

// --- Render target ---------------------------------------------------------------------

class RenderTargetTest : public GLTest
{
protected:
    // Builds a Fixed rectangle from left, top, right and bottom integers.
    static il::Rectangle R(int l, int t, int r, int b) { return il::Rectangle(Fixed(l), Fixed(t), Fixed(r), Fixed(b)); }

    // Gives the texture a 512x256 all-blue image.
    static void FillBlue(GLTexture& texture)
    {
        std::vector<uint8_t> blue(512 * 256 * 4);
        for (size_t i = 0; i < blue.size(); i += 4)
            blue[i + 2] = blue[i + 3] = 255;
        texture.Update(512, 256, PixelFormat::eByte, blue.data());
    }

    // Binds the target, paints window (x0, y0)-(x1, y1) red as a painter does (window
    // coordinates, y up from the bottom row), invalidates `dirty` and unbinds.
    static void PaintRed(il::RenderTarget& target, GLTexture& texture, GLshort x0, GLshort y0, GLshort x1, GLshort y1,
                         const il::Rectangle& dirty)
    {
        // Bind draws the texture's current image into the frame buffer first, so the red quad
        // lands on top of it.
        target.Bind(&texture, false);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // Window coordinates: 0..320 across and 0..240 up, with y rising from the bottom row.
        glOrthox(0, 320 << 16, 0, 240 << 16, 0, -(1000 << 16));
        glMatrixMode(GL_MODELVIEW);
        const GLshort area[] = {x0, y0, x1, y0, x0, y1, x1, y1};
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_SHORT, 0, area);
        glColor4x(0x10000, 0, 0, 0x10000);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableClientState(GL_VERTEX_ARRAY);
        target.Invalidate(dirty);
        // UnBind copies the dirty pieces into the texture. Only after that is the projection
        // restored.
        target.UnBind();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
};

TEST_F(RenderTargetTest, InvalidateUnitesAndClampsToTheScreen)
{
    const struct
    {
        il::Rectangle first, second, expected;
    } rows[] = {
        {R(-5, -5, 10, 10), R(300, 200, 400, 300), R(0, 0, 320, 240)},
        {R(250, 220, 350, 250), R(0, 0, 0, 0), R(250, 220, 320, 240)},
        {R(10, 10, 20, 20), R(15, 5, 18, 30), R(10, 5, 20, 30)},
    };
    for (const auto& row : rows)
    {
        il::RenderTarget target;
        target.Invalidate(row.first);
        if (!row.second.IsZero())
            target.Invalidate(row.second);
        EXPECT_EQ(target.GetDirtyRect(), row.expected);
    }
}

TEST_F(RenderTargetTest, UnBindCopiesThePiecesOfTheDirtyArea)
{
    const struct
    {
        il::Rectangle area;
        uint32_t copies;
    } rows[] = {
        {R(0, 0, 0, 0), 0},     {R(10, 10, 50, 50), 1}, {R(250, 220, 350, 250), 1},
        {R(0, 0, 100, 200), 2}, {R(0, 0, 300, 100), 2}, {R(-5, -5, 400, 300), 4},
    };
    GLTexture texture(TextureFormat::eRGBA);
    texture.Update(512, 256, PixelFormat::eByte, nullptr);
    for (const auto& row : rows)
    {
        il::RenderTarget target;
        target.Bind(&texture, false);
        EXPECT_EQ(target.GetBoundTexture(), &texture);
        // A zero rectangle is never invalidated, so that row has no dirty area and makes no
        // copies.
        if (!row.area.IsZero())
            target.Invalidate(row.area);
        standin::ResetGLCallCounts();
        target.UnBind();
        // A small area takes one copy, a tall or wide one two, and the whole screen four.
        EXPECT_EQ(standin::GetGLCallCounts().copyTexSubImage, row.copies);
        EXPECT_EQ(target.GetBoundTexture(), nullptr);
        // UnBind also drops the target's texture and leaves no texture bound.
        EXPECT_EQ(GLTexture::m_iBoundTexture, 0u);
    }
}

// What is drawn between Bind and UnBind inside the invalidated area ends up in the
// texture; Bind draws the texture's image back into the frame buffer. Painters (the
// canvas) draw and invalidate in window coordinates, y up from the bottom row.
TEST_F(RenderTargetTest, DrawingLandsInTheTextureThroughTheFrameBuffer)
{
    GLTexture texture(TextureFormat::eRGBA);
    FillBlue(texture);
    il::RenderTarget target;
    target.Bind(&texture, false);
    // Bind alone already shows the all-blue image.
    EXPECT_EQ(Pixel(5, 5), BLUE);
    target.UnBind();
    // A red square at window (250, 220)-(270, 240), inside the copied 128x32 piece.
    PaintRed(target, texture, 250, 220, 270, 240, R(250, 220, 350, 250));

    // Texture rows 220..239 now hold the square; Bind shows them on the top rows.
    glClear(GL_COLOR_BUFFER_BIT);
    target.Bind(&texture, false);
    target.UnBind();
    // The square occupies window y 220 to 240, the top rows of the screen, so it reads as rows 0
    // to 19 here. x 240 lies left of the square and y 30 lies below it.
    EXPECT_EQ(Pixel(260, 10), RED);
    EXPECT_EQ(Pixel(240, 10), BLUE);
    EXPECT_EQ(Pixel(260, 30), BLUE);
}

// A piece reaching past the screen is moved back inside it: the dirty area (250, 220)-
// (320, 240) goes as the 128x32 piece at (192, 208), so texels left of and below the
// invalidated area take the frame buffer's too, and none outside the piece do.
TEST_F(RenderTargetTest, PiecesReachingPastTheScreenAreMovedInside)
{
    GLTexture texture(TextureFormat::eRGBA);
    FillBlue(texture);
    il::RenderTarget target;
    // Red over window (180, 200)-(320, 240), wider and higher than the piece.
    PaintRed(target, texture, 180, 200, 320, 240, R(250, 220, 350, 250));

    // Texel (x, row) shows at screen (x, 239 - row) after a Bind.
    glClear(GL_COLOR_BUFFER_BIT);
    target.Bind(&texture, false);
    target.UnBind();
    const struct
    {
        uint32_t x, y;
        uint32_t colour;
    } texels[] = {{319, 0, RED}, {192, 31, RED}, {200, 25, RED}, {191, 25, BLUE}, {200, 32, BLUE}, {260, 35, BLUE}};
    for (const auto& texel : texels)
        EXPECT_EQ(Pixel(texel.x, texel.y), texel.colour) << texel.x << ", " << texel.y;
}

// Bind shows every texel on the frame-buffer row that UnBind reads it back from,
// whatever the texture's height, so a round trip without drawing keeps the image.
TEST_F(RenderTargetTest, ARoundTripWithoutDrawingKeepsTheImage)
{
    for (uint16_t height : {64, 128, 256})
    {
        SCOPED_TRACE(height);
        // The first half of the uploaded data is red and the second half blue.
        std::vector<uint8_t> pixels(64u * height * 4u);
        for (size_t i = 0; i < pixels.size(); i += 4)
        {
            const bool upperHalf = i < pixels.size() / 2;
            pixels[i] = upperHalf ? 255 : 0;
            pixels[i + 2] = upperHalf ? 0 : 255;
            pixels[i + 3] = 255;
        }
        GLTexture texture(TextureFormat::eRGBA);
        texture.Update(64, height, PixelFormat::eByte, pixels.data());
        glClear(GL_COLOR_BUFFER_BIT);

        il::RenderTarget target;
        target.Bind(&texture, false);
        // Invalidating without drawing copies back exactly what Bind just drew.
        target.Invalidate(R(0, 0, 64, 64));
        target.UnBind();

        glClear(GL_COLOR_BUFFER_BIT);
        DrawTexture(texture, 0, 0, 64, height);
        EXPECT_EQ(Pixel(5, 2), RED);
        EXPECT_EQ(Pixel(60, height / 2 - 2), RED);
        EXPECT_EQ(Pixel(5, height / 2 + 2), BLUE);
        // The screen is 240 rows tall, so for the 256-high texture the last visible row is checked
        // instead.
        EXPECT_EQ(Pixel(60, std::min(height, uint16_t(240)) - 2u), BLUE);
    }
}
} // namespace
