#pragma once
#include "engine/core/FixedPoint.h"

namespace il
{
// One step of a gradual size change (a spring's rest length, a circle's radius):
// value moves by step toward target, and lands on it once it is closer than a step.
// True when the change is over.
inline bool StepToward(Fixed& value, Fixed target, Fixed step)
{
    if (value < target)
        value += step;
    else
        value -= step;
    const Fixed gap = target - value;
    if (-step < gap && gap < step)
    {
        value = target;
        return true;
    }
    return false;
}
} // namespace il
