#pragma once
// Device-specific half of the host services: owns the platform kernel object that
// gives the millisecond clock and the sleep. Only il::GameHost derives from it.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

#include "Kesto/KernelMPI.h"

namespace il
{
class GameHost_pf : public NoCopy
{
protected:
    GameHost_pf();
    ~GameHost_pf() override;

    // The kernel's elapsed milliseconds (arbitrary origin, wraps at 2^32).
    u32 GetKernelMilliseconds() const;
    void KernelSleep(u32 ms) const;

private:
    Vantrel::Kesto::CKernelMPI m_kernel;
};
} // namespace il
