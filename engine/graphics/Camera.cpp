/*
 * Each update moves the camera by a pan step toward its target (an internal point or a tracked
 * position) and by a shift step that eases the shift offset. It then adds a shrinking sideways
 * shake, clamps the sum to the bounds, and derives the view offset and visible rectangle from that
 * sum. Pan speed is the distance divided by the larger pan divisor, held between the minimum and
 * maximum speeds. Each motion lands exactly on its target once within the landing distance. The
 * optional notifier reports when tracking starts or is cut short, and when a pan arrives.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/ScreenManager.h"

namespace il
{
Camera* Camera::s_pCurrentCamera = nullptr;
const Fixed Camera::s_snapDist = Fixed::FromRaw(0x2000000);

namespace
{
const u32 PAN_DIVISOR = 24;
const u32 SHIFT_DIVISOR = 128;
const Fixed DONE_DISTANCE(1);
const Fixed SHIFT_LANDING(2);
const Fixed MIN_SHIFT_SPEED(3);
const s32 SHAKE_COUNTER_CAP = 24;
const u32 EVENT_TRACKING = 1;
const u32 EVENT_ARRIVED = 0;

Fixed Abs(Fixed value) { return value < 0 ? -value : value; }

bool Within(const Vector3& a, const Vector3& b, Fixed distance)
{
    return Abs(a.x - b.x) <= distance && Abs(a.y - b.y) <= distance;
}

// Toward d at the given speed; d itself when it is within the landing distance
// (inclusive or strict), so the motion lands exactly.
Vector3 StepToward(const Vector3& d, Fixed speed, Fixed landing, bool landInclusive)
{
    const Fixed length = d.magnitude();
    if (length == 0)
        return Vector3();
    if (landInclusive ? length <= landing : length < landing)
        return d;
    // The direction is scaled to the speed; for example, d of (30, 40) at speed 10 gives (6, 8).
    return Vector3(d.x / length * speed, d.y / length * speed, d.z / length * speed);
}
} // namespace

Camera::Camera()
    : m_uPanDivisorA(PAN_DIVISOR), m_uPanDivisorB(PAN_DIVISOR), m_uShiftDivisorA(SHIFT_DIVISOR),
      m_uShiftDivisorB(SHIFT_DIVISOR), m_iShakeCounter(0), m_maxPanSpeed(32), m_minPanSpeed(16), m_landingDistance(16),
      m_bClamping(0), m_bShifting(0), m_pNotifier(nullptr), m_uEventWord(0), m_pTarget(&m_internalTarget), m_zoom(1),
      m_zoomTarget(1), m_zoomStep(Fixed::FromRaw(0x2000)), m_bPanning(0)
{
    Rectangle mapping;
    if (const Screen* screen = ScreenManager::Get())
        screen->GetVirtualPixelMapping(mapping);
    m_viewWidth = mapping.right - mapping.left;
    m_viewHeight = mapping.bottom - mapping.top;
    m_viewOffset = Vector3(-(m_viewWidth / 2), -(m_viewHeight / 2), Fixed());
    // The camera constructed last becomes current; the destructor clears the current camera only
    // if it is still this one.
    s_pCurrentCamera = this;
}

Camera::~Camera()
{
    if (s_pCurrentCamera == this)
        s_pCurrentCamera = nullptr;
}

void Camera::Notify(u32 event)
{
    if (m_pNotifier == nullptr || m_pNotifier->m_pOwner == nullptr || m_pNotifier->m_pFunction == nullptr)
        return;
    // The callee gets a pointer to this member word, which keeps the event until the next
    // notification.
    m_uEventWord = event;
    m_pNotifier->m_pFunction(m_pNotifier->m_pOwner, &m_uEventWord);
}

void Camera::PanToPosition(const Vector3& position)
{
    m_internalTarget = position;
    m_pTarget = &m_internalTarget;
    m_bPanning = 1;
}

void Camera::TrackToPosition(const Vector3* position)
{
    m_bPanning = 1;
    // Event 1 is sent on every call, even when a pan is already running.
    Notify(EVENT_TRACKING);
    m_pTarget = position;
}

void Camera::SnapToPosition(const Vector3& position)
{
    // Copied first: the position may be the target that is about to change.
    const Vector3 p = position;
    // Event 1 is sent only when a pan or track was running; a snap while idle makes no
    // notification.
    if (m_bPanning != 0)
    {
        m_bPanning = 0;
        Notify(EVENT_TRACKING);
    }
    m_pTarget = &m_internalTarget;
    m_position = p;
    m_internalTarget = p;
}

void Camera::Stop() { SnapToPosition(*m_pTarget); }

bool Camera::IsDonePanning() const
{
    // A tracked position never counts as done, so tracking lasts until a snap or Stop.
    return m_pTarget == &m_internalTarget && Within(*m_pTarget, m_position, DONE_DISTANCE);
}

// The shifting flag is not checked here.
bool Camera::IsDoneShifting() const { return Within(m_shiftTarget, m_shiftOffset, DONE_DISTANCE); }

void Camera::Zoom(Fixed target, Fixed step)
{
    m_zoomTarget = target;
    m_zoomStep = step;
}

void Camera::ResetOffsets()
{
    // Only the zoom is reset; the shift and shake offsets stay as they are.
    m_zoom = Fixed(1);
    m_zoomTarget = Fixed(1);
}

Vector3 Camera::ClampPosition(const Vector3& position) const
{
    if (m_bClamping == 0)
        return position;
    const Fixed halfWidth = m_viewWidth / 2;
    const Fixed halfHeight = m_viewHeight / 2;
    Vector3 clamped = position;
    // The bounds are inclusive pixel edges; the far test wins when both apply.
    if (position.x - halfWidth < m_bounds.left)
        clamped.x = m_bounds.left + halfWidth;
    // For example, with right bound 999 and half width 240, x 800 reaches 1040, so it becomes 1000
    // - 240 = 760.
    if (position.x + halfWidth > m_bounds.right)
        clamped.x = m_bounds.right + Fixed(1) - halfWidth;
    if (position.y - halfHeight < m_bounds.top)
        clamped.y = m_bounds.top + halfHeight;
    if (position.y + halfHeight > m_bounds.bottom)
        clamped.y = m_bounds.bottom + Fixed(1) - halfHeight;
    return clamped;
}

Vector3 Camera::GetAbsolutePosition() const { return ClampPosition(m_position + m_shiftOffset + m_shakeOffset); }

Vector3 Camera::PanStep() const
{
    if (m_bPanning == 0 || IsDonePanning())
        return Vector3();
    const Vector3 d = *m_pTarget - m_position;
    const u32 divisor = m_uPanDivisorA > m_uPanDivisorB ? m_uPanDivisorA : m_uPanDivisorB;
    // For example, at 480 away with divisor 24 the speed is 20; at 100 away the speed is about 4.2
    // and is raised to the minimum of 16.
    Fixed speed = d.magnitude() / Fixed(divisor);
    if (speed > m_maxPanSpeed)
        speed = m_maxPanSpeed;
    if (speed < m_minPanSpeed)
        speed = m_minPanSpeed;
    return StepToward(d, speed, m_landingDistance, true);
}

Vector3 Camera::ShiftStep() const
{
    if (m_bShifting == 0 || IsDoneShifting())
        return Vector3();
    const Vector3 d = m_shiftTarget - m_shiftOffset;
    const u32 divisor = m_uShiftDivisorA > m_uShiftDivisorB ? m_uShiftDivisorA : m_uShiftDivisorB;
    const Fixed speed = d.magnitude() / Fixed(divisor);
    // A shift eases at distance/128, with at least 3 per update, and lands only when strictly
    // under 2 away.
    return StepToward(d, speed > MIN_SHIFT_SPEED ? speed : MIN_SHIFT_SPEED, SHIFT_LANDING, false);
}

void Camera::StepShake()
{
    const s32 counter = m_iShakeCounter;
    if (counter <= 0)
    {
        m_shakeOffset = Vector3();
        return;
    }
    // Counter 9 gives sign -1 and amplitude 9/4 = 2, so x = -2; counter 8 gives +2. The side
    // alternates each update and the amplitude shrinks; counters above 24 shake at 6, and counters
    // 3 to 1 give 0. z is kept.
    const s32 sign = (counter & 1) != 0 ? -1 : 1;
    const s32 amplitude = (counter < SHAKE_COUNTER_CAP ? counter : SHAKE_COUNTER_CAP) / 4;
    m_shakeOffset = Vector3(Fixed(sign * amplitude), Fixed(), m_shakeOffset.z);
    m_iShakeCounter = counter - 1;
}

void Camera::Update(u32)
{
    // Steps are computed before the arrival check. A pan that lands this update (step equal to the
    // whole remaining distance) reports arrival on the next one.
    m_panStep = PanStep();
    m_shiftStep = ShiftStep();
    if (m_bPanning != 0 && IsDonePanning())
    {
        m_bPanning = 0;
        // Panning is already cleared, so the snap sends no event 1, only the arrival event 0
        // below.
        SnapToPosition(*m_pTarget);
        Notify(EVENT_ARRIVED);
    }
    if (m_bShifting != 0 && IsDoneShifting())
    {
        m_bShifting = 0;
        m_shiftOffset = m_shiftTarget;
    }
    m_position += m_panStep;
    m_shiftOffset += m_shiftStep;
    StepShake();

    const Vector3 total = ClampPosition(m_position + m_shiftOffset + m_shakeOffset);
    const Fixed left = total.x - m_viewWidth / 2;
    const Fixed top = total.y - m_viewHeight / 2;
    // The view offset maps the view's top-left corner to the origin. For example, total (500, 300)
    // with a 480x320 view gives rectangle (260, 140, 740, 460).
    m_viewOffset = Vector3(-left, -top, total.z);
    m_visibleRectangle = Rectangle(left, top, left + m_viewWidth, top + m_viewHeight);
}

Rectangle Camera::GetScreenBoundaries() const
{
    const Fixed centreX = m_position.x + m_viewWidth / 2;
    const Fixed centreY = m_position.y + m_viewHeight / 2;
    return Rectangle(centreX - m_viewWidth, centreY - m_viewHeight, centreX + m_viewWidth, centreY + m_viewHeight);
}
} // namespace il
