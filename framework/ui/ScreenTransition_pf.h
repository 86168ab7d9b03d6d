#pragma once
// Device half of ilfw::ScreenTransition: copying this device's 320 x 240 frame buffer
// into the bound capture texture in pieces its GL copies well. The game's own
// transition copies its captures through it as well.
#include "engine/core/Types.h"

namespace ilfw
{
class ScreenTransition_pf
{
public:
    virtual ~ScreenTransition_pf() = default;

    // Copies the whole frame buffer into the texture bound now, each piece to the same
    // texels as its screen pixels (rows counted from the bottom).
    static void CopyScreen();
};
} // namespace ilfw
