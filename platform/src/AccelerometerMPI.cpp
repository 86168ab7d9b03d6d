/*
 * Keeps one tilt-sensor state that every CAccelerometerMPI reads, guarded by a mutex.
 * standin::SetAccelerometer replaces it, and a reset hook brings back the default: no sensor,
 * level device.
 */
#include "Kesto/AccelerometerMPI.h"

#include "StandInInput.h"
#include "StandInState.h"

#include <mutex>

namespace
{
// 1 g in 16.16 fixed point: 0x10000 is 65536, which is 1 << 16.
const int32_t ONE_G = 0x10000;

struct SensorState
{
    bool present = false;
    // A level device: gravity pulls straight down the z axis, giving -1 g.
    Vantrel::Kesto::tAccelerometerData data = {0, 0, -ONE_G};
};

std::mutex s_sensorMutex;
SensorState s_sensor;

standin::detail::ResetHook s_sensorReset(
    []
    {
        std::lock_guard<std::mutex> lock(s_sensorMutex);
        s_sensor = SensorState();
    });
} // namespace

namespace standin
{
void SetAccelerometer(bool present, int32_t x, int32_t y, int32_t z)
{
    std::lock_guard<std::mutex> lock(s_sensorMutex);
    s_sensor.present = present;
    s_sensor.data = {x, y, z};
}
} // namespace standin

namespace Vantrel
{
namespace Kesto
{
CAccelerometerMPI::CAccelerometerMPI() = default;
CAccelerometerMPI::~CAccelerometerMPI() = default;

Boolean CAccelerometerMPI::IsPresent() const
{
    std::lock_guard<std::mutex> lock(s_sensorMutex);
    return s_sensor.present;
}

tAccelerometerData CAccelerometerMPI::GetAccelerometerData() const
{
    std::lock_guard<std::mutex> lock(s_sensorMutex);
    // The copy is taken under the lock, so all three axes come from a single SetAccelerometer
    // call.
    return s_sensor.data;
}
} // namespace Kesto
} // namespace Vantrel
