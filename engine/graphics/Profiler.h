#pragma once
// A named frame-timing record. The title's frame statistics keep one named "Title";
// its users fill the fields themselves.
#include "engine/core/Types.h"

#include <string>

namespace il
{
class Profiler
{
public:
    explicit Profiler(const std::string& name) : m_name(name) {}
    virtual ~Profiler() = default;

    u32 m_uPreviousSampleTime = 0;
    u32 m_uCurrentSampleTime = 0;
    u32 m_uFramesPerSecond = 0;
    u32 m_uLastInterval = 0;
    u32 m_uAccumulatedInterval = 0;
    u32 m_uAverageFrameTime = 0;
    u32 m_uSamples = 0;
    std::string m_name;
};
} // namespace il
