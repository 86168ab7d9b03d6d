#pragma once
// Control interface of the stand-in's display (Vantrel::Kesto::KestoOpenGLConfig).
// Tests read back what a player would see; the counters count GL calls where a
// behaviour cannot show in pixels (draw calls per batch, texture binds, uploads).
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
// Whether a display configuration is alive (its context is the current one).
bool IsDisplayUp();
// The GL renderer's name ("llvmpipe ...", "softpipe"), empty without a display.
std::string DisplayRenderer();
// The whole 320x240 surface as 0xRRGGBBAA words, row 0 at the top (as virtual pixels
// run); empty without a display.
std::vector<uint32_t> ReadScreen();
// One pixel of the surface, (0, 0) at the top left; 0 without a display.
uint32_t ScreenPixel(uint32_t x, uint32_t y);
// While kept, every buffer swap of the live display first reads the screen (as
// ReadScreen) and keeps it: what the frame showed, even in a window, whose back buffer
// holds nothing certain after the swap. SwappedScreen is the last one kept, empty when
// no swap came since KeepSwappedScreen, which also drops the one kept.
void KeepSwappedScreen(bool keep);
std::vector<uint32_t> SwappedScreen();

// GL calls made by the executable since the last reset. Counted only in executables
// linked with the counting hook (platform_control adds it): each call is counted and
// passed on to the real library unchanged.
struct GLCallCounts
{
    uint32_t drawArrays = 0;
    uint32_t drawElements = 0;
    uint32_t bindTexture = 0;
    uint32_t texImage = 0;
    uint32_t texSubImage = 0;
    uint32_t copyTexSubImage = 0;
    // Vertex counts of the glDrawArrays calls, in order (the first 4096).
    std::vector<uint32_t> drawArraysVertices;
};
GLCallCounts GetGLCallCounts();
void ResetGLCallCounts();
} // namespace standin
