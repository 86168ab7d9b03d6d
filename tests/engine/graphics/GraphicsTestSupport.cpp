/*
 * Sets up the drawing tests and writes their data files: a global gtest environment brings up the
 * Kesto OpenGL config once before the first test and tears it down after the last. FixtureDir
 * creates the temporary fixture folder on first use, and the environment deletes it. The save
 * helpers write tile-animation files and raw bytes into that folder through the formats writer.
 * SolidTile builds small in-memory resources, and CountPixels reads back the screen. GLTest::SetUp
 * points the file lookup at the fixture folder and resets GL state before each drawing test.
 */
#include "tests/engine/graphics/GraphicsTestSupport.h"

#include "Kesto/KestoOpenGLConfig.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/support/TempFolder.h"

#include <GLES/gl.h>

#include <filesystem>
#include <memory>

namespace gfxtest
{
namespace
{
// The display lives for the whole executable: bringing one up per test would cost
// most of the run under qemu.
class GraphicsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Created once for the whole run; ASSERT_TRUE here stops every test if the display did not
        // come up.
        m_config.reset(new Vantrel::Kesto::KestoOpenGLConfig(2, 14));
        ASSERT_TRUE(m_config->IsReady());
    }
    void TearDown() override
    {
        // GLTest::SetUp leaves a PathRegistry alive after the last test, so it is destroyed here,
        // before the config and before the folder it was built on is deleted.
        il::PathRegistry::Destroy();
        m_config.reset();
        s_folder.reset();
    }

    // Public and static so the free function FixtureDir can create it lazily; resetting it deletes
    // the folder.
    static std::unique_ptr<testsupport::TempFolder> s_folder;

private:
    std::unique_ptr<Vantrel::Kesto::KestoOpenGLConfig> m_config;
};
std::unique_ptr<testsupport::TempFolder> GraphicsEnvironment::s_folder;

::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new GraphicsEnvironment);
} // namespace

std::string FixtureDir()
{
    // Made on the first call, so any helper works even before a GLTest has set up; every later
    // call returns the same path.
    if (!GraphicsEnvironment::s_folder)
        GraphicsEnvironment::s_folder.reset(new testsupport::TempFolder);
    return GraphicsEnvironment::s_folder->Path();
}

std::string AnimPath(const std::string& name) { return FixtureDir() + "/Title/AnimData/" + name; }

std::string SaveAnim(const std::string& name, const formats::AnimFiles& files)
{
    // A failed write is a non-fatal expectation: the test goes on and still gets the name back.
    EXPECT_TRUE(formats::SaveTileAnim(AnimPath(name), files));
    return name;
}

std::string SaveAnim(const std::string& name, const formats::AnimResource& resource)
{
    return SaveAnim(name, formats::WriteTileAnim(resource));
}

std::string SaveBytes(const std::string& name, const formats::Bytes& bytes)
{
    // Unlike SaveAnim, this returns the full path, ready for RemoveFixture.
    const std::string path = FixtureDir() + "/" + name;
    EXPECT_TRUE(formats::SaveFile(path, bytes));
    return path;
}

void RemoveFixture(const std::string& path) { std::filesystem::remove(path); }

formats::AnimRect Rect(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return formats::AnimRect{left, top, right, bottom};
}

// A storage other than 0 or 2 leaves both frames and atlas without pixels; frames = 0 gives a
// sequence with no frames and an empty bounds series.
formats::AnimResource SolidTile(uint8_t format, uint8_t storage, uint32_t rgba, uint32_t frames)
{
    formats::AnimResource r;
    r.format = format;
    r.storage = storage;
    r.layers = {{MAIN_LAYER, 0}};
    formats::AnimSequence s;
    s.name = IDLE;
    formats::AnimRectSeries bounds{0x8150602Fu, {}};
    for (uint32_t i = 0; i < frames; ++i)
    {
        formats::AnimFrame frame;
        frame.layers = {{MAIN_LAYER, {{0, 0, 0, 0}}}};
        if (storage == 0)
        {
            frame.width = 16;
            frame.height = 16;
            frame.pixels = formats::SolidPixels(format, 16, 16, rgba);
        }
        s.frames.push_back(frame);
        bounds.frames.push_back(Rect(0, 0, 16, 16));
    }
    s.rects = {bounds};
    r.sequences = {s};
    if (storage == 2)
    {
        r.atlasWidth = 16;
        r.atlasHeight = 16;
        r.atlasPixels = formats::SolidPixels(format, 16, 16, rgba);
    }
    return r;
}

uint32_t Pixel(uint32_t x, uint32_t y) { return standin::ScreenPixel(x, y); }

// The readback is row-major and 320 wide, and nothing is bounds-checked, so callers keep x1 at or
// below 320 and y1 within the screen. An empty range (x0 >= x1) counts 0, and a 16x16 tile fully
// on screen adds 256.
uint32_t CountPixels(uint32_t colour, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1)
{
    const std::vector<uint32_t> screen = standin::ReadScreen();
    uint32_t count = 0;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x)
            count += screen[y * 320u + x] == colour ? 1u : 0u;
    return count;
}

void GLTest::SetUp()
{
    // Resources are found in the title's animation-data folder, as in the game.
    standin::UseFolderTree(FixtureDir());
    // The folder is created after UseFolderTree so the title's animation-data folder exists before
    // the registry is made.
    std::filesystem::create_directories(FixtureDir() + "/Title/AnimData");
    // Recreated on every test, so the registry starts from the fixture tree and not from what an
    // earlier test left.
    il::PathRegistry::Destroy();
    il::PathRegistry::Create();

    glViewport(0, 0, 320, 240);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // GL fixed-point arguments (value << 16). Bottom 240 and top 0 make y grow downward, as Pixel
    // and CountPixels assume.
    glOrthox(0, 320 << 16, 240 << 16, 0, 0, -(1000 << 16));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    il::GLTexture::UnBind();
    // Reset every time because a test may change the process-wide default, and later animations
    // would inherit it.
    il::TileAnimation::SetDefaultFramesPerSecond(il::Fixed(12));
    // Zeroed last, so the set-up calls above do not count toward what a test measures.
    standin::ResetGLCallCounts();
}
} // namespace gfxtest
