/*
 * Converts positions between device pixels, device-normalised coordinates and virtual pixels, and
 * keeps the list of touches. The orientation comes from SetOrientation, or from accelerometer
 * events once EnableAutoOrientation subscribes. It selects the mapping rectangle used for touch
 * conversion, while the virtual-to-device direction reads the stored rectangle as it is.
 */
#include "engine/graphics/Screen.h"

#include "engine/graphics/Accelerometer.h"
#include "engine/graphics/FrameTime.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/PixelSnap.h"

#include "engine/graphics/GraphicsConstants.h"
#include <algorithm>
#include <cassert>

namespace il
{
namespace
{
// Room for five touches is reserved up front, so the usual number of fingers causes no
// reallocation.
const size_t RESERVED_TOUCHES = 5;
// Bits 0 through 3 are set, so every orientation index from 0 to 3 is allowed.
const u32 ALL_ORIENTATIONS = 15;
using graphics::ORIENTATION_COUNT;

// size x offset / extent. The product is taken in 64 bits: in 16.16 the device size
// times a virtual coordinate (320 x 319) would wrap.
Fixed ScaleToDevice(u16 size, Fixed offset, Fixed extent)
{
    if (extent == 0)
        return Fixed();
    // For example, a device size of 480, an offset of 160 and an extent of 320 give 480 x 160 /
    // 320 = 240 pixels, as a 16.16 word.
    const s64 raw = static_cast<s64>(size) * offset.GetRaw() * 65536 / extent.GetRaw();
    return Fixed::FromRaw(static_cast<s32>(raw));
}

} // namespace

Screen::Screen() : Screen(NO_ID, 0, 0, 0, 0) {}

// The stored virtual rectangle spans the device size; the virtual size arguments are only kept.
Screen::Screen(u32 id, u16 deviceWidth, u16 deviceHeight, u16 virtualWidth, u16 virtualHeight)
    : m_uId(id), m_uDeviceWidth(deviceWidth), m_uDeviceHeight(deviceHeight), m_uVirtualWidth(virtualWidth),
      m_uVirtualHeight(virtualHeight), m_virtualPixels(Fixed(), Fixed(), Fixed(deviceWidth), Fixed(deviceHeight)),
      m_uOrientation(0), m_uAllowedOrientations(ALL_ORIENTATIONS), m_bAutoOrientation(0)
{
    m_touchStates.reserve(RESERVED_TOUCHES);
}

Screen::~Screen() { EnableAutoOrientation(false); }

void Screen::OnEventOccurred(Accelerometer*, const EventData* data)
{
    if (data == nullptr || data->m_uType != Accelerometer::ORIENTATION_EVENT)
        return;
    const u32 orientation = static_cast<const AccelerometerState*>(data)->GetOrientationWord();
    // An orientation that is out of range or missing from the allowed mask is ignored, and the
    // current one stays.
    if (orientation < ORIENTATION_COUNT && (m_uAllowedOrientations & (1u << orientation)) != 0)
        m_uOrientation = orientation;
}

void Screen::ScaleForQuarterTurn(Fixed& x, Fixed& y) const
{
    const Fixed width = m_virtualPixels.WholeWidth();
    const Fixed height = m_virtualPixels.WholeHeight();
    // Divided before multiplied: the edges come out exact (320 -> 240, 240 -> 320) and
    // no product leaves the 16.16 range.
    x = x / width * height;
    // With a 320 by 240 mapping, x 320 becomes 240 and y 240 becomes 320.
    y = y / height * width;
}

void Screen::GetVirtualPixelMapping(Rectangle& mapping) const
{
    mapping = m_virtualPixels;
    // Orientations 1 and 2 are the quarter turns that swap axes in the touch conversion, so their
    // mapping has width and height exchanged.
    if (m_uOrientation == 1 || m_uOrientation == 2)
    {
        ScaleForQuarterTurn(mapping.left, mapping.top);
        ScaleForQuarterTurn(mapping.right, mapping.bottom);
    }
}

Fixed Screen::GetVirtualPixelLeft() const
{
    Rectangle mapping;
    GetVirtualPixelMapping(mapping);
    return mapping.left;
}

Fixed Screen::GetVirtualPixelTop() const
{
    Rectangle mapping;
    GetVirtualPixelMapping(mapping);
    return mapping.top;
}

Vector2 Screen::GetVirtualPixelFromDeviceNormalizedPixel(Fixed x, Fixed y) const
{
    const Fixed nx = x;
    const Fixed ny = y;
    // Rotates the normalised point into the screen's frame. Orientation 1 maps (x, y) to (-y, x),
    // 2 maps it to (y, -x), 3 negates both, and any other value leaves it unchanged.
    switch (m_uOrientation)
    {
    case 1:
        x = -ny;
        y = nx;
        break;
    case 2:
        x = ny;
        y = -nx;
        break;
    case 3:
        x = -nx;
        y = -ny;
        break;
    default:
        break;
    }
    Rectangle r;
    GetVirtualPixelMapping(r);
    // The normalised y axis points up, the virtual one down.
    const Fixed vx = r.left + (r.right - r.left) * (x + Fixed(1)) / Fixed(2);
    // Example with a 0..320 by 0..240 mapping: x -1 gives 0 and x +1 gives 320; y +1 gives 0 and y
    // -1 gives 240.
    const Fixed vy = r.top + (r.bottom - r.top) * (Fixed(1) - (y + Fixed(1)) / Fixed(2));
    return Vector2(SnapToPixel(vx), SnapToPixel(vy));
}

Vector2 Screen::GetVirtualPixelFromDevicePixel(Fixed x, Fixed y) const
{
    // The halves use integer division of the device size. Adding half a pixel samples pixel
    // centres, so on a width of 320, x 0 gives (0 - 160 + 0.5) / 160.
    const Fixed halfWidth(m_uDeviceWidth / 2);
    const Fixed halfHeight(m_uDeviceHeight / 2);
    const Fixed half(0.5);
    return GetVirtualPixelFromDeviceNormalizedPixel((x - halfWidth + half) / halfWidth,
                                                    (halfHeight - y - half) / halfHeight);
}

Vector2 Screen::GetDevicePixelFromVirtualPixel(Fixed x, Fixed y) const
{
    const Rectangle& r = m_virtualPixels;
    return Vector2(SnapToPixel(ScaleToDevice(m_uDeviceWidth, x - r.left, r.right - r.left)),
                   SnapToPixel(ScaleToDevice(m_uDeviceHeight, y - r.top, r.bottom - r.top)));
}

void Screen::UpdateTouchState(const TouchStateData& sample)
{
    // Records released during the previous call are removed before the new sample is applied. A
    // release therefore stays visible until the next sample of any touch.
    m_touchStates.erase(std::remove_if(m_touchStates.begin(), m_touchStates.end(),
                                       [](const MultiTouchState& touch) { return touch.m_bJustReleased != 0; }),
                        m_touchStates.end());

    auto it = std::find_if(m_touchStates.begin(), m_touchStates.end(),
                           [&sample](const MultiTouchState& touch) { return touch.m_uTouchId == sample.m_uTouchId; });
    if (it == m_touchStates.end())
    {
        MultiTouchState touch;
        touch.m_uTouchId = sample.m_uTouchId;
        m_touchStates.push_back(touch);
        it = m_touchStates.end() - 1;
    }
    MultiTouchState& touch = *it;
    const bool pressed = sample.m_bPressed != 0;
    const bool wasPressed = touch.m_bPressed != 0;
    touch.m_bJustReleased = !pressed && wasPressed;
    touch.m_bJustPressed = pressed && !wasPressed;
    touch.m_bPressed = pressed;
    touch.m_uTapCount = sample.m_uTapCount;
    touch.m_pressure = sample.m_pressure;

    const Vector2 position = GetVirtualPixelFromDeviceNormalizedPixel(sample.m_x, sample.m_y);
    const u32 now = FrameMilliseconds();
    if (touch.m_bJustPressed)
        touch.m_downPosition = position;
    if (touch.m_bPressed)
        touch.m_heldPosition = position;
    if (touch.m_bJustReleased)
        touch.m_upPosition = position;
    // A sample for a touch that is neither held nor changing leaves its last position and time as
    // they were.
    if (touch.m_bJustPressed || touch.m_bPressed || touch.m_bJustReleased)
    {
        touch.m_lastPosition = position;
        touch.m_uTime = now;
    }
}

void Screen::ResetTouchState() { m_touchStates.clear(); }

bool Screen::WasTouchDoubleTap() const { return !m_touchStates.empty() && m_touchStates.front().m_uTapCount == 2; }

void Screen::EnableAutoOrientation(bool enable)
{
    // Any existing subscription is torn down first and the saved interval restored, so enabling
    // twice never adds the screen as a listener twice.
    if (m_bAutoOrientation != 0)
    {
        // The input singleton may be gone already when a screen outlives it.
        if (Input::s_pInput != nullptr)
        {
            Accelerometer& accelerometer = Input::s_pInput->GetAccelerometer();
            accelerometer.RemoveListener(this);
            accelerometer.SetUpdateInterval(m_savedAccelerometerInterval);
        }
        m_bAutoOrientation = 0;
        if (!enable)
            return;
    }
    if (!enable)
    {
        m_bAutoOrientation = 0;
        return;
    }
    assert(Input::s_pInput != nullptr);
    Accelerometer& accelerometer = Input::s_pInput->GetAccelerometer();
    m_savedAccelerometerInterval = accelerometer.GetUpdateInterval();
    accelerometer.AddListener(this);
    // An interval of 0 or one above 1 is replaced by 1; shorter intervals are kept.
    if (m_savedAccelerometerInterval == 0 || m_savedAccelerometerInterval > Fixed(1))
        accelerometer.SetUpdateInterval(Fixed(1));
    m_bAutoOrientation = 1;
}
} // namespace il
