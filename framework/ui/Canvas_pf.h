#pragma once
// Device half of ilfw::Canvas. It holds no data: its source file, Canvas_pf.cpp, holds
// the canvas's export into the device's picture gallery (CGalleryIO), the one part of
// the canvas that talks to the device.

namespace ilfw
{
class Canvas_pf
{
public:
    virtual ~Canvas_pf() = default;
};
} // namespace ilfw
