#pragma once
// The 2D camera of a view: the world point shown at the view's centre, moved smoothly
// by panning to a point or following a tracked position, plus a shift offset easing
// toward its own target and a sideways shake, clamped to bounds. The owning view
// updates it once per frame (giving the view offset and the visible rectangle) and
// applies it before drawing its world. The latest constructed camera is the current
// camera, used by the debug drawing of physics shapes and level handles.
#include "engine/core/Vector3.h"
#include "engine/graphics/Rectangle.h"

#include <list>

namespace il
{
// Tells a camera's owner that tracking started or was cut short (event word 1) or that
// a pan arrived (0). Called only when both the function and the owner are set.
struct CameraNotifier
{
    void* m_pOwner;
    void (*m_pFunction)(void* owner, u32* event);
};

class Camera
{
public:
    static Camera* s_pCurrentCamera;
    static const Fixed s_snapDist;

    Camera();
    virtual ~Camera();

    void SetCallback(CameraNotifier* notifier) { m_pNotifier = notifier; }
    void PanToPosition(const Vector3& position);
    // Follows the pointed-to position, read afresh every update, until snapped or
    // stopped; it must stay valid meanwhile.
    void TrackToPosition(const Vector3* position);
    void SnapToPosition(const Vector3& position);
    // Jumps to the point being approached.
    void Stop();
    bool IsDonePanning() const;
    bool IsDoneShifting() const;
    void Zoom(Fixed target, Fixed step);
    void ResetOffsets();
    Vector3 ClampPosition(const Vector3& position) const;
    Vector3 GetAbsolutePosition() const;
    // The argument is not used.
    void Update(u32 ms);
    // Translates the model-view matrix by the view offset in whole pixels.
    void Apply();
    Vector3 ScreenToWorld(const Vector3& point) const { return point - m_viewOffset; }
    Vector3 WorldToScreen(const Vector3& point) const { return point + m_viewOffset; }
    // (x - W/2, y - H/2, x + 3W/2, y + 3H/2) around the position, as the system has
    // always answered; the visible rectangle is GetVisibleRectangle.
    Rectangle GetScreenBoundaries() const;

    const Vector3& GetPosition() const { return m_position; }
    const Vector3& GetViewOffset() const { return m_viewOffset; }
    const Rectangle& GetVisibleRectangle() const { return m_visibleRectangle; }
    Fixed GetZoom() const { return m_zoom; }
    // The size of the camera's view in world units.
    Fixed GetViewWidth() const { return m_viewWidth; }
    Fixed GetViewHeight() const { return m_viewHeight; }

    // Owners write these directly: there are no setters for them.
    u32 m_uPanDivisorA;
    u32 m_uPanDivisorB;
    u32 m_uShiftDivisorA;
    u32 m_uShiftDivisorB;
    Vector3 m_shakeOffset;
    s32 m_iShakeCounter;
    Rectangle m_bounds;
    Vector3 m_shiftOffset;
    Vector3 m_shiftTarget;
    Fixed m_maxPanSpeed;
    Fixed m_minPanSpeed;
    Fixed m_landingDistance;
    u8 m_bClamping;
    u8 m_bShifting;

private:
    void Notify(u32 event);
    Vector3 PanStep() const;
    Vector3 ShiftStep() const;
    void StepShake();

    CameraNotifier* m_pNotifier;
    u32 m_uEventWord;
    Vector3 m_position;
    Vector3 m_viewOffset;
    Fixed m_viewWidth;
    Fixed m_viewHeight;
    Vector3 m_internalTarget;
    const Vector3* m_pTarget;
    Vector3 m_panStep;
    Vector3 m_shiftStep;
    Rectangle m_visibleRectangle;
    Fixed m_zoom;
    Fixed m_zoomTarget;
    Fixed m_zoomStep;
    u8 m_bPanning;
};
} // namespace il
