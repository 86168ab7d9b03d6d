#pragma once
// Tilt sensor service of the device. This model has none: it reports no sensor and a
// level device (gravity straight down the z axis).
#include "Kesto/KestoTypes.h"

namespace Vantrel
{
namespace Kesto
{
// Acceleration in g, 16.16 fixed point.
struct tAccelerometerData
{
    S32 x;
    S32 y;
    S32 z;
};

class CAccelerometerMPI
{
public:
    CAccelerometerMPI();
    ~CAccelerometerMPI();

    Boolean IsPresent() const;
    tAccelerometerData GetAccelerometerData() const;

private:
    CAccelerometerMPI(const CAccelerometerMPI&) = delete;
    CAccelerometerMPI& operator=(const CAccelerometerMPI&) = delete;
};
} // namespace Kesto
} // namespace Vantrel
