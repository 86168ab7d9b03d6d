#pragma once
// What the room and scene pictures have in common: the "Origin" point at the screen's
// centre, the black they outline with, and a sequence placed at a spot on the screen.
#include "tools/title/TitleArt.h"

#include <cstdint>
#include <string>

namespace placeholder
{
namespace art
{
const Point ORIGIN = {"Origin", 160, 120};
const uint32_t INK = BLACK;

// A sequence whose top-left corner lies at (left, top), its "Origin" at the screen's centre.
inline Sequence At(const std::string& name, uint32_t frames, uint32_t rgba, int left, int top, int width, int height)
{
    Sequence sequence = {name, frames, rgba, static_cast<uint16_t>(width), static_cast<uint16_t>(height), {ORIGIN}};
    sequence.left = static_cast<int16_t>(left);
    sequence.top = static_cast<int16_t>(top);
    return sequence;
}
} // namespace art
} // namespace placeholder
