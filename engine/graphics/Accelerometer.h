#pragma once
// Turns tilt samples into orientation events for the screens that follow the device's
// orientation. The one accelerometer lives inside the input singleton; on this device
// nothing feeds it, so no orientation event is ever sent.
#include "engine/core/Event.h"
#include "engine/graphics/Accelerometer_pf.h"

namespace il
{
// A tilt sample (six words). Its first two words are those of an event record, so a
// sample can be handed to the listeners as the event itself. Orientation events use
// the same layout with type 1 and the orientation in the third word.
struct AccelerometerState : EventData
{
    AccelerometerState() : EventData{0, 0} {}

    // The third word read as an orientation number.
    u32 GetOrientationWord() const { return static_cast<u32>(m_x.GetRaw()); }

    Fixed m_x;
    Fixed m_y;
    Fixed m_z;
    u32 m_uReserved = 0;
};

class Accelerometer : public Accelerometer_pf, public EventSource<Accelerometer>
{
public:
    static const u32 ORIENTATION_EVENT = 1;

    Accelerometer();
    virtual ~Accelerometer();

    // Stores the sample, reports a new orientation to the listeners when the tilt
    // passes half a g, then turns the stored x and y for the active screen.
    void UpdateAccelerometerState(const AccelerometerState& sample);
    // UpdateAccelerometerState, then the sample itself goes to every listener.
    void FireAccelerometerEvent(const AccelerometerState& sample);

    const AccelerometerState& GetLastSample() const { return m_lastSample; }
    u32 GetReportedOrientation() const { return m_uReportedOrientation; }

private:
    void ReportOrientation(u32 orientation);

    AccelerometerState m_lastSample;
    u32 m_uReportedOrientation;
};
} // namespace il
