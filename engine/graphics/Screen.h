#pragma once
// The system's model of the display: its size in device pixels, the rectangle of
// virtual pixels in which all 2D drawing and touch positions are expressed, its
// orientation and the touches currently on it. The screen manager owns the one screen;
// input writes its touch records once per frame and the scenes read them.
#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/Screen_pf.h"

#include <vector>

namespace il
{
class Accelerometer;

// One touch sample as input hands it to the screen.
struct TouchStateData
{
    // The platform record's last two words, carried along unread.
    u32 m_uCarried0 = 0;
    u32 m_uCarried1 = 0;
    // Device-normalised: -1.0 at the left and bottom edges, +1.0 at the right and top.
    Fixed m_x;
    Fixed m_y;
    s16 m_iRawX = 0;
    s16 m_iRawY = 0;
    u32 m_uTouchId = 0;
    u16 m_uTapCount = 0;
    Fixed m_pressure;
    u8 m_bPressed = 0;
};

class Screen : public Screen_pf, public EventListener<Accelerometer>
{
public:
    // One touch on the screen, in virtual pixels.
    struct MultiTouchState
    {
        bool IsTouchReleased() const { return m_bJustReleased != 0; }

        u32 m_uTouchId = 0;
        Vector2 m_downPosition;
        Vector2 m_heldPosition;
        Vector2 m_upPosition;
        Vector2 m_lastPosition;
        u32 m_uUnused[2] = {0, 0};
        // Host clock frame milliseconds of the last position written.
        u32 m_uTime = 0;
        u16 m_uTapCount = 0;
        Fixed m_pressure;
        u8 m_bPressed = 0;
        u8 m_bJustPressed = 0;
        u8 m_bJustReleased = 0;
    };
    typedef std::vector<MultiTouchState> TouchList;

    static const u32 NO_ID = 0xFFFFFFFFu;

    Screen();
    Screen(u32 id, u16 deviceWidth, u16 deviceHeight, u16 virtualWidth, u16 virtualHeight);

    void OnEventOccurred(Accelerometer* source, const EventData* data) override;
    ~Screen() override;

    Screen(const Screen&) = default;
    Screen& operator=(const Screen&) = default;

    u32 GetId() const { return m_uId; }
    u16 GetDeviceWidth() const { return m_uDeviceWidth; }
    u16 GetDeviceHeight() const { return m_uDeviceHeight; }
    u32 GetOrientation() const { return m_uOrientation; }
    void SetOrientation(u32 orientation) { m_uOrientation = orientation; }
    u32 GetAllowedOrientations() const { return m_uAllowedOrientations; }
    void SetAllowedOrientations(u32 mask) { m_uAllowedOrientations = mask; }
    bool IsAutoOrientationEnabled() const { return m_bAutoOrientation != 0; }

    // The virtual pixels as stored: (0, 0, device width, device height).
    const Rectangle& GetVirtualPixelRectangle() const { return m_virtualPixels; }
    // The rectangle in which the current orientation's virtual pixels lie.
    void GetVirtualPixelMapping(Rectangle& mapping) const;
    Fixed GetVirtualPixelLeft() const;
    Fixed GetVirtualPixelTop() const;

    Vector2 GetVirtualPixelFromDeviceNormalizedPixel(Fixed x, Fixed y) const;
    Vector2 GetVirtualPixelFromDevicePixel(Fixed x, Fixed y) const;
    Vector2 GetDevicePixelFromVirtualPixel(Fixed x, Fixed y) const;

    // Applies one sample; records released in the previous update disappear first.
    void UpdateTouchState(const TouchStateData& sample);
    void ResetTouchState();
    bool WasTouchDoubleTap() const;
    const TouchList& GetTouchStates() const { return m_touchStates; }

    // Follows (or stops following) the orientation events of the input singleton's
    // accelerometer.
    void EnableAutoOrientation(bool enable);

private:
    // Scales x-extents by H/W and y-extents by W/H for the quarter turns.
    void ScaleForQuarterTurn(Fixed& x, Fixed& y) const;

    u32 m_uId;
    u16 m_uDeviceWidth;
    u16 m_uDeviceHeight;
    // The virtual size given at construction; kept with the screen, read by nothing.
    [[maybe_unused]] u16 m_uVirtualWidth;
    [[maybe_unused]] u16 m_uVirtualHeight;
    TouchList m_touchStates;
    Rectangle m_virtualPixels;
    u32 m_uOrientation;
    u32 m_uAllowedOrientations;
    Fixed m_savedAccelerometerInterval;
    u8 m_bAutoOrientation;
};
} // namespace il
