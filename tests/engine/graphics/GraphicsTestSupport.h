#pragma once
// Shared set-up of the graphics tests: one headless GL display for the executable, a
// 2D projection like the window manager's (320x240, y down, depth 0 near and 1000
// far), fixture files written at test time, and small tile-animation resources.
#include "engine/core/Hash.h"
#include "tools/formats/TileAnimWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace gfxtest
{
const uint32_t RED = 0xFF0000FFu;
const uint32_t GREEN = 0x00FF00FFu;
const uint32_t BLUE = 0x0000FFFFu;
const uint32_t WHITE = 0xFFFFFFFFu;
const uint32_t BLACK = 0x000000FFu;
const uint32_t CLEAR = 0x00000000u; // the stand-in's cleared screen

const uint32_t IDLE = il::HashLiteral("Idle");
const uint32_t HAND = il::HashLiteral("Hand");
const uint32_t MAIN_LAYER = il::HashLiteral("Main");

// Folder of this executable's fixtures (removed when the tests end); the stand-in's
// title folder is <dir>/Title.
std::string FixtureDir();
// Where a resource's files lie: the title's animation-data folder + "/" + name.
std::string AnimPath(const std::string& name);
// Writes the resource's ".anim" and ".tex" there; returns the name to load.
std::string SaveAnim(const std::string& name, const formats::AnimFiles& files);
std::string SaveAnim(const std::string& name, const formats::AnimResource& resource);
// Writes <dir>/<name>; returns its path.
std::string SaveBytes(const std::string& name, const formats::Bytes& bytes);
void RemoveFixture(const std::string& path);

// One sequence "Idle" of `frames` frames on layer "Main", each frame one 16x16 tile
// at (0, 0) with a bounds rectangle (0, 0, 16, 16). Atlas storage (2) uses one 16x16
// atlas of the colour; frame-by-frame storage (0) gives each frame a 16x16 texture.
formats::AnimResource SolidTile(uint8_t format, uint8_t storage, uint32_t rgba, uint32_t frames = 1);
formats::AnimRect Rect(int16_t left, int16_t top, int16_t right, int16_t bottom);

// The screen's pixel (0xRRGGBBAA), (0, 0) at the top left.
uint32_t Pixel(uint32_t x, uint32_t y);
// Count of pixels of that colour inside [x0, x1) x [y0, y1).
uint32_t CountPixels(uint32_t colour, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1);

// Base of tests that draw: the projection, identity model-view, nothing bound, the
// default frame rate, zeroed GL call counts; the search folders on the fixture folder.
class GLTest : public ::testing::Test
{
protected:
    void SetUp() override;
};
} // namespace gfxtest
