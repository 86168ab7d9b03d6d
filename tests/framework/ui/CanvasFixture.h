#pragma once
// Set-up of the paint canvas's tests: host services and the screen on the stand-in's
// headless display, a title folder of their own searched by a fresh path registry,
// the window manager's projection, and helpers that compare read-back colours.
#include "engine/core/PathRegistry.h"
#include "framework/ui/Canvas.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include "StandInFiles.h"

#include <memory>
#include <string>

namespace canvastest
{
using il::Fixed;
using il::Vector3;

const Vector3 BLACK = Vector3();
const Vector3 RED(Fixed(1), Fixed(), Fixed());
const Vector3 GREEN(Fixed(), Fixed(1), Fixed());
const Vector3 BLUE(Fixed(), Fixed(), Fixed(1));
const Vector3 WHITE(Fixed(1), Fixed(1), Fixed(1));

inline Vector3 At(int x, int y) { return Vector3(Fixed(x), Fixed(y), Fixed()); }

// Whether two colours match within what 4-bit components keep.
inline bool Near(const Vector3& a, const Vector3& b)
{
    const Fixed tolerance = Fixed::FromRaw(0x10000 / 14);
    for (Fixed d : {a.x - b.x, a.y - b.y, a.z - b.z})
        if (d > tolerance || -d > tolerance)
            return false;
    return true;
}

inline std::string Text(const Vector3& c)
{
    return "(" + std::to_string(c.x.ToFloat()) + ", " + std::to_string(c.y.ToFloat()) + ", " +
           std::to_string(c.z.ToFloat()) + ")";
}

class CanvasTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        standin::UseFolderTree(m_folder.Path());
        m_folder.MakeFolder("Title/Textures");
        il::PathRegistry::Create();
        testsupport::BeginPixelDrawing();
    }
    void TearDown() override
    {
        il::PathRegistry::Destroy();
        GraphicsTest::TearDown();
    }

    // A 5-6-5 canvas on an RGB texture, as the skating activity makes it.
    static std::unique_ptr<ilfw::Canvas> Make(unsigned long width = 512, unsigned long height = 256,
                                              il::PixelFormat::ePixelFormat format = il::PixelFormat::eRGB565)
    {
        std::unique_ptr<ilfw::Canvas> canvas(new ilfw::Canvas(
            format, format == il::PixelFormat::eRGB565 ? il::TextureFormat::eRGB : il::TextureFormat::eRGBA));
        EXPECT_TRUE(canvas->Initialize(width, height));
        return canvas;
    }

    testsupport::TempFolder m_folder;
};
} // namespace canvastest

#define EXPECT_COLOUR(canvas, x, y, colour)                                                                            \
    EXPECT_PRED2(canvastest::Near, (canvas).GetPixelColor(x, y), colour)                                               \
        << "pixel " << (x) << "," << (y) << " is " << canvastest::Text((canvas).GetPixelColor(x, y))
