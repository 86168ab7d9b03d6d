#include "StandIn.h"

namespace standin
{
void Reset()
{
    UseManualClock(false);
    SetClock(0);
    ClearDebugLines();
}
} // namespace standin
