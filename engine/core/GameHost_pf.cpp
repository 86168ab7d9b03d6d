/*
 * Forwards the millisecond clock and the sleep requests to the owned platform kernel object.
 */
#include "engine/core/GameHost_pf.h"

namespace il
{
GameHost_pf::GameHost_pf() = default;
GameHost_pf::~GameHost_pf() = default;

u32 GameHost_pf::GetKernelMilliseconds() const { return m_kernel.GetElapsedTimeAsMSecs(); }

void GameHost_pf::KernelSleep(u32 ms) const { m_kernel.TaskSleep(ms); }
} // namespace il
