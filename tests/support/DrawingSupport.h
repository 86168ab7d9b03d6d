#pragma once
// Drawing set-up for tests that draw into the stand-in's headless surface and read
// the pixels back: the whole 320x240 surface in virtual pixels, y downward.
#include "StandInDisplay.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testsupport
{
// Clears the surface to an opaque colour (16.16 channels) and sets a y-down
// orthographic projection with depths 0 (near) to 1000 (far), identity model-view.
inline void BeginPixelDrawing(GLfixed red = 0, GLfixed green = 0, GLfixed blue = 0)
{
    glViewport(0, 0, 320, 240);
    glClearColorx(red, green, blue, 0x10000);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, 320 << 16, 240 << 16, 0, 0, -(1000 << 16));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Paints the screen in 40 x 40 cells of distinct colours (x, y of the cell in red and
// green, 32 apart; blue on every other cell) and returns the screen read back.
inline std::vector<uint32_t> PaintPattern()
{
    BeginPixelDrawing();
    glEnable(GL_SCISSOR_TEST);
    for (int cx = 0; cx < 8; ++cx)
        for (int cy = 0; cy < 6; ++cy)
        {
            glScissor(cx * 40, cy * 40, 40, 40);
            glClearColorx(cx * 32 * 0x101, cy * 40 * 0x101, (cx + cy) % 2 * 0xFFFF, 0x10000);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    glDisable(GL_SCISSOR_TEST);
    return standin::ReadScreen();
}

// Whether two screen pixels match within 8 a channel, what 5-6-5 keeps.
inline bool NearlyEqual(uint32_t a, uint32_t b)
{
    for (int shift : {24, 16, 8})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

// How many pixels of the screen now differ from the expected ones beyond what 5-6-5
// keeps; the first five are reported as failures.
inline int ScreenDifferences(const std::vector<uint32_t>& expected)
{
    const std::vector<uint32_t> drawn = standin::ReadScreen();
    int wrong = 0;
    for (size_t i = 0; i < expected.size() && i < drawn.size(); ++i)
        if (!NearlyEqual(expected[i], drawn[i]) && wrong++ < 5)
            ADD_FAILURE() << "pixel " << i % 320 << "," << i / 320 << ": " << std::hex << expected[i] << " became "
                          << drawn[i];
    return wrong;
}
} // namespace testsupport
