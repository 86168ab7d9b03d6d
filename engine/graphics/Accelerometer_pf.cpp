/*
 * Reads the platform tilt sensor's three axes into a sample. The update interval is not stored, so
 * setting it has no effect and reading it gives zero.
 */
#include "engine/graphics/Accelerometer_pf.h"

#include "engine/graphics/Accelerometer.h"

namespace il
{
Accelerometer_pf::Accelerometer_pf() = default;
Accelerometer_pf::~Accelerometer_pf() = default;

bool Accelerometer_pf::HasAccelerometer() const { return m_sensor.IsPresent(); }

void Accelerometer_pf::SetUpdateInterval(Fixed) {}

Fixed Accelerometer_pf::GetUpdateInterval() const { return Fixed(); }

void Accelerometer_pf::ReadPlatformState(AccelerometerState& state) const
{
    // Each axis is taken as a raw 16.16 value. Only x, y and z are written, so the sample's type
    // and its other words keep their values.
    const Vantrel::Kesto::tAccelerometerData data = m_sensor.GetAccelerometerData();
    state.m_x = Fixed::FromRaw(data.x);
    state.m_y = Fixed::FromRaw(data.y);
    state.m_z = Fixed::FromRaw(data.z);
}
} // namespace il
