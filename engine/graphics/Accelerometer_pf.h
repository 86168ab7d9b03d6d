#pragma once
// Device-specific half of il::Accelerometer: asks the platform's tilt sensor service.
// This device has no sensor, so the update interval is fixed at 0.
#include "engine/core/FixedPoint.h"

#include "Kesto/AccelerometerMPI.h"

namespace il
{
struct AccelerometerState;

class Accelerometer_pf
{
public:
    bool HasAccelerometer() const;
    void SetUpdateInterval(Fixed interval);
    Fixed GetUpdateInterval() const;

protected:
    Accelerometer_pf();
    ~Accelerometer_pf();

    // The sensor's current reading (a level device when there is none).
    void ReadPlatformState(AccelerometerState& state) const;

private:
    Vantrel::Kesto::CAccelerometerMPI m_sensor;
};
} // namespace il
