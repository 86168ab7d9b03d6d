#pragma once
// The whole-game tests read the screen back: two 0xRRGGBBAA colours match when each of
// red, green and blue is within 12 of the other's (alpha is not compared).
#include <cstdint>

namespace shelltest
{
inline bool Near(uint32_t a, uint32_t b)
{
    for (int shift = 8; shift < 32; shift += 8)
    {
        const int da = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (da < -12 || da > 12)
            return false;
    }
    return true;
}
} // namespace shelltest
