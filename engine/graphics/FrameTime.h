#pragma once
// The host clock's milliseconds of the current frame, as touch records, taps and fades
// time themselves; 0 before the host services exist.
#include "engine/core/GameHost.h"

namespace il
{
inline u32 FrameMilliseconds()
{
    return GameHost::s_pGameHost != nullptr ? GameHost::s_pGameHost->GetCurrentFrameTime() : 0;
}
} // namespace il
